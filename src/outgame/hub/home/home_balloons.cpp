// SNSHomeView: the balloons that pop out of the news and timeline buttons, once per new item.

#include <climits>

#include "app/save/save.h"
#include "engine/anim/tween/tweens.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/ngword_table.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/hub/home/hub_rules.h"
#include "outgame/hub/home/sns_buttons.h"
#include "protocol/message/highlight.h"

namespace varnex::Main::Sns {
namespace {

using ShowType = SNSHomeView::Highlight::ShowType;

constexpr const char* kBalloonIcon = "Profile/Icon/ui_pro_icon000";
// At most this many tweens of each type are played on a balloon; further ones on the object are
// left alone.
constexpr size_t kTweensReplayed = 2;

// One item opens the upper balloon and two or more open both. Before the home tutorial is done
// nothing opens, and since nothing is then saved as shown, the items can still pop later.
ShowType TypeFor(size_t items) {
  if (!HubRules::IsHomeTutorialDone() || items == 0) return ShowType::NONE;
  return items == 1 ? ShowType::UPPER : ShowType::BOTH;
}

// BOTH matches any index, so this counts on a button having no more than two balloons, one for
// each item kept.
bool IsShownAt(ShowType type, size_t index) {
  return type == ShowType::BOTH || (type == ShowType::UPPER && index == 0) ||
         (type == ShowType::LOWER && index == 1);
}

template <class T>
void ReplayFirst(const SceneObject& object) {
  const std::vector<T*> tweens = object.GetComponents<T>();
  for (size_t i = 0; i < std::min(tweens.size(), kTweensReplayed); ++i) tweens[i]->PlayForward();
}

void Pop(const UiImage& background) {
  ReplayFirst<ScaleTween>(background.Object());
  ReplayFirst<AlphaTween>(background.Object());
}

}  // namespace

// Pops the two newest records that started after the last one popped. With 100 saved and starts of
// 90, 120, 150 and 130, the balloons show 150 and 130 and 150 is saved, so 120 does not pop later.
void SNSHomeView::StartBalloonHighlight() {
  const int64_t last =
      AcSave::LoadHomeValue<int64_t>(ESaveId::HomeLastDateBalloonHighlight, INT64_MIN);
  AcMasterDataInfomation::List fresh =
      records::Where(AcMasterDataInfomation::GetVisibleList(),
                     [last](const auto& record) { return record.start > last; });
  fresh = records::SortedBy(fresh, &AcMasterDataInfomationRecord::start, std::greater());
  if (fresh.size() > 2) fresh.resize(2);
  const ShowType type = TypeFor(fresh.size());

  const auto balloons = m_ButtonManager->Highlight().m_Balloons;
  // Counted apart from the slot index, so a slot without a background does not use up a record.
  size_t recordIndex = 0;
  for (size_t i = 0; i < balloons.size(); ++i) {
    const SNSHomeView::Highlight::Balloon& balloon = balloons[i];
    if (!balloon.m_Bg) continue;
    balloon.m_Bg->Object().SetActive(IsShownAt(type, i));
    if (!IsShownAt(type, i)) continue;
    const AcMasterDataInfomationRecord& record = *fresh.at(recordIndex);
    Windows::LoadedImage::Load(*balloon.m_Icon, kBalloonIcon);
    balloon.m_Text->SetText(HubRules::BalloonText(record.Auther()) + "\n" +
                            HubRules::BalloonText(record.Message()));
    // The background is already active at this point; the tweens are played on an object that is
    // showing.
    Pop(*balloon.m_Bg);
    // Only the first record shown is saved, as it is the newest. Saving the second as well would
    // move the mark back and pop the first again next time.
    if (recordIndex == 0)
      AcSave::SaveHomeValue<int64_t>(ESaveId::HomeLastDateBalloonHighlight, record.start);
    ++recordIndex;
  }
}

void SNSHomeView::StartBalloonTimeLine() {
  const int last = AcSave::LoadHomeValue<int>(ESaveId::HomeLastDateBalloonTimeLine, INT_MIN);
  std::vector<HubRules::TimelineEntry> fresh;
  if (m_ResGetHighlight) {
    for (HubRules::TimelineEntry& entry : HubRules::TimelineEntries(*m_ResGetHighlight)) {
      // Keeps the first two entries that pass, without sorting them, so the date saved below is
      // the newest only if TimelineEntries lists the newest first.
      if (entry.date > last && fresh.size() < 2) fresh.push_back(std::move(entry));
    }
  }
  const ShowType type = TypeFor(fresh.size());

  const auto balloons = m_ButtonManager->TimeLine().m_Balloons;
  size_t recordIndex = 0;
  for (size_t i = 0; i < balloons.size(); ++i) {
    const SNSHomeView::TimeLine::Balloon& balloon = balloons[i];
    if (!balloon.m_Bg) continue;
    balloon.m_Bg->Object().SetActive(IsShownAt(type, i));
    if (!IsShownAt(type, i)) continue;
    const HubRules::TimelineEntry& entry = fresh.at(recordIndex);
    // CheckWord gets a local copy, as the entry itself is const, and its result is what goes on to
    // the balloon.
    std::string message = entry.message;
    AcMasterDataNgword::CheckWord(message);
    balloon.m_Text->SetText(HubRules::BalloonText(message));
    Pop(*balloon.m_Bg);
    if (recordIndex == 0) AcSave::SaveHomeValue(ESaveId::HomeLastDateBalloonTimeLine, entry.date);
    ++recordIndex;
  }
}

}  // namespace varnex::Main::Sns

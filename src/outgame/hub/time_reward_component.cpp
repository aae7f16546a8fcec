/*
 * Runs one chip slot: it draws the chip and its count-down, and opens the chip on a tap. SetData
 * stores a copy of the slot in Item, and a repeating timer lets MakeWaiting redraw the count-down
 * and turn the copy to OPENED when the time is up. A finished chip is requested at once for free,
 * while a waiting one goes through the TimeRewardOpen window. Both paths apply the server's answer
 * to the cache first and then meet in PresentOpened, whose closing callback reads that cache to
 * decide whether the list stays.
 */
#include "outgame/hub/time_reward_component.h"

#include "data/observable_user_data.h"
#include "data/time_reward_extensions.h"
#include "engine/base/global.h"
#include "engine/base/time.h"
#include "engine/reactive/scene_observables.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/windows_manager.h"
#include "outgame/home/world/hero.h"
#include "outgame/home/world/hero_manager.h"
#include "outgame/hub/home/hub_rules.h"
#include "outgame/hub/hub_counts.h"
#include "outgame/hub/time_reward_card_get.h"
#include "outgame/hub/time_reward_list_view.h"
#include "outgame/hub/time_reward_open.h"
#include "outgame/windows/notices/recommend_prime.h"
#include "outgame/windows/rewards/lv_up_reward_get.h"
#include "protocol/message/time_reward.h"

namespace varnex::Main::Sns {

using CacheData::ObservableUserData;
using Network::WebSocket::DateTimeExt;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ServerDateTime;
using Windows::WindowsManager;
using enum structure::TimeReward::State;

namespace {

constexpr int kVoiceLevelUp = 85;

// Loads the picture only when it is to be seen; a hidden image is just switched off.
void ShowAt(UiImage& image, bool shown, const std::string& path) {
  image.Object().SetActive(shown);
  if (shown) Windows::LoadedImage::Load(image, path);
}

}  // namespace

// TimeSpan(1) is a single tick, so zero and negative spans give the empty text.
std::string TimeRewardComponent::FormatLeft(TimeSpan left) {
  return left < TimeSpan(1) ? std::string() : HubRules::TimeRewardLeftText(left);
}

bool TimeRewardComponent::AnyChipReady() {
  const DateTime now = ServerDateTime::Now();
  return std::ranges::any_of(ObservableUserData::TimeReward().List(), [&](const auto& chip) {
    // A chip not stored as OPENED is judged by its end date against the server clock. One that
    // ends at 12:00 counts from 12:00 on, even though the cache still says WAITING.
    return chip->state == OPENED || TimeReward_Extensions::EndDate(*chip) <= now;
  });
}

void TimeRewardComponent::OnStart() {
  ListPanelCell::OnStart();
  // The timer touches waiting slots only, so a finished or empty one is not redrawn at each tick.
  Observe::Interval(1).Subscribe(this, [this](int) {
    if (Item.state == WAITING) MakeWaiting();
  });
  btnOpen->Clicked().Subscribe(this, [this] { OnTap(); });
}

void TimeRewardComponent::SetData(const TimeRewardItem& item) {
  Item = item;
  // Changes the cell's own copy; the cached record keeps its state.
  if (Item.state == WAITING && Item.openDate <= ServerDateTime::Now()) Item.state = OPENED;
  SceneObject& countDown = *imgCountDownBar->Object().Parent();
  // The lock replaces everything else, so the state is not looked at for a locked slot.
  if (Item.isLocked) {
    HideChip();
    countDown.SetActive(false);
    imgLock->SetActive(true);
    return;
  }
  imgLock->SetActive(false);
  switch (Item.state) {
    case OPENED:
    case WAITING:
      ShowAt(*m_ImgChipIcon, true, Item.imagePath);
      ShowAt(*m_ImgChipEffectWaiting, Item.state == WAITING, Item.imagePath);
      ShowAt(*m_ImgChipEffectComplete, Item.state == OPENED, Item.imagePath);
      MakeWaiting();
      break;
    case NONE:
      HideChip();
      countDown.SetActive(false);
      break;
    case CLOSED: break;
  }
}

// The glows lie beside the chip rather than under it, so a slot that holds no chip hides them too,
// where the glow of the chip that it held stayed.
void TimeRewardComponent::HideChip() {
  for (UiImage* image :
       {m_ImgChipIcon.Get(), m_ImgChipEffectWaiting.Get(), m_ImgChipEffectComplete.Get()}) {
    image->Object().SetActive(false);
  }
}

// Measures the time left against the server clock and fills the bar by the share that has passed.
// For a chip from 10:00 to 14:00, at 13:00 one hour of four is left, so the bar stands at 1 - 3600
// / 14400 = 0.75. Once nothing is left the text is cleared, the bar is full and the slot becomes
// OPENED, which makes the next tap a free opening.
void TimeRewardComponent::MakeWaiting() {
  SceneObject& countDown = *imgCountDownBar->Object().Parent();
  countDown.SetActive(Item.state != NONE);
  if (Item.state == NONE) return;
  const DateTime now = ServerDateTime::Now();
  // A chip that came opened has no end date of its own: it is simply finished.
  const TimeSpan left = Item.state == OPENED ? TimeSpan() : Item.openDate - now;
  if (left >= TimeSpan(1)) {
    const double total = (Item.openDate - Item.startDate).TotalSeconds();
    txtCountDown->SetText(FormatLeft(left));
    // The clamp keeps the bar within 0 and 1 when the clock reads earlier than the start date. A
    // span of zero or less cannot be divided by and counts as full.
    imgCountDownBar->SetFillAmount(
        total > 0 ? std::clamp(static_cast<float>(1 - left.TotalSeconds() / total), 0.f, 1.f)
                  : 1.f);
    return;
  }
  txtCountDown->SetText("");
  imgCountDownBar->SetFillAmount(1);
  Item.state = OPENED;
}

void TimeRewardComponent::OnTap() {
  // A tap on an empty slot that is not locked does nothing, so it must not close the window around
  // it either.
  const bool acts =
      Item.state == OPENED || Item.state == WAITING || (Item.state == NONE && Item.isLocked);
  // The windows open one at a time, so a window that lists the slots makes way.
  if (auto* window = Object().GetComponentInParent<Windows::WindowBase>(); acts && window) {
    window->Close();
  }
  if (Item.state == OPENED) return OpenForFree();
  if (Item.state == WAITING) {
    Util::HomeUtil::PlaySeStatic(Util::SoundSeMain::SE_UI_WINDOW_CLOSE00);
    // A slot can still be marked WAITING just after its end, until the next tick; the window then
    // works out a cost of 0. The callback comes after the player's choice, when the cell may be
    // gone, so it holds a Ref and tests it.
    WindowsManager::Instance()->Show<Windows::TimeRewardOpen>(
        Item, [self = Ref(this)](const Ptr<message::ResOpenTimeReward>& answer) {
          if (self) self->PresentOpened(answer);
        });
    return;
  }
  if (Item.state == NONE && Item.isLocked) {
    Util::HomeUtil::PlaySeStatic(Util::SoundSeMain::SE_UI_WINDOW_CLOSE00);
    Windows::RecommendPrime::Recommend();
  }
}

// Sends a cost of 0 along with the slot's index and start date. The cache is updated before the
// cell is redrawn and the card is shown.
void TimeRewardComponent::OpenForFree() {
  const message::ReqOpenTimeReward request{
      .index = Item.index, .useMoney = 0, .startDate = DateTimeExt::ToUnixTime(Item.startDate)};
  ObservableSocket::Request(request).CatchIgnore().Subscribe(
      this, [this](const Ptr<message::ResOpenTimeReward>& answer) {
        Windows::TimeRewardOpen::ApplyAnswer(*answer);
        Item.openDate = DateTime::Min();
        Item.state = answer->timeReward->state;
        Item.type = answer->timeReward->type;
        // Hands over a copy, because SetData assigns its argument to Item and would otherwise be
        // given the very member it overwrites.
        SetData(TimeRewardItem(Item));
        PresentOpened(answer);
      });
}

// Expects the answer to be in the cache already. The card window is asked for first and the
// level-up window second, so the level rewards follow the card; TimeRewardCardGet offers no way to
// other screens in that case.
void TimeRewardComponent::PresentOpened(const Ptr<message::ResOpenTimeReward>& answer) {
  Common::MainViewArgs& args = *Common::MainViewArgs::Instance();
  args.CardId = answer->cardInfo->cardId;
  args.ShowCardImage = true;
  args.HideCardImage = true;
  Util::HomeUtil::PlaySeStatic(Util::SoundSeMain::SE_UI_REWARD00);
  // The callback captures nothing of the cell, so it works even if the cell is gone when the card
  // window closes.
  WindowsManager::Instance()->Show<Windows::TimeRewardCardGet>(answer, [] {
    // Only the list that is in front refreshes or leaves; the card may have led elsewhere.
    const Ref<TimeRewardListView> list = TimeRewardListView::Instance();
    const auto& manager = Common::MainContentViewManager::Instance();
    if (!list || !manager || manager->CurrentView().Get() != list.Get()) return;
    // With another chip ready the list is refilled; otherwise it has nothing to offer and goes
    // back.
    AnyChipReady() ? list->SetData() : list->Back();
  });
  if (!answer->levels.empty()) {
    WindowsManager::Instance()->Show<Windows::LvUpRewardGet>(answer->levels);
    if (World::HeroManager::IsValid()) {
      if (const Ptr<World::Hero>& hero = World::HeroManager::Instance()->CurrentHomeHero()) {
        hero->PlayVoice(kVoiceLevelUp);
      }
    }
    AddRewardBoxEntries(answer->nowNewRewardCnt);
  }
  ReportTimeRewardTaken(Item.index);
}

Observable<> TimeRewardComponent::ForceAnalyzeAsObservable(float time) {
  return Observe::FromRoutine([cell = Ref(this), time] { return ForceAnalyzeRoutine(cell, time); });
}

// Moves the end date of the cell's copy towards now, frame by frame, until MakeWaiting marks it
// OPENED. The cell comes in as a Ref by value, so the routine owns it across frames and can notice
// that it has gone.
Routine TimeRewardComponent::ForceAnalyzeRoutine(Ref<TimeRewardComponent> cell, float time) {
  if (!cell) co_return;
  const int minutes = AcMasterDataAll::GetTimeRewardCostTime(cell->Item.type);
  // A chip without a waiting time would never run down.
  if (time <= 0 || minutes <= 0) {
    // Ends the count-down in one step, which also keeps a time of zero out of the division below.
    cell->Item.openDate = ServerDateTime::Now();
    cell->MakeWaiting();
    co_return;
  }
  // Seconds of count-down to remove per real second. A 180-minute chip with a time of 2 gives
  // 10800 / 2 = 5400, so a frame of 0.02 s takes off 108 s. The full waiting time is used, so a
  // chip that is already half done finishes in about half the time.
  const double speed = minutes * 60.0 / time;
  // An empty slot has nothing to count down.
  while (cell && cell->Item.state == WAITING) {
    cell->Item.openDate = cell->Item.openDate - TimeSpan::FromSeconds(Time::Delta() * speed);
    cell->MakeWaiting();
    if (cell->Item.state == OPENED) break;
    co_await NextFrame();
  }
}

void TimeRewardComponent::Describe(Schema<TimeRewardComponent>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(btnOpen).Required();
  // The fields here are used without null checks, so each of them is required.
  schema.VARNEX_FIELD(imgLock).Required();
  schema.VARNEX_FIELD(m_ImgChipIcon).Required();
  schema.VARNEX_FIELD(m_ImgChipEffectWaiting).Required();
  schema.VARNEX_FIELD(m_ImgChipEffectComplete).Required();
  schema.VARNEX_FIELD(imgCountDownBar).Required();
  schema.VARNEX_FIELD(txtCountDown).Required();
}
VARNEX_COMPONENT(TimeRewardComponent);

}  // namespace varnex::Main::Sns

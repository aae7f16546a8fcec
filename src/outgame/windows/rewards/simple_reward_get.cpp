/*
 * Shows received rewards page by page, either one page for each id or one for each distinct id
 * with its total. Once the texts and tables are loaded, MakePages turns the id list into a queue,
 * and UpdateView takes a page from it at the start and at each click on next. An empty id list
 * closes the window at once.
 */
#include "outgame/windows/rewards/simple_reward_get.h"

#include "engine/anim/tween/tween.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/text_table.h"
#include "outgame/windows/rewards/reward_face.h"

namespace varnex::Main::Windows {
namespace {

constexpr std::string_view KEY_INFO = "$info";
constexpr std::string_view KEY_COUNT = "$count";
constexpr std::string_view KEY_TOTAL = "$total";

std::string GroupPattern() {
  return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_SIMPLE_REWARD_GET_EXT"));
}

}  // namespace

void SimpleRewardGet::OnWindowStart() {
  OnClick(btnNext, [this] {
    OnOpen.Emit();
    tweener->PlayForward();
    UpdateView();
  });
}

void SimpleRewardGet::BeforeOpen(const Item& shown) {
  reward->Clear();
  OfferNextOrClose(btnNext, false);
  m_load = LoadRewardData().Subscribe([this] {
    MakePages();
    UpdateView();
  });
}

void SimpleRewardGet::BeforeOpen() {
  if (item.rewardIdList.empty()) Close();
}

void SimpleRewardGet::MakePages() {
  // Without a pattern no total could be written, so grouping is turned off. The pattern is a
  // loaded text, so this must run after LoadRewardData.
  if (GroupPattern().empty()) item.groupBy = false;
  m_pages.clear();
  for (const int id : item.rewardIdList) {
    // Pages keep the order in which ids first appear: {5, 8, 5} gives 5 twice and 8 once when
    // grouped, and three pages otherwise.
    const auto same = std::ranges::find(m_pages, id, &Page::rewardId);
    if (item.groupBy && same != m_pages.end()) {
      ++same->count;
    } else {
      m_pages.push_back({.rewardId = id});
    }
  }
}

void SimpleRewardGet::UpdateView() {
  if (m_pages.empty()) return;
  reward->SetData(m_pages.front().rewardId);
  if (item.groupBy) ShowTotal(m_pages.front());
  // Removed only now, because ShowTotal works on a reference to this page.
  m_pages.pop_front();
  OfferNextOrClose(btnNext, !m_pages.empty());
}

void SimpleRewardGet::ShowTotal(const Page& page) {
  const auto record = AcMasterDataReward::GetRecordById(page.rewardId);
  if (!record) return;
  std::string text = ReplaceAll(GroupPattern(), KEY_INFO, record->Info());
  text = ReplaceAll(text, KEY_COUNT, record->Value());
  // The $count above is the amount of a single reward, while the total multiplies by the page's
  // count: three of 500 give 1500. The product is widened to 64 bits before multiplying, so it
  // cannot overflow an int.
  text = ReplaceAll(text, KEY_TOTAL, std::to_string(int64_t{page.count} * record->NumInt()));
  txtRewardInfo->SetText(text + record->Unit());
}

void SimpleRewardGet::Describe(Schema<SimpleRewardGet>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(reward).Required();
  schema.VARNEX_FIELD(txtRewardInfo).Required();
  schema.VARNEX_FIELD(btnNext).Required();
  schema.VARNEX_FIELD(tweener).Required();
}
VARNEX_COMPONENT(SimpleRewardGet);

}  // namespace varnex::Main::Windows

/*
 * Pages through the day's login bonuses and sends the player's reservation for the next
 * consecutive day; a second window changes a reservation already made. Both load their tables
 * before they look up any reward. The first window uses item as its queue: what a page shows is
 * removed, and today's consecutive entries are moved to m_RewardLoginStraightList beforehand. The
 * answer to a reservation updates the cached highlight, then brings the next consecutive page or
 * closes the window with the chosen reward.
 */
#include "outgame/windows/rewards/login_reward_get.h"

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "masterdata/reward/login_reward_tables.h"
#include "net/server/observable_socket.h"
#include "outgame/windows/rewards/reward_face.h"
#include "protocol/message/highlight.h"
#include "protocol/message/reward.h"

namespace varnex::Main::Windows {
namespace {

using CacheData::ObservableMasterData;
using Entry = Ptr<structure::RewardLoginStraight>;

Observable<> LoadLoginRewardData() {
  return Observe::WhenAllDone(
      LoadRewardData(),
      ObservableMasterData::Load<AcMasterDataRewardLogin, AcMasterDataRewardLoginStraight>());
}

// After a failure the player can simply try again.
Observable<Ptr<message::ResReserveLoginReward>> Reserve(const RewardChoice& choice) {
  const message::ReqReserveLoginReward request{.rewardLoginStraightId = choice.RecordId(),
                                               .rewardIndex = choice.SelectedIndex()};
  return Network::WebSocket::ObservableSocket::Request(request).CatchIgnore();
}

// Copies the values into the cached object instead of swapping the pointer, so whoever holds the
// same entry sees the new reservation. Without a cached highlight, or without an entry of that id,
// nothing changes.
void UpdateCachedEntry(const Entry& updated) {
  const auto& highlight = CacheData::ObservableUserData::Highlight();
  if (!highlight) return;
  for (const Entry& cached : highlight->rewardLoginStraightList) {
    if (cached->rewardLoginStraightId != updated->rewardLoginStraightId) continue;
    *cached = *updated;
    return;
  }
}

}  // namespace

void LoginRewardGet::OnWindowStart() {
  OnClick(btnSubmit, [this] { OnClickReserveButton(); });
  OnClick(btnNext, [this] {
    OnOpen.Emit();
    tweener->PlayForward();
    ShowNextPage();
  });
}

void LoginRewardGet::BeforeOpen(const Ptr<message::ResGetHighlight>& highlight) {
  reward->Clear();
  OfferChoice(false);
  OfferNextOrClose(btnNext, false);
  m_pending = LoadLoginRewardData().Subscribe([this] {
    TakeTodaysEntries();
    ShowNextPage();
  });
}

// Moves today's entries into the window's queue in their order and leaves the others where they
// are. The copy has to come before the erase, and clearing first drops entries left from an
// earlier opening.
void LoginRewardGet::TakeTodaysEntries() {
  const auto isToday = [](const Entry& entry) { return entry->isToday; };
  m_RewardLoginStraightList.clear();
  std::ranges::copy_if(item->rewardLoginStraightList, std::back_inserter(m_RewardLoginStraightList),
                       isToday);
  std::erase_if(item->rewardLoginStraightList, isToday);
}

// Each call shows one page and uses up its source. With loginRewardId 12, events {3, 4} and one
// consecutive entry, four calls show reward 12, event 3, event 4 and the entry; a fifth call
// changes nothing.
void LoginRewardGet::ShowNextPage() {
  std::vector<int>& events = item->rewardLoginIdList;
  if (item->loginRewardId != 0) {
    ShowReward(std::exchange(item->loginRewardId, 0));
  } else if (!events.empty()) {
    const auto event = AcMasterDataRewardLogin::GetRecordById(events.front());
    events.erase(events.begin());
    // An event without a record still takes a page, with a blank reward.
    ShowReward(event ? event->reward_id : 0);
  } else if (!m_RewardLoginStraightList.empty()) {
    ShowConsecutivePage();
  }
}

void LoginRewardGet::ShowReward(int rewardId) {
  reward->SetData(rewardId);
  OfferChoice(false);
  OfferNextOrClose(btnNext, !item->rewardLoginIdList.empty() || !m_RewardLoginStraightList.empty());
}

void LoginRewardGet::ShowConsecutivePage() {
  const Entry today = m_RewardLoginStraightList.front();
  // Taken off before ShowReward, which looks at what is left to choose between the next and the
  // close button.
  m_RewardLoginStraightList.pop_front();
  ShowReward(today->reserveRewardId);
  const auto day = AcMasterDataRewardLoginStraight::GetRecordById(today->rewardLoginStraightId);
  // Without the day's record there is nothing to choose from, so the page keeps the buttons that
  // ShowReward set and the player can go on.
  if (!day) return;
  OfferChoice(true);
  imgReserveReward->SetData(day->reservation_id);
  imgReserveReward->Select(0);
  // Hidden after ShowReward has set them, so that the page is left by submitting a choice.
  btnNext->Object().SetActive(false);
  btnClose->Object().SetActive(false);
}

void LoginRewardGet::OfferChoice(bool isOffered) {
  imgReserveReward->Object().SetActive(isOffered);
  btnSubmit->Object().SetActive(isOffered);
}

void LoginRewardGet::OnClickReserveButton() {
  // Read at the click and kept for the answer, because by then the selection may have changed.
  const int rewardId = imgReserveReward->SelectedRewardId();
  m_pending = Reserve(*imgReserveReward)
                  .Subscribe([this, rewardId](const Ptr<message::ResReserveLoginReward>& answer) {
                    std::ranges::for_each(answer->rewardLoginStraightList, UpdateCachedEntry);
                    m_RewardLoginStraightList.empty() ? CloseWith(rewardId) : ShowConsecutivePage();
                  });
}

void LoginRewardGet::Describe(Schema<LoginRewardGet>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(reward).Required();
  schema.VARNEX_FIELD(imgReserveReward).Required();
  schema.VARNEX_FIELD(btnNext).Required();
  schema.VARNEX_FIELD(btnSubmit).Required();
  schema.VARNEX_FIELD(tweener).Required();
}
VARNEX_COMPONENT(LoginRewardGet);

void LoginRewardChange::OnWindowStart() {
  OnClick(btnSubmit, [this] { OnClickReserveButton(); });
}

void LoginRewardChange::BeforeOpen(const Entry& rls) {
  m_pending = LoadLoginRewardData().Subscribe([this] {
    choice->SetData(item->rewardLoginStraightId);
    // This is kNone when the reserved reward is not among the day's three, and then no toggle is
    // selected here.
    tmpIndex = choice->IndexOf(item->reserveRewardId);
    if (tmpIndex != RewardChoice::kNone) choice->Select(tmpIndex);
  });
}

void LoginRewardChange::OnClickReserveButton() {
  const int index = choice->SelectedIndex();
  // With nothing selected, or the same slot as before, the window closes without a request and
  // without submitting a reward.
  if (index == RewardChoice::kNone || index == tmpIndex) return Close();
  m_pending = Reserve(*choice).Subscribe([this, rewardId = choice->SelectedRewardId()] {
    DoSubmitDelegate(rewardId);
    Close();
  });
}

void LoginRewardChange::Describe(Schema<LoginRewardChange>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(choice).Required();
  schema.VARNEX_FIELD(btnSubmit).Required();
}
VARNEX_COMPONENT(LoginRewardChange);

}  // namespace varnex::Main::Windows

/*
 * Turns tournament records into the rows of a list and keeps their clocks running. Building an
 * item reduces its rewards and regulations to prize ids and three flags. SetData then works out
 * its dates, and sorting and drawing both read these, so an item must be dated before either. The
 * sort ranks items by what the player can still do with them. A tick each second redraws the time
 * area of the visible cells through DescribeTimeLeft, which settles the state that a cell shows. A
 * tap checks the clock again before it asks for entry.
 */
#include "outgame/tournaments/list/compe_info_list.h"

#include <fmt/format.h>

#include "core/text/text_extensions.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/compe_reward_table.h"
#include "masterdata/records/tunable_rules.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/compe_errors.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/widgets/reward_ui_setter.h"
#include "outgame/tournaments/compe_utility.h"
#include "outgame/tournaments/list/compe_list_view.h"
#include "outgame/windows/compe_password.h"
#include "protocol/common/competition.h"
#include "protocol/common/regulation.h"

namespace varnex::Main::Competition {
namespace {

using common::CompeUserStatus;
using Network::WebSocket::ServerDateTime;
using Type = common::BattleRegulation::RegulationType;
using Priority = CompeInfoList::ECompeListPriority;

constexpr int kLittleTimeMinutes = 5;
// As a minimum, level 1 shuts out no card, and as a maximum neither does 99, so rules with these
// values do not count as a restriction.
constexpr int kLowestCardLevel = 1;
constexpr int kHighestCardLevel = 99;
constexpr int kCardsOfARarity = 4;

std::string MainText(std::string_view key) { return AcMasterDataText::GetText(TEXT_ID_MAIN(key)); }

bool IsReceived(const common::CompetitionRoom& room) {
  return room.userStatus == CompeUserStatus::STATUS_REWARD_RECEIVED;
}

// A minimum of 50 or a maximum of 80 marks the tournament. A minimum of 1 or a maximum of 99 does
// not, even when the rule is enabled.
bool FixesCardLevel(const common::BattleRegulation& rule) {
  return (rule.type == Type::CARD_LEVEL_MIN && rule.valueInt != kLowestCardLevel) ||
         (rule.type == Type::CARD_LEVEL_MAX && rule.valueInt != kHighestCardLevel);
}

// A card type rule needs at least one option to count. A rarity rule counts unless its number is
// 4: a CARD_UR_NUM of 2 marks the tournament, one of 4 leaves it unmarked.
bool LimitsCards(const common::BattleRegulation& rule) {
  if (rule.type == Type::CARD_TYPE) return !rule.options.empty();
  const bool isRarityCount = rule.type == Type::CARD_R_NUM || rule.type == Type::CARD_SR_NUM ||
                             rule.type == Type::CARD_UR_NUM;
  return isRarityCount && rule.valueInt != kCardsOfARarity;
}

// The general hero rule restricts through its options, so an empty list does not count. The four
// role rules count by being enabled, which AnyEnabled has tested before it calls this.
bool LimitsHeroes(const common::BattleRegulation& rule) {
  if (rule.type == Type::HERO_LIMITED) return !rule.options.empty();
  return rule.type == Type::HERO_ATTCKER_LIMITED || rule.type == Type::HERO_TANK_LIMITED ||
         rule.type == Type::HERO_SPRINTER_LIMITED || rule.type == Type::HERO_GUNNER_LIMITED;
}

// The caller must have checked that regulationList is not null. Null and disabled entries are
// passed over, and an empty list gives false.
bool AnyEnabled(const common::CompetitionRoom& room,
                bool (*matches)(const common::BattleRegulation&)) {
  return std::ranges::any_of(room.regulationList->regulations, [matches](const auto& rule) {
    return rule && rule->enabled && matches(*rule);
  });
}

std::string TwoDigits(int value) { return fmt::format("{:02}", value); }

}  // namespace

CompeInfoItem::CompeInfoItem(Ptr<common::CompetitionRoom> aCompeRoomInfo)
    : CompeRoomInfo(std::move(aCompeRoomInfo)) {
  if (!CompeRoomInfo) return;
  // A null reward, or one whose id the table lacks, adds no prize id. The rest keep the order of
  // rewardList, which is the order of the cell's prize slots.
  for (const auto& reward : CompeRoomInfo->rewardList) {
    const auto record = reward ? AcMasterDataCompeReward::GetRecordById(reward->id) : nullptr;
    if (record && record->IsTopPrize() && record->param01 == 1 && record->param02 == 1) {
      TopRewardIdList.push_back(record->GetRewardIdByIndex(reward->rewardIndex));
    }
  }
  // Without a regulation list the three flags stay false. AnyEnabled would dereference the null
  // pointer.
  if (!CompeRoomInfo->regulationList) return;
  IsFixedCardLevel = AnyEnabled(*CompeRoomInfo, FixesCardLevel);
  IsCardLimited = AnyEnabled(*CompeRoomInfo, LimitsCards);
  IsHeroLimited = AnyEnabled(*CompeRoomInfo, LimitsHeroes);
}

void CompeInfoList::OnStart() {
  CustomListView::OnStart();
  // The tick redraws clocks but does not sort, so a row that enters a new phase keeps its place
  // until the next SortList.
  Observe::Interval(1).Subscribe(this, [this](int) {
    for (const Ref<CompeInfoComponent>& cell : VisibleRows()) cell->UpdateTimeLeft();
  });
}

// The room must not be null. A start at 18:00 with a term of 60 minutes ends at 19:00; the result
// time comes from the same two values and the tunables.
void CompeInfoList::SetDates(CompeInfoItem& item) {
  const common::CompetitionRoom& room = *item.CompeRoomInfo;
  item.StartDate = ServerDateTime::FromUnixTime(room.competitionStartTime);
  item.EndDate = item.StartDate.AddMinutes(room.competitionTermMinutes);
  item.ResultDate = ServerDateTime::FromUnixTime(
      TournamentResultTime(TunableOf, room.competitionStartTime, room.competitionTermMinutes));
}

void CompeInfoList::SetData(const std::vector<CompeInfoItemPtr>& itemList, bool aIsClearAndSet) {
  // Dates come before the rows go in, because the sort below reads StartDate and ResultDate.
  for (const CompeInfoItemPtr& item : itemList) SetDates(*item);
  DataSource().BeginUpdate();
  if (aIsClearAndSet) {
    DataSource().Assign(itemList);
  } else {
    DataSource().InsertRange(0, itemList);
  }
  SortList();
  DataSource().EndUpdate();
}

void CompeInfoList::SortList() {
  // One moment serves the whole sort. If the clock were read in each comparison, a room could
  // change priority midway and the order would no longer be consistent.
  m_now = ServerDateTime::Now();
  DataSource().Sort([this](const CompeInfoItemPtr& x, const CompeInfoItemPtr& y) {
    return Compare(*x, *y, m_now) < 0;
  });
}

// Taking rows out leaves the others in order, so no sort follows.
void CompeInfoList::RemoveData(int aRoomId) {
  DataSource().BeginUpdate();
  DataSource().RemoveAll(
      [aRoomId](const CompeInfoItemPtr& item) { return item->CompeRoomInfo->roomId == aRoomId; });
  DataSource().EndUpdate();
}

// The first test that holds decides, so their order matters. Take a start at 18:00 and results at
// 19:10. At 18:30 a member who is not the owner gets P02 and an outsider P07. At 19:20 that member
// gets P03, or P06 once the reward is received, and the outsider gets P08.
CompeInfoList::ECompeListPriority CompeInfoList::PriorityOf(const CompeInfoItem& item,
                                                            DateTime now) {
  const Ptr<common::CompetitionRoom>& room = item.CompeRoomInfo;
  const bool isOwner = CompetitionRoom_Extensions::IsOwner(room);
  if (isOwner && !IsReceived(*room)) return Priority::P01_OwnerInSession;
  if (room->isJoined && item.ResultDate > now) return Priority::P02_JoinedInSession;
  if (room->isJoined && !IsReceived(*room)) return Priority::P03_NotReceivedReward;
  if (!room->isJoined && item.StartDate > now) return Priority::P04_Recruit;
  // An owner who gets this far has received the reward, since the first test caught the others.
  if (isOwner) return Priority::P05_OwnerFinished;
  if (room->isJoined) return Priority::P06_JoinedFinished;
  if (item.ResultDate > now) return Priority::P07_NotJoinedInSession;
  return Priority::P08_NotJoinedFinish;
}

// The enum's declaration order is the display order: P02 against P04 gives 1 - 3 = -2, so P02
// comes first. Within one priority the earlier start leads, and equal starts give 0.
int CompeInfoList::Compare(const CompeInfoItem& x, const CompeInfoItem& y, DateTime now) {
  const int byPriority =
      static_cast<int>(PriorityOf(x, now)) - static_cast<int>(PriorityOf(y, now));
  if (byPriority != 0) return byPriority;
  return x.StartDate < y.StartDate ? -1 : (y.StartDate < x.StartDate ? 1 : 0);
}

void CompeInfoComponent::OnStart() {
  // A list view wired in the scene wins; otherwise the nearest one among the parents is used.
  if (!m_compeListView) m_compeListView = Object().GetComponentInParent<CompeListView>();
  m_btnTop->Clicked().Subscribe(this, [this] { OnTap(); });
}

void CompeInfoComponent::SetData(const CompeInfoItemPtr& aItem) {
  // The marks are cleared before the null test, so a reused cell that gets no item does not keep
  // those of its former row.
  m_imgDone->SetActive(false);
  m_imgLock->SetActive(false);
  m_imgOfficial->SetActive(false);
  if (!aItem || !aItem->CompeRoomInfo) return;
  const Ptr<common::CompetitionRoom>& room = aItem->CompeRoomInfo;
  m_txtCompeName->SetText(CompetitionRoom_Extensions::Name(room));
  m_imgLock->SetActive(room->isNeedPassword);
  // This reads the cell's Item and not the argument, so both must already be the same row here.
  UpdateTimeLeft();
  m_txtOwner->SetText(String_Extensions::ApplyNgword(room->sponsorUserName));
  // The count shown stops at the capacity: 101 joined of 100 reads as 100.
  m_txtNumMembers->SetText(std::to_string(std::min(room->joinedUserNum, room->capacity)));
  m_txtNumMemberLimit->SetText(std::to_string(room->capacity));
  m_txtOpenTime->SetText(std::to_string(room->competitionTermMinutes) +
                         MainText("TX_COMPE_CREATE_MINUTE"));
  // Slots beyond the prizes are hidden, and prizes beyond the slots are not shown. With three
  // slots and one id, slot 0 shows and the other two hide.
  for (size_t slot = 0; slot < m_reward.size(); ++slot) {
    const bool isShown = slot < aItem->TopRewardIdList.size();
    m_reward[slot]->Object().SetActive(isShown);
    if (isShown) m_reward[slot]->SetDataNum(aItem->TopRewardIdList[slot]);
  }
  m_imgOfficial->SetActive(room->isOfficial);
  m_goRule2on2->SetActive(CompetitionRoom_Extensions::Is2on2(room));
  m_goRuleFixedCardLevel->SetActive(aItem->IsFixedCardLevel);
  m_goRuleCardLimited->SetActive(aItem->IsCardLimited);
  m_goRuleHeroLimited->SetActive(aItem->IsHeroLimited);
}

// Tests run from the states that override the clock to those that depend on it. Past the Results
// test the state is Open, and the text is either a start date or a countdown to the next of start,
// end and result.
CompeTimeLeft DescribeTimeLeft(const CompeInfoItem& item, DateTime now) {
  using State = CompeTimeLeft::State;
  const common::CompetitionRoom& room = *item.CompeRoomInfo;
  // Called off whether or not its member has read why: it did not take place, so it never shows
  // as ended.
  if (CompeUtility::IsCalledOff(room, Network::WebSocket::DateTimeExt::ToUnixTime(now))) {
    return {.state = State::CalledOff};
  }
  if (IsReceived(room)) return {.state = State::Received};
  // An outsider can no longer enter from the start itself onwards, so no countdown is shown to
  // them.
  if (!room.isJoined && item.StartDate <= now) {
    return {.state = now >= item.ResultDate ? State::Ended : State::Started};
  }
  if (now >= item.ResultDate) return {.state = State::Results};
  TimeSpan span = item.StartDate - now;
  // With an hour or more to go the start date stands in for a countdown. Month and day are not
  // padded but the time is, as in "3/7 09:05". The label stays empty, which tells the cell that
  // this is a date.
  if (span >= TimeSpan::FromHours(1)) {
    const DateTime& start = item.StartDate;
    return {.text = fmt::format("{}/{} {}:{}", start.Month(), start.Day(), TwoDigits(start.Hour()),
                                TwoDigits(start.Minute()))};
  }
  std::string label = "TX_COMPE_LIST_TO_START";
  // A span that has run out passes on to the next moment. With an end at 19:00 and results at
  // 19:10, 18:20 gives "00:40:00" to the end, and 19:04 gives "00:06:00" to the results.
  if (span <= TimeSpan()) {
    span = item.EndDate - now;
    label = "TX_COMPE_LIST_TO_END";
  }
  if (span <= TimeSpan()) {
    span = item.ResultDate - now;
    label = "TX_COMPE_LIST_AGGREGATE";
  }
  // Hours are the total and not the hour part, so a day and two hours reads as 26 hours.
  const std::string text =
      span <= TimeSpan() ? "00:00:00"
                         : fmt::format("{}:{}:{}", TwoDigits(static_cast<int>(span.TotalHours())),
                                       TwoDigits(span.Minutes()), TwoDigits(span.Seconds()));
  return {.labelKey = label, .text = text, .isLittle = span.TotalMinutes() <= kLittleTimeMinutes};
}

void CompeInfoComponent::UpdateTimeLeft() {
  using State = CompeTimeLeft::State;
  if (!Item || !Item->CompeRoomInfo) return;
  const CompeTimeLeft shown = DescribeTimeLeft(*Item, ServerDateTime::Now());
  // A called-off one that the player joined opens still, to tell them why and what came back.
  const bool isClosed = shown.state == State::Started || shown.state == State::Ended ||
                        (shown.state == State::CalledOff && !Item->CompeRoomInfo->isJoined);
  m_goEnd->SetActive(shown.state == State::Received || shown.state == State::Ended ||
                     shown.state == State::Results);
  m_goCalledOff->SetActive(shown.state == State::CalledOff);
  // One that was called off holds the player no more.
  m_imgDone->SetActive(Item->CompeRoomInfo->isJoined && shown.state != State::CalledOff);
  m_goStarted->SetActive(shown.state == State::Started);
  m_goGrayout->SetActive(isClosed);
  m_btnTop->SetInteractable(!isClosed);
  m_goTime->SetActive(shown.state == State::Open);
  // The time area is hidden in the other states, so its texts need no update.
  if (shown.state != State::Open) return;
  // The prefix goes with a countdown and the suffix with a date, so one of the two is visible at a
  // time.
  const bool isDate = shown.labelKey.empty();
  m_txtTimePrefix->Object().SetActive(!isDate);
  m_txtTimeSuffix->Object().SetActive(isDate);
  if (!isDate) m_txtTimePrefix->SetText(MainText(shown.labelKey));
  m_txtLittleTimeLeft->Object().SetActive(shown.isLittle);
  m_txtTimeLeft->Object().SetActive(!shown.isLittle);
  (shown.isLittle ? m_txtLittleTimeLeft : m_txtTimeLeft)->SetText(shown.text);
}

void CompeInfoComponent::OnTap() {
  if (!Item || !Item->CompeRoomInfo) return;
  const Ptr<common::CompetitionRoom> room = Item->CompeRoomInfo;
  // The cell's state can be up to a tick old, so the start may have passed since it was drawn. The
  // clock is read again here, and a tap at the start itself is refused to an outsider.
  const DateTime now = ServerDateTime::Now();
  if (!(Item->StartDate > now || room->isJoined)) {
    const bool isEnded = now >= Item->ResultDate;
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        MainText("TX_COMPE_TITLE"),
        MainText(isEnded ? "TX_COMPE_ERROR_COMPE_ENDED" : "TX_COMPE_ERROR_RECRUITMENT_ENDED"));
    return;
  }
  // The callbacks hold the room and the list view themselves, because this cell may show another
  // row by the time the answer comes.
  const Ref<CompeListView> listView = m_compeListView;
  Windows::EnterCompePassword(room->roomId, room->isNeedPassword, room->isJoined)
      .Subscribe(
          this,
          [room](bool mayEnter) {
            if (!mayEnter) return;
            Common::OpenScreen(Common::TournamentTop{
                .isStack = true, .compeId = room->roomId, .userStatus = room->userStatus});
          },
          [room, listView](const StreamError& error) {
            // The row goes once the player closes the dialog, and only if the room was deleted.
            // After other errors it stays, so that the player can try again.
            const bool isGone = Network::WebSocket::IsRoomDeletedError(error);
            OutgameDialogManager::Instance()->ShowInfomationDialog(error, [room, listView, isGone] {
              if (isGone && listView) listView->RemoveAndUpdate(room->roomId);
            });
          });
}

// m_compeListView is not required because OnStart can look it up, nor is m_reward, since with no
// slots the prize loop does nothing.
void CompeInfoComponent::Describe(Schema<CompeInfoComponent>& schema) {
  schema.VARNEX_FIELD(m_compeListView);
  schema.VARNEX_FIELD(m_btnTop).Required();
  schema.VARNEX_FIELD(m_imgDone).Required();
  schema.VARNEX_FIELD(m_goCalledOff).Required();
  schema.VARNEX_FIELD(m_txtCompeName).Required();
  schema.VARNEX_FIELD(m_imgLock).Required();
  schema.VARNEX_FIELD(m_txtTimePrefix).Required();
  schema.VARNEX_FIELD(m_txtTimeLeft).Required();
  schema.VARNEX_FIELD(m_txtLittleTimeLeft).Required();
  schema.VARNEX_FIELD(m_txtTimeSuffix).Required();
  schema.VARNEX_FIELD(m_txtOwner).Required();
  schema.VARNEX_FIELD(m_txtNumMembers).Required();
  schema.VARNEX_FIELD(m_txtNumMemberLimit).Required();
  schema.VARNEX_FIELD(m_txtOpenTime).Required();
  schema.VARNEX_FIELD(m_goTime).Required();
  schema.VARNEX_FIELD(m_goEnd).Required();
  schema.VARNEX_FIELD(m_goStarted).Required();
  schema.VARNEX_FIELD(m_reward);
  schema.VARNEX_FIELD(m_imgOfficial).Required();
  schema.VARNEX_FIELD(m_goRule2on2).Required();
  schema.VARNEX_FIELD(m_goRuleFixedCardLevel).Required();
  schema.VARNEX_FIELD(m_goRuleCardLimited).Required();
  schema.VARNEX_FIELD(m_goRuleHeroLimited).Required();
  schema.VARNEX_FIELD(m_goGrayout).Required();
}
VARNEX_COMPONENT(CompeInfoComponent);
VARNEX_COMPONENT(CompeInfoList);

}  // namespace varnex::Main::Competition

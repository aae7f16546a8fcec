/*
 * Backs three lists of the tournament room: the members, the notices of joining and leaving, and
 * the missions. Items are built from protocol objects, a list puts them in its data source, and a
 * row component draws whichever item SetData hands it. The lists change their sources between
 * BeginUpdate and EndUpdate, so that filling and sorting count as one change. A member row also
 * answers taps: it asks the server for that member's deck, opens the follow window with it, and
 * records the outcome on the item it shares with the list.
 */
#include "outgame/tournaments/list/compe_room_lists.h"

#include <fmt/format.h>

#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/arena/compe_reward_table.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/reward_ui_setter.h"
#include "outgame/home/widgets/worn_hero_picture.h"
#include "outgame/home/windows_manager.h"
#include "outgame/tournaments/compe_utility.h"
#include "outgame/windows/follow_window.h"
#include "outgame/windows/follow_window_opening.h"
#include "protocol/common/competition.h"
#include "protocol/message/competition_chat.h"
#include "protocol/message/friend.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Competition {
namespace {

using CacheData::ObservableUserData;
using common::CompetitionTeam;
using Windows::FollowWindow;
using Windows::LoadedImage;

// Fully transparent, so a member of neither team shows no tint.
constexpr Color kNoTeam{0, 0, 0, 0};

// While no user is loaded this is false for every id, so each row counts as somebody else's.
bool IsMe(int userId) {
  const Ptr<structure::User>& me = ObservableUserData::User();
  return me && me->userId == userId;
}

}  // namespace

// The member profile must not be null, since it is read at once. Follow is a snapshot from the
// moment the item is built, which OpenProfile's callback flips later. The two view steps are only
// kept here until a tap hands them to the follow window.
CompeMemberItem::CompeMemberItem(const Ptr<common::CompeMemberProfile>& aCompeProfile,
                                 ViewStep aOnMoveToGuildView, ViewStep aOnReturnFromGuildView)
    : Profile(CompeMemberProfile_Extensions::ToProfile(aCompeProfile)),
      CompeJoinDate(aCompeProfile->compeJoinDate),
      Team(aCompeProfile->team),
      Follow(ObservableUserData::IsFollow(aCompeProfile->userId)),
      OnMoveToGuildView(std::move(aOnMoveToGuildView)),
      OnReturnFromGuildView(std::move(aOnReturnFromGuildView)) {}

void CompeMemberComponent::OnStart() {
  // The schema leaves this button optional, and a row without one takes no taps.
  if (m_btnTop) m_btnTop->Clicked().Subscribe(this, [this] { OpenProfile(); });
}

void CompeMemberComponent::SetData(const CompeMemberItemPtr& item) {
  // Everything below reads the profile, so an item without one leaves the row as it was.
  if (!item || !item->Profile) return;
  // A team other than blue or red gets the transparent colour, which also wipes the tint a reused
  // row had from its last member.
  const Color team = item->Team == CompetitionTeam::TEAM_BLUE  ? m_colBlueTeam
                     : item->Team == CompetitionTeam::TEAM_RED ? m_colRedTeam
                                                               : kNoTeam;
  m_imgTeam->SetColor(team);
  LoadedImage::Load(*m_imgIcon, ProfileExt::IconPath(item->Profile));
  Windows::WornHeroPicture::Load(*m_imgHero, item->Profile);
  LoadedImage::Load(*m_imgRank, ProfileExt::BattleRankPath(item->Profile));
  m_txtName->SetText(ProfileExt::Name(item->Profile));
  // The player's own row answers no tap (OpenProfile), yet keeps its look: a disabled button
  // would dim it.
  m_goSelf->SetActive(IsMe(item->Profile->userId));
}

void CompeMemberComponent::OpenProfile() {
  // Holds on to the tapped item, because the row may be given another one before the server
  // answers. The callbacks below capture this pointer and so still work on the member who was
  // tapped.
  const CompeMemberItemPtr item = Item;
  if (!item || !item->Profile || IsMe(item->Profile->userId)) return;
  const int userId = item->Profile->userId;
  Windows::RequestFriendDeck(userId, true)
      .Subscribe(this, [item](const Ptr<structure::FriendDeckInfo>& deck) {
        // The follow action is chosen when the answer arrives, from the item's Follow at that
        // moment, not from its value at the tap.
        const auto context =
            Windows::FollowContextOf(*deck, Windows::FollowActionFor(item->Follow), deck->profile);
        context->onMoveToOtherView = item->OnMoveToGuildView;
        context->onReturnAndCloseWindow = item->OnReturnFromGuildView;
        context->isForciblyGetLatestInfo = true;
        // The item is shared with the list, so flipping Follow here lets the next tap on this
        // member start from the new state without the list being rebuilt.
        Windows::WindowsManager::Instance()->Show<FollowWindow>(
            context, [item](const Ptr<structure::Profile>&) { item->Follow = !item->Follow; });
      });
}

void CompeMemberComponent::Describe(Schema<CompeMemberComponent>& schema) {
  schema.VARNEX_FIELD(m_imgIcon).Required();
  schema.VARNEX_FIELD(m_imgRank).Required();
  schema.VARNEX_FIELD(m_txtName).Required();
  schema.VARNEX_FIELD(m_imgHero).Required();
  schema.VARNEX_FIELD(m_btnTop);
  schema.VARNEX_FIELD(m_imgTeam).Required();
  schema.VARNEX_FIELD(m_colBlueTeam);
  schema.VARNEX_FIELD(m_colRedTeam);
  schema.VARNEX_FIELD(m_goSelf).Required();
}
VARNEX_COMPONENT(CompeMemberComponent);

// The sign of the difference gives the order: join dates 100 and 250 give -150, so the first goes
// ahead. Equal dates fall to the user id, which keeps such members in the same order from one sort
// to the next. That step reads both profiles, so they must be present.
int CompeMemberList::Compare(const CompeMemberItem& x, const CompeMemberItem& y) {
  if (x.CompeJoinDate != y.CompeJoinDate) return x.CompeJoinDate - y.CompeJoinDate;
  return x.Profile->userId - y.Profile->userId;
}

void CompeMemberList::Sort() {
  DataSource().Sort(
      [](const CompeMemberItemPtr& x, const CompeMemberItemPtr& y) { return Compare(*x, *y) < 0; });
}

void CompeMemberList::SetData(const std::vector<CompeMemberItemPtr>& items) {
  DataSource().BeginUpdate();
  DataSource().Assign(items);
  Sort();
  DataSource().EndUpdate();
}

// Sorts the whole list again, so the new member's place depends on the join date and not on when
// this is called. It does not look for an entry with the same id: adding a member twice gives two
// rows.
void CompeMemberList::AddData(const CompeMemberItemPtr& item) {
  DataSource().BeginUpdate();
  DataSource().Add(item);
  Sort();
  DataSource().EndUpdate();
}

// Drops every entry with this id, and an unknown id changes nothing. Removal keeps the others in
// sequence, so no sort follows.
void CompeMemberList::RemoveData(int userId) {
  DataSource().BeginUpdate();
  DataSource().RemoveAll([userId](const CompeMemberItemPtr& item) {
    return item->Profile && item->Profile->userId == userId;
  });
  DataSource().EndUpdate();
}

void CompeMemberList::Describe(Schema<CompeMemberList>& schema) {
  schema.Extends<UiListViewBase>();
}
VARNEX_COMPONENT(CompeMemberList);

void CompeJustJoinComponent::SetData(const Ptr<message::PshMemberListUpdate>& item) {
  if (!item) return;
  // A notice without member info still shows its message; the empty name clears what a reused row
  // held.
  m_txtPlayerName->SetText(item->memberInfo ? item->memberInfo->name : "");
  // Any event but MEMBERIN takes the cancel text, so a new event type would read as a departure
  // until it gets its own case.
  const bool joined =
      item->eventType == message::PshMemberListUpdate::EventType::EVENT_TYPE_MEMBERIN;
  m_txtMessage->SetText(
      AcMasterDataText::GetText(joined ? TEXT_ID_MAIN("TX_COMPE_TOP_JUST_JOIN")
                                       : TEXT_ID_MAIN("TX_COMPE_TOP_JUST_CANCEL_JOIN")));
}

void CompeJustJoinComponent::Describe(Schema<CompeJustJoinComponent>& schema) {
  schema.VARNEX_FIELD(m_txtPlayerName).Required();
  schema.VARNEX_FIELD(m_txtMessage).Required();
}
VARNEX_COMPONENT(CompeJustJoinComponent);

void CompeJustJoinList::SetData(const std::deque<Ptr<message::PshMemberListUpdate>>& queue) {
  DataSource().BeginUpdate();
  // Copies the queue's pointers, front first. Later changes to the queue show up only after
  // another call.
  DataSource().Assign({queue.begin(), queue.end()});
  DataSource().EndUpdate();
}
VARNEX_COMPONENT(CompeJustJoinList);

// The counts are copied even when the prize lookup fails. Title then stays empty, RewardId stays 0
// and IsKnown stays false, which is what CompeMissionList::SetData filters on.
CompeMissionItem::CompeMissionItem(const Ptr<common::CompeMission>& aMission)
    : CurrentCount(aMission->current), TotalCount(aMission->total) {
  const auto prize = AcMasterDataCompeReward::GetRecordById(aMission->compeRewardId);
  if (!prize) return;
  IsKnown = true;
  Title = prize->Name();
  RewardId = prize->GetRewardIdByIndex(aMission->rewardIndex);
}

// The casts come before the division, since 3 / 4 in integers would be 0 and not 0.75. A count
// past the goal, such as 5 of 4, gives 1.25 and is clamped to 1. The early return keeps a total of
// zero out of the division.
float CompeMissionComponent::Progress(const CompeMissionItem& item) {
  if (item.TotalCount <= 0) return 0;
  return std::clamp(static_cast<float>(item.CurrentCount) / static_cast<float>(item.TotalCount),
                    0.0f, 1.0f);
}

void CompeMissionComponent::SetData(const Ptr<CompeMissionItem>& item) {
  if (!item) return;
  m_txtTitle->SetText(item->Title);
  m_reward->SetDataNum(item->RewardId);
  // The total is tested as well, because 0 of 0 would otherwise count as complete beside an empty
  // bar.
  m_imgComplete->SetActive(item->TotalCount > 0 && item->CurrentCount >= item->TotalCount);
  m_imgProgress->SetFillAmount(Progress(*item));
  // The text keeps the raw counts, so 5 of 4 reads "5/4" next to a full bar.
  m_txtProgress->SetText(fmt::format("{}/{}", item->CurrentCount, item->TotalCount));
}

void CompeMissionComponent::Describe(Schema<CompeMissionComponent>& schema) {
  schema.VARNEX_FIELD(m_txtTitle).Required();
  schema.VARNEX_FIELD(m_reward).Required();
  schema.VARNEX_FIELD(m_imgComplete).Required();
  schema.VARNEX_FIELD(m_imgProgress).Required();
  schema.VARNEX_FIELD(m_txtProgress).Required();
}
VARNEX_COMPONENT(CompeMissionComponent);

void CompeMissionList::SetData(const std::vector<Ptr<CompeMissionItem>>& items) {
  std::vector<Ptr<CompeMissionItem>> known;
  for (const auto& item : items) {
    // Null items are dropped along with the unknown ones, and the rest keep the order they came
    // in.
    if (item && item->IsKnown) known.push_back(item);
  }
  m_goNoData->SetActive(items.empty());
  DataSource().BeginUpdate();
  DataSource().Assign(known);
  DataSource().EndUpdate();
}

void CompeMissionList::Describe(Schema<CompeMissionList>& schema) {
  schema.Extends<UiListViewBase>();
  schema.VARNEX_FIELD(m_goNoData).Required();
}
VARNEX_COMPONENT(CompeMissionList);

}  // namespace varnex::Main::Competition

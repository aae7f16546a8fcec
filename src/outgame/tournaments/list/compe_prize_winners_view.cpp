/*
 * Shows who won each prize of a finished tournament. Ready stores the result and the room's state,
 * and BeforeDisplay loads the tables and then has BuildRows join the room's rewards with the
 * winners in the result. Basic prizes name a team or everyone, while the other kinds shown name a
 * player. The row's constructor decides from the picture path whether there is a winner, and the
 * row component draws by that type. A tap on a player's row fetches the deck and opens the follow
 * window.
 */
#include "outgame/tournaments/list/compe_prize_winners_view.h"

#include <algorithm>

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_table.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/reward_ui_setter.h"
#include "outgame/home/widgets/worn_hero_picture.h"
#include "outgame/home/windows_manager.h"
#include "outgame/tournaments/compe_utility.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/windows/follow_window.h"
#include "outgame/windows/follow_window_opening.h"
#include "outgame/windows/profile_rows.h"
#include "protocol/common/competition.h"
#include "protocol/message/competition_battle.h"
#include "protocol/message/friend.h"

namespace varnex::Main::Competition {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using common::CompetitionTeam;
using Info = CompePrizeWinnersView::CompePrizeWinnerInfo;
using Kind = CompePrizeItem::ECompePrizeItemType;
using Windows::FollowWindow;

// The two conditions of a basic prize that BasicRow turns into rows; with another value the prize
// gets no row.
constexpr int kWinningTeam = 10;
constexpr int kEveryone = 20;

std::string MainText(std::string_view key) { return AcMasterDataText::GetText(TEXT_ID_MAIN(key)); }

// Goes through the room's rewards rather than the winners, so a prize that nobody won still gets
// an entry, with no profile.
std::vector<Info> InfosOf(const common::CompetitionRoom& room,
                          const message::ResGetCompetitionResult& result) {
  std::vector<Info> infos;
  for (const auto& reward : room.rewardList) {
    if (!reward) continue;
    Ptr<common::CompeMemberProfile> winner;
    for (const auto& prize : result.prizeWinnerList) {
      // Id and slot must both match, since a prize can be offered with different rewards. Prize 7
      // with slot 2 does not take the winner listed for prize 7 with slot 0.
      if (prize && prize->reward && prize->reward->id == reward->id &&
          prize->reward->rewardIndex == reward->rewardIndex) {
        winner = prize->member;
        break;
      }
    }
    Info info{.CompeRewardId = reward->id,
              .CompeRewardIndex = reward->rewardIndex,
              .CompeReward = AcMasterDataCompeReward::GetRecordById(reward->id)};
    // Entries without a table record are dropped here, so the code that sorts, groups and builds
    // rows uses CompeReward without a null check.
    if (!info.CompeReward) continue;
    info.SelectedRewardId = info.CompeReward->GetRewardIdByIndex(reward->rewardIndex);
    if (winner) {
      info.WinnerProfile = CompeMemberProfile_Extensions::ToProfile(winner);
      info.Team = winner->team;
    }
    infos.push_back(std::move(info));
  }
  return infos;
}

CompePrizeWinnerItemPtr BasicRow(const Info& info, CompetitionTeam winTeam) {
  // This row has no picture path, which by itself would mean no winner; the IsConditionJoin check
  // in the item's constructor is what lets a prize for everyone count as won.
  if (info.CompeReward->condition == kEveryone) {
    return MakePtr<CompePrizeWinnerItem>(info.CompeReward, info.SelectedRewardId,
                                         MainText("TX_COMPE_PRIZE_WINNER_ALL"), "",
                                         CompetitionTeam::TEAM_NONE);
  }
  // BuildRows skips a null row.
  if (info.CompeReward->condition != kWinningTeam) return nullptr;
  // A draw gives the winning team's prize to nobody.
  if (winTeam != CompetitionTeam::TEAM_BLUE && winTeam != CompetitionTeam::TEAM_RED) {
    // The empty path is what makes the constructor choose the row without a winner.
    return MakePtr<CompePrizeWinnerItem>(info.CompeReward, info.SelectedRewardId, "", "",
                                         CompetitionTeam::TEAM_NONE);
  }
  const bool blue = winTeam == CompetitionTeam::TEAM_BLUE;
  // The team is told by its name and key picture, both looked up in the text table. Team stays
  // TEAM_NONE, so the colour mark that players' rows use is hidden.
  return MakePtr<CompePrizeWinnerItem>(
      info.CompeReward, info.SelectedRewardId,
      MainText(blue ? "TX_COMPE_PRIZE_WINNER_BLUE_TEAM" : "TX_COMPE_PRIZE_WINNER_RED_TEAM"),
      MainText(blue ? "TX_COMPE_IMAGE_KEY_BLUE" : "TX_COMPE_IMAGE_KEY_RED"),
      CompetitionTeam::TEAM_NONE);
}

CompePrizeWinnerItemPtr PlayerRow(const Info& info) {
  const Ptr<structure::Profile>& winner = info.WinnerProfile;
  // Without a winner the name and path are empty, so the row becomes one without a winner.
  auto row = MakePtr<CompePrizeWinnerItem>(
      info.CompeReward, info.SelectedRewardId, winner ? ProfileExt::Name(winner) : "",
      winner ? ProfileExt::HeroMenuPath(winner) : "", info.Team);
  row->Profile = winner;
  // Taken once, when the row is built; OpenProfile keeps it up to date afterwards.
  row->Follow = winner && ObservableUserData::IsFollow(winner->userId);
  return row;
}

}  // namespace

CompePrizeWinnerItem::CompePrizeWinnerItem(std::string aTitle) : Title(std::move(aTitle)) {}

CompePrizeWinnerItem::CompePrizeWinnerItem(CompePrizeItem::Record aCompeReward, int aRewardId,
                                           std::string aWinnerName, std::string aWinnerImagePath,
                                           common::CompetitionTeam aTeam)
    : CompeReward(std::move(aCompeReward)),
      RewardId(aRewardId),
      WinnerName(std::move(aWinnerName)),
      WinnerImagePath(std::move(aWinnerImagePath)),
      Team(aTeam) {
  // An empty path stands for no winner, except for a prize given for joining. Whoever builds a row
  // must therefore pass a path for a real winner, even where another picture is drawn in its
  // place.
  const bool isForEveryone = CompeReward && CompeReward->IsConditionJoin();
  Type = isForEveryone || !WinnerImagePath.empty() ? Kind::Reward : Kind::RewardNoWinner;
}

void CompePrizeWinnerComponent::OnStart() {
  // The button is optional in the schema, so a row may be laid out without a tap target.
  if (m_btnTop) m_btnTop->Clicked().Subscribe(this, [this] { OpenProfile(); });
}

void CompePrizeWinnerComponent::SetData(const CompePrizeWinnerItemPtr& item) {
  // Rows are reused for other items, so each draw starts from both roots hidden and sets the
  // visibility of the parts again.
  m_goTitleRoot->SetActive(false);
  m_goPrizeRoot->SetActive(false);
  if (!item) return;
  if (item->Type == Kind::Title) {
    m_goTitleRoot->SetActive(true);
    m_txtTitle->SetText(item->Title);
    return;
  }
  m_goPrizeRoot->SetActive(true);
  m_txtPrizeName->SetText(item->CompeReward ? item->CompeReward->Name() : "");
  m_reward->SetDataNum(item->RewardId);
  const bool hasWinner = item->Type == Kind::Reward;
  m_goWinnerName->SetActive(hasWinner);
  m_goWinnerHero->SetActive(hasWinner);
  m_imgTeamColor->Object().SetActive(hasWinner);
  m_goNoWinner->SetActive(!hasWinner);
  // The key picture is hidden here as well, because the lines below that would decide on it are
  // not reached.
  if (!hasWinner) {
    m_imgWinnerKey->Object().SetActive(false);
    return;
  }
  m_txtWinnerName->SetText(item->WinnerName);
  const bool isBasic = item->CompeReward && item->CompeReward->IsBasicPrize();
  // A basic prize for one team shows the key picture, a basic prize for joining shows neither
  // picture, and any other kind shows the hero.
  const bool showsKey = isBasic && !item->CompeReward->IsConditionJoin();
  m_imgWinnerKey->Object().SetActive(showsKey);
  m_imgWinnerHero->Object().SetActive(!isBasic);
  const bool hasTeam =
      item->Team == CompetitionTeam::TEAM_BLUE || item->Team == CompetitionTeam::TEAM_RED;
  // Narrows what was set above: a won prize shows the colour mark only if its winner belongs to
  // blue or red.
  m_imgTeamColor->Object().SetActive(hasTeam);
  if (hasTeam) {
    m_imgTeamColor->SetColor(item->Team == CompetitionTeam::TEAM_BLUE ? m_colBlueTeam
                                                                      : m_colRedTeam);
  }
  if (showsKey) Windows::LoadedImage::Load(*m_imgWinnerKey, item->WinnerImagePath);
  if (isBasic) return;
  // A winner's row shows the hero in the costume that it wears; the path stays the hero's menu
  // picture, which tells the row's kind.
  if (item->Profile) return Windows::WornHeroPicture::Load(*m_imgWinnerHero, item->Profile);
  Windows::LoadedImage::Load(*m_imgWinnerHero, item->WinnerImagePath);
}

void CompePrizeWinnerComponent::OpenProfile() {
  // The item is held by the callbacks, so the answer applies to the row that was tapped even if
  // this component shows another item by then. Titles and team prizes have no profile and do not
  // react.
  const CompePrizeWinnerItemPtr item = Item;
  if (!item || !item->Profile) return;
  const int userId = item->Profile->userId;
  Windows::RequestFriendDeck(userId, false)
      .Subscribe(this, [item](const Ptr<structure::FriendDeckInfo>& deck) {
        const auto context =
            Windows::FollowContextOf(*deck, Windows::FollowActionFor(item->Follow), item->Profile);
        // The callback flips Follow in the item, from which the next tap works out the action to
        // offer.
        Windows::WindowsManager::Instance()->Show<FollowWindow>(
            context, [item](const Ptr<structure::Profile>&) { item->Follow = !item->Follow; });
      });
}

void CompePrizeWinnerComponent::Describe(Schema<CompePrizeWinnerComponent>& schema) {
  schema.VARNEX_FIELD(m_goTitleRoot).Required();
  schema.VARNEX_FIELD(m_txtTitle).Required();
  schema.VARNEX_FIELD(m_goPrizeRoot).Required();
  // May be absent, which OnStart checks for; the parts marked as required are used without a
  // check.
  schema.VARNEX_FIELD(m_btnTop);
  schema.VARNEX_FIELD(m_txtPrizeName).Required();
  schema.VARNEX_FIELD(m_reward).Required();
  schema.VARNEX_FIELD(m_goWinnerName).Required();
  schema.VARNEX_FIELD(m_txtWinnerName).Required();
  schema.VARNEX_FIELD(m_goNoWinner).Required();
  schema.VARNEX_FIELD(m_goWinnerHero).Required();
  schema.VARNEX_FIELD(m_imgWinnerKey).Required();
  schema.VARNEX_FIELD(m_imgWinnerHero).Required();
  schema.VARNEX_FIELD(m_imgTeamColor).Required();
  schema.VARNEX_FIELD(m_colBlueTeam);
  schema.VARNEX_FIELD(m_colRedTeam);
}
VARNEX_COMPONENT(CompePrizeWinnerComponent);

void CompePrizeWinnerList::SetData(const std::vector<CompePrizeWinnerItemPtr>& items) {
  // The rows are replaced as one update.
  DataSource().BeginUpdate();
  DataSource().Assign(items);
  DataSource().EndUpdate();
}
VARNEX_COMPONENT(CompePrizeWinnerList);

std::vector<CompePrizeWinnerItemPtr> CompePrizeWinnersView::BuildRows(
    const common::CompetitionRoom& room, const message::ResGetCompetitionResult* result) {
  std::vector<CompePrizeWinnerItemPtr> rows;
  // Without a result the list is empty, not filled with prizes that nobody won.
  if (!result) return rows;
  const std::vector<Info> infos = InfosOf(room, *result);
  for (const CompePrizeKind& kind : kCompePrizeKinds) {
    // Personal prizes are left out of this view, title included.
    if (kind.IsOfKind == &AcMasterDataCompeRewardRecord::IsPersonalPrize) continue;
    std::vector<Info> group;
    for (const Info& info : infos) {
      // Calls the kind's predicate on the record through the member pointer from the table.
      if (((*info.CompeReward).*kind.IsOfKind)()) group.push_back(info);
    }
    // Checked before the title is added, so a kind with no prizes in this room leaves no title.
    if (group.empty()) continue;
    // Prizes with equal order keep the room's sequence: orders 3, 1, 3 become 1, 3, 3 with the two
    // threes as they were.
    std::ranges::stable_sort(group, {}, [](const Info& info) { return info.CompeReward->order; });
    rows.push_back(MakePtr<CompePrizeWinnerItem>(AcMasterDataText::GetText(kind.Title)));
    // The basic kind is recognised by its predicate, not by its position, so reordering the table
    // does not break this.
    const bool isBasic = kind.IsOfKind == &AcMasterDataCompeRewardRecord::IsBasicPrize;
    for (const Info& info : group) {
      if (CompePrizeWinnerItemPtr row =
              isBasic ? BasicRow(info, result->winTeam) : PlayerRow(info)) {
        rows.push_back(std::move(row));
      }
    }
  }
  return rows;
}

// Only stores its arguments. It has to be called before BeforeDisplay, which builds the rows from
// them; without a state the list stays empty and the owner hidden.
void CompePrizeWinnersView::Ready(const Ptr<message::ResGetCompetitionResult>& aResCompeResult,
                                  const Ptr<CompeTopState>& aState) {
  m_resCompeResult = aResCompeResult;
  m_compeState = aState;
}

void CompePrizeWinnersView::OnStart() {
  MainContentView::OnStart();
  // The colour has to be read before BeforeDisplay makes the text transparent, or the transparent
  // colour would be the one restored.
  m_textColorBackup = m_txtExplain->GetColor();
  OnViewComplate.Subscribe(this, [this] { m_txtExplain->SetColor(m_textColorBackup); });
}

Observable<bool> CompePrizeWinnersView::BeforeDisplay(MainContentView* preview) {
  // The rows read the prize records and texts while they are built, so nothing is filled in until
  // both loads are done.
  return Observe::WhenAllDone(
             ObservableMasterData::Load<AcMasterDataCompeReward, AcMasterDataReward,
                                        AcMasterDataChip, AcMasterDataCard>(),
             ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN))
      .Select([self = Ref(this)](Unit) {
        Common::MainViewArgs::Instance()->CompeNeedReconnect = true;
        const Ptr<common::CompetitionRoom> room =
            self->m_compeState ? self->m_compeState->RoomInfo() : nullptr;
        self->m_prizeWinnerList->SetData(room ? BuildRows(*room, self->m_resCompeResult.get())
                                              : std::vector<CompePrizeWinnerItemPtr>{});
        self->m_txtExplain->SetText(MainText("TX_COMPE_PRIZE_WINNER_TOP_EXPLAIN"));
        // The explanation stays invisible until OnViewComplate gives it back its saved colour.
        self->m_txtExplain->SetColor(self->m_textColorBackup.WithAlpha(0));
        self->FillOwner();
        // Comes after the rows are set, so a view shown again does not keep its earlier scroll
        // position.
        self->m_scroll->SetOffset(0);
        return true;
      });
}

void CompePrizeWinnersView::FillOwner() {
  const Ptr<common::CompetitionRoom> room = m_compeState ? m_compeState->RoomInfo() : nullptr;
  // A missing room counts as official. Past the early return below, both the room and m_compeState
  // are therefore known to exist.
  const bool isOfficial = !room || room->isOfficial;
  m_rectOwnerInfo->SetActive(!isOfficial);
  // Hidden before the owner is looked up, so the owner of a room shown earlier is not left on
  // display.
  m_ownerProfile->Object().SetActive(false);
  if (isOfficial) return;
  CompeUtility::ShowOwnerProfile(*m_ownerProfile, *m_compeState, room->createUserId);
}

void CompePrizeWinnersView::Describe(Schema<CompePrizeWinnersView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_prizeWinnerList).Required();
  schema.VARNEX_FIELD(m_scroll).Required();
  schema.VARNEX_FIELD(m_txtExplain).Required();
  schema.VARNEX_FIELD(m_rectOwnerInfo).Required();
  schema.VARNEX_FIELD(m_ownerProfile).Required();
}
VARNEX_COMPONENT(CompePrizeWinnersView);

}  // namespace varnex::Main::Competition

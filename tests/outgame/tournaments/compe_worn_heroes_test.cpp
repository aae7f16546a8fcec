// The tournament's rows of players show each one's main hero in the costume that it wears, asked
// of the server for the rows drawn together, as the other lists of players do.

#include <functional>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/observable_user_data.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/text/server_date_time.h"
#include "net/server/server_hooks.h"
#include "outgame/tournaments/compe_utility.h"
#include "outgame/tournaments/list/compe_prize_winners_view.h"
#include "outgame/tournaments/list/compe_room_lists.h"
#include "outgame/tournaments/list/compe_watch_player_list.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/tournaments/room/compe_top_top_player.h"
#include "outgame/tournaments/room/compe_watch_select_player.h"
#include "outgame/windows/windows_fixture.h"
#include "protocol/common/competition.h"
#include "protocol/common/competition_battle.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_battle.h"
#include "protocol/message/hero.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/worn_costume.h"

namespace varnex::Main::Competition {
namespace {

using common::CompeMemberProfile;
using common::CompetitionTeam;

// No account holds it: a member whose account the server no longer has.
constexpr int kVanished = 987'654;

// Ann is signed in; Bob wears a costume of his main hero, Robin his hero's own.
class CompeWornHeroesTest : public WindowsTest {
 protected:
  CompeWornHeroesTest() {
    robin = client.SignUp("Robin");
    bob = client.SignUp("Bob");
    hero = CacheData::ObservableUserData::User()->mainHeroId;
    drive::Execute(fmt::format("standin grant 201 {}", bob));
    client.Ask(message::ReqSetHeroList{
        .mainHeroId = hero,
        .variationlist = {MakePtr<message::ReqSetHeroList::Variation>(
            message::ReqSetHeroList::Variation{.heroId = hero, .variationNo = kGrantedCostume})}});
    ann = client.SignIn("Ann");
    worn = AcMasterDataHero::GetDeckIconFileById(hero, kGrantedCostume);
    plain = AcMasterDataHero::GetDeckIconFileById(hero, 0);
    menu = AcMasterDataHero::GetMenuListImageFileById(hero);
    failureWatch = Global<Network::WebSocket::ServerHooks>().failed.Subscribe(
        [this](const Network::WebSocket::ConnectionFailure&) { ++failures; });
    drive::Execute("standin commands");
  }

  Ptr<CompeMemberProfile> Member(int userId, int joinDate = 0,
                                 CompetitionTeam team = CompetitionTeam::TEAM_BLUE) const {
    return MakePtr<CompeMemberProfile>(
        CompeMemberProfile{.userId = userId,
                           .name = fmt::format("P{}", userId),
                           .battleRank = structure::BattleRank::BATTLE_RANK_C,
                           .mainHeroId = hero,
                           .compeJoinDate = joinDate,
                           .team = team});
  }

  // The picture that an image shows, empty while it shows none.
  static std::string PictureOf(const UiImage& image) {
    const Ptr<Texture>& sprite = image.Sprite();
    return image.Object().IsActive() && image.IsEnabled() && sprite ? sprite->Path() : "";
  }

  // The picture of each row of that kind, by the user whom the row shows.
  template <class Row>
  static std::map<int, std::string> HeroesOfRows(
      const std::function<const Ptr<structure::Profile>*(const Row&)>& profileOf,
      const std::string& hero) {
    std::map<int, std::string> shown;
    for (const Ref<Row>& row : FindComponents<Row>()) {
      const Ptr<structure::Profile>* profile = profileOf(*row);
      if (!row->Object().IsActive() || !profile || !*profile) continue;
      const SceneObject* image = row->Object().FindDescendant(hero);
      shown[(*profile)->userId] = PictureOf(image->template RequireComponent<UiImage>());
    }
    return shown;
  }

  static std::map<int, std::string> MemberRows() {
    return HeroesOfRows<CompeMemberComponent>(
        [](const CompeMemberComponent& row) { return row.Item ? &row.Item->Profile : nullptr; },
        "Hero");
  }

  void ShowMembers(const std::vector<int>& userIds) const {
    SceneObject& root = Spawn(
        "canvas: 0\nsize: [1080, 1200]\nchildren:\n  - use: widgets/scroll\n    name: List\n"
        "    components: [CompeMemberList]\n    column: [{use: Compe/widgets/member_row, name: "
        "Row}]\n");
    StepFrames(2);
    std::vector<CompeMemberItemPtr> items;
    for (int index = 0; index < std::ssize(userIds); ++index)
      items.push_back(MakePtr<CompeMemberItem>(Member(userIds[index], index), nullptr, nullptr));
    root.GetComponentInChildren<CompeMemberList>()->SetData(items);
    StepSeconds(1);
  }

  int DeckAsks() const {
    const std::string sent = drive::Execute("standin commands");
    EXPECT_THAT(sent, testing::Not(testing::HasSubstr("reqGetFriendDeck ERROR")));
    return CountOf(sent, "reqGetFriendDeck SUCCESS");
  }

  int ann = 0;
  int bob = 0;
  int robin = 0;
  int hero = 0;
  std::string worn;
  std::string plain;
  std::string menu;
  int failures = 0;
  Subscription failureWatch;
};

// The member tab, the players to watch, the prize winners and the top player's banner: each shows
// Bob in his costume and Robin in his hero's own, the members' rows asked for in one request.
TEST_F(CompeWornHeroesTest, TheTournamentsRowsShowEachPlayersHeroInTheCostumeThatItWears) {
  ASSERT_NE(worn, plain);
  ShowMembers({ann, bob, robin});
  const std::map<int, std::string> members = MemberRows();
  EXPECT_EQ(members.at(bob), worn);
  EXPECT_EQ(members.at(robin), plain);
  EXPECT_EQ(DeckAsks(), 1);

  // Past the time for which the costumes asked for serve the rows drawn again.
  StepSeconds(11);
  auto info = MakePtr<message::ResGetCompetitionInfo>();
  auto audience = MakePtr<message::ResGetCompeBattleAudience>();
  const int recent = Network::WebSocket::DateTimeExt::ToUnixTime(
      Network::WebSocket::ServerDateTime::Now().AddMinutes(-1));
  for (const int id : {ann, bob, robin}) {
    info->memberList.push_back(Member(id));
    audience->entryInfoList.push_back(
        MakePtr<common::CompeBattleEntryInfo>(common::CompeBattleEntryInfo{id, recent}));
  }
  auto state = MakePtr<CompeTopState>();
  state->Init(info, common::CompeUserStatus::STATUS_NONE);
  Windows().Show<Windows::CompeWatchSelectPlayer>(
      Windows::CompeWatchSelectPlayerItem{.State = state, .Audience = audience});
  StepSeconds(1);
  const std::map<int, std::string> watched = HeroesOfRows<CompeWatchPlayerComponent>(
      [](const CompeWatchPlayerComponent& row) {
        return row.Item && row.Item->IsPlayer ? &row.Item->Profile : nullptr;
      },
      "Hero");
  EXPECT_EQ(watched.size(), 2);
  EXPECT_EQ(watched.at(bob), worn);
  EXPECT_EQ(watched.at(robin), plain);
  EXPECT_EQ(DeckAsks(), 1);

  StepSeconds(11);
  // Top prizes 4 and 5 won by Bob and Robin.
  const common::CompetitionRoom room{.rewardList = {MakePtr<common::CompetitionReward>(4, 0),
                                                    MakePtr<common::CompetitionReward>(5, 0)}};
  message::ResGetCompetitionResult result{.winTeam = CompetitionTeam::TEAM_BLUE};
  for (const auto& [prize, winner] : {std::pair{4, bob}, {5, robin}}) {
    result.prizeWinnerList.push_back(MakePtr<common::CompePrizeWinner>(common::CompePrizeWinner{
        .reward = MakePtr<common::CompetitionReward>(prize, 0), .member = Member(winner)}));
  }
  SceneObject& winners = Spawn(
      "canvas: 0\nsize: [1080, 1600]\nchildren:\n  - use: widgets/scroll\n    name: Winners\n"
      "    components: [CompePrizeWinnerList]\n    column: [{use: Compe/widgets/winner_row, "
      "name: Row}]\n");
  StepFrames(2);
  winners.GetComponentInChildren<CompePrizeWinnerList>()->SetData(
      CompePrizeWinnersView::BuildRows(room, &result));
  StepSeconds(1);
  const std::map<int, std::string> prized = HeroesOfRows<CompePrizeWinnerComponent>(
      [](const CompePrizeWinnerComponent& row) { return row.Item ? &row.Item->Profile : nullptr; },
      "Hero");
  EXPECT_EQ(prized.at(bob), worn);
  EXPECT_EQ(prized.at(robin), plain);
  EXPECT_EQ(DeckAsks(), 1);

  StepSeconds(11);
  SceneObject& banner = Spawn(R"(
canvas: 0
components:
  - CompeTopTopPlayer: {m_txtPlayerName: Name, m_imgHero: Hero, m_txtScore: Score, m_animation: .}
  - ClipPlayer: {auto_play: true, clips: {show: {length: 3, Hero.scale: {0: [1, 1, 1], 1: [1, 1, 1]}}}}
children:
  - {name: Hero, components: [UiImage], size: 120}
  - {name: Name, text: " "}
  - {name: Score, text: " "}
)");
  StepFrames(2);
  banner.RequireComponent<CompeTopTopPlayer>().Play(
      "Bob", CompeMemberProfile_Extensions::ToProfile(Member(bob)), 1200);
  StepFrames(3);
  EXPECT_EQ(PictureOf(banner.FindChild("Hero")->RequireComponent<UiImage>()), worn);
  EXPECT_EQ(DeckAsks(), 1);
  EXPECT_EQ(failures, 0);
}

// A member whose account the server no longer holds shows the menu picture of the hero that the
// room names, beside the others in their costumes, and a picture opens no error dialog.
TEST_F(CompeWornHeroesTest, AMemberWithoutAnAccountShowsTheMenuPictureBesideTheOthersCostumes) {
  ShowMembers({ann, bob, kVanished, robin});
  const std::map<int, std::string> members = MemberRows();
  EXPECT_EQ(members.at(bob), worn);
  EXPECT_EQ(members.at(robin), plain);
  EXPECT_EQ(members.at(kVanished), menu);
  EXPECT_EQ(DeckAsks(), 1);
  EXPECT_EQ(failures, 0);
  EXPECT_FALSE(Windows().IsActiveWindow());
}

}  // namespace
}  // namespace varnex::Main::Competition

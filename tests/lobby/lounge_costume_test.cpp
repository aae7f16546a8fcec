#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "engine/base/strings.h"
#include "lobby/ui/windows/lobby_confirm_windows.h"
#include "masterdata/hero/hero_table.h"
#include "outgame/home/windows_manager.h"
#include "protocol/common/lobby_player.h"
#include "protocol/structure/user.h"
#include "support/battle/relay_bed.h"
#include "support/battle/two_at_home.h"
#include "support/home_test.h"
#include "support/shown_picture.h"
#include "support/worn_costume.h"

// The costume in which a member's hero walks in a lounge, on the member's own client and on
// another member's.
namespace varnex {
namespace {

constexpr float kShownSeconds = 30;

// Ann takes Kaze's Night Shift (costume 1) and wears it from Heroes › Customise, as a player
// does; Bob keeps the default. In the public lounge both clients walk Ann's Kaze in Night Shift
// and Bob's in the default, where every lounge showed Ann's in the default.
TEST(LoungeCostumeLong, EveryMemberSeesTheCostumeThatTheHeroListChose) {
  RelayBed bed;
  const auto [ann, bob] = TwoAtHome(bed, "Ann", "Bob");
  const int annId = bed.Stats(ann)["user"].AsInt();
  const int bobId = bed.Stats(bob)["user"].AsInt();
  bed.Control("grant 42");
  bed.Control("grant 201 " + std::to_string(annId));
  // The grant changed Ann's account behind her game's back: its next look at the server loads it
  // again.
  for (const char* line :
       {"tap ButtonBattle", "seconds 3", "tap Close", "seconds 2", "home", "seconds 2",
        "tap ButtonHero", "wait MenuHero/HeroList 20", "tap MenuHero/Chosen/Info/Buttons/Custom",
        "wait HeroProfile/Bottom/Medals/Slots/Slot0 20", "seconds 1",
        "tap HeroProfile/Bottom/Costumes/Scroll/Content/Costume1", "seconds 2",
        "tap HeroProfile/Head/Return", "seconds 2", "tap ButtonHome", "seconds 2"}) {
    bed.Send(ann, line);
  }
  bed.Send(ann, "lounge public");
  bed.Send(bob, "lounge public");

  // What a client shows of each member: the costume of its hero, by user.
  const auto costumes = [&](int client) {
    std::map<int, int> shown;
    const Json stats = bed.Stats(client);
    for (const Json& member : stats["lobby"]["members"].Items()) {
      shown[member["user"].AsInt()] = member["costume"].AsInt();
    }
    return shown;
  };
  const std::map<int, int> expected = {{annId, 1}, {bobId, 0}};
  ASSERT_TRUE(bed.RunUntil([&] { return costumes(ann).size() == 2 && costumes(bob).size() == 2; },
                           kShownSeconds));
  EXPECT_EQ(costumes(ann), expected) << "Ann's own lounge";
  EXPECT_EQ(costumes(bob), expected) << "Bob's lounge";
}

class LoungeMembersTest : public HomeTest {};

// The lounge's list of members shows each member's hero in the costume that the lounge's record of
// the member names, the one that it walks in.
TEST_F(LoungeMembersTest, TheListShowsAMembersHeroInTheCostumeThatItWears) {
  Do({"home", "standin grant 42"});
  WearGrantedCostume();
  Do({"tap ButtonHome", "lounge public", "settings", "tap LobbyConfigMenu/Lounge/Members/Go",
      "wait MemberListView/Row0 10"});
  const int hero = Main::CacheData::ObservableUserData::User()->mainHeroId;
  EXPECT_EQ(ShownPicture("MemberListView/Row0/Hero"),
            AcMasterDataHero::GetDeckIconFileById(hero, kGrantedCostume));
}

// The host's hand-over asks with the host's own face beside the member's: the host's hero in the
// costume that it wears, as the lounge shows it walking, where the window showed its default.
TEST_F(LoungeMembersTest, TheHandOverShowsTheHostsHeroInTheCostumeThatItWears) {
  Do({"home", "standin grant 42"});
  WearGrantedCostume();
  const int user = drive::GatherStats()["user"].AsInt();
  const std::string room = Trim(drive::Execute(fmt::format("standin lounge-make {}", user)));
  Do({"tap ButtonHome", "lounge " + room, "seconds 2"});
  const int hero = Main::CacheData::ObservableUserData::User()->mainHeroId;
  const auto member = MakePtr<common::LobbyPlayer>(
      common::LobbyPlayer{.userId = user + 1, .name = "Bob", .heroId = hero, .costumeNo = 0});
  Main::Windows::WindowsManager::Instance()->Show<Lobby::Windows::LobbyConfirmTransferHost>(
      Lobby::Windows::LobbyConfirmTransferHost::Argument{.TargetUser = member});
  Do({"wait LobbyConfirmTransferHost/Transfer 10", "seconds 1"});
  EXPECT_EQ(ShownPicture("LobbyConfirmTransferHost/From/Hero"),
            AcMasterDataHero::GetDeckIconFileById(hero, kGrantedCostume));
  EXPECT_EQ(ShownPicture("LobbyConfirmTransferHost/To/Hero"),
            AcMasterDataHero::GetDeckIconFileById(hero, 0));
}

}  // namespace
}  // namespace varnex

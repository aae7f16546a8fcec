/*
 * Drives the picker for friend decks and the hero tiles of the single battle menu through the
 * running home screen. A picker test stores the hero and the challenge in the shared MainViewArgs,
 * opens the view, taps rows and then compares the panel's data with the foot text and the start
 * button. The tile test takes another path: it reports eight wins over the socket first and then
 * walks through the battle menu to read the tiles.
 */
#include "data/observable_user_data.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/hero/hero_table.h"
#include "net/server/observable_socket.h"
#include "outgame/battlemenu/single/friend_deck_list_view.h"
#include "outgame/battlemenu/single/single_menu_view.h"
#include "outgame/home/main_view_args.h"
#include "protocol/message/battle_finish.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Battle::Single {
namespace {

using CacheData::ObservableUserData;

// This challenge's picker opens with two support bots already picked, while the one below starts
// empty and asks for two friends.
constexpr int kSupportFixedChallenge = 4;
constexpr int kFriendChallenge = 15;

class SinglePickersTest : public HomeTest {
 protected:
  SinglePickersTest() {
    Do({"home"});
    heroId = ObservableUserData::User()->mainHeroId;
  }

  // The view command carries only a view name, so the hero and the challenge must be in
  // MainViewArgs before it runs.
  void OpenPicker(int challengeNo) {
    Main::Common::MainViewArgs& arguments = *Main::Common::MainViewArgs::Instance();
    arguments.SingleHeroId = heroId;
    arguments.SingleChallengeNo = challengeNo;
    Do({"view MenuFriendDecks", "wait MenuFriendDecks 20", "seconds 1"});
  }
  // Dereferences the search result, so the picker must have been opened first.
  static FriendDeckListPanel& Rows() {
    return *FindComponent<FriendDeckListPanel>(Inactive::Include);
  }
  static std::string Field(const char* path) {
    return drive::RequireObject(std::string("MenuFriendDecks/Body/") + path)
        .GetComponentInChildren<UiText>()
        ->Text();
  }
  static bool CanStart() {
    return drive::RequireObject("MenuFriendDecks/Body/Foot/Start")
        .GetComponent<UiButton>()
        ->IsInteractable();
  }
  // Works as a toggle: a second tap on the same row takes the pick back.
  static void Pick(int row) {
    drive::Execute("tap MenuFriendDecks/Body/Friends/Content/Row" + std::to_string(row) +
                   "/Head/Use");
  }

  int heroId = 0;
};

TEST_F(SinglePickersTest, TheChallengesOwnBotsArePickedAtOnce) {
  OpenPicker(kSupportFixedChallenge);
  ASSERT_EQ(Rows().DataSource().Count(), 2);
  EXPECT_TRUE(Rows().DataSource().At(0).supportBot);
  EXPECT_EQ(Rows().GetSelectedCount(), 2);
  EXPECT_EQ(Field("Foot/Info"), "");
  EXPECT_TRUE(CanStart());
  EXPECT_FALSE(drive::FindObject("MenuFriendDecks/Body/NotEnough"));

  // Dropping one of the two picks leaves one to choose, and tapping the row again restores the
  // full count.
  Pick(0);
  EXPECT_FALSE(CanStart());
  EXPECT_EQ(Field("Foot/Info"), "Choose 1 more.");
  Pick(0);
  EXPECT_TRUE(CanStart());
}

TEST_F(SinglePickersTest, TwoFriendsMustBePickedBeforeTheStart) {
  OpenPicker(kFriendChallenge);
  ASSERT_GE(Rows().DataSource().Count(), 2);
  EXPECT_EQ(Field("Foot/Info"), "Choose 2 more.");
  EXPECT_FALSE(CanStart());
  Pick(0);
  Pick(1);
  EXPECT_TRUE(CanStart());
  EXPECT_EQ(Field("Foot/Info"), "");
  // At the full count even the picked rows have enableToggle false, yet tapping row 1 still takes
  // its pick back, and that frees the toggles again.
  for (const FriendDeckListItem& row : Rows().DataSource()) {
    EXPECT_EQ(row.enableToggle, false);
  }
  Pick(1);
  EXPECT_FALSE(CanStart());
  EXPECT_TRUE(Rows().DataSource().At(1).enableToggle);
}

TEST_F(SinglePickersTest, HeroTilesShowTheirProgressAndLockHeroesNotOwned) {
  // Each report is awaited before the next, so challenges 0 to 7 are all won by the time the menu
  // opens.
  for (int challengeNo = 0; challengeNo < 8; ++challengeNo) {
    Await(Network::WebSocket::ObservableSocket::Request(
        message::ReqFinishSingleBattle{.result = common::BattleResult::BATTLE_RESULT_WIN,
                                       .heroId = heroId,
                                       .challengeNo = challengeNo,
                                       .isChallengeSuccess = true}));
  }
  Do({"tap ButtonBattle", "wait MenuListView 20", "tap Challenges", "wait MenuSingle 20",
      "seconds 1"});
  const auto& tiles = FindComponent<HeroListPanel>(Inactive::Include)->DataSource();
  ASSERT_GT(tiles.Count(), 1);
  const int own = tiles.FindIndex([&](const auto& item) { return item.record->Id() == heroId; });
  // Picks a tile that is not the main hero's: 1 if that hero comes first, else 0. The count check
  // above makes sure that it exists.
  const int other = own == 0 ? 1 : 0;
  const auto tile = [](int index) -> SceneObject& {
    return drive::RequireObject("MenuSingle/Body/Heroes/Content/Row" + std::to_string(index));
  };
  EXPECT_EQ(tile(own).FindChild("Tile/Overlay/Progress/Label")->GetComponent<UiText>()->Text(),
            "8");
  // Eight wins fill half the bar, which fits a full bar of sixteen: 8 / 16 = 0.5.
  EXPECT_FLOAT_EQ(
      tile(own).FindChild("Tile/Overlay/Progress/Fill")->GetComponent<UiImage>()->FillAmount(),
      0.5f);
  EXPECT_FALSE(tile(own).FindChild("Tile/Overlay/Lock")->IsActiveSelf());
  EXPECT_TRUE(tile(other).FindChild("Tile/Overlay/Lock")->IsActiveSelf());
  EXPECT_FALSE(tile(other).FindChild("Tile")->GetComponent<UiButton>()->IsInteractable());
}

}  // namespace
}  // namespace varnex::Main::Battle::Single

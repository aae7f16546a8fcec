#include "app/game_status.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "common/matching_progress.h"
#include "data/observable_user_data.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/stepped_run.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/hero/hero_table.h"
#include "net/server/observable_socket.h"
#include "outgame/battlemenu/matching/waiting_rank_match.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_view_args.h"
#include "protocol/message/deck.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Battle::Rank {
namespace {

using testing::HasSubstr;
using testing::Not;

// The wait view of a veteran player, against the private stand-in.
class MatchingTest : public HomeTest {
 protected:
  // Every test starts at home with the user's own hero and deck and a normal rank match; a test
  // that wants another mode changes the arguments before ShowWait.
  MatchingTest() { SetBattleSet(); }

  // The main scene's arguments, as the battle menu writes them.
  void SetBattleSet() {
    Do({"home"});
    const auto& user = CacheData::ObservableUserData::User();
    Common::MainViewArgs& args = *Common::MainViewArgs::Instance();
    args.HeroId = user->mainHeroId;
    args.DeckIndex = user->mainDeckNo;
    args.RankMatchMode = Common::RankMatchMode::NORMAL;
    args.ArenaRoomMatch = false;
  }

  // Looks among inactive objects too, so the view can be asked about its state after it has been
  // closed.
  static WaitingRankMatch& Wait() { return *FindComponent<WaitingRankMatch>(Inactive::Include); }
  static std::string Scene() { return Scenes::Active().Name(); }
  static void ShowWait() { drive::Execute("view WaitingRankMatch"); }
  void StepUntilJoined() {
    ASSERT_TRUE(StepUntil([] { return Wait().IsJoined(); }, 20)) << "not joined";
  }
  static bool ConsoleShows() { return drive::FindObject("Console/Overlay") != nullptr; }
  static std::string Queued() { return drive::Execute("standin queued"); }
};

TEST_F(MatchingTest, AloneTheRankMatchFillsWithBotsAndOpensTheBattle) {
  Await(CacheData::ObservableUserData::GetDeck(true));
  Await(CacheData::ObservableUserData::GetCard(true));
  ShowWait();
  EXPECT_EQ(View(), "WaitingRankMatch");
  EXPECT_TRUE(AcMatchingProgress::IsValid());
  // The limit covers the whole way: the join, the wait for other players, the bots taking the
  // empty seats and the change of scene.
  ASSERT_TRUE(StepUntil([] { return Scene() == "Game"; }, 60)) << View();

  const AcGameStatus& status = *AcGameStatus::Instance();
  EXPECT_EQ(status.battleMode, AcGameStatus::EBattleMode::Multi);
  ASSERT_TRUE(status.battleRoom);
  const auto& room = *status.battleRoom;
  EXPECT_EQ(room.hostId, status.userId);
  EXPECT_EQ(room.battleType, common::BattleType::BATTLE_TYPE_RANKING);
  EXPECT_EQ(room.eventId, 0);
  EXPECT_EQ(room.serverId, 0);
  EXPECT_TRUE(room.audiences.empty());
  ASSERT_EQ(room.team1.size(), 3U);
  ASSERT_EQ(room.team2.size(), 3U);
  // Gathered across both teams, so the comparison below asks for 1 to 3 in the first team and 4 to
  // 6 in the second, with no gap or repeat.
  std::vector<int> indexes;
  int humans = 0;
  for (const auto* team : {&room.team1, &room.team2}) {
    for (const auto& player : *team) {
      indexes.push_back(player->playerIndex);
      // The group follows the team: 1 for team1 and 2 for team2.
      EXPECT_EQ(player->groupId, team == &room.team1 ? 1 : 2);
      EXPECT_TRUE(player->heroInfo && player->battleDeckInfo && player->user);
      if (!player->isBot) {
        ++humans;
        EXPECT_EQ(player->user->userId, status.userId);
      }
    }
  }
  EXPECT_EQ(humans, 1);
  EXPECT_EQ(indexes, (std::vector{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(AcMatchingProgress::Text().empty(), false);

  // The console and the marks stay while the battle loads, and go when it starts.
  EXPECT_TRUE(ConsoleShows());
  EXPECT_TRUE(AcMatchingProgress::Instance()->Object().IsActive());
  drive::Execute("wait-start 90");
  StepSeconds(1);
  EXPECT_FALSE(ConsoleShows());
  EXPECT_FALSE(AcMatchingProgress::Instance()->Object().IsActive());
}

// The set beside the spinner shows the chosen hero's picture in its costume as it is drawn, where
// a backdrop given to the picture itself tinted it to a dark shape.
TEST_F(MatchingTest, TheSetShowsTheChosenHerosPictureInItsOwnColours) {
  const Common::MainViewArgs& args = *Common::MainViewArgs::Instance();
  // Loads the expected picture by the same hero and variation as the arguments, so the view's
  // sprite can be compared with it directly.
  const Ptr<Texture> picture = Await(LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(
      AcMasterDataHero::GetDeckIconFileById(args.HeroId, args.VariationNo)));
  ASSERT_TRUE(picture);
  ShowWait();
  const SceneObject* object = drive::FindObject("WaitingRankMatch/Set/Hero");
  ASSERT_TRUE(object);
  const UiImage& hero = *object->GetComponent<UiImage>();
  // The picture is set some time after the view opens, so its colour is judged only once there is
  // a sprite.
  ASSERT_TRUE(StepUntil([&] { return hero.Sprite() != nullptr; }, 10));
  EXPECT_EQ(hero.Sprite(), picture);
  // The image's colour tints the sprite, and white leaves it as drawn.
  EXPECT_EQ(hero.GetColor(), kWhite);
}

TEST_F(MatchingTest, AnEnjoyMatchTakesItsArenasTeamSizeAndRules) {
  // Pairs of arena id and team size: arena 1 plays three against three, arena 2 two against two.
  const std::pair<int, size_t> arenas[] = {{1, 3}, {2, 2}};
  for (const auto& [arenaId, teamSize] : arenas) {
    Common::MainViewArgs::Instance()->RankMatchMode = Common::RankMatchMode::ENJOY;
    Common::MainViewArgs::Instance()->ArenaId = arenaId;
    ShowWait();
    ASSERT_TRUE(StepUntil([] { return Scene() == "Game"; }, 60)) << arenaId;
    const AcGameStatus& status = *AcGameStatus::Instance();
    EXPECT_EQ(status.battleRoom->battleType, common::BattleType::BATTLE_TYPE_ENJOY);
    EXPECT_EQ(status.battleRoom->eventId, arenaId);
    EXPECT_EQ(status.battleRoom->team1.size(), teamSize);
    EXPECT_EQ(status.battleRoom->team2.size(), teamSize);
    // The team size is also a rule value, at index 9, so arena 2 must give 2 there. Running both
    // arenas in one session shows that the second does not keep the 3 of the first.
    EXPECT_EQ(status.eventRuleValue.at(9), static_cast<float>(teamSize));
    // A player plays one battle at a time: this one leaves it, and queues again once the relay has
    // heard nothing more from the device.
    drive::Execute("wait-start 90");
    drive::Execute("load-scene Main");
    StepSeconds(2);
    // Goes home and writes the arguments anew, which puts the mode back to NORMAL; the loop then
    // sets ENJOY again for the next arena.
    SetBattleSet();
  }
}

// Free battle takes at most two UR cards a deck: the stand-in judges the deck that it keeps, and
// the wait shows the rule broken and goes back.
TEST_F(MatchingTest, ARefusedEnjoyJoinShowsTheBrokenRuleAndGoesBack) {
  for (const char* card : {"400001", "400002", "400003"}) {
    drive::Execute(std::string("standin card ") + card + " 1");
  }
  const int deckNo = CacheData::ObservableUserData::User()->mainDeckNo;
  // Waits for the deck to be stored, since the join is judged by the server's copy.
  Await(Network::WebSocket::ObservableSocket::Request(message::ReqSetDeckList{
      .deck = {MakePtr<structure::DeckInfo>(structure::DeckInfo{
          .index = deckNo, .card1 = 400001, .card2 = 400002, .card3 = 400003, .card4 = 100001})},
      .mainDeckNo = deckNo}));
  Common::MainViewArgs::Instance()->RankMatchMode = Common::RankMatchMode::ENJOY;
  Common::MainViewArgs::Instance()->ArenaId = 1;
  ShowWait();
  // A missing object counts as not shown, so this may be polled before the dialog exists.
  const auto shown = [](const std::string& path) {
    const SceneObject* object = drive::FindObject("BattleRegulationConfirm/" + path);
    return object && object->IsActive();
  };
  ASSERT_TRUE(StepUntil([&] { return shown("Warning"); }, 20)) << View();
  // The broken rule alone carries the caution mark; a rule that the deck keeps must not.
  EXPECT_TRUE(shown("Rule101/Head/Caution"));
  EXPECT_FALSE(shown("Rule0/Head/Caution"));
  EXPECT_EQ(View(), "SNSMenu");
  EXPECT_FALSE(Wait().IsJoined());
  EXPECT_EQ(Queued(), "");
}

TEST_F(MatchingTest, BackAfterTheJoinLeavesTheQueue) {
  ShowWait();
  StepUntilJoined();
  // Proves that the player was queued, without which the empty queue after back would mean
  // nothing.
  EXPECT_THAT(Queued(), HasSubstr(std::to_string(AcGameStatus::Instance()->userId)));
  Do({"key escape"});
  EXPECT_EQ(View(), "SNSMenu");
  EXPECT_EQ(Queued(), "");
  EXPECT_THAT(drive::Execute("standin commands"), HasSubstr("LeaveRankMatching SUCCESS"));
  // Time enough for a match to be announced if the player had wrongly stayed in the queue; the
  // scene must still be Main.
  StepSeconds(8);
  EXPECT_EQ(Scene(), "Main");
}

TEST_F(MatchingTest, AFailedLeaveKeepsTheWaitAndMayBeTriedAgain) {
  ShowWait();
  StepUntilJoined();
  drive::Execute("standin fault result ERROR_MATCHING_ROOM_NOT_FOUND");
  Do({"key escape"});
  EXPECT_EQ(View(), "WaitingRankMatch");
  EXPECT_TRUE(OutgameDialogManager::Instance()->IsOpenedModalDialog());
  // The failure must give the input back, or the player could not try again.
  EXPECT_EQ(Blocks(), 0);
  drive::Execute("standin fault result off");
  // The error dialog is still open, so back is pressed twice before the wait is left.
  Do({"key escape", "key escape"});
  EXPECT_EQ(View(), "SNSMenu");
  EXPECT_EQ(Queued(), "");
}

TEST_F(MatchingTest, BackDuringTheMeasurementSendsNothing) {
  drive::Execute("standin commands");
  ShowWait();
  drive::Execute("key escape");
  StepSeconds(1);
  EXPECT_EQ(View(), "SNSMenu");
  StepSeconds(8);
  EXPECT_EQ(Scene(), "Main");
  // The text is part of both JoinRankMatching and LeaveRankMatching, so neither may have been
  // sent.
  EXPECT_THAT(drive::Execute("standin commands"), Not(HasSubstr("RankMatching")));
}

// Back while the join is unanswered keeps the player queued; the server's later end of that
// matching must not move the view that is shown by then. The connection holds the input while a
// request is under way, so back comes from the view manager itself here.
TEST_F(MatchingTest, AnEndOfMatchingAfterTheViewHasGoneMovesNothing) {
  SteppedRun::SetLongestHold(0);
  drive::Execute("standin fault unanswered");
  ShowWait();
  // The queue fills although the client hears no answer, so the server has the join while the
  // client still waits for it.
  ASSERT_TRUE(StepUntil([] { return !Queued().empty(); }, 20));
  Common::MainContentViewManager::Instance()->OnClickBackButton();
  StepSeconds(1);
  ASSERT_EQ(View(), "SNSMenu");
  drive::Execute("standin fault unanswered off");
  // The end arrives when the menu is already showing, and must neither change the view nor open a
  // dialog.
  drive::Execute("standin unmatch cancel");
  StepSeconds(1);
  EXPECT_EQ(View(), "SNSMenu");
  EXPECT_FALSE(OutgameDialogManager::Instance()->IsOpenedModalDialog());
}

TEST_F(MatchingTest, TheServersEndOfMatchingClosesTheWaitWithItsMessage) {
  // A cancel has a message of its own, while the other three events share one.
  const std::pair<const char*, const char*> cases[] = {
      {"delete", "The matching has ended"},
      {"error", "The matching has ended"},
      {"cancel", "The matching was cancelled"},
      {"none", "The matching has ended"},
  };
  for (const auto& [event, message] : cases) {
    ShowWait();
    StepUntilJoined();
    drive::Execute(std::string("standin unmatch ") + event);
    StepSeconds(1);
    EXPECT_EQ(View(), "SNSMenu") << event;
    EXPECT_THAT(drive::Execute("tree Dialogs"), HasSubstr(message)) << event;
    // Closed before the next round, where the same text left on the screen would be taken for the
    // new message.
    OutgameDialogManager::Instance()->CloseModalDialog();
    StepSeconds(1);
  }
}

TEST_F(MatchingTest, ALostConnectionClosesTheWait) {
  ShowWait();
  StepUntilJoined();
  // The server goes away without sending any end of matching, so the client has to notice the loss
  // itself and show the ordinary end message.
  drive::Execute("standin kill");
  StepSeconds(2);
  EXPECT_EQ(View(), "SNSMenu");
  EXPECT_THAT(drive::Execute("tree Dialogs"), HasSubstr("The matching has ended"));
  drive::Execute("standin start");
}

TEST_F(MatchingTest, AnEndForMaintenanceReloadsTheMainScene) {
  ShowWait();
  StepUntilJoined();
  // The reference turns false when the old control is destroyed. The scene is called Main before
  // and after, so its name alone could not show that it was reloaded.
  const Ref<MainControl> before = MainControl::Instance();
  drive::Execute("standin unmatch delete_for_maintenance");
  ASSERT_TRUE(StepUntil([&] { return !before && View() == "SNSMenu"; }, 30));
  EXPECT_EQ(Scene(), "Main");
  EXPECT_EQ(Queued(), "");
}

// A match found while the leave is under way takes the player into the battle's scene.
TEST_F(MatchingTest, TheSceneMayChangeWhileTheLeaveIsUnderWay) {
  ShowWait();
  StepUntilJoined();
  SteppedRun::SetLongestHold(0);
  drive::Execute("standin fault unanswered");
  drive::Execute("key escape");
  StepSeconds(0.5f);
  // The leave has no answer yet, so the wait is still showing.
  EXPECT_EQ(View(), "WaitingRankMatch");
  // Replaces the scene, and the view with it, while the request is open; what comes back
  // afterwards must not disturb the new scene.
  drive::Execute("load-scene Main");
  drive::Execute("standin fault unanswered off");
  StepSeconds(2);
  EXPECT_EQ(Scene(), "Main");
}

TEST_F(MatchingTest, ARoomMatchOnlyWaitsButBackStillLeaves) {
  Common::MainViewArgs::Instance()->ArenaRoomMatch = true;
  drive::Execute("standin commands");
  ShowWait();
  StepSeconds(2);
  // Counts as joined without having sent a join, and that is why back still sends a leave.
  EXPECT_TRUE(Wait().IsJoined());
  EXPECT_THAT(drive::Execute("standin commands"), Not(HasSubstr("JoinRankMatching")));
  Do({"key escape"});
  EXPECT_EQ(View(), "SNSMenu");
  EXPECT_THAT(drive::Execute("standin commands"), HasSubstr("LeaveRankMatching SUCCESS"));
}

}  // namespace
}  // namespace varnex::Main::Battle::Rank

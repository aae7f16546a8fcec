/*
 * Checks the launcher at two levels. The plain tests call the Boot helpers and the mock deck table
 * directly, while the fixture tests start the launcher scene, drive it with script lines through
 * Do, and read the outcome from the status object, the active scene and the save store. The script
 * lines run in order and share one running client, so a test that returns to the launcher must
 * wait for its hero again before it taps.
 */
#include "app/game_status.h"
#include "app/save/save.h"
#include "app/scene_manager.h"
#include "battle/players/cards/gomi_mock_deck_table.h"
#include "engine/device/save_store.h"
#include "engine/scene/scene.h"
#include "launcher/boot_choices.h"
#include "launcher/boot_scene_manager.h"
#include "protocol/structure/card.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"

namespace varnex {
namespace {

using Boot::ServerChoice;

// Turns a choice into standard types that the equality checks below can compare; no choice stays
// empty.
std::optional<std::pair<std::string, int>> Pair(const std::optional<ServerChoice>& choice) {
  if (!choice) return std::nullopt;
  return std::pair(choice->host, choice->port);
}

TEST(BootChoicesTest, AddressesNeedAHostAndANumericPort) {
  // Spaces around the address are dropped, while a missing host, a port that is missing, not a
  // number or above 65535, and a second colon each give no choice.
  const std::pair<std::string, std::optional<std::pair<std::string, int>>> typed[] = {
      {"10.0.0.5:8080", std::pair("10.0.0.5", 8080)},
      {" game.test:1443 ", std::pair("game.test", 1443)},
      {"10.0.0.5", std::nullopt},
      {"10.0.0.5:", std::nullopt},
      {"10.0.0.5:port", std::nullopt},
      {":8080", std::nullopt},
      {"10.0.0.5:70000", std::nullopt},
      {"a:b:8080", std::nullopt},
  };
  for (const auto& [text, expected] : typed) {
    EXPECT_EQ(Pair(Boot::ParseTypedAddress(text)), expected) << text;
  }
  // A listed entry carries a name before host and port, so the two-part form that a typed address
  // uses is refused here.
  EXPECT_EQ(Pair(Boot::ParseServerEntry("TestServer:test.varnex.test:8080")),
            std::pair(std::string("test.varnex.test"), 8080));
  EXPECT_FALSE(Boot::ParseServerEntry("test.varnex.test:8080"));
  // Pins the size of the list, so adding or removing a built-in server means changing this number
  // too.
  EXPECT_EQ(Boot::BuiltInServers().size(), 13u);
  for (const std::string& entry : Boot::BuiltInServers()) {
    EXPECT_TRUE(Boot::ParseServerEntry(entry)) << entry;
  }
}

TEST(BootChoicesTest, MemberNumbersFollowThePatternAsWritten) {
  // Seven characters is the shortest length shown to pass. Colon, at sign and dot are accepted;
  // hyphen, space and Japanese text are not.
  const std::pair<std::string, bool> cases[] = {
      {"ABCDEF", false},   {"ABCDEFG", true},   {"abc:1234", true}, {"user@host.jp", true},
      {"abc-defg", false}, {"abc defg", false}, {"", false},        {"テスト番号です", false},
  };
  for (const auto& [sno, usable] : cases) EXPECT_EQ(Boot::IsUsableSno(sno), usable) << sno;
  const std::string fresh = Boot::NewSno();
  EXPECT_EQ(fresh.size(), 10u);
  // A generated number consists of digits and the capitals A to F; isxdigit alone would let lower
  // case through.
  EXPECT_TRUE(
      std::ranges::all_of(fresh, [](char c) { return std::isxdigit(c) && !std::islower(c); }));
}

TEST(BootChoicesTest, WordsForAttributesAndSkillKinds) {
  EXPECT_EQ(Boot::AttributeText(20), "Water");
  EXPECT_EQ(Boot::AttributeText(40), std::nullopt);
  EXPECT_EQ(Boot::SkillStateText(90), "Placed");
  EXPECT_EQ(Boot::SkillStateText(3), std::nullopt);
}

TEST(MockDeckTest, IndexesOutsideTheTableHaveNoDeck) {
  EXPECT_FALSE(AcGomiMockDeckTable::GetByIndex(8));
  EXPECT_FALSE(AcGomiMockDeckTable::GetByIndex(-1));
  EXPECT_EQ(AcGomiMockDeckTable::GetByIndex(7), AcGomiMockDeckTable::kDeck);
  // The index is random, so many draws are made to give one past the table a fair chance to show.
  for (int i = 0; i < 200; ++i) EXPECT_LT(AcGomiMockDeckTable::GetIdRandom(), 8);
}

// The real launcher scene, with a private stand-in.
class BootLauncherTest : public HomeTest {
 protected:
  // Launching in the constructor and waiting for the hero means a test body starts with the
  // launcher on screen and the status object in place.
  BootLauncherTest() {
    drive::Options options;
    options.boot = true;
    Launch(options);
    Do({"wait Ui/Launcher/Hero"});
  }

  static AcGameStatus& Status() { return *AcGameStatus::Instance(); }
  static std::string Scene() { return Scenes::Active().Name(); }
  // Reads all four cards without a check, so the deck must be complete.
  static std::vector<int> CardIds(const structure::BattleDeckInfo& deck) {
    return {deck.card1->cardId, deck.card2->cardId, deck.card3->cardId, deck.card4->cardId};
  }
};

TEST_F(BootLauncherTest, ATrialFillsWhatIsNotChosen) {
  // Only the third card is picked, so the hero and the other three cards in the expected deck are
  // the launcher's own fill.
  Do({"frames 30", "tap Card3", "tap CardPicker/Cards/Content/{Needle Jet}/Use", "tap Trial"});
  // Stops the test here if there is no trial, as the next line dereferences it.
  ASSERT_TRUE(Status().trialGame);
  const AcGameStatus::TrialGame& trial = *Status().trialGame;
  EXPECT_EQ(trial.heroId, 40);
  EXPECT_EQ(trial.sourceSceneName, "Boot");
  EXPECT_EQ(CardIds(*trial.deckInfo), (std::vector{100001, 100002, 110001, 120002}));
  EXPECT_EQ(Status().battleMode, AcGameStatus::EBattleMode::Trial);
  Do({"wait-scene Game 30"});
}

// Boot, Main, Game and Main again, each behind a cover, with one status object throughout.
TEST_F(BootLauncherTest, TheStatusOutlivesEveryScene) {
  const AcGameStatus* status = &Status();
  Do({"tap GenerateSno", "tap Home"});
  // Looked at straight after the tap, when the cover may still be on its way down, so either state
  // is accepted.
  EXPECT_TRUE(AcSceneManager::Instance()->IsClosed() || AcSceneManager::Instance()->IsClosing());
  Do({"wait-scene Main 30", "home", "battle trial", "load-scene Main", "wait-scene Main 30",
      "home"});
  // The same address shows that the object was not replaced. The count includes inactive objects,
  // so a hidden duplicate would fail it as well.
  EXPECT_EQ(&Status(), status);
  EXPECT_EQ(FindComponents<AcGameStatus>(Inactive::Include).size(), 1u);
}

int Total(const Json& scores, const char* key) {
  int total = 0;
  for (const Json& score : scores.Items()) total += score[key].IntOr(0);
  return total;
}

// A whole battle; the sanitizers play it in the scenario single_battle instead.
using BootBattleLong = BootLauncherTest;

// The result panel opens only once the game server has taken the report.
TEST_F(BootBattleLong, SixBotsPlayASingleBattleThatReachesTheServer) {
  Do({"tap Single", "wait ChallengeStart(Clone)/Frame 60", "tap Start", "autoplay on", "wait-end"});
  const Json stats = drive::GatherStats();
  ASSERT_EQ(stats["scores"].Size(), 6u);
  // Sums over the six players, since a single one may well end a battle without a kill or a
  // capture.
  for (const char* key : {"kills", "deaths", "captures", "cards", "heroSkills"}) {
    EXPECT_GT(Total(stats["scores"], key), 0) << key;
  }
  ASSERT_TRUE(Status().singleGame);
  EXPECT_TRUE(Status().singleGame->reportResult);
  Do({"wait ChallengeResult(Clone) 30", "seconds 1",
      "tap ChallengeResult(Clone)/Frame/Body/Object/Close", "wait-scene Main 60"});
  EXPECT_EQ(Status().user->userId, Status().userId);
}

TEST_F(BootLauncherTest, APortlessAddressKeepsTheServerAndTheLauncher) {
  // Copies taken before the tap, so that the comparison below is with the old server and not with
  // the status itself.
  const std::string host = Status().HostName;
  const int port = Status().WebSocketPort;
  Do({"tap Address", "type 10.0.0.5", "tap Trial"});
  EXPECT_EQ(Status().HostName, host);
  EXPECT_EQ(Status().WebSocketPort, port);
  // The message must ask for host:port. The two seconds give a scene change that should not happen
  // time to show.
  Do({"expect Ui host:port", "seconds 2"});
  EXPECT_EQ(Scene(), "Boot");
}

TEST_F(BootLauncherTest, ATypedAddressWinsOverTheListedOne) {
  AcBootSceneManager& launcher = *AcBootSceneManager::Instance();
  // First sets a listed server and proves that it took effect; the address typed later then has
  // something to win over.
  Do({"tap ServerListButton", "tap Option2"});
  EXPECT_TRUE(launcher.SetupServerAddress());
  EXPECT_EQ(Status().HostName, "test.varnex.test");
  EXPECT_EQ(Status().WebSocketPort, 8080);
  Do({"tap Address", "type 10.1.2.3:9000"});
  EXPECT_TRUE(launcher.SetupServerAddress());
  EXPECT_EQ(Status().HostName, "10.1.2.3");
  EXPECT_EQ(Status().WebSocketPort, 9000);
}

TEST_F(BootLauncherTest, TheHomeWaitsForAPlatformSignInThatSucceeded) {
  // The sign-in is made to fail before the button is tapped; the launcher must then report it and
  // stay, with user 1 still in the status.
  Do({"fail-login 4097", "tap UseQlm", "tap Home", "expect Ui QLM sign-in failed.", "tap Close"});
  EXPECT_EQ(Scene(), "Boot");
  ASSERT_TRUE(Status().user);
  EXPECT_EQ(Status().user->userId, 1);
}

TEST_F(BootLauncherTest, TheHomeNeedsAUsableMemberNumber) {
  // Six characters, one short of the limit, so that the single letter typed later is enough to
  // pass.
  Do({"tap Sno", "type ABCDEF", "tap Home"});
  Do({"expect Ui Enter an SNO of at least seven letters or digits.", "seconds 1"});
  EXPECT_EQ(Scene(), "Boot");
  // A refused number must not reach the save, or the next start would pick it up.
  EXPECT_FALSE(SaveStore::Exists("USER_SNO"));
  // Typing adds to what the field holds: ABCDEF and G make the seven characters that are saved.
  Do({"tap Close", "tap Sno", "type G", "tap Home", "wait-scene Main 30"});
  EXPECT_EQ(SaveStore::Load<std::string>("USER_SNO"), "ABCDEFG");
}

TEST_F(BootLauncherTest, AnotherMemberLosesTheTournamentBeingSetUp) {
  AcSave::SaveHomeValue(ESaveId::HomeCompeCreateSettings, std::string("draft"));
  // Written straight to the save, so the first pass through the launcher goes home as the member
  // already stored and must keep the draft.
  SaveStore::Save("USER_SNO", std::string("MEMBER01"));
  Do({"load-scene Boot", "wait Ui/Launcher/Hero", "tap Home", "wait-scene Main 30"});
  EXPECT_TRUE(AcSave::ExistsHome(ESaveId::HomeCompeCreateSettings));
  // The added 2 makes the number MEMBER012, another member, and going home with it must drop the
  // draft.
  Do({"load-scene Boot", "wait Ui/Launcher/Hero", "tap Sno", "type 2", "tap Home",
      "wait-scene Main 30"});
  EXPECT_FALSE(AcSave::ExistsHome(ESaveId::HomeCompeCreateSettings));
}

}  // namespace
}  // namespace varnex

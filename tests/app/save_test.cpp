/*
 * Checks what is kept from one run to the next: values read through AcSave's typed calls, the
 * player's settings, and the analytics marker and date, and also which achievements are reported.
 * Several tests write a raw value into SaveStore under its key and see what the typed call makes
 * of it, or read the raw value back to pin its stored form. A value that cannot be read gives the
 * default and is deleted. The analytics tests set the server's clock to move from day to day.
 */
#include "app/save/save.h"

#include <gtest/gtest.h>

#include "app/achievement_manager.h"
#include "app/config_param.h"
#include "app/fox_utility.h"
#include "engine/base/paths.h"
#include "engine/device/game_services.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex {
namespace {

TEST(SaveTest, AnUnreadableValueGivesTheDefaultAndIsDeleted) {
  // Text where a number belongs: the load answers with the default 5 and removes the entry.
  SaveStore::Save<std::string>("TurnAroundSpeed", "fast");
  EXPECT_EQ(AcSave::LoadTurnAroundSpeed(), 5);
  EXPECT_FALSE(AcSave::ExistsHome(ESaveId::TurnAroundSpeed));

  AcSave::SaveGraphicLevel(2);
  // Overwrites each file of the profile with bytes that are neither valid UTF-8 nor complete JSON.
  // The load must give the default 4 and not the 2 just saved.
  for (const std::string& file : ListFiles(Paths::Profile()))
    WriteFile(Paths::Profile() / file, "\xff{");
  EXPECT_EQ(AcSave::LoadGraphicLevel(), 4);
}

TEST(SaveTest, KeepsWrappersAndRankings) {
  // Holds the lowest and highest byte and an empty wrapper, the values most easily lost on the
  // way.
  const std::vector<ArrayByteWrapper> presets = {{{0, 255, 7}}, {}};
  AcSave::SaveHomeValues(ESaveId::HomeBattleRegulationCustom, presets);
  EXPECT_EQ(AcSave::LoadHomeValues<ArrayByteWrapper>(ESaveId::HomeBattleRegulationCustom), presets);
  AcSave::SaveHomeCompeMuteChat({{3, {{8, 9}}}});
  EXPECT_EQ(AcSave::LoadHomeCompeMuteChat()[3].Data, std::vector({8, 9}));

  AcSave::SaveMiniGameShootingRanking({500, 300});
  // A shorter ranking does not erase the old second score: 300 stays in the store, yet the load
  // gives only 600. It goes by the length last saved and not by the scores it finds.
  AcSave::SaveMiniGameShootingRanking({600});
  EXPECT_EQ(AcSave::LoadMiniGameShootingRanking(), std::vector{600});
  EXPECT_EQ(SaveStore::Load<int>("ESaveMiniGameShooting?tag=RankingScore1"), 300);
}

TEST(SaveTest, KeepsArraysOfOneAndTwoDimensions) {
  EXPECT_TRUE(AcSave::LoadHomeArray<int>(ESaveId::HomeNewCardId).empty());
  EXPECT_TRUE(AcSave::LoadHome2DArray<int>(ESaveId::HomeNewCardId).empty());
  // Two rows of three, so that rows and columns taken for each other would show.
  const std::vector<std::vector<int>> grid = {{1, 2, 3}, {4, 5, 6}};
  AcSave::SaveHome2DArray(ESaveId::HomeNewCardId, grid);
  EXPECT_EQ(AcSave::LoadHome2DArray<int>(ESaveId::HomeNewCardId), grid);
  // Read with another shape, it counts as unreadable.
  EXPECT_TRUE(AcSave::LoadHomeArray<int>(ESaveId::HomeNewCardId).empty());
  EXPECT_FALSE(AcSave::ExistsHome(ESaveId::HomeNewCardId));
  AcSave::SaveHomeArray(ESaveId::HomeNewCardId, std::vector<bool>{true, false});
  EXPECT_EQ(AcSave::LoadHomeArray<bool>(ESaveId::HomeNewCardId), (std::vector<bool>{true, false}));
}

TEST(SaveTest, RestoresTheLoginTypeFromItsBackup) {
  AcSave::SaveQlmLoginType(2);
  // Spoils the main entry only. The load takes the 2 from the backup and also writes it back to
  // the main entry.
  SaveStore::Save<std::string>("QlmLoginType", "?");
  EXPECT_EQ(AcSave::LoadQlmLoginType(), 2);
  EXPECT_EQ(SaveStore::Load<int>("QlmLoginType"), 2);
}

TEST(SaveTest, TheSuspendFlagIsWrittenAlsoBeforeAnyLoad) {
  SaveStore::Save("IsSuspendBattleKill", false);
  // No load has run in this test, so the save must reach the store without relying on a value read
  // before.
  AcSave::SaveSuspendBattleAndLost(true);
  EXPECT_TRUE(SaveStore::Load<bool>("IsSuspendBattleKill"));
}

// The type goes out in the home summary's request, which takes only the battle types.
TEST(SaveTest, AnUnknownSuspendedBattleTypeGivesTheDefaultAndIsDeleted) {
  // One value above the known types and one below them, so both ends of the range are checked.
  for (const int stored : {9, -1}) {
    SaveStore::Save("SuspendBattleType", stored);
    EXPECT_EQ(AcSave::LoadSuspendBattleType(), common::BattleType::BATTLE_TYPE_ENJOY) << stored;
    EXPECT_FALSE(AcSave::ExistsHome(ESaveId::SuspendBattleType)) << stored;
  }
  AcSave::SaveSuspendBattleType(common::BattleType::BATTLE_TYPE_RANKING);
  EXPECT_EQ(AcSave::LoadSuspendBattleType(), common::BattleType::BATTLE_TYPE_RANKING);
}

TEST(SettingsOfThePlayerTest, OnlySavedOnesSurviveARestart) {
  SceneObject& first = Spawn("components: [AcConfigParam]");
  AcConfigParam::SetQualityLevel(2);
  // Levels start at 10: the music goes down to 7, while the effects, raised by 1, stay at 10, the
  // upper limit.
  AcConfigParam::Sound().BGM.AddLevel(-3);
  AcConfigParam::Sound().SE.AddLevel(1);
  AcConfigParam::Save();
  // Set after the save, so it is lost with the component and the next one reads 2.
  AcConfigParam::SetQualityLevel(5);
  DestroyNow(&first);

  Spawn("components: [AcConfigParam]");
  EXPECT_EQ(AcConfigParam::QualityLevel(), 2);
  EXPECT_EQ(
      SaveStore::Load<std::string>("SoundSetting"),
      R"({"m_SE":{"Level":10},"m_BGM":{"Level":7},"m_Voice":{"Level":10},"m_SystemVoice":{"Level":10}})");
  // Settings stored without some of their parts leave those at the default level of 10.
  EXPECT_EQ(SoundSetting::FromJson(R"({"m_SE":{"Level":1}})").Voice.Level, 10);
}

TEST(AnalyticsTest, OnlyAccessAndInstallAreRecordedAndTheInstallMarkerIsWrittenOnce) {
  using FoxUtility::FoxFlg;
  // Pins the numbers of two flags, so that a flag inserted before them or moved shows here.
  EXPECT_EQ(static_cast<int>(FoxFlg::ACCESS), 4);
  EXPECT_EQ(static_cast<int>(FoxFlg::RANK_S1), 7);
  // None of these flags may leave the install marker or the registration date behind.
  for (FoxFlg flg : {FoxFlg::TUTORIAL, FoxFlg::PURCHASE, FoxFlg::ACCESS, FoxFlg::ACCESS_PURCHASE,
                     FoxFlg::RANK_C, FoxFlg::RANK_S1}) {
    FoxUtility::foxRecord(flg, "120");
  }
  EXPECT_FALSE(AcSave::IsExistsFox());
  EXPECT_FALSE(AcSave::IsExistsFirstReqisterDate());

  FoxUtility::foxRecord(FoxFlg::INSTALL);
  ASSERT_TRUE(AcSave::IsExistsFox());
  // A marker already there is kept as it stands.
  SaveStore::Save<std::string>("FOX", "kept");
  FoxUtility::foxRecord(FoxFlg::INSTALL);
  EXPECT_EQ(SaveStore::Load<std::string>("FOX"), "kept");
}

TEST(AnalyticsTest, TheRegistrationDayEndsAtTheServersMidnight) {
  // The day runs from midnight to its last second on the server's clock: at 23:59:59 the player is
  // still new, one second later no more.
  SetServerNow(DateTime(2030, 12, 31, 0));
  FoxUtility::recordCreateRolesAnalysis("1", "Ada");
  SetServerNow(DateTime(2030, 12, 31, 23, 59, 59));
  EXPECT_TRUE(FoxUtility::recordIsNewReqister());
  SetServerNow(DateTime(2031, 1, 1, 0));
  EXPECT_FALSE(FoxUtility::recordIsNewReqister());
  // The date is kept as the server's date text, compared as text.
  SaveStore::Save<std::string>("FirstReqisterDate", "2031/1/1");
  // This is the present day, but written without the zeros of the kept form, as in "2030/05/01".
  // The texts differ, so the player does not count as new.
  EXPECT_FALSE(FoxUtility::recordIsNewReqister());
}

TEST(AnalyticsTest, APlayerIsNewOnTheDayOfTheFirstAccount) {
  SetServerNow(DateTime(2030, 5, 1, 23));
  // With no account made yet there is no date to compare, and the player is not new.
  EXPECT_FALSE(FoxUtility::recordIsNewReqister());
  FoxUtility::recordCreateRolesAnalysis("1", "Ada");
  EXPECT_TRUE(FoxUtility::recordIsNewReqister());
  SetServerNow(DateTime(2030, 5, 2, 1));
  // A second account on the next day must not move the date, or the player would be new again.
  FoxUtility::recordCreateRolesAnalysis("2", "Bo");
  EXPECT_FALSE(FoxUtility::recordIsNewReqister());
  EXPECT_EQ(SaveStore::Load<std::string>("FirstReqisterDate"), "2030/05/01");

  AcSave::SaveFirstDownClick(true);
  AcSave::SaveFirstMatchBattle(true);
  EXPECT_TRUE(SaveStore::Load<bool>("FirstDownClick"));
  EXPECT_TRUE(SaveStore::Load<bool>("FirstMatchBattle"));
  EXPECT_FALSE(AcSave::LoadFirstDownFinish());
}

TEST(AchievementTest, ReportsOnlyCompletionOfSignedInGooglePlayers) {
  using namespace AcAchievementManager;
  std::vector<std::string> reported;
  GameServices& services = Global<GameServices>();
  services.reportProgress = [&](const std::string& id, double) { reported.push_back(id); };
  // Answers at once, setting the signed-in state before the callback runs, so both agree when the
  // caller goes on.
  services.signIn = [&](const GameServices::Answer& answer) { answer(services.isSignedIn = true); };
  Authenticate();
  // Asked for before the login type is saved as 2, and missing from the expected list.
  UnlockAchievement(AchievementType::Mission, 109);
  AcSave::SaveQlmLoginType(2);
  Authenticate();
  // Only one of these two missions leads to a report.
  UnlockAchievement(AchievementType::Mission, 209);
  UnlockAchievement(AchievementType::Mission, 210);
  // Progress counts as complete from 99.5 on: 99.4 is not reported and 99.5 is.
  UpdateAchievement("almost", 99.4);
  UpdateAchievement("done", 99.5);
  EXPECT_EQ(reported, (std::vector<std::string>{"varnex.achievement2", "done"}));
}

}  // namespace

}  // namespace varnex

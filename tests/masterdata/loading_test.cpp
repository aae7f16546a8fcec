#include "assets/local_content.h"
#include "engine/base/hash.h"
#include "engine/reactive/observable.h"
#include "masterdata/hero/hero_state_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/news/news_tables.h"
#include "masterdata/story/story_table.h"
#include "masterdata/table/list_asset.h"
#include "masterdata/text/text_table.h"
#include "support/base/logged_errors.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using State = MasterTable::EMasterDataLoadState;
using enum TEXT_GROUP_INDEX;

// Runs the observable to its end. Gives its error's text, or "ok".
std::string Outcome(const Observable<>& work) {
  std::string outcome;
  const Subscription run = work.Subscribe(
      [&] { outcome = "ok"; }, [&](const StreamError& error) { outcome = error.Message(); });
  EXPECT_TRUE(StepUntil([&] { return !outcome.empty(); }));
  return outcome;
}

TEST(TableLoadingTest, LookupsFindNothingWithoutTables) {
  EXPECT_FALSE(AcMasterDataHero::GetById(40));
  EXPECT_TRUE(AcMasterDataInfomation::GetVisibleList().empty());
  EXPECT_EQ(AcMasterDataText::GetText(MAIN, 1), "AcTextMaster is not created.");
}

TEST(TableLoadingTest, TablesLoadAtStartAndTextsOnRequest) {
  LocalContent::MountEverything();
  const auto& tables = *Spawn("components: [MasterDataTables]").GetComponent<MasterDataTables>();
  EXPECT_FALSE(AcMasterDataHero::IsLoaded());
  StepFrames(5);
  // The texts, the story and its choices wait to be asked for.
  EXPECT_EQ(std::ranges::count(tables.Tables(), false, &MasterTable::IsReady), 3);
  EXPECT_EQ(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_LONG")), "Text is not loaded.[ MAIN ]");

  SceneObject& screen = Spawn("components: [AcMasterDataTextLoader: {m_loadingTextGroup: MAIN}]");
  StepFrames(3);
  EXPECT_EQ(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_LONG")), "Long");
  EXPECT_EQ(AcMasterDataText::GetTextByIndex(MAIN, -1), "");
  Destroy(&screen);
  StepFrames();
  EXPECT_FALSE(AcMasterDataText::IsTextReady(MAIN));
}

TEST(TableLoadingTest, AListOfAnotherTableFailsAndCanBeRetried) {
  LoadMasterData();
  const auto table = AcMasterDataHero::Instance();
  const auto held = AcMasterDataHero::GetById(40);
  table->Clear();
  table->SetMasterDataObject(AssetLibrary::FindAny("MasterData/vnx_Param_Card"));
  EXPECT_EQ(table->LoadState(), State::ERROR);
  EXPECT_FALSE(AcMasterDataHero::GetById(40));
  table->StartLoadAsync();
  ASSERT_TRUE(StepUntil(AcMasterDataHero::IsLoaded));
  EXPECT_EQ(AcMasterDataHero::GetById(40)->file, held->file);
}

TEST(TableLoadingTest, JsonIsSwappedInWholeAndAFailureIsNotFinal) {
  LoadMasterData();
  StepFrames(3);
  const auto table = AcMasterDataInfomation::Instance();
  table->ParseFromJson(R"([{"id": 77}])").Subscribe().Dispose();
  EXPECT_EQ(table->LoadState(), State::LOADING);
  EXPECT_TRUE(AcMasterDataInfomation::GetRecordById(10001));
  ASSERT_TRUE(StepUntil(AcMasterDataInfomation::IsLoaded));
  EXPECT_FALSE(AcMasterDataInfomation::GetRecordById(10001));

  EXPECT_THAT(Outcome(table->ParseFromJson(R"([{"id": 5}, {"id": "x"}])")),
              testing::HasSubstr("line:2, column:id"));
  EXPECT_EQ(table->LoadState(), State::ERROR);
  EXPECT_TRUE(AcMasterDataInfomation::GetRecordById(5));
  table->ReloadAsync();
  ASSERT_TRUE(StepUntil(AcMasterDataInfomation::IsLoaded));
  EXPECT_TRUE(AcMasterDataInfomation::GetRecordById(10001));
}

TEST(TableLoadingTest, ServerTextsSurviveAReloadAndAFaultyUpdate) {
  LoadMasterData();
  AddText(TEXT_ID_MAIN("TX_MAIN_LONG"), "stale");
  EXPECT_EQ(
      Outcome(AcMasterDataText::ParseTextFromJson(INFOMATION, R"([{"key": 1, "text": "a\r\nb"}])")),
      "ok");
  EXPECT_NE(Outcome(AcMasterDataText::ParseTextFromJson(INFOMATION, "{")), "ok");
  EXPECT_EQ(Outcome(AcMasterDataText::ParseTextFromJson(MAX, "{")), "ok");
  AcMasterDataText::ReloadAll();
  StepFrames(3);
  EXPECT_THAT(AcMasterDataText::GetAllText(INFOMATION), testing::ElementsAre("a\n\nb"));
  EXPECT_EQ(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_LONG")), "Long");
}

TEST(TableLoadingTest, AHeroWhoseStatesAreMissingUsesTheCommonOnesAndCanAskAgain) {
  LoadMasterData();
  AcMasterDataHeroState::Instance()->SetStates(
      AcMasterDataHeroState::COMMON_ID,
      RowsFromCsv<AcMasterDataHeroStateRecord>("state,move_type\nIdle,5"));
  const auto idle = static_cast<int>(Crc32("Idle"));
  AcMasterDataHeroState::RequestLoad(12345);
  ASSERT_TRUE(StepUntil([] { return AcMasterDataHeroState::GetStateDic(12345) != nullptr; }));
  TakeLoggedErrors("Hero_State12345");
  EXPECT_EQ(AcMasterDataHeroState::GetById(12345, idle)->move_type, 5);

  AddTextAsset("MasterData/vnx_Param_Hero_State12345.table",
               "# Hero_State\nstate,move_type\nIdle,35");
  AcMasterDataHeroState::RequestLoad(12345);
  StepFrames(3);
  EXPECT_EQ(AcMasterDataHeroState::GetById(12345, idle)->move_type, 35);
}

TEST(TableLoadingTest, TheLatestStoryRequestWinsAndItsCommandsAreInOrder) {
  LoadMasterData();
  AddTextAsset("MasterData/vnx_Param_LoveVarnex77.table",
               "# LoveVarnex\nindex,command,label,type\n2,CMD_FADE,,4\n0,CMD_MSG\n1,CMD_LABEL,9");
  AcMasterDataLoveVarnex::RequestLoad(1);
  AcMasterDataLoveVarnex::RequestLoad(77);
  ASSERT_TRUE(StepUntil(AcMasterDataLoveVarnex::IsLoaded));
  EXPECT_EQ(AcMasterDataLoveVarnex::CurrentVariationId(), 77);
  EXPECT_EQ(AcMasterDataLoveVarnex::GetLabelCommandIndex(9), 1);
  EXPECT_EQ(AcMasterDataLoveVarnex::GetLabelCommandIndex(8), -1);
  EXPECT_EQ(
      AcMasterDataLoveVarnex::GetByIndex(2).As<const AcMasterDataLoveVarnexFadeRecord>()->type, 4);
  EXPECT_FALSE(AcMasterDataLoveVarnex::GetByIndex(3));
}

}  // namespace
}  // namespace varnex

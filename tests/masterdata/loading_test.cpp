/*
 * Checks how tables, text groups and story scripts load, fail, reload and answer lookups. Most
 * cases start from LoadMasterData and then step frames, because loads and JSON parses finish over
 * later frames. Lookups go through static functions that share one table instance, so rows or
 * texts swapped by a case change what its later lookups find. The cases about the time before
 * loading set up their own scene instead.
 */
#include "assets/local_content.h"
#include "engine/base/hash.h"
#include "engine/reactive/observable.h"
#include "masterdata/gacha/card_gacha_tables.h"
#include "masterdata/gacha/hero_gacha_tables.h"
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
  // Empty text stands for work that has not ended, which is why success has to write "ok". It is
  // declared before the subscription, whose callbacks hold it by reference, and so outlives it.
  std::string outcome;
  const Subscription run = work.Subscribe(
      [&] { outcome = "ok"; }, [&](const StreamError& error) { outcome = error.Message(); });
  // EXPECT is needed here because gtest's ASSERT macros return without a value and do not compile
  // in a function that returns a string. If the wait gives up, the caller gets the empty text and
  // its own comparison fails too.
  EXPECT_TRUE(StepUntil([&] { return !outcome.empty(); }));
  return outcome;
}

TEST(TableLoadingTest, LookupsFindNothingWithoutTables) {
  EXPECT_FALSE(AcMasterDataHero::GetById(40));
  EXPECT_TRUE(AcMasterDataInfomation::GetVisibleList().empty());
  // A text lookup without a table answers with a message in place of the text, so a caller cannot
  // take a non-empty answer as proof that the text exists.
  EXPECT_EQ(AcMasterDataText::GetText(MAIN, 1), "AcTextMaster is not created.");
}

TEST(TableLoadingTest, TablesLoadAtStartAndTextsOnRequest) {
  LocalContent::MountEverything();
  const auto& tables = *Spawn("components: [MasterDataTables]").GetComponent<MasterDataTables>();
  // Spawning the tables does not finish any hero load by itself; the rows arrive in the frames
  // stepped next.
  EXPECT_FALSE(AcMasterDataHero::IsLoaded());
  StepFrames(5);
  // The texts, the story and its choices wait to be asked for.
  EXPECT_EQ(std::ranges::count(tables.Tables(), false, &MasterTable::IsReady), 3);
  EXPECT_EQ(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_LONG")), "Text is not loaded.[ MAIN ]");

  // The loader component asks for the MAIN group on behalf of the screen that carries it. When the
  // screen is destroyed, the group is released, which the last check sees one frame later.
  SceneObject& screen = Spawn("components: [AcMasterDataTextLoader: {m_loadingTextGroup: MAIN}]");
  StepFrames(3);
  EXPECT_EQ(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_LONG")), "Long");
  // In a loaded group a position out of range gives an empty text, unlike the message that a group
  // not loaded gives.
  EXPECT_EQ(AcMasterDataText::GetTextByIndex(MAIN, -1), "");
  Destroy(&screen);
  StepFrames();
  EXPECT_FALSE(AcMasterDataText::IsTextReady(MAIN));
}

TEST(TableLoadingTest, AListOfAnotherTableFailsAndCanBeRetried) {
  LoadMasterData();
  const auto table = AcMasterDataHero::Instance();
  // This record is read again after the table was cleared and reloaded, so a record once handed
  // out must outlive the rows of its table.
  const auto held = AcMasterDataHero::GetById(40);
  table->Clear();
  // An asset with card rows is refused by the hero table at once: the state is ERROR before any
  // frame is stepped, and no row can be looked up.
  table->SetMasterDataObject(AssetLibrary::FindAny("MasterData/vnx_Param_Card"));
  EXPECT_EQ(table->LoadState(), State::ERROR);
  EXPECT_FALSE(AcMasterDataHero::GetById(40));
  // A load can be started straight from the ERROR state, with no further Clear.
  table->StartLoadAsync();
  ASSERT_TRUE(StepUntil(AcMasterDataHero::IsLoaded));
  EXPECT_EQ(AcMasterDataHero::GetById(40)->file, held->file);
}

TEST(TableLoadingTest, JsonIsSwappedInWholeAndAFailureIsNotFinal) {
  LoadMasterData();
  StepFrames(3);
  const auto table = AcMasterDataInfomation::Instance();
  // Dropping the subscription does not stop the parse. The table is LOADING right after it and
  // still reaches the loaded state with the new rows.
  table->ParseFromJson(R"([{"id": 77}])").Subscribe().Dispose();
  EXPECT_EQ(table->LoadState(), State::LOADING);
  // The old rows keep answering while the JSON is read. Record 10001 is found here and is gone
  // once the table with id 77 has taken its place.
  EXPECT_TRUE(AcMasterDataInfomation::GetRecordById(10001));
  ASSERT_TRUE(StepUntil(AcMasterDataInfomation::IsLoaded));
  EXPECT_FALSE(AcMasterDataInfomation::GetRecordById(10001));

  EXPECT_THAT(Outcome(table->ParseFromJson(R"([{"id": 5}, {"id": "x"}])")),
              testing::HasSubstr("line:2, column:id"));
  EXPECT_EQ(table->LoadState(), State::ERROR);
  // Id 5 stands in the row before the faulty one. It can be looked up although the state is ERROR,
  // so a record that is found does not prove that the table is loaded.
  EXPECT_TRUE(AcMasterDataInfomation::GetRecordById(5));
  // The reload goes back to the table's asset, which brings record 10001 back.
  table->ReloadAsync();
  ASSERT_TRUE(StepUntil(AcMasterDataInfomation::IsLoaded));
  EXPECT_TRUE(AcMasterDataInfomation::GetRecordById(10001));
}

// Gives the ids in the order in which the table lists its records, so one helper checks the order
// for both gacha tables.
template <class Table>
std::vector<int> GachaIds() {
  std::vector<int> ids;
  for (const auto& gacha : Table::GetRecordList()) ids.push_back(gacha->id);
  return ids;
}

TEST(TableLoadingTest, GachaListsSortAnAssetByDisplayAndKeepTheOrderOfJson) {
  LoadMasterData();
  StepFrames(3);
  // The sample's hero gachas come 3, 91, 1, 2 in the asset, shown 15, 5, 20, 30.
  EXPECT_THAT(GachaIds<AcMasterDataHeroGacha>(), testing::ElementsAre(2, 1, 3, 91));
  // With std::greater the list must fall from the highest display value to the lowest. Neighbours
  // with equal values pass.
  const auto display = [](const auto& gacha) { return gacha->display; };
  EXPECT_TRUE(
      std::ranges::is_sorted(AcMasterDataCardGacha::GetRecordList(), std::greater<>(), display));
  // Sorted by display these rows would come as 2, 3, 1. The answer 1, 2, 3 therefore shows that
  // rows from JSON are left as they were sent.
  const std::string json = R"([{"id": 1, "display": 1}, {"id": 2, "display": 9},
                               {"id": 3, "display": 5}])";
  EXPECT_EQ(Outcome(AcMasterDataHeroGacha::Instance()->ParseFromJson(json)), "ok");
  EXPECT_THAT(GachaIds<AcMasterDataHeroGacha>(), testing::ElementsAre(1, 2, 3));
  EXPECT_EQ(Outcome(AcMasterDataCardGacha::Instance()->ParseFromJson(json)), "ok");
  EXPECT_THAT(GachaIds<AcMasterDataCardGacha>(), testing::ElementsAre(1, 2, 3));
}

TEST(TableLoadingTest, ServerTextsSurviveAReloadAndAFaultyUpdate) {
  LoadMasterData();
  // Overwrites a text that the asset holds as "Long". Seeing "Long" again at the end proves that
  // the group was really loaded anew and not left as it was.
  AddText(TEXT_ID_MAIN("TX_MAIN_LONG"), "stale");
  // The raw string passes \r and \n on as JSON escapes. The carriage return becomes a line feed of
  // its own, so the stored text has two line feeds in a row.
  EXPECT_EQ(
      Outcome(AcMasterDataText::ParseTextFromJson(INFOMATION, R"([{"key": 1, "text": "a\r\nb"}])")),
      "ok");
  // The broken JSON must fail without touching the text stored just before, which the last line
  // still finds.
  EXPECT_NE(Outcome(AcMasterDataText::ParseTextFromJson(INFOMATION, "{")), "ok");
  // For MAX the same broken JSON ends without an error, so what is sent for that value does not
  // matter.
  EXPECT_EQ(Outcome(AcMasterDataText::ParseTextFromJson(MAX, "{")), "ok");
  AcMasterDataText::ReloadAll();
  // The groups load again one after the other.
  EXPECT_TRUE(
      StepUntil([] { return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_LONG")) == "Long"; }));
  EXPECT_THAT(AcMasterDataText::GetAllText(INFOMATION), testing::ElementsAre("a\n\nb"));
}

TEST(TableLoadingTest, TextGroupsLoadOneAtATimeInTheOrderAskedFor) {
  LoadMasterData();
  // Both groups are released first, so that the requests below have something to load.
  AcMasterDataText::RequestRelease(CARD);
  AcMasterDataText::RequestRelease(RANDOM_NAME);
  AcMasterDataText::RequestLoad(CARD);
  AcMasterDataText::RequestLoad(RANDOM_NAME);
  // A group that still waits for its turn already counts as loading.
  EXPECT_TRUE(AcMasterDataText::IsTextLoading(RANDOM_NAME));
  ASSERT_TRUE(StepUntil([] { return AcMasterDataText::IsTextReady(CARD); }));
  // At the moment CARD becomes ready the second group is not, which a load of both at the same
  // time could not promise.
  EXPECT_FALSE(AcMasterDataText::IsTextReady(RANDOM_NAME));
  ASSERT_TRUE(StepUntil([] { return AcMasterDataText::IsTextReady(RANDOM_NAME); }));
}

// A text's id is the 31-multiplier hash of its key's UTF-16 units, wrapping in 32 bits.
TEST(TableLoadingTest, TextIdsHashTheKeysUtf16Units) {
  // Worked values: U+9375 is 37749, and 37749 * 31 + 97 for "a" gives 1170316. The emoji lies
  // outside the 16-bit range and counts as its two surrogates, 55357 * 31 + 56832 = 1772899.
  // Hashing UTF-8 bytes would give other ids for both.
  for (const auto& [key, id] : {std::pair<std::string_view, TextId>("", 0),
                                {"hello", 99162322},
                                {"polygenelubricants", std::numeric_limits<TextId>::min()},
                                {"TX_MAIN_LONG", -183904953},
                                {"\u00e9", 233},
                                {"\u9375a", 1170316},
                                {"\U0001F600", 1772899}}) {
    EXPECT_EQ(TextHash(key), id) << key;
  }
  // Keys put together at run time must name the same text as written ones, so the number has to be
  // padded: 7 becomes "07", and "7" would hash to another id.
  EXPECT_EQ(TextHash(fmt::format("TX_COMMON_HERO_TICKET_NAME{:02}", 7)),
            TextHash("TX_COMMON_HERO_TICKET_NAME07"));
  // The asset name has its own spelling for each group, followed by the language. BATTLE_TIPS
  // keeps its underscore as Battle_Tips, but LOVEVARNEX becomes LoveVarnex, so changing the case
  // of the group's name by one rule does not give both.
  EXPECT_EQ(TextAssetName(BATTLE_TIPS, "cn_t"), "MasterData/vnx_Text_Battle_Tips_cn_t");
  EXPECT_EQ(TextAssetName(LOVEVARNEX, "cn_t"), "MasterData/vnx_Text_LoveVarnex_cn_t");
}

TEST(TableLoadingTest, AGroupAnswersByIdAndPositionAndTheFirstOfTwoIdsWins) {
  LoadMasterData();
  // Id 5 stands twice. The lookup by id finds "first", while the count, the positions and the full
  // list keep both, so "second" can still be reached at position 2.
  AcMasterDataText::Instance()->SetTexts(BATTLE_TIPS, {{5, "first"}, {6, "other"}, {5, "second"}});
  EXPECT_EQ(AcMasterDataText::GetText(BATTLE_TIPS, 5), "first");
  EXPECT_EQ(AcMasterDataText::GetText(BATTLE_TIPS, 7), "");
  EXPECT_EQ(AcMasterDataText::GetTextCount(BATTLE_TIPS), 3);
  EXPECT_EQ(AcMasterDataText::GetTextByIndex(BATTLE_TIPS, 2), "second");
  EXPECT_EQ(AcMasterDataText::GetTextByIndex(BATTLE_TIPS, 3), "");
  EXPECT_THAT(AcMasterDataText::GetAllText(BATTLE_TIPS),
              testing::ElementsAre("first", "other", "second"));
  // After the release the single lookups answer with a message that names the group, but the count
  // is 0 and the list is empty. A loop over the count thus never shows the message.
  AcMasterDataText::RequestRelease(BATTLE_TIPS);
  EXPECT_EQ(AcMasterDataText::GetText(BATTLE_TIPS, 5), "Text is not loaded.[ BATTLE_TIPS ]");
  EXPECT_EQ(AcMasterDataText::GetTextByIndex(BATTLE_TIPS, 0), "Text is not loaded.[ BATTLE_TIPS ]");
  EXPECT_EQ(AcMasterDataText::GetTextCount(BATTLE_TIPS), 0);
  EXPECT_TRUE(AcMasterDataText::GetAllText(BATTLE_TIPS).empty());
}

// A parse waits for the group load under way, and a load asked during a parse waits for its end.
TEST(TableLoadingTest, AJsonParseAndAGroupLoadWaitForEachOther) {
  LoadMasterData();
  AcMasterDataText::RequestRelease(CARD);
  AcMasterDataText::RequestRelease(HERO);
  std::string outcome;
  // The caller has to keep the returned subscription for as long as it waits. Clearing the outcome
  // first keeps the "ok" of an earlier parse from ending the next wait too soon.
  const auto parse = [&outcome](const char* json) {
    outcome.clear();
    return AcMasterDataText::ParseTextFromJson(INFOMATION, json).Subscribe([&outcome] {
      outcome = "ok";
    });
  };
  AcMasterDataText::RequestLoad(CARD);
  // A row without a text gives an empty one, and a row without a key is stored under id 0.
  const Subscription first = parse(R"([{"key": 3}, {"text": "no key"}])");
  EXPECT_TRUE(AcMasterDataText::IsTextLoading(CARD));
  // A parse that waits does not mark its group as loading; that state belongs to group loads.
  EXPECT_FALSE(AcMasterDataText::IsTextLoading(INFOMATION));
  // The wait stops at whichever ends first, and the next check shows that it was the load.
  ASSERT_TRUE(StepUntil([&] { return AcMasterDataText::IsTextReady(CARD) || !outcome.empty(); }));
  EXPECT_TRUE(AcMasterDataText::IsTextReady(CARD));
  ASSERT_TRUE(StepUntil([&] { return !outcome.empty(); }));
  EXPECT_EQ(AcMasterDataText::GetText(INFOMATION, 3), "");
  EXPECT_EQ(AcMasterDataText::GetText(INFOMATION, 0), "no key");

  const Subscription second = parse(R"([{"key": 4, "text": "four"}])");
  // Now the order is turned round: the parse is under way when the load is asked for, so the
  // outcome must be there by the time the wait ends.
  AcMasterDataText::RequestLoad(HERO);
  ASSERT_TRUE(StepUntil([&] { return AcMasterDataText::IsTextReady(HERO) || !outcome.empty(); }));
  EXPECT_EQ(outcome, "ok");
  ASSERT_TRUE(StepUntil([] { return AcMasterDataText::IsTextReady(HERO); }));
  EXPECT_EQ(AcMasterDataText::GetText(INFOMATION, 4), "four");
}

TEST(TableLoadingTest, AHeroWhoseStatesAreMissingUsesTheCommonOnesAndCanAskAgain) {
  LoadMasterData();
  AcMasterDataHeroState::Instance()->SetStates(
      AcMasterDataHeroState::COMMON_ID,
      RowsFromCsv<AcMasterDataHeroStateRecord>("state,move_type\nIdle,5"));
  // States are keyed by the CRC-32 of their name. The cast to int makes ids with the top bit set
  // negative, and lookups have to use the same cast.
  const auto idle = static_cast<int>(Crc32("Idle"));
  AcMasterDataHeroState::RequestLoad(12345);
  // The hero has no asset of its own, yet it gets a state dictionary, filled with the common rows:
  // Idle has move_type 5.
  ASSERT_TRUE(StepUntil([] { return AcMasterDataHeroState::GetStateDic(12345) != nullptr; }));
  // The missing asset is logged as an error that names it. The case expects that error and takes
  // it out of the log.
  TakeLoggedErrors("Hero_State12345");
  EXPECT_EQ(AcMasterDataHeroState::GetById(12345, idle)->move_type, 5);

  AddTextAsset("MasterData/vnx_Param_Hero_State12345.table",
               "# Hero_State\nstate,move_type\nIdle,35");
  // The fallback does not count as the hero's final states. Once its asset exists, another request
  // loads it and Idle changes from 5 to 35.
  AcMasterDataHeroState::RequestLoad(12345);
  StepFrames(3);
  EXPECT_EQ(AcMasterDataHeroState::GetById(12345, idle)->move_type, 35);
}

TEST(TableLoadingTest, TheLatestStoryRequestWinsAndItsCommandsAreInOrder) {
  LoadMasterData();
  // The rows stand in the order 2, 0, 1. Positions follow the index column, so the fade written
  // first is found at position 2.
  AddStoryScript(77, "index,command,label,type\n2,CMD_FADE,,4\n0,CMD_MSG\n1,CMD_LABEL,9");
  AcMasterDataLoveVarnex::RequestLoad(1);
  // This request comes before any frame is stepped, while variation 1 is still on its way, and
  // must replace it.
  AcMasterDataLoveVarnex::RequestLoad(77);
  ASSERT_TRUE(StepUntil(AcMasterDataLoveVarnex::IsLoaded));
  EXPECT_EQ(AcMasterDataLoveVarnex::CurrentVariationId(), 77);
  EXPECT_EQ(AcMasterDataLoveVarnex::GetLabelCommandIndex(9), 1);
  // An unknown label gives -1, which is not a valid position, as 0 is.
  EXPECT_EQ(AcMasterDataLoveVarnex::GetLabelCommandIndex(8), -1);
  EXPECT_EQ(
      AcMasterDataLoveVarnex::GetByIndex(2).As<const AcMasterDataLoveVarnexFadeRecord>()->type, 4);
  EXPECT_FALSE(AcMasterDataLoveVarnex::GetByIndex(3));
}

// A variation's asset carries its number in two digits. Asked again, the loaded variation stays as
// it is; after a clear it loads anew. Before any request, and after a variation that is not there,
// the table answers as empty.
TEST(TableLoadingTest, AStoryLoadsOnceUntilItIsCleared) {
  LoadMasterData();
  using Story = AcMasterDataLoveVarnex;
  EXPECT_EQ(Story::Count(), 0);
  EXPECT_EQ(Story::CurrentVariationId(), 0);
  AddStoryScript(3, "index,command,label\n0,CMD_MSG\n1,CMD_LABEL,4");
  Story::RequestLoad(3);
  ASSERT_TRUE(StepUntil(Story::IsLoaded));
  EXPECT_EQ(Story::CurrentVariationId(), 3);
  EXPECT_EQ(Story::Count(), 2);
  EXPECT_FALSE(Story::GetByIndex(-1));
  EXPECT_FALSE(Story::GetByIndex(2));

  Story::RequestLoad(3);
  // No frame is stepped between the request and this check, so a table that had started to load
  // again would show here as not loaded.
  EXPECT_TRUE(Story::IsLoaded()) << "the loaded variation is not loaded again";
  EXPECT_EQ(Story::Count(), 2);
  Story::Instance()->Clear();
  EXPECT_EQ(Story::CurrentVariationId(), 0);
  EXPECT_EQ(Story::Count(), 0);
  Story::RequestLoad(3);
  ASSERT_TRUE(StepUntil(Story::IsLoaded));
  EXPECT_EQ(Story::GetLabelCommandIndex(4), 1);

  // The failed request also drops variation 3. Label 4, found just above, now gives -1, and the
  // variation number falls back to 0.
  Story::RequestLoad(99);
  StepFrames(5);
  TakeLoggedErrors("LoveVarnex99");
  EXPECT_FALSE(Story::IsLoaded());
  EXPECT_EQ(Story::Count(), 0);
  EXPECT_EQ(Story::CurrentVariationId(), 0);
  EXPECT_FALSE(Story::GetByIndex(0));
  EXPECT_EQ(Story::GetLabelCommandIndex(4), -1);
}

// Of two labels with the same number the one written first in the table is the jump's target,
// wherever the script places it.
TEST(TableLoadingTest, TheFirstLabelOfTheTableDecidesAJump) {
  LoadMasterData();
  // Label 9 is written first at index 2 and then at index 1. Looking it up in the sorted commands
  // would give 1, so the labels have to be taken in the order of the rows.
  AddStoryScript(79, "index,command,label\n0,CMD_MSG\n2,CMD_LABEL,9\n1,CMD_LABEL,9");
  AcMasterDataLoveVarnex::RequestLoad(79);
  ASSERT_TRUE(StepUntil(AcMasterDataLoveVarnex::IsLoaded));
  EXPECT_EQ(AcMasterDataLoveVarnex::GetByIndex(1)->index, 1);
  EXPECT_EQ(AcMasterDataLoveVarnex::GetLabelCommandIndex(9), 2);
}

TEST(TableLoadingTest, EveryStoryCommandComesAsItsOwnRecord) {
  LoadMasterData();
  // All commands share one set of columns and fill the ones they need. A row may stop early, and
  // the cells it leaves out keep their defaults. In row 4 the eighth comma after CMD_FADE leads to
  // type, so 2 is the type and 0.5 the speedRate.
  AddStoryScript(78,
                 "index,command,target,sprName,outAnimName,inAnimName,animName,tweenName,fadeType,"
                 "type,speedRate,label1,label2,label\n"
                 "0,CMD_SETBG,,bg,,,,,3\n"
                 "1,CMD_SETHERO,TARGET_LEFT,kaze,out,in\n"
                 "2,CMD_PLAYHERO,TARGET_RIGHT,,,,jump,shake\n"
                 "3,CMD_MSG,TARGET_CENTER\n"
                 "4,CMD_FADE,,,,,,,,2,0.5\n"
                 "5,CMD_WAIT,,,,,,,,3\n"
                 "6,CMD_GAME,,,,,,,,,2\n"
                 "7,CMD_CHOOSE,,,,,,,,,,8,9\n"
                 "8,CMD_LABEL,,,,,,,,,,,,8\n"
                 "9,CMD_GAMEOVER");
  AcMasterDataLoveVarnex::RequestLoad(78);
  ASSERT_TRUE(StepUntil(AcMasterDataLoveVarnex::IsLoaded));
  const auto at = [](int index) { return AcMasterDataLoveVarnex::GetByIndex(index); };
  ASSERT_EQ(AcMasterDataLoveVarnex::Count(), 10);
  const auto background = at(0).As<const AcMasterDataLoveVarnexSetBGRecord>();
  // As gives null when the command at that position is of another kind. The ASSERT ends the case
  // there, before a field is read through the null pointer.
  ASSERT_TRUE(background);
  EXPECT_EQ(background->sprName, "bg");
  EXPECT_EQ(background->fadeType, 3);
  const auto picture = at(1).As<const AcMasterDataLoveVarnexSetHeroRecord>();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->outAnimName + picture->inAnimName, "outin");
  const auto clip = at(2).As<const AcMasterDataLoveVarnexPlayHeroRecord>();
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->tweenName, "shake");
  const auto message = at(3).As<const AcMasterDataLoveVarnexMessageRecord>();
  ASSERT_TRUE(message);
  // The column holds the name TARGET_CENTER, which the record carries as the number 3.
  EXPECT_EQ(message->target, 3);
  const auto fade = at(4).As<const AcMasterDataLoveVarnexFadeRecord>();
  ASSERT_TRUE(fade);
  EXPECT_EQ(fade->speedRate, 0.5f);
  const auto wait = at(5).As<const AcMasterDataLoveVarnexWaitRecord>();
  ASSERT_TRUE(wait);
  EXPECT_EQ(wait->type, 3);
  const auto game = at(6).As<const AcMasterDataLoveVarnexGameRecord>();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->speedRate, 2);
  const auto choice = at(7).As<const AcMasterDataLoveVarnexChooseRecord>();
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->label2, 9);
  EXPECT_EQ(AcMasterDataLoveVarnex::GetLabelCommandIndex(8), 8);
  EXPECT_TRUE(at(9).As<const AcMasterDataLoveVarnexGameOverRecord>());
}

}  // namespace
}  // namespace varnex

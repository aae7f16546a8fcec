/*
 * Checks what the loaded tables answer: levels and prices worked out from tunables, records picked
 * by date, rank, weight or device, and texts and asset names filled from records. The fixture
 * loads the master data and fixes the server clock. A case then writes its own rows as CSV,
 * tunables and texts, and asks the tables' static lookups, which read that shared state. Rows have
 * to be set before the lookup that needs them, and cases about dates move the clock between
 * lookups. A few plain tests build records by hand or pass in a reader and need no tables.
 */
#include "core/text/text_extensions.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/render/graphics.h"
#include "masterdata/account/account_table.h"
#include "masterdata/arena/arena_match_tables.h"
#include "masterdata/arena/arena_stage_tables.h"
#include "masterdata/arena/compe_reward_table.h"
#include "masterdata/arena/custom_rule_table.h"
#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/device/device_tables.h"
#include "masterdata/gacha/card_gacha_tables.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/hero/hero_medal_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/mission/mission_tables.h"
#include "masterdata/news/news_tables.h"
#include "masterdata/records/tunable_rules.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/reward/reward_gps_table.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/season/season_ranking_tables.h"
#include "masterdata/season/season_table.h"
#include "masterdata/single/single_tables.h"
#include "masterdata/sound/sound_tables.h"
#include "masterdata/text/ac_text_setter.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/common/regulation.h"
#include "protocol/structure/user.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using testing::ElementsAre;

// gtest builds this fixture anew for each test, so the load and the clock setting run before every
// TEST_F body.
class TableLookupTest : public testing::Test {
 protected:
  TableLookupTest() {
    LoadMasterData();
    // Noon is chosen by rows below as a start or end time. They meet the clock to the tick and so
    // show whether a border belongs to the range.
    SetServerNow(DateTime(2024, 6, 10, 12));
  }

  // Takes any range whose elements point to records with an id. Each element is dereferenced, so a
  // list with null entries must not be passed.
  static std::vector<int> Ids(const auto& records) {
    std::vector<int> ids;
    for (const auto& record : records) ids.push_back(record->id);
    return ids;
  }
};

TEST_F(TableLookupTest, TheFullestCardHasTheHighestLimitBreak) {
  // The first value is the level cap without a limit break, the second the highest limit break.
  SetTunable("CARD_LIMIT_UNLOCK_LEVEL_INITIAL", {20, 4});
  SetTunable("CARD_LIMIT_UNLOCK_LEVEL", {30, 40, 50, 60, 70, 80});
  // These are total copies for limit breaks 1 to 5. Seven copies pass 2, 4 and 6 and give 3. Ten
  // copies would reach the fifth count, but the highest limit break of 4 holds the result there,
  // as it does for 999.
  SetTunable("CARD_LIMIT_UNLOCK_NUM_R09", {2, 4, 6, 8, 10});
  const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {7, 3}, {8, 4}, {10, 4}, {999, 4}};
  for (const auto& [copies, limitBreak] : cases)
    EXPECT_EQ(AcMasterDataAll::GetLimitBreak(9, copies), limitBreak);
  // Level 21 is one above the first cap of 20, so it takes the first limit break and its 2 copies.
  EXPECT_EQ(AcMasterDataAll::GetCardCountByLevel(8, 21), 2);
  EXPECT_EQ(AcMasterDataAll::GetCardCountByLevel(9, 80), 10);
  // Level 81 lies above every cap. The lookup then falls back to a single copy and to limit break
  // 0 instead of reporting an error.
  EXPECT_EQ(AcMasterDataAll::GetCardCountByLevel(9, 81), 1);
  EXPECT_EQ(AcMasterDataAll::GetLimitBreakLevel(9, 81), 0);
}

TEST_F(TableLookupTest, FollowLimitsAndOpeningPricesGoInSteps) {
  // The two lists belong together by position: from 5 followers on the limit is 20, and from 45 on
  // it is 60.
  SetTunable("ACCOUNT_FOLLOW_LIMIT", {10, 20, 30, 40, 50, 60});
  SetTunable("ACCOUNT_FOLLOW_UPGRADE", {0, 5, 15, 25, 35, 45});
  EXPECT_EQ(AcMasterDataAll::GetMaxFollowNum(4), 10);
  EXPECT_EQ(AcMasterDataAll::GetMaxFollowNum(5), 20);
  EXPECT_EQ(AcMasterDataAll::GetMaxFollowNum(45), 60);
  // The first argument is the number already followed. With 5 followers the limit is 20, so 18
  // leaves room for 2.
  EXPECT_EQ(AcMasterDataAll::CheckMaxFollowNum(18, 5), 2);
  // At the full limit of 20 the next step opens at 15 followers. With 9 of 10 used there is still
  // room, and the answer is 0.
  EXPECT_EQ(AcMasterDataAll::GetNextRequiredFollowerNum(20, 5), 15);
  EXPECT_EQ(AcMasterDataAll::GetNextRequiredFollowerNum(9, 0), 0);
  // Read as 2 per minute for the first 1 hour, then 0.5 per minute. 61 seconds cost 2.03, rounded
  // up to 3, and two hours cost 120 + 30 = 150.
  SetTunable("REWARD_DATA_OPEN_MONEY", {2, 1, 0.5f});
  EXPECT_EQ(AcMasterDataAll::GetTimeRewardCost(0), 0);
  EXPECT_EQ(AcMasterDataAll::GetTimeRewardCost(61), 3);
  // Exactly the hours at the first rate.
  EXPECT_EQ(AcMasterDataAll::GetTimeRewardCost(3600), 120);
  EXPECT_EQ(AcMasterDataAll::GetTimeRewardCost(2 * 3600), 150);
}

TEST_F(TableLookupTest, AParameterIsReadByTheNumberThatTheTableGivesIt) {
  SetTunable("HOME_HIGHLIGHT_CATEGORY", {1, 2, 3, 4, 5, 6});
  const auto record = AcMasterDataAll::GetById("HOME_HIGHLIGHT_CATEGORY");
  // The same value has two numbers: TunableOf counts the parameters from 1, as the table's columns
  // do, and GetParamByIndex from 0. Mixing them up shifts each figure by one.
  for (int param = 1; param <= AcMasterDataAll::NUM_PARAMS; ++param) {
    EXPECT_EQ(TunableOf({"HOME_HIGHLIGHT_CATEGORY", param}), static_cast<float>(param));
    EXPECT_EQ(record->GetParamByIndex(param - 1), static_cast<float>(param));
  }
  EXPECT_EQ(TunableOf({"HOME_HIGHLIGHT_CATEGORY", 7}), 0);
  std::vector<std::string> warnings;
  // Other log levels are left out, so the exact list below holds the warnings of the two wrong
  // indexes, 6 and -1, one for each call.
  const Subscription listening = ListenToLog([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  EXPECT_EQ(record->GetParamByIndex(6), 0);
  EXPECT_EQ(record->GetParamByIndex(-1), 0);
  EXPECT_THAT(warnings, ElementsAre("invalid index.", "invalid index."));
  // An absent tunable reads as 0, which looks like a real value. Callers that have to tell the two
  // apart pass their own default, as with the 9 here.
  EXPECT_EQ(TunableOf({"ABSENT_TUNABLE", 1}), 0);
  EXPECT_EQ(TunableOr({"ABSENT_TUNABLE", 1}, 9), 9);
}

TEST_F(TableLookupTest, ATimeRewardOfAnUnknownTypeOpensInTheMinutesOfTheFirst) {
  // Types 0 to 5 take the six values in order, so type 5 gives 66. Numbers on either side of that
  // range take the first value, 11.
  SetTunable("REWARD_DATA_OPEN_MINUTES", {11, 22, 33, 44, 55, 66});
  EXPECT_EQ(AcMasterDataAll::GetTimeRewardCostTime(0), 11);
  EXPECT_EQ(AcMasterDataAll::GetTimeRewardCostTime(5), 66);
  EXPECT_EQ(AcMasterDataAll::GetTimeRewardCostTime(6), 11);
  EXPECT_EQ(AcMasterDataAll::GetTimeRewardCostTime(-1), 11);
}

TEST_F(TableLookupTest, TheStandardBattleTimeIsTunedAndHasADefault) {
  SetTunable("BT_TIME_PARAM", {5, 240});
  EXPECT_EQ(AcMasterDataAll::StandardBattleSeconds(), 240);
  // This replaces the whole table, so BT_TIME_PARAM is gone and the built-in 180 seconds apply.
  SetRows<AcMasterDataAll>("name,param1,param2\nBT_LV_MAX,30,0");
  EXPECT_EQ(AcMasterDataAll::StandardBattleSeconds(), 180);
}

TEST_F(TableLookupTest, AccountLevelsAndPrimeSlots) {
  SetRows<AcMasterDataAccount>("level,exp,deck_slot,exp_ratio\n1,0,1,1\n2,100,2,1.25\n3,250,3,2");
  SetTunable("ACCOUNT_INIT_PARAM00", {0, 0, 0, 0, 0, 3});
  // The fields come as level, experience gained within the level, and experience needed for the
  // next. Level 2 starts at 100 and the next at 250, hence 0 of 150.
  EXPECT_THAT(AcMasterDataAccount::GetLevelData(100), testing::FieldsAre(2, 0, 150));
  // The last level has no next one. It shows a full bar, with the 150 of the step before as both
  // figures.
  EXPECT_THAT(AcMasterDataAccount::GetLevelData(9999), testing::FieldsAre(3, 150, 150));
  // The end of prime is in Unix seconds. 1,000,000,000 falls in 2001, before the clock, and
  // 2,000,000,000 in 2033, after it.
  structure::User user{.exp = 120, .primeEndDate = 1'000'000'000};
  EXPECT_EQ(AcMasterDataAccount::DeckSlot(user), 3);
  user.primeEndDate = 2'000'000'000;
  // Experience 120 is level 2, whose 2 deck slots are added to the base of 3 while prime runs.
  EXPECT_EQ(AcMasterDataAccount::DeckSlot(user), 5);
  // The ratio 1.25 is shown as the percentage it adds, 25.
  EXPECT_EQ(AcMasterDataAccount::CardExpBonusText(user), "25");
}

TEST_F(TableLookupTest, AnAccountLevelRunsFromItsOwnExperienceToOneBelowTheNext) {
  SetRows<AcMasterDataAccount>(
      "level,exp,panel,tm_slot,deck_slot\n1,0,2,1,1\n2,100,4,2,2\n3,250,6,3,3\n4,400,8,4,4");
  // Each case holds the experience, then the level, the experience gained in it, the experience it
  // needs, and the panels. 99 and 100 stand on either side of level 2, and 249 is the last point
  // before level 3.
  const std::array<int, 5> cases[] = {{0, 1, 0, 100, 2},     {99, 1, 99, 100, 2},
                                      {100, 2, 0, 150, 4},   {249, 2, 149, 150, 4},
                                      {400, 4, 150, 150, 8}, {401, 4, 150, 150, 8}};
  for (const auto& [exp, level, acquired, required, panel] : cases) {
    const auto data = AcMasterDataAccount::GetLevelData(exp);
    EXPECT_EQ(std::tie(data.level, data.acquiredExp, data.requireExp),
              std::tie(level, acquired, required))
        << exp;
    EXPECT_EQ(AcMasterDataAccount::GetRecordByExp(exp)->level, level) << exp;
    EXPECT_EQ(AcMasterDataAccount::ChallengePanel(exp), panel) << exp;
  }
  EXPECT_EQ(AcMasterDataAccount::LEVEL_MAX(), 4);

  // The base slots are truncated tunables; only a prime account adds its level's.
  SetTunable("ACCOUNT_INIT_PARAM01", {2.9f});
  SetTunable("ACCOUNT_INIT_PARAM00", {0, 0, 0, 0, 0, 5.5f});
  // Experience 260 is level 3, with 3 slots of each kind. No end of prime is set, so the base
  // slots stand alone and the bonus text is "0".
  structure::User user{.exp = 260};
  EXPECT_EQ(AcMasterDataAccount::TimeRewardSlot(user), 2);
  EXPECT_EQ(AcMasterDataAccount::DeckSlot(user), 5);
  EXPECT_EQ(AcMasterDataAccount::CardExpBonusText(user), "0");
  user.primeEndDate = 2'000'000'000;
  EXPECT_EQ(AcMasterDataAccount::TimeRewardSlot(user), 2 + 3);
  EXPECT_EQ(AcMasterDataAccount::DeckSlot(user), 5 + 3);
}

TEST_F(TableLookupTest, CardLevelsStopAtTheCap) {
  SetRows<AcMasterDataCard>("id,star_max\n1,1");
  SetRows<AcMasterDataCardExp>("level,exp\n1,0\n2,100\n3,250\n4,500");
  // Without a limit break the cap is level 3, although the experience table goes on to 4.
  SetTunable("CARD_LIMIT_UNLOCK_LEVEL_INITIAL", {3, 4});
  // 150 is level 2 with 50 of the 150 that lead to level 3. At the cap both figures are 0, even
  // for 900, which would be enough for level 4.
  const std::array<int, 4> cases[] = {
      {0, 1, 0, 100}, {150, 2, 50, 150}, {250, 3, 0, 0}, {900, 3, 0, 0}};
  for (const auto& [exp, level, acquired, required] : cases) {
    const auto data = AcMasterDataCardExp::GetLevelInfoByExp(1, 1, exp, 0);
    EXPECT_EQ(std::tie(data.level, data.acquiredExp, data.requireExp),
              std::tie(level, acquired, required));
  }
  // With 0 as the second argument the card has level 0, although an experience of 150 is worth
  // level 2.
  EXPECT_EQ(AcMasterDataCardExp::GetLevelInfoByExp(1, 0, 150, 0).level, 0);
  // This lookup goes by the experience table alone and does not know the cap, so it gives 4 where
  // GetLevelInfoByExp stops at 3.
  EXPECT_EQ(AcMasterDataCardExp::GetLevelByExp(1, 900), 4);
  // The experience needed for level 3 is counted from level 2: 250 - 100 = 150.
  EXPECT_EQ(AcMasterDataCardExp::GetRequiredExpByLevel(1, 3), 150);

  // The copies for the next limit break, none beyond the last; the level that each one opens.
  SetTunable("CARD_LIMIT_UNLOCK_NUM_R01", {2, 4, 6, 8, 10});
  SetTunable("CARD_LIMIT_UNLOCK_LEVEL", {30, 40, 50, 60, 70, 80});
  // Each case holds the limit break, the copies for the next one and the current cap. Limit break
  // 4 is the highest here, so it asks for 0 copies although the tunable lists 10 as a fifth count.
  const std::array<int, 3> limits[] = {{0, 2, 3}, {1, 4, 30}, {3, 8, 50}, {4, 0, 60}};
  for (const auto& [limitBreak, copies, levelCap] : limits) {
    const auto data = AcMasterDataCardExp::GetLevelInfoByExp(1, 1, 0, limitBreak);
    EXPECT_EQ(std::tie(data.requireCount, data.limitLevel), std::tie(copies, levelCap))
        << limitBreak;
  }
}

TEST_F(TableLookupTest, StatsGrowAlongCurvesWhoseEvenLevelsLieHalfway) {
  // The curve has columns for odd levels. Level 2 takes the mean of 0 and 0.5, and level 98 the
  // mean of 0.5 and 1. Level 100 lies past the last column and takes its value, 1.
  AddRows<AcMasterDataHeroLevel>("id,lv1,lv3,lv97,lv99\n7,0,0.5,0.5,1");
  const std::pair<int, float> cases[] = {{1, 0}, {2, 0.25f}, {-1, 0.25f}, {98, 0.75f}, {100, 1}};
  for (const auto& [level, ratio] : cases)
    EXPECT_EQ(AcMasterDataHeroLevel::GetRatioByIdLevel(7, level), ratio);
  // At level 2 the ratio is 0.25, so life is 100 + 0.25 * 100 = 125. A card that is not in the
  // table still has a row for that level, with 0.
  AddRows<AcMasterDataCard>("id,level_growth,life_min,life_max\n1,7,100,200");
  EXPECT_EQ(AcMasterDataCard::GetParamById(1).at(2).Life, 125);
  EXPECT_EQ(AcMasterDataCard::GetParamById(2).at(2).Life, 0);
}

TEST_F(TableLookupTest, DevicesAreRatedAndBlockedByWhatTheyReport) {
  // The first row's pattern is not a valid regular expression. The row is passed over and the
  // lookup goes on. The next two ask for a processor speed and a display that the device does not
  // report. The last is found under the model and the system joined by a colon.
  SetRows<AcMasterDataDevice>(
      "device_os_pattern,cpu_frequency,system_memory,hdr_support,score\n(,,,,9\n,1000,,,8\n,,,2,"
      "7\nPad:Linux,,4000,,6");
  EXPECT_EQ(AcMasterDataDevice::ScoreOf({.model = "Pad", .operatingSystem = "Linux 6"}, ""), 6);
  // No row fits this device, so it gets the fallback score of 0.5.
  EXPECT_EQ(AcMasterDataDevice::ScoreOf({.model = "Slab"}, ""), 0.5f);
  // A row without any pattern blocks nothing. A row with two patterns needs both to fit, so Slab
  // with Linux does not apply to a device that reports no model.
  SetRows<AcMasterDataDeviceBlock>(
      "device_model_pattern,operating_system_pattern,disable_feature\n,,None\n,^Lin,Fog\nSlab,"
      "Linux,Rain");
  EXPECT_THAT(AcMasterDataDeviceBlock::FeaturesBlockedOn({.operatingSystem = "Linux"}, ""),
              ElementsAre("Fog"));
}

// A minimum that the device does not report fails for the processor and passes for the rest; each
// minimum is met at its own figure.
TEST_F(TableLookupTest, EachDeviceRuleTestsWhatTheDeviceReportsAtItsMinimum) {
  const Device::Facts full = {.model = "Slab",
                              .operatingSystem = "Android 9",
                              .processorType = "Cortex",
                              .processorMegahertz = 2000,
                              .processorCount = 8,
                              .systemMemoryMegabytes = 4000,
                              .graphicsMemoryMegabytes = 1000,
                              .shaderLevel = 35,
                              .supportsHdr = true};
  // Sets up a table of one rule, so a score of 9 means that the rule was met and 0.5 that the
  // fallback was used. Each call replaces the rows of the one before.
  const auto scoreOf = [&](const char* column, const char* value, const Device::Facts& device,
                           const std::string& graphics = "Mali-G76") {
    SetRows<AcMasterDataDevice>(fmt::format("{},score\n{},9", column, value));
    return AcMasterDataDevice::ScoreOf(device, graphics);
  };
  // Numbers are tried at the device's exact figure and at one above it. Patterns are searched for
  // inside the text, so "G7" is found in Mali-G76, but ^ and $ still bind to its ends. "^Android"
  // fails because the text begins with the model. For HDR a 2 fits this device, which has it, and
  // a 1 does not.
  for (const auto& [column, met, unmet] : {std::tuple("cpu_frequency", "2000", "2001"),
                                           {"cpu_core", "8", "9"},
                                           {"system_memory", "4000", "4001"},
                                           {"graphic_memory", "1000", "1001"},
                                           {"gpu_sm", "35", "36"},
                                           {"device_os_pattern", "^Slab:Android", "^Android"},
                                           {"cpu_pattern", "tex$", "^tex"},
                                           {"gpu_pattern", "G7", "T7"},
                                           {"hdr_support", "2", "1"}}) {
    EXPECT_EQ(scoreOf(column, met, full), 9) << column;
    EXPECT_EQ(scoreOf(column, unmet, full), 0.5f) << column;
  }
  const Device::Facts unreported = {.model = "Slab", .operatingSystem = "Android 9"};
  for (const auto& [column, score] : {std::pair("cpu_frequency", 0.5f),
                                      {"cpu_core", 0.5f},
                                      {"system_memory", 9.0f},
                                      {"graphic_memory", 9.0f},
                                      {"gpu_sm", 9.0f},
                                      {"cpu_pattern", 9.0f},
                                      {"gpu_pattern", 9.0f},
                                      {"hdr_support", 0.5f}}) {
    // The value "2" serves as a number in some columns and as a pattern in others. A pattern would
    // not be found in an empty name, yet the rule passes, because a name that is not reported is
    // not tested.
    EXPECT_EQ(scoreOf(column, "2", unreported, ""), score) << column;
  }
  // The values 3 and 0 do not rule a device out for its display: 3 passes here without HDR, and 0
  // passes below with it.
  EXPECT_EQ(scoreOf("hdr_support", "3", unreported, ""), 9);
  EXPECT_EQ(scoreOf("hdr_support", "0", full), 9);
}

TEST_F(TableLookupTest, EveryMatchingBlockRecordAddsItsFeature) {
  // Empty cells do not restrict a row, and the last row, which has no pattern at all, blocks
  // nothing. The features come back in alphabetical order, not in the order of the rows: Dust
  // stands after Fog in the table.
  SetRows<AcMasterDataDeviceBlock>(
      "device_model_pattern,graphics_device_name_pattern,operating_system_pattern,disable_feature\n"
      ",,Android,Fog\nSlab,Mali,,ImageEffect\n,Adreno,,Rain\nSlab,,,Dust\n,,,Snow");
  EXPECT_THAT(AcMasterDataDeviceBlock::FeaturesBlockedOn(
                  {.model = "Slab", .operatingSystem = "Android 9"}, "Mali-G76"),
              ElementsAre("Dust", "Fog", "ImageEffect"));
  // The system is not reported here, so the Android row does not fit and the graphics device alone
  // decides.
  EXPECT_THAT(AcMasterDataDeviceBlock::FeaturesBlockedOn({.model = "Pad"}, "Adreno"),
              ElementsAre("Rain"));

  // The table has loaded: a subscriber hears of it at once, and once.
  int heard = 0;
  bool ended = false;
  const Subscription loaded = AcMasterDataDeviceBlock::Instance()->OnLoadComplete().Subscribe(
      [&] { ++heard; }, [](const StreamError&) {}, [&] { ended = true; });
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(ended);
}

// Until the first picture no graphics device is known; what was blocked without one must not
// hold once it is.
TEST_F(TableLookupTest, BlockedFeaturesFollowTheGraphicsDeviceOnceItIsKnown) {
  // The pattern "." needs one character, so it fits any known device and fails on the empty name
  // from before the first picture.
  SetRows<AcMasterDataDeviceBlock>("graphics_device_name_pattern,disable_feature\n.,ImageEffect");
  // This first question is part of the test. If its answer were kept, the same question after the
  // screenshot would still say no.
  EXPECT_FALSE(AcMasterDataDeviceBlock::IsImageEffectDisabled());
  (void)Graphics::Screenshot();
  ASSERT_FALSE(Graphics::DeviceName().empty());
  EXPECT_TRUE(AcMasterDataDeviceBlock::IsImageEffectDisabled());
}

TEST_F(TableLookupTest, HeroListsShowTheReleasedInOrder) {
  // Hero 40 has no release date and shows. 50 is released at this very moment and shows too, while
  // 60 comes a day later. 311 has display order 0 and stays out. 50 and 70 share order 1 and keep
  // the order of their rows.
  SetRows<AcMasterDataHero>(
      "id,file,display_order,release_date,variation_list\n"
      "40,a,2,,\"1,1,0,,1\"\n50,b,1,2024-06-10 12:00\n60,c,1,2024-06-11\n311,d,0\n70,e,1");
  EXPECT_THAT(Ids(AcMasterDataHero::GetRecordListForDisplay()), ElementsAre(50, 70, 40));
  // The record is found under 311 but its Id() answers 310, so the number used for a lookup and
  // the one that comes back can differ.
  EXPECT_EQ(AcMasterDataHero::GetById(311)->Id(), 310);
  // The list holds flags, and the result their positions. The empty fourth cell counts as a
  // position without a flag, so the last 1 is number 4.
  EXPECT_THAT(AcMasterDataHero::GetById(40)->VariationList(), ElementsAre(0, 1, 4));
  // The variation goes into the name with its last two digits, 123 as 23.
  EXPECT_EQ(AcMasterDataHero::GetTemplateFile(50, 123), "HeroHome/b_23_home");
  // There is no hero 9, so the thumbnail falls back on file "a", that of hero 40.
  EXPECT_EQ(AcMasterDataHero::GetThumbnailFileById(9),
            "HeroHome/ui_Main_MenuAccountRoot_HERO_small_a");
}

// The results of a tournament of an hour come "COMPE_AGGREGATE_TIME" param1 minutes after its end,
// fractions of a minute too: with 30, 90 minutes after its start, and with 0.5, 60 minutes 30 s.
TEST(TunableRules, ATournamentsResultsComeItsMinutesOfCountingAfterItsEnd) {
  constexpr int kStart = 1'600'000'000;
  for (const auto& [counting, after] : {std::pair{30.0f, 90 * 60}, {0.5f, 60 * 60 + 30}}) {
    // Stands in for the tunables table, so the rule runs without any loaded data. It also checks
    // that the rule asks for the one figure it should.
    const TunableReader read = [counting](TunableFigure figure) {
      EXPECT_EQ(figure.key, "COMPE_AGGREGATE_TIME");
      EXPECT_EQ(figure.param, 1);
      return counting;
    };
    EXPECT_EQ(TournamentResultTime(read, kStart, 60), kStart + after) << counting;
  }
}

TEST(TableRecordTest, SkillClassesAndMedalSigns) {
  const AcMasterDataCardSkillRecord guard{
      {.skill_filter_type = 50, .skill_state = 30, .skill_type3 = 1330}};
  EXPECT_FALSE(guard.IsMatchSkillFilterType(10020));
  EXPECT_TRUE(guard.IsMatchSkillState(10010));
  EXPECT_TRUE(guard.HasCounterSkillType() && guard.HasTeleportSkillType() &&
              !guard.HasSetSkillType());
  // The figures are fractions and show as percentages with two decimals and a sign, so -0.1
  // becomes -10.00%.
  const AcMasterDataHeroMedalRecord medal{{.param1 = -0.1f, .param3 = 0.19f}};
  EXPECT_EQ(medal.TextAbilityBasicValue(), "-10.00%");
  // A bonus of zero also carries a sign, here the minus.
  EXPECT_EQ(medal.TextAbilityColorBonusValue(1), "-0.00%");
  // The two figures together give -0.1 + 0.19 = 0.09, so the sign turns to plus.
  EXPECT_EQ(medal.TextAbilityValue(3), "+9.00%");
}

TEST_F(TableLookupTest, GachasNeedASaleDayAPatternAndDrawsLeft) {
  // Gacha 6 began on the 9th with a rotation of 3, so the 10th is an off day for it. The draws
  // reported below are 2 for each gacha, which uses up the limit of 2 of gacha 3 but leaves one
  // draw of the 3 of gacha 4.
  SetRows<AcMasterDataCardGacha>(
      "id,display,type,type_param1,start_date,rotation\n"
      "1,1,GACHA_TYPE_NORMAL\n2,9,GACHA_TYPE_SEPARATOR\n3,5,GACHA_TYPE_COUNT,2\n4,5,GACHA_TYPE_"
      "COUNT,3\n"
      "5,0,GACHA_TYPE_NORMAL\n6,0,GACHA_TYPE_SELECTION,,2024-06-09,3");
  // The only pattern of gacha 5 ended at midnight, twelve hours before the clock. The separator,
  // gacha 2, has no pattern and is listed without one.
  SetRows<AcMasterDataCardGachaTable>(
      "gacha_id,pattern,end_date\n1,1,2025-01-01\n1,2,2024-06-10 12:00\n"
      "3,1,2025-01-01\n4,1,2025-01-01\n5,1,2024-06-10");
  // Rows set by hand keep their order; only a loaded asset is sorted.
  EXPECT_THAT(Ids(AcMasterDataCardGacha::GetEnableRecordList([](int) { return 2; })),
              ElementsAre(1, 2, 4));
  // Pattern 2 ends at this very tick and still counts. With both patterns running it is chosen
  // over pattern 1, which lasts until 2025.
  EXPECT_EQ(AcMasterDataCardGachaTable::FindPattern(1), 2);
  AddText(TEXT_ID_GACHATEXT(1), "#Time<br>#Cnt of #Param1");
  const AcMasterDataCardGachaRecord gacha{{.type_param1 = 5, .balloon_1_id = 1}};
  // 130 minutes are two full hours and a part, shown as "3h". The break mark becomes a line feed,
  // #Cnt the 3 passed in and #Param1 the record's 5.
  EXPECT_EQ(gacha.Balloon1(TimeSpan::FromMinutes(130), 3), "3h\n3 of 5");
}

TEST_F(TableLookupTest, OfficialRulesCountOnlyTheFilledSlots) {
  // An index counts the filled values and passes over -1. Competition index 1 of the first rule
  // therefore means 179.9, the third column. An index of -1 turns the rule off for competitions.
  SetRows<AcMasterDataCustomRule>(
      "type,default_idx,competition_idx,value00,value01,value02\n"
      "2,0,1,60,-1,179.9\n3,0,-1,1.5\n10,0,-1,1");
  const auto rules = AcMasterDataCustomRule::GetOffitialBattleRegulationList()->regulations;
  EXPECT_TRUE(rules.at(0)->enabled && !rules.at(1)->enabled);
  // The kind of the rule decides how its value is read: 179.9 is cut to the whole number 179, the
  // second keeps 1.5, and the third reads 1 as true.
  EXPECT_EQ(rules.at(0)->valueInt, 179);
  EXPECT_EQ(rules.at(1)->valueFloat, 1.5f);
  EXPECT_TRUE(rules.at(2)->valueBool);
  EXPECT_EQ(AcMasterDataCustomRule::GetDefaultBattleRegulationList()->regulations.at(0)->valueInt,
            60);
}

TEST_F(TableLookupTest, ARuleTextFillsTheCountAndTheKindAndALineFindsItsReward) {
  // Placeholder {0} takes rule_param_2 and {1} takes rule_param_3. Doubled braces stand for plain
  // ones, so {{now}} comes out as {now} and is not taken for a placeholder.
  AddText({TEXT_GROUP_INDEX::CHALLENGE, 777}, "Use {0} skills of kind {1} {{now}}");
  AddText({TEXT_GROUP_INDEX::BATTLE, 778}, "Win the battle");
  SetRows<AcMasterDataSingleChallenge>(
      "hero_id,challenge_no,rule_text_id,rule_text_id_in_game,rule_param_2,rule_param_3\n"
      "1,0,777,778,5,7");
  const auto challenge = AcMasterDataSingleChallenge::GetRecordByKey(1, 0);
  ASSERT_TRUE(challenge);
  EXPECT_EQ(challenge->GetRuleText(), "Use 5 skills of kind 7 {now}");
  EXPECT_EQ(challenge->GetRuleTextInGame(), "Win the battle");
  EXPECT_FALSE(AcMasterDataSingleChallenge::GetRecordByKey(1, 16));
  SetRows<AcMasterDataSingleBoardReward>("hero_id,line_no,reward_id\n1,3,44\n1,7,55");
  // The second key is the number of the line, not the position of the row: 7 finds the second row,
  // and 6 finds none.
  EXPECT_EQ(AcMasterDataSingleBoardReward::GetRecordByKey(1, 7)->reward_id, 55);
  EXPECT_FALSE(AcMasterDataSingleBoardReward::GetRecordByKey(1, 6));
  // Both rows have bot 901, and the first one answers. Name() goes by name_id and not by the name
  // column, so with an id of 0 it is empty although the column says "first".
  SetRows<AcMasterDataSingleBot>("bot_id,name_id,name\n901,0,first\n901,0,second");
  EXPECT_EQ(AcMasterDataSingleBot::GetRecordById(901)->name, "first");
  EXPECT_EQ(AcMasterDataSingleBot::GetRecordById(901)->Name(), "");
}

TEST_F(TableLookupTest, TheCurrentArenaIsTheFirstOpenOneOfItsTeamSize) {
  // The size of a team comes from the rule that the arena lists: 50 means 3 members and 51 means
  // 2.
  SetRows<AcMasterDataArenaCustomRule>("id,type,param\n50,9,3\n51,9,2");
  SetRows<AcMasterDataArenaEnjoyMatch>(
      "id,start,end,rule_list\n"
      "6,2024-06-11,2024-07-01,50\n7,2024-06-01,2024-07-01,51\n"
      "8,2024-06-01,2024-07-01,50\n9,2024-06-01,2024-07-01,50");
  // Arena 6 has not begun. 8 and 9 are both open for 3 members, and the one that stands first is
  // taken.
  EXPECT_EQ(AcMasterDataArenaEnjoyMatch::CurrentArena(false)->id, 8);
  EXPECT_EQ(AcMasterDataArenaEnjoyMatch::CurrentArena(true)->id, 7);
  EXPECT_EQ(AcMasterDataArenaEnjoyMatch::GetTeamMembers(7), 2);
  EXPECT_TRUE(AcMasterDataArenaEnjoyMatch::Is2on2(7));
  // An unknown arena counts as one for 3 members, so it is not two against two either.
  EXPECT_EQ(AcMasterDataArenaEnjoyMatch::GetTeamMembers(12345), 3);
  EXPECT_FALSE(AcMasterDataArenaEnjoyMatch::Is2on2(12345));
}

TEST_F(TableLookupTest, PrizeGroupsFollowAReload) {
  // Asking once before the rows change matters: prize groups remembered from the first rows would
  // otherwise go unnoticed in the next answer.
  EXPECT_FALSE(AcMasterDataCompeReward::GetTopRecordList().empty());
  // Prize 4 is left out by its hide value of 1, while the -1 of prize 3 does not hide it. Prizes 1
  // and 3 share order 3 and keep the order of their rows. Prize 5 is of another type.
  SetRows<AcMasterDataCompeReward>("id,type,order,hide\n1,20,3\n2,20,1\n3,20,3,-1\n4,20,0,1\n5,10");
  EXPECT_THAT(Ids(AcMasterDataCompeReward::GetTopRecordList()), ElementsAre(2, 1, 3));
}

TEST_F(TableLookupTest, ForbiddenWordsAreFoundAcrossSpaces) {
  // The empty word must not match, or no text could pass. "bc" stands before "abcd" on purpose:
  // once it has been replaced, the longer word is no longer there to be found.
  SetRows<AcMasterDataNgword>("word\n\"\"\nbc\nabcd");
  // In the first case the spaces, one of them the wide U+3000, are passed over to find "bc", and
  // the star replaces the whole stretch. A text without a forbidden word keeps its spaces. Text of
  // nothing but blanks is emptied and refused, like an empty one.
  const std::tuple<std::string, const char*, bool> cases[] = {
      {"a b\u3000c d", "a*d", false}, {"a c", "a c", true}, {" \n", "", false}, {"", "", false}};
  // The cases are copied, because CheckWord rewrites the text it is given and the array is const.
  for (auto [text, result, isAcceptable] : cases) {
    EXPECT_EQ(AcMasterDataNgword::CheckWord(text), isAcceptable);
    EXPECT_EQ(text, result);
  }
  // A zero-width space between the letters does not hide the word when the second argument is
  // true.
  std::string hidden = "b\u200Bc";
  EXPECT_FALSE(AcMasterDataNgword::CheckWord(hidden, true));
  EXPECT_EQ(String_Extensions::ApplyNgword("abc"), "a*");
}

TEST_F(TableLookupTest, RewardsAndMissionsFillTheirTexts) {
  const AcMasterDataRewardRecord prime{{.type = 60, .value = 30}};
  EXPECT_EQ(prime.Unit(), "30 days");
  // The number of the chip goes into the icon's name in two digits.
  EXPECT_EQ(AcMasterDataRewardRecord({.type = 50, .tmr_id = 3}).Icon(), "Icon/ui_menu_datacard03");
  EXPECT_EQ(AcMasterDataRewardRecord({.type = 40, .hero_id = 7}).Icon(),
            "Icon/ui_reward_type_0040");
  // A chip that is no grade, and a type that has no item, show the type.
  EXPECT_EQ(AcMasterDataRewardRecord({.type = 50, .tmr_id = 7}).Icon(), "Icon/ui_reward_type_0050");
  EXPECT_EQ(AcMasterDataRewardRecord({.type = 130, .value = 9}).Icon(), "Icon/ui_reward_type_0130");
  EXPECT_EQ(AcMasterDataRewardRecord({.type = 130, .value = 9}).Num(), "1");
  AddText(TEXT_ID_MISSION(1), "%param with %hero and %card in %limit");
  AcMasterDataMissionRecord mission;
  // The fields belong to the base MissionRow. The cast assigns that part alone, so the designated
  // names can be used and the rest of the record stays as constructed.
  static_cast<MissionRow&>(mission) = {
      .title_id = 1, .info_id = 1, .limit_param = 2, .param0 = 3, .param1 = 40};
  // %param takes param0 and %hero the name of the hero in param1. No card is given, so %card stays
  // in the text as it stands.
  EXPECT_EQ(mission.GetInfoText(),
            "3 with " + AcMasterDataHero::GetById(40)->Name() + " and %card in 2");
  // An empty guild name is shown as two dashes in the place of %param.
  EXPECT_THAT(mission.GetTitleTextAsGuildShortName(""), testing::StartsWith("-- with"));
}

// Each rank runs from the previous rank's rank_up up to just below its own.
TEST_F(TableLookupTest, ARankHoldsThePointsFromTheLastRankUpToJustBelowItsOwn) {
  SetRows<AcMasterDataSeasonPoint>("id,rank_up\nRANK_F,100\nRANK_E,300\nRANK_D,600");
  // 100 is the rank_up of the first rank and already belongs to the second, while 99 still belongs
  // to the first.
  const std::pair<int, int> cases[] = {{0, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 2}, {599, 2}};
  for (const auto& [points, rank] : cases) {
    const auto record = AcMasterDataSeasonPoint::GetByTotalBattlePoint(points);
    ASSERT_TRUE(record) << points;
    EXPECT_EQ(static_cast<int>(record->id), rank) << points;
  }
  // The last rank ends at its own rank_up as well, so 600 points have no record. Callers have to
  // expect a null there.
  EXPECT_FALSE(AcMasterDataSeasonPoint::GetByTotalBattlePoint(600));
  EXPECT_FALSE(AcMasterDataSeasonPoint::GetByTotalBattlePoint(-1));
}

TEST_F(TableLookupTest, TheEarlierOfOverlappingSeasonsIsInForce) {
  // Both seasons cover the clock. Season 1 stands second in the table but began first, and it is
  // the one in force. Its end00 is exactly now, which puts it into totaling.
  SetRows<AcMasterDataSeason>(
      "id,start00,start01,end00,end01,end02,team_matching_limit,team_matching_limit_param,team_"
      "matching_limit_team\n"
      "2,2024-06-05,2024-07-01,2024-07-02,2024-07-03,2024-07-04,2,6,1\n"
      "1,2024-05-01,2024-05-02,2024-06-10 12:00,2024-06-11,2024-06-12,2,6,1");
  EXPECT_EQ(AcMasterDataSeason::GetCurrentSeason()->state, SeasonPhase::TOTALING);
  // Season 2 has begun too, but it does not step in while the earlier season is still totaling.
  EXPECT_FALSE(AcMasterDataSeason::GetCurrentRankedSeason());
  // Season 1 limits team matching in two leading phases and is now in its third, so rank 6 may
  // join.
  EXPECT_TRUE(AcMasterDataSeason::IsTeamMatching(6));
  // At the tick of its end02 season 1 is over and season 2 takes its place, in its first phase,
  // where rank 6 is limited and rank 5 is not.
  SetServerNow(DateTime(2024, 6, 12));
  EXPECT_EQ(AcMasterDataSeason::GetCurrentRankedSeason()->season->id, 2);
  EXPECT_FALSE(AcMasterDataSeason::IsTeamMatching(6));
  EXPECT_TRUE(AcMasterDataSeason::IsTeamMatching(5));

  // A row with id 0 holds for any season, so rank 3 of season 7 finds the reward of 2. Rank 4
  // would fit only the row of season 8, which does not count for season 7.
  SetRows<AcMasterDataSeasonReward00>(
      "id,rank_start,rank_end,reward00\n7,1,1,1\n0,2,3,2\n8,1,10,3");
  EXPECT_EQ(AcMasterDataSeasonReward00::GetRecordBySeasonRank(7, 3)->reward00, 2);
  EXPECT_FALSE(AcMasterDataSeasonReward00::GetRecordBySeasonRank(7, 4));
}

// The limit counts leading phases from the opening; a season without a last date stays current
// only through its totaling.
TEST_F(TableLookupTest, TeamMatchingIsLimitedInAsManyLeadingPhasesAsTheSeasonSays) {
  struct Case {
    int limit;
    DateTime now;
    int rank;
    bool isAllowed;
  };
  // The dates are one day apart, so each day starts a new phase. A limit of 1 holds on the 1st and
  // ends at the first tick of the 2nd, and a limit of 3 still holds on the 3rd. Rank 5 lies below
  // the threshold of 6 and passes. Limits of -1 and 0 restrict no phase.
  const Case cases[] = {{1, DateTime(2024, 7, 1), 6, false},  {1, DateTime(2024, 7, 2), 6, true},
                        {3, DateTime(2024, 7, 3), 6, false},  {3, DateTime(2024, 7, 4), 6, true},
                        {4, DateTime(2024, 7, 4), 6, false},  {4, DateTime(2024, 7, 4), 5, true},
                        {-1, DateTime(2024, 7, 1), 14, true}, {0, DateTime(2024, 7, 1), 14, true}};
  for (const Case& each : cases) {
    SetRows<AcMasterDataSeason>(
        "id,start00,start01,end00,end01,end02,team_matching_limit,team_matching_limit_param,team_"
        "matching_limit_team\n1,2024-07-01,2024-07-02,2024-07-03,2024-07-04,2024-07-05," +
        std::to_string(each.limit) + ",6,1");
    SetServerNow(each.now);
    EXPECT_EQ(AcMasterDataSeason::IsTeamMatching(each.rank), each.isAllowed)
        << each.limit << " " << each.now.ToString() << " " << each.rank;
  }
  SetRows<AcMasterDataSeason>(
      "id,start00,start01,end00,end01\n1,2024-07-01,2024-07-02,2024-07-03,2024-07-04");
  SetServerNow(DateTime(2024, 7, 3, 12));
  EXPECT_EQ(AcMasterDataSeason::GetCurrentSeason()->state, SeasonPhase::TOTALING);
  SetServerNow(DateTime(2024, 7, 4));
  EXPECT_FALSE(AcMasterDataSeason::GetCurrentSeason());
  // Without a current season there is nothing to limit, so any rank passes, even 14.
  EXPECT_TRUE(AcMasterDataSeason::IsTeamMatching(14));
}

// A spot opens after the tick of its start and closes at that of its end; spots of one group that
// pay the same reward are the same to the reward box.
TEST_F(TableLookupTest, ALocationSpotIsOpenStrictlyBetweenItsDates) {
  // Spot 6 starts and ends at the same tick, so no time lies strictly between its dates. The times
  // checked below fall outside the dates of spot 7.
  SetRows<AcMasterDataRewardGps>(
      "id,group_id,start_date,end_date,reward_id\n5,1,2024-07-01 10:00,2024-07-31 10:00,300\n"
      "6,1,2024-07-02,2024-07-02,300\n7,6,2024-07-02,2024-07-05,3");
  const std::pair<DateTime, bool> cases[] = {{DateTime(2024, 7, 1, 10), false},
                                             {DateTime(2024, 7, 1, 10, 0, 1), true},
                                             {DateTime(2024, 7, 31, 9, 59, 59), true},
                                             {DateTime(2024, 7, 31, 10), false}};
  for (const auto& [now, isOpen] : cases) {
    SetServerNow(now);
    EXPECT_EQ(Ids(AcMasterDataRewardGps::GetAvailableRecords()),
              isOpen ? std::vector{5} : std::vector<int>{})
        << now.ToString();
  }
  const AcMasterDataRewardGps::RewardGpsRecordComparer same;
  // The answer keeps the places of the ids asked for: the unknown 99 leaves a null at position 1,
  // so the others can be read by their own positions.
  const auto spots = AcMasterDataRewardGps::GetRecordsByIds({5, 99, 6, 7});
  EXPECT_FALSE(spots[1]);
  EXPECT_TRUE(same(spots[0], spots[2]));
  EXPECT_FALSE(same(spots[0], spots[3]));
  // A null spot is not equal even to itself. In a hash set, two null spots would not count as one.
  EXPECT_FALSE(same(spots[1], spots[1]));
  // Called with one spot the comparer gives its hash, here 5, which is 6 xor 3, the group and the
  // reward. Spots that compare equal share both numbers and so the hash, as a hash container
  // needs.
  EXPECT_EQ(same(spots[3]), 5U);
}

TEST_F(TableLookupTest, NewsAndBannersShowWithinTheirDates) {
  // The start tick belongs to the range and the end tick does not, so news 1 shows and 2 is over.
  // News with an interval shows on each third day from its start: 3 is on its day 3, and 4 on its
  // day 2.
  SetRows<AcMasterDataInfomation>(
      "id,start,end,every\n1,2024-06-10 12:00,2025-01-01\n2,,2024-06-10 12:00\n"
      "3,2024-06-07,2025-01-01,3\n4,2024-06-08,2025-01-01,3");
  EXPECT_THAT(Ids(AcMasterDataInfomation::GetVisibleList()), ElementsAre(1, 3));
  SetRows<AcMasterDataFixBanner>(
      "id,place,rank_max,end,priority,image\n1,10,9,2025-01-01,1.5,1\n2,10,3,2025-01-01,0.5");
  // Rank 3 fits both banners, and the lower priority number, 0.5, wins. Rank 4 is above the limit
  // of banner 2 and gets the other.
  EXPECT_EQ(AcMasterDataFixBanner::GetOneRecordByRank(10, 3)->id, 2);
  // The mark in the text is replaced by the base address for web views, so the path follows
  // whichever base is set.
  AddText(TEXT_ID_INFOMATION(1), "{WEBVIEW_URL}/a.png");
  WebAddresses::SetWebViewBase("http://host");
  EXPECT_EQ(AcMasterDataFixBanner::GetOneRecordByRank(10, 4)->WebImagePath(), "http://host/a.png");
}

TEST_F(TableLookupTest, SoundsArePickedByWeightFromTheFirstRunOfAGroup) {
  // The group number is the hero's id times 100 plus the sound's number, so sound 1 of hero 7 is
  // 701. The row of hero 1 does not break the run of a and b. The row of group 702 does, so "late"
  // never comes in spite of its weight of 99.
  SetRows<AcMasterDataSoundSe>(
      "hero_id,group_id,file,weight\n7,701,a,1\n1,140,common,1\n7,701,b,3\n7,702,c,1\n7,701,late,"
      "99");
  std::map<std::string, int> picks;
  for (int i = 0; i < 1000; ++i) ++picks[AcMasterDataSoundSe::GetRecord(7, 1)->file];
  // Weights 1 and 3 give b three picks in four, 750 of 1000. The spread is about 14, so a margin
  // of 80 does not fail by chance.
  EXPECT_NEAR(picks["b"], 750, 80);
  EXPECT_EQ(picks["late"], 0);
  // Hero 7 has no sound 40, so the row of hero 1, group 140, is used.
  EXPECT_EQ(AcMasterDataSoundSe::GetRecord(7, 40)->file, "common");
  // With no weight at all the choice falls on the last row of the run. The null below comes from a
  // table that has neither a row of hero 8 nor one of hero 1.
  SetRows<AcMasterDataSoundSe>("hero_id,group_id,file,weight\n7,703,x,0\n7,703,y,0");
  EXPECT_EQ(AcMasterDataSoundSe::GetRecord(7, 3)->file, "y");
  EXPECT_EQ(AcMasterDataSoundSe::GetRecord(8, 3), nullptr);

  // Voices use four digits for the number, so group 30012 is voice 12 of hero 3.
  SetRows<AcMasterDataSoundVoice>("hero_id,group_id,file,weight\n3,30012,a,9\n3,30012,b,1");
  const auto last = AcMasterDataSoundVoice::GetRecord(3, "a");
  // The voice passed in is left out of the draw. Twenty picks of b, against the weight of 9 for a,
  // show that the last voice is not repeated.
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(AcMasterDataSoundVoice::GetVoiceGroup(3, 12)->GetRecordRandom(last)->file, "b");
}

// A gacha button counts its draws with "#cnt" only, and prices show for their own currencies.
// The sale days are counted in whole days from the start time, not from midnight.
TEST_F(TableLookupTest, AGachaIsOnSaleFromItsStartOnEachDayOfItsRotation) {
  const DateTime start(2024, 6, 10, 12);
  // Moves the clock and asks a record built by hand, so neither the gacha table nor its patterns
  // take part.
  const auto onSale = [&](int rotation, double hoursAfter) {
    SetServerNow(start.AddHours(hoursAfter));
    return AcMasterDataCardGachaRecord{{.start_date = start.Ticks(), .rotation = rotation}}
        .IsOnSale();
  };
  EXPECT_FALSE(onSale(0, -1.0 / 3600));
  EXPECT_TRUE(onSale(0, 0));
  EXPECT_TRUE(onSale(0, 24 * 400));
  // One second in hours, to stand just before a border.
  const double justBefore = 1.0 / 3600;
  // With a rotation of 3 the sale days are 0, 3 and 6. Day 0 runs until 24 hours after the noon
  // start, so the sale stays open over midnight and ends at noon.
  for (const auto& [hours, expected] : {std::pair{0.0, true},
                                        {24 - justBefore, true},
                                        {24, false},
                                        {72 - justBefore, false},
                                        {72, true},
                                        {96, false},
                                        {144, true}}) {
    EXPECT_EQ(onSale(3, hours), expected) << hours;
  }
  for (const int everyDay : {1, -1}) {
    for (const double hours : {0.0, 30.0, 61.0}) EXPECT_TRUE(onSale(everyDay, hours)) << everyDay;
  }
  // The sign of the rotation does not matter: -3 is closed on day 1 and open on day 3, as 3 would
  // be.
  EXPECT_FALSE(onSale(-3, 24));
  EXPECT_TRUE(onSale(-3, 72));
}

// A count gacha is used up at its draw limit and not before, or without a state of the player's;
// it needs a running pattern as the others do.
TEST_F(TableLookupTest, ACountGachaPassesUntilItsLimitIsDrawnAndOnlyWithAPattern) {
  SetRows<AcMasterDataCardGacha>(
      "id,type,type_param1\n1,GACHA_TYPE_COUNT,5\n2,GACHA_TYPE_COUNT,5\n3,GACHA_TYPE_SEPARATOR");
  SetRows<AcMasterDataCardGachaTable>("gacha_id,pattern,end_date\n1,1,2025-01-01");
  // The empty optional stands for a player without a state and is kept apart from 0 draws, though
  // both let the gacha pass.
  for (const auto& [draws, expected] :
       {std::pair{std::optional<int>(), true}, {0, true}, {4, true}, {5, false}, {6, false}}) {
    const auto enabled =
        Ids(AcMasterDataCardGacha::GetEnableRecordList([&](int) { return draws; }));
    EXPECT_EQ(std::ranges::count(enabled, 1), expected ? 1 : 0) << draws.value_or(-1);
    // Gacha 2 is the same as 1 except that it has no pattern, so it is missing at every number of
    // draws. The separator needs neither a pattern nor draws.
    EXPECT_EQ(std::ranges::count(enabled, 2), 0);
    EXPECT_EQ(std::ranges::count(enabled, 3), 1);
  }
}

TEST_F(TableLookupTest, TheRemainingTimeCountsOneWholeUnitMore) {
  const std::string day = AcTextSetter::GetDayText();
  const std::string hour = AcTextSetter::GetHourText();
  const std::string minute = AcTextSetter::GetMinuteText();
  // The largest unit with a whole count is chosen and the rest is cut before one is added. That is
  // why 23:59 reads as 24 hours and not as a day, and why no time left still reads as 1 minute.
  const std::pair<TimeSpan, std::string> spans[] = {
      {TimeSpan::FromDays(1), "2" + day},
      {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59), "24" + hour},
      {TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59), "60" + minute},
      {TimeSpan{}, "1" + minute},
      {TimeSpan::FromDays(3) + TimeSpan::FromHours(23), "4" + day},
      {TimeSpan::FromHours(1), "2" + hour},
  };
  for (const auto& [span, text] : spans) {
    EXPECT_EQ(AcMasterDataCardGachaRecord::NokoriJikan(span), text) << text;
  }
}

// A hero grows from its least figures at level 1 to its most at the top level plus one, and on
// past it along the same line.
TEST_F(TableLookupTest, AHerosFiguresRunFromItsLeastAtLevelOneToItsMostAtTheTop) {
  // With a top level of 10 the most is reached at level 11. Level 6 is 5 of 10 steps, halfway,
  // which gives 150, 20 and 1250. Level 21 is 20 steps and adds the full span twice.
  SetTunable("BT_LV_MAX", {10});
  AcMasterDataHeroRecord hero;
  hero.at_min = 100;
  hero.at_max = 200;
  hero.def_min = 10;
  hero.def_max = 30;
  hero.life_min = 1000;
  hero.life_max = 1500;
  hero.mv_speed_min = 4;
  hero.skill_pow = 7;
  using Figures = std::tuple<float, float, float>;
  for (const auto& [level, figures] : {std::pair{1, Figures{100, 10, 1000}},
                                       {6, {150, 20, 1250}},
                                       {11, {200, 30, 1500}},
                                       {21, {300, 50, 2000}}}) {
    const auto param = AcMasterDataUtility::GetHeroParam(hero, level);
    EXPECT_EQ((Figures{param.Attack, param.Defence, param.Life}), figures) << level;
    // Speed and skill power do not grow; each level gives the same figures.
    EXPECT_EQ(param.MoveSpeed, 4);
    EXPECT_EQ(param.SkillPow, 7);
  }
}

// Each part of the battle score weighs its counts by the tunables; whole seconds of an expanded
// area count, and card and special skills share one weight.
TEST_F(TableLookupTest, TheBattlePointsWeighTheirCountsByTheTunables) {
  // The weights differ so that a mix-up changes a sum. The fourth, 40, belongs to none of the sums
  // below, so using it by mistake would stand out.
  SetTunable("BT_SCORE_PARAM", {1, 2, 3, 40, 5, 6});
  SetTunable("BT_SCORE_PARAM_HEAL", {7, 8, 9});
  EXPECT_EQ(AcMasterDataUtility::GetBattlePointBaseCapture(4), 4);
  EXPECT_EQ(AcMasterDataUtility::GetBattlePointKill(2, 3), 2 * 2 + 3 * 3);
  EXPECT_EQ(AcMasterDataUtility::GetBattlePointAssist(1, 1, 1, 1), 3 + 7 + 8 + 9);
  // The last argument is the time of the expanded area: 2.9 seconds count as 2, each worth 5. The
  // first two are skills, each worth 6.
  EXPECT_EQ(AcMasterDataUtility::GetBattlePointGood(1, 2, 2.9f), 6 + 2 * 6 + 5 * 2);
  EXPECT_EQ(AcMasterDataUtility::GetBattlePointGood(0, 0, 3), 5 * 3);
}

TEST_F(TableLookupTest, TicketNamesPathsAndIconSizes) {
  // Ticket 7 has type 30 and a text made from its number, which goes before its own text. Ticket 8
  // has no such text and uses its own. Ticket 9 has one, but its type is 40, so that text is
  // passed over. Ticket 10 does not exist and has an empty name.
  SetRows<AcMasterDataTicket>("ticket_id,ticket_type,txt_info\n7,30,11\n8,30,12\n9,40,13");
  AddText(TEXT_ID_COMMON("TX_COMMON_HERO_TICKET_NAME07"), "Hero ticket seven");
  AddText(TEXT_ID_COMMON("TX_COMMON_HERO_TICKET_NAME09"), "not a hero ticket");
  AddText(TEXT_ID_COMMON(11), "own seven");
  AddText(TEXT_ID_COMMON(12), "own eight");
  AddText(TEXT_ID_COMMON(13), "own nine");
  EXPECT_EQ(AcMasterDataUtility::GetTicketName(7), "Hero ticket seven");
  EXPECT_EQ(AcMasterDataUtility::GetTicketName(8), "own eight");
  EXPECT_EQ(AcMasterDataUtility::GetTicketName(9), "own nine");
  EXPECT_EQ(AcMasterDataUtility::GetTicketName(10), "");
  EXPECT_EQ(AcMasterDataUtility::DeckIconPath(3), "CardDeckIcon/ui_CardDeckIcon03");
  EXPECT_EQ(AcMasterDataUtility::DeckIconPath(123), "CardDeckIcon/ui_CardDeckIcon123");
  // Score digits keep the last two and drop the hundreds, so 100 shows as 00, where the deck icon
  // above writes 123 in full. A minus sign stands in front of the two digits.
  for (const auto& [number, digits] :
       {std::pair{7, "07"}, {123, "23"}, {100, "00"}, {-7, "-07"}, {-123, "-23"}}) {
    EXPECT_EQ(AcMasterDataUtility::GetNumPath(number),
              std::string("Battle/UI/num/ui_num_scoretable_") + digits);
  }
  // Types without a size of their own, such as 10 and 0, take 120.
  for (const auto& [type, side] : {std::pair{30, 130.0f},
                                   {40, 150.0f},
                                   {60, 110.0f},
                                   {90, 110.0f},
                                   {10, 120.0f},
                                   {0, 120.0f}}) {
    EXPECT_EQ(AcMasterDataUtility::RewardIconDetailSize(type), Vec2(side)) << type;
  }
  EXPECT_EQ(AcMasterDataUtility::GetHeroGachaMedalRewardId(40), 1040);
}

TEST_F(TableLookupTest, GachaButtonsAndPricesShowOnlyWhatTheyCover) {
  AddText(TEXT_ID_GACHATEXT(7), "Draw #cnt");
  AddText(TEXT_ID_GACHATEXT(8), "Draw #Cnt");
  // The second text has "#Cnt" with a capital letter, which is not the mark for a button, so it
  // stays as written despite the count of 2.
  const AcMasterDataCardGachaPriceRecord price{
      {.button1_name_id = 7, .button1_count = 10, .button2_name_id = 8, .button2_count = 2}};
  EXPECT_EQ(price.Button1Name(), "Draw 10");
  EXPECT_EQ(price.Button2Name(), "Draw #Cnt");
  // A price of 0 shows nothing, but a negative one does. Currency 1000 shows the word for free
  // whatever the amount, and currency 30 shows no price at all.
  const std::tuple<int, int, std::string> prices[] = {{20, 0, ""},
                                                      {20, 300, "300"},
                                                      {1000, 300, AcTextSetter::GetFreeText()},
                                                      {30, 100, ""},
                                                      {40, -5, "-5"}};
  for (const auto& [currency, amount, text] : prices) {
    EXPECT_EQ(AcMasterDataCardGacha::PriceText(currency, amount), text) << currency;
  }
  // The two ranges overlap from 5 to 10, and there the first row answers. Both ends belong to a
  // range, so rank 10 still fits the first.
  SetRows<AcMasterDataCardGachaPrice>(
      "gacha_id,ge_battle_rank,le_battle_rank,button1_count,button2_count\n"
      "1,1,10,1,0\n1,5,20,1,10");
  EXPECT_EQ(AcMasterDataCardGachaPrice::GetRecord(1, 10)->le_battle_rank, 10);
  EXPECT_EQ(AcMasterDataCardGachaPrice::GetRecord(1, 21), nullptr);
  // The flags go in as true, and the call clears the one of the button that has no draws to offer.
  std::array<bool, 2> isEnabled{true, true};
  AcMasterDataCardGachaPrice::CheckButtonPrice(1, isEnabled);
  EXPECT_THAT(isEnabled, ElementsAre(true, false));
}

// S7 to S9 have no letters of their own and show as F, like any other unknown rank.
TEST_F(TableLookupTest, CardBacksAndObtainRanksHaveTheirOwnNames) {
  // The first argument picks the colour, 10 red, 20 blue and 30 green. The number in the name is
  // one less than the second argument, so 3 gives 02.
  EXPECT_EQ(AcMasterDataCard::GetSkillCardBackFileById(20, 3), "Card/ui_game_skill_card_blue02");
  EXPECT_EQ(AcMasterDataCard::GetSkillCardBackHighResoFileById(30, 1),
            "Card/1024/ui_game_skill_card_green00_1024");
  // A colour without a picture gives an empty name and not a placeholder.
  EXPECT_EQ(AcMasterDataCard::GetSkillCardBackFileById(40, 1), "");
  EXPECT_EQ(AcMasterDataCard::GetLabelByGetRank(11), AcTextSetter::GetS6());
  for (const int rank : {12, 14, -1}) {
    EXPECT_EQ(AcMasterDataCard::GetLabelByGetRank(rank), AcTextSetter::GetF()) << rank;
  }
}

// Stage asset names carry the number in at least two digits and never cut it; a stage's texts are
// empty without an id and turn carriage returns into line feeds.
TEST_F(TableLookupTest, StageNamesPadTheirNumbersAndTheirTextsBreakLines) {
  SetRows<AcMasterDataArenaStageInfo>(
      "id,name_id,info_id,camera_id\n7,0,0,3\n12,91001,91002,0\n105,0,0,12");
  AddText({TEXT_GROUP_INDEX::ARENATEXT, 91001}, "Twin\rTowers");
  AddText({TEXT_GROUP_INDEX::ARENATEXT, 91002}, "Two lanes");
  const auto stage = [](int id) { return AcMasterDataArenaStageInfo::GetRecordById(id); };
  EXPECT_EQ(stage(7)->Banner(), "Banner/banner_st_07");
  EXPECT_EQ(stage(12)->Banner(), "Banner/banner_st_12");
  EXPECT_EQ(stage(105)->Banner(), "Banner/banner_st_105");
  // The camera names use camera_id and not the stage's own id, so stage 7 gives 03.
  EXPECT_EQ(stage(7)->CameraAnimationNameBlue(), "Camera/ch_cam_anim_gamestart_Blue_03");
  EXPECT_EQ(stage(7)->CameraAnimationNameRed(), "Camera/ch_cam_anim_gamestart_Red_03");
  EXPECT_EQ(stage(7)->CameraEventAnimationName(), "Camera/ch_cam_anim_gamestart_Blue_Event_03");
  EXPECT_EQ(stage(105)->CameraAnimationNameRed(), "Camera/ch_cam_anim_gamestart_Red_12");
  EXPECT_EQ(stage(7)->Name(), "");
  EXPECT_EQ(stage(7)->Info(), "");
  EXPECT_EQ(stage(12)->Name(), "Twin\nTowers");
  EXPECT_EQ(stage(12)->Info(), "Two lanes");
}

// The random stage is one of the rows marked 1 for that team size, each as likely; a stage is
// two-against-two only while the table is ready.
TEST_F(TableLookupTest, TheRandomStageComesOnlyFromMarkedRowsOfItsTeamSize) {
  // Rows 1 and 3 are the ones marked 1 with 3 members. The 2 of rows 2 and 6 is not such a mark,
  // although it is not zero either.
  SetRows<AcMasterDataArenaStageInfo>(
      "id,random_flg,team_members\n1,1,3\n2,2,2\n3,1,3\n4,0,3\n5,1,2\n6,2,3");
  std::map<int, int> drawn;
  for (int i = 0; i < 400; ++i) ++drawn[AcMasterDataArenaStageInfo::GetRecordByRandom(3)->id];
  // Each of the two should come about 200 times with a spread of 10, so 120 leaves ample room. As
  // the matcher covers the whole map, it also fails if any other stage was drawn.
  EXPECT_THAT(drawn,
              ElementsAre(testing::Pair(1, testing::Gt(120)), testing::Pair(3, testing::Gt(120))));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(AcMasterDataArenaStageInfo::GetRecordByRandom(2)->id, 5);
  // No stage is made for 4 members, so the draw gives null and callers have to check for it.
  EXPECT_EQ(AcMasterDataArenaStageInfo::GetRecordByRandom(4), nullptr);
  EXPECT_TRUE(AcMasterDataArenaStageInfo::Is2on2Stage(2));
  EXPECT_FALSE(AcMasterDataArenaStageInfo::Is2on2Stage(1));
  EXPECT_FALSE(AcMasterDataArenaStageInfo::Is2on2Stage(99));
  SetRows<AcMasterDataArenaStageInfo>("id,random_flg,team_members\n2,2,2\n6,1,3");
  EXPECT_EQ(AcMasterDataArenaStageInfo::GetRecordByRandom(2), nullptr);
  // While new rows are read, the old ones stay but the table is not ready.
  const Subscription reading = AcMasterDataArenaStageInfo::Instance()
                                   ->ParseFromJson(R"([{"id": 2, "teamMembers": 2}])")
                                   .Subscribe();
  // GetById reads the rows that are there, even during a load. The three lookups after it ask
  // first whether the table is ready, so stage 2 is found by GetById and not by GetRecordById at
  // the same moment.
  ASSERT_EQ(AcMasterDataArenaStageInfo::GetById(2)->team_members, 2);
  EXPECT_FALSE(AcMasterDataArenaStageInfo::Is2on2Stage(2));
  EXPECT_EQ(AcMasterDataArenaStageInfo::GetRecordByRandom(3), nullptr);
  EXPECT_EQ(AcMasterDataArenaStageInfo::GetRecordById(2), nullptr);
}

// A card's stat grid has a zero row 0 and one row per level up to the cap of the highest limit
// break; each stat grows from its least to its most along the card's curve, and the three fixed
// stats and the equip timer stand the same at every level.
TEST_F(TableLookupTest, ACardsStatGridGrowsFromItsLeastAtLevelOneToItsMostAtTheCap) {
  // The cap is 3 without a limit break and 5 with the second and last one. The grid thus has rows
  // 0 to 5, six in all, and a level can be used as its index directly.
  SetTunable("CARD_LIMIT_UNLOCK_LEVEL_INITIAL", {3, 2});
  SetTunable("CARD_LIMIT_UNLOCK_LEVEL", {4, 5});
  SetTunable("HR_CARD_PARAM", {4.5f});
  AddRows<AcMasterDataHeroLevel>("id,lv1,lv3,lv5\n7,0,0.5,1");
  AddRows<AcMasterDataCard>(
      "id,level_growth,timer_skill_min,timer_skill_max,life_min,life_max,def_min,def_max,at_min,"
      "at_max,mv_speed_min,mv_speed_max,at_attr_min,at_attr_max\n"
      "1,7,10,20,100,200,2,4,6,10,1,1.5,0,2");
  const auto grid = AcMasterDataCard::GetParamById(1);
  ASSERT_EQ(grid.size(), 6u);
  // Puts the stats in one fixed order, so a whole row can be compared with a list.
  const auto stats = [](const AcMasterDataCard::CardParam& p) {
    return std::vector{p.TimerEquip,  p.TimerSkil,   p.Life,       p.Defence,   p.Attack,
                       p.AttackSpeed, p.AttackRange, p.AttackPush, p.MoveSpeed, p.Attribute};
  };
  EXPECT_THAT(stats(grid[0]), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(stats(grid[1]), ElementsAre(4.5f, 10, 100, 2, 6, 1, 1, 1, 1, 0));
  // Level 3 has a ratio of 0.5: the skill timer is 10 + 0.5 * 10 = 15, and the speed 1 + 0.5 * 0.5
  // = 1.25.
  EXPECT_THAT(stats(grid[3]), ElementsAre(4.5f, 15, 150, 3, 8, 1, 1, 1, 1.25f, 1));
  EXPECT_THAT(stats(grid[5]), ElementsAre(4.5f, 20, 200, 4, 10, 1, 1, 1, 1.5f, 2));
  // An unknown card gets a grid of the same size, so it can be indexed by level like any other.
  // The stats that are fixed for real cards are 0 here too.
  const auto unknown = AcMasterDataCard::GetParamById(2);
  ASSERT_EQ(unknown.size(), 6u);
  for (const auto& row : unknown) EXPECT_THAT(stats(row), testing::Each(0));
  // Without tunables the cap is 0 and just the zero row is left, so even level 1 would be out of
  // range.
  AcMasterDataAll::Instance()->Clear();
  EXPECT_EQ(AcMasterDataCard::GetParamById(1).size(), 1u);
}

// Images by id: id 0 is no card even where a row has it, an unknown card has the placeholders, and
// of two rows with one id the first wins. Two digits keep a minus sign.
TEST_F(TableLookupTest, CardImagesFallBackOnThePlaceholders) {
  SetRows<AcMasterDataCard>("id,file\n0,card0000\n5,card0005\n5,card0505");
  EXPECT_EQ(AcMasterDataCard::GetFileById(0), "CardUI/Deck00/ui_game_deck_card9999");
  EXPECT_EQ(AcMasterDataCard::GetFileById(5), "CardUI/Deck00/ui_game_deck_card0005");
  EXPECT_EQ(AcMasterDataCard::GetFileById(6), "CardUI/Deck00/ui_game_deck_card9999");
  EXPECT_EQ(AcMasterDataCard::GetSkillCardFileById(5), "Card/ui_game_skill_card0005");
  // The middle size has no placeholder of its own and borrows the deck's, while the high
  // resolution below has one.
  EXPECT_EQ(AcMasterDataCard::GetSkillCardFileById(6), "CardUI/Deck00/ui_game_deck_card9999");
  EXPECT_EQ(AcMasterDataCard::GetSkillCardHighResoFileById(5),
            "Card/1024/ui_game_skill_card0005_1024");
  EXPECT_EQ(AcMasterDataCard::GetSkillCardHighResoFileById(6),
            "Card/1024/ui_game_skill_card9999_1024");
  EXPECT_EQ(AcMasterDataCardRecord::ImageRarity(4), "CardUI/Star/ui_game_deck_star04");
  EXPECT_EQ(AcMasterDataCardRecord::ImageRaritySmall(2), "CardUI/Star/ui_game_deck_star02_small");
  EXPECT_EQ(AcMasterDataCard::GetSkillCardBackFileById(10, 0), "Card/ui_game_skill_card_red-01");
  // A position reaches the second row with id 5, which a lookup by id cannot. Positions outside
  // the table give null.
  EXPECT_EQ(AcMasterDataCard::GetRecordByIndex(2)->file, "card0505");
  EXPECT_EQ(AcMasterDataCard::GetRecordByIndex(3), nullptr);
  EXPECT_EQ(AcMasterDataCard::GetRecordByIndex(-1), nullptr);

  // On an empty table the image lookups still return the placeholder names, although the record
  // itself is null.
  AcMasterDataCard::Instance()->Clear();
  EXPECT_EQ(AcMasterDataCard::GetRecordById(5), nullptr);
  EXPECT_EQ(AcMasterDataCard::GetFileById(5), "CardUI/Deck00/ui_game_deck_card9999");
  EXPECT_EQ(AcMasterDataCard::GetSkillCardHighResoFileById(5),
            "Card/1024/ui_game_skill_card9999_1024");
}

// A percentage is the figure times 100, cut toward zero; the product is 32-bit, as every formula
// is, so 0.29 shows as 29.
TEST(CardParam, PercentagesCutTowardZero) {
  // 1.239 becomes 123.9 and is cut to 123. Rounding down would turn -1.239 into -124, but the cut
  // gives -123. The float nearest to 0.29 lies slightly below it: multiplied in 64 bits it would
  // stay below 29 and show as 28, while the 32-bit product rounds to 29.
  const AcMasterDataCard::CardParam param{.TimerSkil = 0.5f,
                                          .Life = 1.239f,
                                          .Defence = -1.239f,
                                          .MoveSpeed = 0.999f,
                                          .Attribute = 0.29f};
  EXPECT_EQ(param.TimerSkilPct(), 50);
  EXPECT_EQ(param.LifePct(), 123);
  EXPECT_EQ(param.DefencePct(), -123);
  EXPECT_EQ(param.MoveSpeedPct(), 99);
  EXPECT_EQ(param.AttributePct(), 29);
}

}  // namespace
}  // namespace varnex

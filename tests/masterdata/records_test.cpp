/*
 * Checks the record layer of the master data from text to rule: CSV, JSON and list assets are
 * parsed into typed rows, and the schedule and draw rules are asked about rows built in place.
 * Parsing tests go through each row type's Table(), and many compare rows by their Plot() text.
 * The rule tests pass the moment in as an argument instead of reading a clock, so a boundary can
 * be probed one tick or one second to either side. No test keeps state for another, so they can
 * run in any order.
 */
#include "engine/base/data_node.h"
#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "masterdata/records/gacha_rules.h"
#include "masterdata/records/rows/arena_rows.h"
#include "masterdata/records/rows/card_rows.h"
#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/records/rows/mission_rows.h"
#include "masterdata/records/rows/news_rows.h"
#include "masterdata/records/rows/reward_rows.h"
#include "masterdata/records/rows/season_rows.h"
#include "masterdata/records/schedule.h"
#include "masterdata/records/table_io.h"
#include "masterdata/records/vocabulary/gacha_ids.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

DateTicks At(const char* date) { return DateTime::Parse(date)->Ticks(); }

// Appends the records of a JSON array to `rows`. One Row serves for all records: the first
// callback resets it, so no value leaks from one record into the next, and the second copies it
// out once the record is read. A record that throws is therefore never added, while those before
// it stay.
template <class Row>
void ReadJson(std::string_view json, std::vector<Row>& rows) {
  Row row;
  ReadJsonRows(Row::Table(), json, [&] { return &(row = Row()); }, [&] { rows.push_back(row); });
}

TEST(TextIdTest, IsTheHashThatTheServersUse) {
  static_assert(TEXT_ID_MAIN("TX_HOME_COMMON_ERROR").id == 929986809);
  static_assert(TEXT_ID_BATTLE("TX_BATTLE_MARK_HEAL") == TEXT_ID_BATTLE(3601310126));
  // The hash runs over UTF-16 units, not UTF-8 bytes or code points: each step multiplies by 31
  // and adds the next unit. The emoji counts as its two surrogates, so 97 * 31 + 55357 = 58364,
  // and 58364 * 31 + 56832 = 1866116.
  EXPECT_EQ(TextHash("a😀"), ('a' * 31 + 0xD83D) * 31 + 0xDE00);
}

TEST(CsvTest, ReadsCommentsQuotesAndShortLines) {
  const Sheet sheet = ParseCsv("# note\r\na, b\r\n\n \"x,\"\"y\"\"\n z\" , 2\n3", "f.csv");
  EXPECT_THAT(sheet.header.cells, ElementsAre("a", "b"));
  EXPECT_THAT(sheet.lines.at(0).cells, ElementsAre("x,\"y\"\n z", "2"));
  EXPECT_EQ(sheet.Place(sheet.lines.at(1)), "f.csv:6");
}

TEST(CsvTest, RefusesFaultsByLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"id,power\n1,2", "Card:1: \"power\" is no column"},
      {"id,id\n1,2", "heads two columns"},
      {"id\n1\n2,3", "Card:3: 2 cells under 1 columns"},
      {"id\n1.5", "Card:2: id: \"1.5\" is not a whole number"},
      {"id\nTYPE_HERO", "not the name of exactly one code"},
      {"file\n\"open", "never closed"}};
  for (const auto& [csv, message] : cases) {
    EXPECT_THAT([&] { RowsFromCsv<CardRow>(csv); },
                ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

TEST(CsvTest, ResolvesNamesInTheTablesOwnVocabularyFirst) {
  // The same bare name gives 40 for a reward and 90 for a mission. A table without that name in
  // its own vocabulary needs the qualified form, whereas a name that occurs once, like the card's,
  // resolves bare.
  EXPECT_EQ(RowsFromCsv<RewardRow>("type\nTYPE_HERO").at(0).type, 40);
  EXPECT_EQ(RowsFromCsv<MissionRow>("type\nTYPE_HERO").at(0).type, 90);
  EXPECT_EQ(RowsFromCsv<CardRow>("id\nMASTER_REWARD_ID::TYPE_HERO").at(0).id, 40);
  EXPECT_EQ(RowsFromCsv<CardRow>("id\nCARD_0500_008").at(0).id, 600205);
}

TEST(ListAssetTest, KeepsEveryKindOfCellAndRowsOfDefaults) {
  // The text cell holds what CSV could misread: a leading comment sign, a comma, quotes and a line
  // break. The second row sets nothing and must still come back as a row.
  const std::vector<HeroRow> heroes = {{.se_check = true,
                                        .id = -4,
                                        .file = "# a, \"b\"\n",
                                        .life_min = 0.1f,
                                        .dmg_push_rate = 0,
                                        .release_date = At("2031-05-06 07:08:09")},
                                       {}};
  // The writer takes untyped pointers, so the compiler cannot check that they point to rows of the
  // table passed beside them; the caller must pair them correctly.
  const std::vector<const void*> rows = {&heroes[0], &heroes[1]};
  const std::string bytes = WriteListAsset(HeroRow::Table(), rows);
  const std::vector<HeroRow> read = RowsFromListAsset<HeroRow>(bytes);
  ASSERT_EQ(read.size(), 2U);
  EXPECT_EQ(Plot(read[0]), Plot(heroes[0]));
  EXPECT_EQ(Plot(read[1]), Plot(heroes[1]));
  // An asset is bound to its table: hero bytes read as cards throw instead of giving wrong rows.
  EXPECT_THROW(RowsFromListAsset<CardRow>(bytes), ContentError);
}

TEST(TableJsonTest, AbsentKeysGiveZeroAndIntegersWrap) {
  std::vector<HeroRow> heroes;
  // 4294967297 is 2^32 + 1, so its low 32 bits leave 1. Keys are the camel-case form of the field
  // names.
  ReadJson(R"([{"id": 4294967297, "atAreaParam2": 2.0, "dashAttackLDamage": true}])", heroes);
  EXPECT_EQ(heroes.at(0).id, 1);
  EXPECT_EQ(heroes.at(0).at_area_param2, 2);
  EXPECT_TRUE(heroes.at(0).dash_attack_l_damage);
  EXPECT_EQ(heroes.at(0).dmg_push_rate, 0);
}

// Only a decimal point makes a number real; one with an exponent alone is no integer either.
TEST(TableJsonTest, AnExponentWithoutAPointReadsZero) {
  std::vector<InformationRow> rows;
  // The last id lies beyond the signed 64-bit range and reads 0; it does not wrap as 4294967297
  // does.
  ReadJson(R"([{"id": 1e3, "priority": 2.5e1}, {"id": 12345678901234567890}])", rows);
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows.at(0).id, 0);
  EXPECT_EQ(rows.at(0).priority, 25);
  EXPECT_EQ(rows.at(1).id, 0);
  // The real field is stricter than the integer one: 1e3 gives 0 in `id` but throws in `priority`,
  // which needs a decimal point. Records count from 1.
  EXPECT_THAT([&] { ReadJson(R"([{"id": 1}, {"priority": 1e3}])", rows); },
              ThrowsMessage<JsonError>(StartsWith("line:2, column:priority\n")));
}

TEST(TableJsonTest, NamesTheRecordAndKeyThatFail) {
  // A null record fails at its first key, `id`, while a bare number is refused before any key is
  // looked up and so carries no position.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"priority": 3})", "line:2, column:priority\n"},
      {R"({"linkType": 1.0})", "line:2, column:linkType\n"},
      {R"({"end": "soon"})", "line:2, column:end\n"},
      {"null", "line:2, column:id\n"},
      {"7", "expected an object"}};
  for (const auto& [faulty, message] : cases) {
    std::vector<InformationRow> rows;
    // The faulty record stands in the middle, which shows that the first is kept and the third is
    // never reached.
    EXPECT_THAT([&] { ReadJson("[{}, " + faulty + ", {}]", rows); },
                ThrowsMessage<JsonError>(StartsWith(message)));
    EXPECT_EQ(rows.size(), 1U);
  }
}

TEST(TableJsonTest, ReadsWhatTheServersWrite) {
  // The byte 51 becomes 51 / 255 = 0.2 as a colour channel, which the last check reads back after
  // the trip through JSON.
  const InformationRow news{.id = 3,
                            .color = Color::FromBytes(255, 51, 0),
                            .end = At("2030-01-02 03:04"),
                            .message = -5,
                            .priority = 2};
  std::vector<InformationRow> rows;
  ReadJson(RowsToJson<InformationRow>({news}), rows);
  EXPECT_EQ(Plot(rows.at(0)), Plot(news));
  EXPECT_FLOAT_EQ(rows.at(0).color.g, 0.2f);
}

TEST(ScheduleTest, SalesFollowTheirCycle) {
  // A sale lasts 24 hours from its start, end excluded, and repeats after `every` days: January 15
  // 12:00 is 14 days on, two cycles of 7. With 0 it runs once, and with -1 it stays on.
  const std::tuple<int, const char*, bool> cases[] = {
      {7, "2024-01-01 11:59", false}, {7, "2024-01-02 11:59", true}, {7, "2024-01-02 12:00", false},
      {7, "2024-01-15 12:00", true},  {0, "2024-01-02 11:00", true}, {0, "2024-01-02 13:00", false},
      {-1, "2090-03-03", true}};
  for (const auto& [every, now, isOnSale] : cases) {
    EXPECT_EQ(Schedule::IsOnSale({.start = At("2024-01-01 12:00"), .every = every}, At(now)),
              isOnSale)
        << every << " " << now;
  }
}

TEST(ScheduleTest, ArenaWindowsIncludeBothEnds) {
  // Windows of 2 hours open every 3 days from the start. January 7 is 6 days on, so 02:00 is its
  // last open tick, and January 8 is no opening day. February 3 is 33 days on and would be one,
  // but it lies past `end`.
  const ArenaEnjoyMatchRow arena{
      .start = At("2024-01-01"), .end = At("2024-02-01"), .every = 3, .period = 2};
  EXPECT_TRUE(Schedule::IsOpen(arena, At("2024-01-07 02:00")));
  EXPECT_FALSE(Schedule::IsOpen(arena, At("2024-01-07 02:00") + 1));
  EXPECT_FALSE(Schedule::IsOpen(arena, At("2024-01-08 01:00")));
  EXPECT_FALSE(Schedule::IsOpen(arena, At("2024-02-03 01:00")));
}

TEST(ScheduleTest, ASeasonGoesThroughItsPhasesAtEachDate) {
  const SeasonRow season{.start00 = At("2024-01-01"),
                         .start01 = At("2024-03-20"),
                         .end00 = At("2024-03-28"),
                         .end01 = At("2024-03-29"),
                         .end02 = At("2024-04-01")};
  using enum SeasonPhase;
  // A phase starts on its date and lasts until one tick before the next date; the season itself
  // ends at `end02`, which already has no phase.
  const std::pair<DateTicks, std::optional<SeasonPhase>> cases[] = {
      {At("2024-01-01") - 1, std::nullopt}, {At("2024-01-01"), OPEN},
      {At("2024-03-20") - 1, OPEN},         {At("2024-03-20"), OPEN_BOOST},
      {At("2024-03-28") - 1, OPEN_BOOST},   {At("2024-03-28"), TOTALING},
      {At("2024-03-29"), RANKED},           {At("2024-04-01") - 1, RANKED},
      {At("2024-04-01"), std::nullopt}};
  for (const auto& [now, phase] : cases) {
    EXPECT_EQ(Schedule::PhaseOf(season, now), phase) << DateTime::FromTicks(now).ToString();
  }
}

// A free draw comes back after its hours, a daily one at the day's hour, a counted one until used.
TEST(GachaRulesTest, EachKindMayBeDrawnAgainFromItsMoment) {
  using namespace MASTER_GACHA_ID;
  // One minute before five: a daily draw with hour 5 is free again a minute later, but with hour 4
  // that hour has passed, so it waits until 4:00 the next day.
  const DateTime last(2024, 5, 10, 4, 59);
  struct Case {
    int type;
    int param1;
    DateTime now;
    int totalCount;
    bool isPlayable;
  };
  const Case cases[] = {
      {GACHA_TYPE_TIME, 8, last.AddHours(8).AddSeconds(-1), 1, false},
      {GACHA_TYPE_TIME, 8, last.AddHours(8), 1, true},
      {GACHA_TYPE_DAILY, 5, DateTime(2024, 5, 10, 4, 59, 59), 1, false},
      {GACHA_TYPE_DAILY, 5, DateTime(2024, 5, 10, 5, 0), 1, true},
      {GACHA_TYPE_DAILY, 4, DateTime(2024, 5, 11, 3, 59, 59), 1, false},
      {GACHA_TYPE_DAILY, 4, DateTime(2024, 5, 11, 4, 0), 1, true},
      {GACHA_TYPE_COUNT, 3, last, 2, true},
      {GACHA_TYPE_COUNT, 3, last, 3, false},
      {GACHA_TYPE_NORMAL, 0, last, 99, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GachaRules::IsPlayable(c.type, c.param1, last, c.totalCount, c.now), c.isPlayable)
        << c.type << " " << c.param1 << " " << c.now.ToString();
  }
  // Without a last draw the count is not held against the player, even at 3 of 3.
  EXPECT_TRUE(GachaRules::IsPlayable(GACHA_TYPE_COUNT, 3, std::nullopt, 3, last));
  EXPECT_EQ(GachaRules::TimeLeft(last, 8, last.AddHours(2)), TimeSpan::FromHours(6));
}

TEST(ScheduleTest, MissionTermIsTheLastWindowThatHoldsTheAcceptance) {
  using Schedule::Window;
  // A window begins every 7 days from `start_day` and here lasts 2 days. The one from January 8
  // ends at January 10 00:00, which is already outside and gives an empty Window.
  MissionRow mission{.start_day = At("2024-01-01"),
                     .end_day = At("2024-12-31"),
                     .rotation_day = 7,
                     .limit_type = 20,
                     .limit_param = 2};
  EXPECT_EQ(Schedule::TermOf(mission, At("2024-01-09 10:00")),
            (Window{At("2024-01-08"), At("2024-01-10")}));
  EXPECT_EQ(Schedule::TermOf(mission, At("2024-01-10")), Window());
  mission.limit_param = 30;
  // Windows of 30 days overlap: those from January 1, 8 and 15 all hold January 16, and the latest
  // start wins.
  EXPECT_EQ(Schedule::TermOf(mission, At("2024-01-16")).start, At("2024-01-15"));
  // No window begins after `end_day`, but one begun before may outlast it. December 30 is 52 * 7 =
  // 364 days on, and its 30 days still hold January 20.
  EXPECT_EQ(Schedule::TermOf(mission, At("2025-01-20")).start, At("2024-12-30"));
  // A negative rotation means no repetition: the term is the whole span of the mission, whatever
  // the limit.
  mission.rotation_day = -7;
  EXPECT_EQ(Schedule::TermOf(mission, At("2024-01-09")),
            (Window{mission.start_day, mission.end_day}));
  // Hours, and windows that end before the next begins.
  mission.rotation_day = 1;
  mission.limit_type = 30;
  mission.limit_param = 12;
  EXPECT_EQ(Schedule::TermOf(mission, At("2024-01-03 11:00")),
            (Window{At("2024-01-03"), At("2024-01-03 12:00")}));
  EXPECT_EQ(Schedule::TermOf(mission, At("2024-01-03 12:00")), Window());
}

// A daily mission runs in the day that holds now, counted from the time of day of its start.
TEST(ScheduleTest, ADailyWindowKeepsTheTimeOfDayOfItsStart) {
  EXPECT_EQ(Schedule::DayAround(At("2024-03-01 05:00"), At("2024-03-05 07:00")),
            (Schedule::Window{At("2024-03-05 05:00"), At("2024-03-06 05:00")}));
  // The moment of the start itself belongs to the new day, not to the one that ends there.
  EXPECT_EQ(Schedule::DayAround(At("2024-03-01 05:00"), At("2024-03-05 05:00")).start,
            At("2024-03-05 05:00"));
}

}  // namespace
}  // namespace varnex

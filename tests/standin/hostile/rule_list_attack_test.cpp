// Rule lists of the sender's size, which every player who joins or lists a room would be sent and
// the stand-in would hold: a custom room and a tournament keep only a list that the client's rule
// editor makes, and a room that does not fit in the tournament list hides no other.
#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <ranges>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include "masterdata/records/packed_tables.h"
#include "masterdata/records/regulation_values.h"
#include "masterdata/records/rows/arena_rows.h"
#include "masterdata/records/rows/general_rows.h"
#include "masterdata/records/rows/hero_rows.h"
#include "protocol/message/competition.h"
#include "protocol/message/custom_room.h"
#include "protocol/serializer.h"
#include "protocol/structure/user.h"
#include "standin/game/account.h"
#include "standin/game/limits.h"
#include "standin/game/rooms/rooms.h"
#include "standin/game/tournaments/tournament_document.h"
#include "standin/hostile/allocated_bytes.h"
#include "standin/hostile/content_with_rows.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/largest_rooms.h"
#include "standin/hostile/main_hero.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using common::BattleRegulation;
using common::BattleRegulationList;
using packet::Result;
using Type = BattleRegulation::RegulationType;

// A hero ban of 150,000 options, 750 kB as a client writes them one field each, 450 kB packed
// as the stand-in writes them.
constexpr int kHugeOptions = 150'000;

// The hero ban of the editor's list with the option ids that a hostile client adds.
Ptr<BattleRegulationList> WithHeroOptions(const Ptr<BattleRegulationList>& list,
                                          const std::vector<int>& options) {
  auto changed = VnxSerializer::DeepCopy(*list);
  for (const Ptr<BattleRegulation>& rule : changed->regulations) {
    if (rule->type == Type::HERO_LIMITED) rule->options = options;
  }
  return changed;
}

Ptr<BattleRegulationList> HugeList(HostileBed& bed, bool on = true, int count = kHugeOptions) {
  std::vector<int> options;
  const int first = bed.Game().Tables().Rows<HeroRow>().front().id;
  for (int option = 0; option < count; ++option) options.push_back(first);
  return WithHeroOptions(LargestEditorList(bed, on), options);
}

Result OpenRoom(GameClient& host, int heroId, const Ptr<BattleRegulationList>& rules,
                std::vector<float> values = std::vector<float>(30)) {
  return host
      .Ask(ReqCreateCustomRoom{
          .stageId = 1, .ruleValue = std::move(values), .heroId = heroId, .regulationList = rules})
      .result;
}

Result WatchRoom(GameClient& host, const Ptr<BattleRegulationList>& rules) {
  return host.Ask(ReqCreateCustomRoomAsAudience{.stageId = 1, .regulationList = rules}).result;
}

const CustomRuleRow& RowOf(HostileBed& bed, Type type) {
  const CustomRuleRow* row = bed.Game().Tables().Find(&CustomRuleRow::type, static_cast<int>(type));
  EXPECT_TRUE(row) << static_cast<int>(type);
  return *row;
}

// The editor's largest list with one rule changed as a hostile client changes it.
Ptr<BattleRegulationList> WithRule(const Ptr<BattleRegulationList>& list, Type type,
                                   const std::function<void(BattleRegulation&)>& change) {
  auto changed = VnxSerializer::DeepCopy(*list);
  for (const Ptr<BattleRegulation>& rule : changed->regulations) {
    if (rule->type == type) change(*rule);
  }
  return changed;
}

// The editor's largest list with every rule at the first value of its row's stepper.
Ptr<BattleRegulationList> AtFirstValues(HostileBed& bed, bool on) {
  auto list = LargestEditorList(bed, on);
  for (const Ptr<BattleRegulation>& rule : list->regulations)
    BattleRegulation_Extensions::SetValue(*rule, RowOf(bed, rule->type).ValueList().front());
  return list;
}

// The rule values that a host sends with every rule on at the first or the last of its values.
std::vector<float> SlotValues(HostileBed& bed, bool first) {
  std::vector<float> values(static_cast<size_t>(Type::AC_GAME_RULE_LENGTH));
  for (size_t slot = 0; slot < values.size(); ++slot) {
    const std::vector<float> offered = RowOf(bed, static_cast<Type>(slot)).ValueList();
    values[slot] = first ? offered.front() : offered.back();
  }
  return values;
}

// A custom room and a tournament take the largest list that the editor makes, and refuse what no
// editor makes: a rule type twice or one that the table has not, a hero that the table has not or
// one twice, a kind of card past the toggles, options on a rule that names none, more rule values
// than there are slots. What they keep holds only the fields that this build reads.
TEST(HostileRuleLists, ARoomKeepsOnlyARuleListThatTheEditorMakes) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  bed.Control(fmt::format("rank 5 {}", mallory.UserId()));
  const int hero = MainHero(bed, mallory);
  const Ptr<BattleRegulationList> largest = LargestEditorList(bed);
  const Ptr<BattleRegulationList> largestOff = LargestEditorList(bed, false);
  const int firstHero = bed.Game().Tables().Rows<HeroRow>().front().id;

  std::vector<std::pair<std::string, Ptr<BattleRegulationList>>> refused;
  refused.emplace_back("750 kB of hero ids", HugeList(bed));
  refused.emplace_back("a hero twice", WithHeroOptions(largest, {firstHero, firstHero}));
  refused.emplace_back("a hero that the table has not", WithHeroOptions(largest, {999'999}));
  auto twice = VnxSerializer::DeepCopy(*largest);
  twice->regulations.push_back(VnxSerializer::DeepCopy(*twice->regulations.front()));
  refused.emplace_back("a type twice", twice);
  auto unknownType = VnxSerializer::DeepCopy(*largest);
  unknownType->regulations.push_back(
      MakePtr<BattleRegulation>(BattleRegulation{.type = Type::HERO_GENGER, .enabled = true}));
  refused.emplace_back("a type that the table has not", unknownType);
  for (const auto [what, option] :
       {std::pair("a kind past the toggles", 120), std::pair("a kind between the toggles", 15)}) {
    auto kinds = VnxSerializer::DeepCopy(*largest);
    for (const Ptr<BattleRegulation>& rule : kinds->regulations) {
      if (rule->type == Type::CARD_TYPE) rule->options = {10, option};
    }
    refused.emplace_back(what, kinds);
  }
  auto optionsOnTime = VnxSerializer::DeepCopy(*largest);
  for (const Ptr<BattleRegulation>& rule : optionsOnTime->regulations) {
    if (rule->type == Type::BATTLE_TIME) rule->options = {10};
  }
  refused.emplace_back("options on the battle time", optionsOnTime);

  for (const auto& [what, rules] : refused) {
    SCOPED_TRACE(what);
    EXPECT_EQ(OpenRoom(mallory, hero, rules), Result::ERROR_BAD_PARAMERTER);
    EXPECT_EQ(WatchRoom(mallory, rules), Result::ERROR_BAD_PARAMERTER);
    EXPECT_EQ(mallory.Ask(Cup(rules)).result, Result::ERROR_BAD_PARAMERTER);
  }
  EXPECT_EQ(OpenRoom(mallory, hero, largestOff, std::vector<float>(31)),
            Result::ERROR_BAD_PARAMERTER);
  EXPECT_FALSE(bed.Servers().Get<Rooms>().CustomOf(mallory.UserId()));
  EXPECT_TRUE(bed.Read([&] { return LiveTournamentIds(bed.Game()).empty(); }));

  // The largest list that the editor makes, with a field of no known number in a rule.
  auto unknownField = VnxSerializer::DeepCopy(*largest);
  unknownField->regulations.front()->unknownFields = Bytes(1000, 0);
  unknownField->regulations.front()->unknownFields.front() = (15 << 3) | 2;
  unknownField->regulations.front()->unknownFields.at(1) = 0x80 | ((1000 - 3) & 0x7f);
  unknownField->regulations.front()->unknownFields.at(2) = (1000 - 3) >> 7;
  EXPECT_EQ(WatchRoom(mallory, unknownField), Result::SUCCESS);
  auto unknownFieldOff = VnxSerializer::DeepCopy(*unknownField);
  for (const Ptr<BattleRegulation>& rule : unknownFieldOff->regulations) rule->enabled = false;
  ASSERT_EQ(OpenRoom(mallory, hero, unknownFieldOff), Result::SUCCESS);
  const CustomRoom* room = bed.Servers().Get<Rooms>().CustomOf(mallory.UserId());
  ASSERT_TRUE(room);
  EXPECT_EQ(VnxSerializer::SizeOf(*room->regulations), VnxSerializer::SizeOf(*largestOff));
  EXPECT_EQ(room->players.size(), 1u);
  EXPECT_EQ(room->ruleValue.size(), 30u);
  const auto created = mallory.Ask(Cup(unknownField));
  ASSERT_EQ(created.result, Result::SUCCESS);
  const size_t kept = bed.Read([&] {
    const TournamentDocument& tournament =
        bed.Game().GetStore().Read<TournamentDocument>(created.message->roomId);
    return VnxSerializer::SizeOf(*tournament.room->regulationList);
  });
  EXPECT_EQ(kept, VnxSerializer::SizeOf(*largest));
  RecordProperty("largest editor list", fmt::format("{} bytes", kept));
  EXPECT_LT(kept, 2048u);
  bed.ExpectServing(mallory);
}

// A rule whose value the editor's stepper does not offer, as a client of its own sends it and every
// joiner would be sent it: teams of two billion, -7, one past the table's largest of 3 and one
// under its smallest of 2, two billion audience seats, the longest battle time that an int holds
// and one between the stepper's steps, a speed of NaN or between its steps, a hero life of
// infinity, a card level of the least int, a NaN in the unused field of the team size; and a
// custom room's rule values of NaN, infinity, -1e38 and 4 players a team. Each is refused by a
// custom room, by one made to watch and by a tournament, and nothing is kept; every rule at the
// first or the last of its row's values is taken, with the rule values that go with them.
TEST(HostileRuleLists, ARoomKeepsOnlyTheValuesThatTheEditorOffers) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  bed.Control(fmt::format("rank 5 {}", mallory.UserId()));
  const int hero = MainHero(bed, mallory);
  const Ptr<BattleRegulationList> largest = LargestEditorList(bed);
  const auto integer = [&](Type type, int value) {
    return WithRule(largest, type, [value](BattleRegulation& rule) { rule.valueInt = value; });
  };
  const auto real = [&](Type type, float value) {
    return WithRule(largest, type, [value](BattleRegulation& rule) { rule.valueFloat = value; });
  };
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const std::vector<std::pair<std::string, Ptr<BattleRegulationList>>> refused = {
      {"a team of two billion", integer(Type::TEAM_MEMBERS, 2'000'000'000)},
      {"a team of -7", integer(Type::TEAM_MEMBERS, -7)},
      {"a team of 4", integer(Type::TEAM_MEMBERS, 4)},
      {"a team of 1", integer(Type::TEAM_MEMBERS, 1)},
      {"two billion audience seats", integer(Type::SYSTEM_MAX_AUDIENCE, 2'000'000'000)},
      {"a battle time of INT32_MAX",
       integer(Type::BATTLE_TIME, std::numeric_limits<int32_t>::max())},
      {"a battle time of 61 s", integer(Type::BATTLE_TIME, 61)},
      {"a card level of INT32_MIN",
       integer(Type::CARD_LEVEL_MIN, std::numeric_limits<int32_t>::min())},
      {"a speed of NaN", real(Type::GAME_SPEED, kNaN)},
      {"a speed of 0.6", real(Type::GAME_SPEED, 0.6F)},
      {"a hero life of infinity", real(Type::HERO_LIFE, kInfinity)},
      {"a team size with a NaN beside it",
       WithRule(largest, Type::TEAM_MEMBERS,
                [](BattleRegulation& rule) { rule.valueFloat = kNaN; })},
  };
  for (const auto& [what, rules] : refused) {
    SCOPED_TRACE(what);
    EXPECT_EQ(OpenRoom(mallory, hero, rules), Result::ERROR_BAD_PARAMERTER);
    EXPECT_EQ(WatchRoom(mallory, rules), Result::ERROR_BAD_PARAMERTER);
    EXPECT_EQ(mallory.Ask(Cup(rules)).result, Result::ERROR_BAD_PARAMERTER);
  }
  const Ptr<BattleRegulationList> largestOff = LargestEditorList(bed, false);
  for (const auto& [slot, value] :
       {std::pair(Type::GAME_SPEED, kNaN), std::pair(Type::HERO_LIFE, kInfinity),
        std::pair(Type::CARD_LEVEL_MIN, -1e38F), std::pair(Type::TEAM_MEMBERS, 4.0F)}) {
    SCOPED_TRACE(fmt::format("rule value {} in slot {}", value, static_cast<int>(slot)));
    std::vector<float> values = SlotValues(bed, false);
    values.at(static_cast<size_t>(slot)) = value;
    EXPECT_EQ(OpenRoom(mallory, hero, largestOff, values), Result::ERROR_BAD_PARAMERTER);
  }
  EXPECT_FALSE(bed.Servers().Get<Rooms>().CustomOf(mallory.UserId()));
  EXPECT_TRUE(bed.Read([&] { return LiveTournamentIds(bed.Game()).empty(); }));

  for (const bool first : {true, false}) {
    SCOPED_TRACE(first ? "first values" : "last values");
    const Ptr<BattleRegulationList> rules = first ? AtFirstValues(bed, true) : largest;
    EXPECT_EQ(OpenRoom(mallory, hero, first ? AtFirstValues(bed, false) : largestOff,
                       SlotValues(bed, first)),
              Result::SUCCESS);
    EXPECT_EQ(WatchRoom(mallory, rules), Result::SUCCESS);
    EXPECT_EQ(mallory.Ask(Cup(rules)).result, Result::SUCCESS);
  }
  bed.ExpectServing(mallory);
}

// A rule without a default is hidden from the editor, and every list that it makes holds it at 0,
// off, as its default list and its official one start: a custom room and a tournament take such a
// list, as one with every rule at its default.
TEST(HostileRuleLists, ARuleThatTheEditorHidesIsTakenAtItsDefaultOfNought) {
  ContentWithRows content;
  content.Set<CustomRuleRow>(
      "id,type,label,formatter,default_idx,competition_idx,competition_editable,invalid_compe,"
      "invalid_lounge,value00,value01,value02\n"
      "1,9,TX_MAIN_RULE_TEAM_SIZE,{0:0},1,-1,1,0,0,2,3\n"
      "2,12,TX_MAIN_RULE_STUN_RESISTANCE,x{0:0.0#},-1,-1,0,0,0,0.5,1,2\n");
  HostileBed bed(HostileBed::kStart, content.Folder());
  GameClient& ann = bed.SignUp("Ann");
  bed.Control(fmt::format("rank 5 {}", ann.UserId()));
  auto defaults = MakePtr<BattleRegulationList>();
  for (const auto& [type, value] :
       {std::pair(Type::TEAM_MEMBERS, 3.0F), std::pair(Type::RESIST_STAN, 0.0F)}) {
    auto rule = MakePtr<BattleRegulation>(BattleRegulation{.type = type});
    BattleRegulation_Extensions::SetValue(*rule, value);
    defaults->regulations.push_back(rule);
  }
  EXPECT_EQ(OpenRoom(ann, MainHero(bed, ann), defaults), Result::SUCCESS);
  EXPECT_EQ(ann.Ask(Cup(defaults)).result, Result::SUCCESS);
  bed.ExpectServing(ann);
}

// One address signs up twenty accounts, and each opens a custom room and as many tournaments as
// the address may hold, first with 750 kB of rules, then with the largest list that the editor
// makes; another player lists and searches them and opens each: the stand-in holds a megabyte or
// so more, where the 750 kB lists made it hold some 35 MiB more and answer with 900 kB. A
// twenty-first account of the address opens no custom room, while one of another address does.
TEST(HostileRuleLists, OneAddressHoldsAFewMegabytesThroughRoomsAndTournaments) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann", "127.0.0.3");
  const Ptr<BattleRegulationList> largest = LargestEditorList(bed);
  const Ptr<BattleRegulationList> largestOff = LargestEditorList(bed, false);
  const Ptr<BattleRegulationList> huge = HugeList(bed);
  const Ptr<BattleRegulationList> hugeOff = HugeList(bed, false);
  // Ask once, so that what the first list and search make ready is not counted.
  ASSERT_EQ(ann.Ask(ReqGetCompetitionList{}).result, Result::SUCCESS);
  ASSERT_EQ(ann.Ask(ReqSearchCompetition{.searchStr = "Cup"}).result, Result::SUCCESS);
  std::vector<GameClient*> mallorys;
  for (int account = 0; account < 21; ++account) {
    GameClient& mallory = bed.SignUp(fmt::format("Mallory{}", account), "127.0.0.2");
    bed.Control(fmt::format("rank 5 {}", mallory.UserId()));
    // Each signs in before any opens a room, so the address's rooms kept for such take them too.
    ASSERT_EQ(mallory.Ask(ReqLogin{.userId = mallory.UserId()}).result, Result::SUCCESS);
    mallorys.push_back(&mallory);
  }
  const auto megabytes = [](size_t bytes) { return static_cast<double>(bytes) / kMiB; };
  malloc_trim(0);
  const size_t before = BytesInUse();
  for (GameClient* mallory : mallorys | std::views::take(20)) {
    const int hero = MainHero(bed, *mallory);
    EXPECT_NE(OpenRoom(*mallory, hero, hugeOff), Result::SUCCESS);
    EXPECT_EQ(OpenRoom(*mallory, hero, largestOff), Result::SUCCESS);
  }
  const size_t rooms = BytesInUse() - std::min(before, BytesInUse());
  EXPECT_EQ(WatchRoom(*mallorys.back(), largest), Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  EXPECT_EQ(WatchRoom(ann, largest), Result::SUCCESS) << "another address is not held back";
  std::vector<int> tournaments;
  for (GameClient* mallory : mallorys) {
    for (const auto& rules : {huge, largest}) {
      const auto created = mallory->Ask(Cup(rules));
      if (created.message) tournaments.push_back(created.message->roomId);
    }
  }
  EXPECT_EQ(tournaments.size(), 20u);
  size_t largestFrame = 0;
  const auto list = ann.Ask(ReqGetCompetitionList{});
  ASSERT_EQ(list.result, Result::SUCCESS);
  EXPECT_EQ(list.message->competitionRoomList.size(), tournaments.size());
  largestFrame = std::max(largestFrame, list.bytes);
  const auto found = ann.Ask(ReqSearchCompetition{.searchStr = "Cup"});
  ASSERT_EQ(found.result, Result::SUCCESS);
  largestFrame = std::max(largestFrame, found.bytes);
  for (const int roomId : tournaments) {
    const auto info = ann.Ask(ReqGetCompetitionInfo{.roomId = roomId});
    EXPECT_EQ(info.result, Result::SUCCESS);
    largestFrame = std::max(largestFrame, info.bytes);
  }
  ASSERT_EQ(ann.Ask(ReqLeaveCompetitionRoom{}).result, Result::SUCCESS);
  const size_t grown = BytesInUse() - std::min(before, BytesInUse());
  const std::string figures = fmt::format(
      "{:.2f} MiB more for 20 custom rooms, {:.2f} MiB with 20 tournaments listed, "
      "searched and opened; largest answer {} bytes",
      megabytes(rooms), megabytes(grown), largestFrame);
  RecordProperty("held", figures);
  fmt::print("{}\n", figures);
  EXPECT_LT(grown, 4 * kMiB);
  EXPECT_LT(largestFrame, 64u << 10);
  bed.ExpectServing(ann);
}

// A tournament whose room is larger than any that the form and the editor make, as a store from
// before the bound holds it (here 750 kB, more than the whole list's 512 KiB took), is left out of
// the list and the search, and every tournament made after it is listed, to strangers and to its
// own organiser, where the list had ended at it.
TEST(HostileRuleLists, ARoomThatDoesNotFitInTheListHidesNoOther) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& bob = bed.SignUp("Bob");
  GameClient& mallory = bed.SignUp("Mallory");
  const auto first = mallory.Ask(Cup(nullptr, "Big"));
  ASSERT_EQ(first.result, Result::SUCCESS);
  const Ptr<BattleRegulationList> huge = HugeList(bed, true, 250'000);
  bed.Read([&] {
    TournamentDocument& big = bed.Game().GetStore().Get<TournamentDocument>(first.message->roomId);
    big.room->regulationList = huge;
    return true;
  });
  std::vector<int> made;
  for (int cup = 0; cup < 3; ++cup) {
    const auto created = ann.Ask(Cup(LargestEditorList(bed)));
    ASSERT_EQ(created.result, Result::SUCCESS);
    made.push_back(created.message->roomId);
  }
  const auto listed = [](const auto& answer) {
    std::vector<int> ids;
    if (answer.message) {
      for (const auto& room : answer.message->competitionRoomList) ids.push_back(room->roomId);
    }
    return ids;
  };
  for (GameClient* viewer : {&bob, &ann, &bob}) {
    const auto list = viewer->Ask(ReqGetCompetitionList{});
    ASSERT_EQ(list.result, Result::SUCCESS);
    EXPECT_EQ(listed(list), made);
    EXPECT_LT(list.bytes, 64u << 10);
  }
  EXPECT_EQ(listed(bob.Ask(ReqSearchCompetition{.searchStr = "Cup"})), made);
  EXPECT_TRUE(listed(bob.Ask(ReqSearchCompetition{.searchStr = "Big"})).empty());
  bed.ExpectServing(bob);
}

// As many open tournaments as the game holds, each with the largest room that the form and the
// editor make (the longest name and comment, every prize, the largest rule list), are all listed
// to a stranger and to an owner, within the list's budget.
TEST(HostileRuleLists, EveryOpenTournamentIsListedAtItsLargest) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& bob = bed.SignUp("Bob");
  bed.Control("charge 100000");
  const auto created = ann.Ask(LargestCup(bed));
  ASSERT_EQ(created.result, Result::SUCCESS);
  const int roomId = created.message->roomId;
  ASSERT_EQ(
      ann.Ask(ReqEditCompetitionComment{.roomId = roomId, .comment = LongestComment(bed)}).result,
      Result::SUCCESS);
  const size_t roomBytes = bed.Read([&] {
    return VnxSerializer::SizeOf(
        *RoomFor(bed.Game(), bed.Game().GetStore().Read<TournamentDocument>(roomId), bob.UserId()));
  });
  RecordProperty("largest room", fmt::format("{} bytes", roomBytes));
  fmt::print("the largest room takes {} bytes\n", roomBytes);
  bed.Read([&] {
    Store& store = bed.Game().GetStore();
    const TournamentDocument model = store.Read<TournamentDocument>(roomId);
    while (LiveTournamentIds(bed.Game()).size() < kMostOpenTournaments) {
      const int id = store.NextNumber("tournament");
      TournamentDocument& copy = store.Get<TournamentDocument>(id);
      copy = model;
      copy.room = VnxSerializer::DeepCopy(*model.room);
      copy.room->roomId = id;
      NoteLive(bed.Game(), id);
    }
    return true;
  });
  for (GameClient* viewer : {&bob, &ann, &bob}) {
    const auto list = viewer->Ask(ReqGetCompetitionList{});
    ASSERT_EQ(list.result, Result::SUCCESS);
    EXPECT_EQ(list.message->competitionRoomList.size(), kMostOpenTournaments);
    RecordProperty("list", fmt::format("{} bytes", list.bytes));
  }
  bed.ExpectServing(bob);
}

// What honest play costs, for a side-by-side reading with an older build: a sign-in, the list and
// the search of 300 open tournaments as a stranger and as an owner sees them, a custom room made
// and left, one made, joined by another player and left, and a tournament made and dissolved, each
// with the largest list that the editor makes.
TEST(HostileRuleLists, WhatHonestPlayCosts) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& bob = bed.SignUp("Bob");
  GameClient& cid = bed.SignUp("Cid");
  bed.Control(fmt::format("rank 5 {}", ann.UserId()));
  const Ptr<BattleRegulationList> largest = LargestEditorList(bed);
  const Ptr<BattleRegulationList> largestOff = LargestEditorList(bed, false);
  const auto created = ann.Ask(Cup(largest));
  ASSERT_EQ(created.result, Result::SUCCESS);
  bed.Read([&] {
    Store& store = bed.Game().GetStore();
    const TournamentDocument model = store.Read<TournamentDocument>(created.message->roomId);
    for (int made = 0; made < 299; ++made) {
      const int id = store.NextNumber("tournament");
      TournamentDocument& copy = store.Get<TournamentDocument>(id);
      copy = model;
      copy.room = VnxSerializer::DeepCopy(*model.room);
      copy.room->roomId = id;
      NoteLive(bed.Game(), id);
    }
    return true;
  });
  std::map<std::string, std::function<void()>> plays;
  plays["sign-in"] = [&] {
    EXPECT_EQ(bob.Ask(ReqLogin{.userId = bob.UserId()}).result, Result::SUCCESS);
    EXPECT_EQ(bob.Ask(ReqGetJoinCompetition{}).result, Result::SUCCESS);
  };
  plays["list, stranger"] = [&] {
    const auto list = bob.Ask(ReqGetCompetitionList{});
    ASSERT_TRUE(list.message);
    EXPECT_EQ(list.message->competitionRoomList.size(), 300u);
  };
  plays["list, owner"] = [&] {
    const auto list = ann.Ask(ReqGetCompetitionList{});
    ASSERT_TRUE(list.message);
    EXPECT_EQ(list.message->competitionRoomList.size(), 300u);
  };
  plays["search"] = [&] {
    EXPECT_EQ(bob.Ask(ReqSearchCompetition{.searchStr = "Cup"}).result, Result::SUCCESS);
  };
  plays["custom room"] = [&] {
    EXPECT_EQ(OpenRoom(bob, MainHero(bed, bob), largestOff), Result::SUCCESS);
    EXPECT_EQ(bob.Ask(ReqDeleteCustomRoom{}).result, Result::SUCCESS);
  };
  plays["custom room joined"] = [&] {
    const auto opened = bob.Ask(ReqCreateCustomRoom{.stageId = 1,
                                                    .ruleValue = std::vector<float>(30),
                                                    .heroId = MainHero(bed, bob),
                                                    .regulationList = largestOff});
    ASSERT_TRUE(opened.message);
    EXPECT_EQ(
        cid.Ask(ReqJoinCustomRoom{.roomId = opened.message->roomId, .heroId = MainHero(bed, cid)})
            .result,
        Result::SUCCESS);
    EXPECT_EQ(cid.Ask(ReqLeaveCustomRoom{}).result, Result::SUCCESS);
    EXPECT_EQ(bob.Ask(ReqDeleteCustomRoom{}).result, Result::SUCCESS);
  };
  plays["tournament"] = [&] {
    const auto made = ann.Ask(Cup(largest));
    ASSERT_TRUE(made.message);
    EXPECT_EQ(ann.Ask(ReqDissolveCompetition{.roomId = made.message->roomId}).result,
              Result::SUCCESS);
  };
  for (const auto& [what, play] : plays) {
    play();
    // A tournament each time, and ten within the hour.
    const Cost cost = CostOf(bed, play, what == "tournament" ? 3 : 51);
    const std::string figures = fmt::format("{} bytes, {:.3f} ms", cost.bytes, cost.milliseconds);
    RecordProperty(what, figures);
    fmt::print("cost of {}: {}\n", what, figures);
  }
  bed.ExpectServing(bob);
}

}  // namespace
}  // namespace varnex::standin::hostile

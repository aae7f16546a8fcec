#include "standin/hostile/largest_rooms.h"

#include "masterdata/records/packed_tables.h"
#include "masterdata/records/regulation_values.h"
#include "masterdata/records/rows/arena_rows.h"
#include "masterdata/records/rows/general_rows.h"
#include "masterdata/records/rows/hero_rows.h"
#include "protocol/message/competition_chat.h"
#include "support/small_tournament.h"

namespace varnex::standin::hostile {
namespace {

using common::BattleRegulation;
using Type = BattleRegulation::RegulationType;

// The editor's toggles of card kinds, 10 to 110.
constexpr int kCardKinds = 11;

// A character of three bytes, one UTF-16 unit.
std::string Longest(int units) {
  std::string text;
  for (int unit = 0; unit < units; ++unit) text += "\u30c6";
  return text;
}

}  // namespace

Ptr<common::BattleRegulationList> LargestEditorList(HostileBed& bed, bool on) {
  auto list = MakePtr<common::BattleRegulationList>();
  PackedTables& tables = bed.Game().Tables();
  for (const CustomRuleRow& row : tables.Rows<CustomRuleRow>()) {
    auto rule = MakePtr<BattleRegulation>(
        BattleRegulation{.type = static_cast<Type>(row.type), .enabled = on});
    float last = 0;
    for (const float value : row.valueSlots) last = value >= 0 ? value : last;
    BattleRegulation_Extensions::SetValue(*rule, last);
    if (rule->type == Type::HERO_LIMITED) {
      for (const HeroRow& hero : tables.Rows<HeroRow>()) rule->options.push_back(hero.id);
    } else if (rule->type == Type::CARD_TYPE) {
      for (int kind = 1; kind <= kCardKinds; ++kind) rule->options.push_back(10 * kind);
    }
    list->regulations.push_back(rule);
  }
  return list;
}

message::ReqCreateCompetition Cup(const Ptr<common::BattleRegulationList>& rules,
                                  const std::string& name, bool isJoinHost) {
  return {
      .room = SmallTournament(name, isJoinHost), .regulationList = rules, .startAfterMinutes = 2};
}

message::ReqCreateCompetition LargestCup(HostileBed& bed) {
  const int nameLimit = static_cast<int>(bed.Game().Tables().Figure({"COMPE_TEXT_LIMIT", 1}));
  message::ReqCreateCompetition cup = Cup(LargestEditorList(bed), Longest(nameLimit));
  for (const CompeRewardRow& prize : bed.Game().Tables().Rows<CompeRewardRow>()) {
    if (prize.hide < 1 && prize.GetRewardIdByIndex(0) != 0)
      cup.room->rewardList.push_back(MakePtr<common::CompetitionReward>(
          common::CompetitionReward{.id = prize.id, .rewardIndex = 0}));
  }
  return cup;
}

std::string LongestComment(HostileBed& bed) {
  return Longest(static_cast<int>(bed.Game().Tables().Figure({"COMPE_TEXT_LIMIT", 2})));
}

Costs TournamentVisitCosts(HostileBed& bed, GameClient& bob, GameClient& cid, int roomId,
                           const std::function<void()>& signIn) {
  using namespace message;
  using packet::Result;
  Costs measured;
  measured["sign-in"] = CostOf(bed, signIn);
  measured["tournament list"] = CostOf(bed, [&] {
    const auto list = bob.Ask(ReqGetCompetitionList{});
    EXPECT_EQ(list.result, Result::SUCCESS);
    if (list.message) EXPECT_EQ(list.message->competitionRoomList.size(), 1u);
  });
  measured["chat line"] = CostOf(bed, [&] {
    EXPECT_EQ(bob.Ask(ReqSendChat{.roomId = roomId, .chatMessage = "hello"}).result,
              Result::SUCCESS);
  });
  measured["join"] = CostOf(bed, [&] {
    EXPECT_EQ(cid.Ask(ReqJoinCompetition{.roomId = roomId}).result, Result::SUCCESS);
    EXPECT_EQ(cid.Ask(ReqJoinCancelCompetition{.roomId = roomId}).result, Result::SUCCESS);
  });
  return measured;
}

}  // namespace varnex::standin::hostile

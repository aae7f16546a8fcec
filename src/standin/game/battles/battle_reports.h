#pragma once

#include "protocol/message/battle_finish.h"
#include "standin/game/account.h"

namespace varnex::standin {

// The challenges that a player has cleared, by hero id and challenge number.
struct SingleBoards {
  static constexpr const char* kKind = "single boards";
  auto Fields() { return std::tie(states); }

  // With every challenge that the table has for the hero.
  Ptr<structure::SingleBoard> BoardOf(int heroId, PackedTables& tables) const;

  // A structure::SingleChallenge::State.
  std::map<int, std::map<int, int>> states;
};

// How a feature such as the missions hears of a player's online battle and adds to its answer. The
// battle has been paid by then, and the report is the one that the relay's end settled.
using BattleReportHook = void (*)(const Account& player, const message::ReqFinishBattle& report,
                                  message::ResFinishBattle& answer);
bool OnBattleReported(BattleReportHook hook);

}  // namespace varnex::standin

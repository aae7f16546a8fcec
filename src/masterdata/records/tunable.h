#pragma once

#include <functional>
#include <string_view>

#include "masterdata/records/rows/general_rows.h"

namespace varnex {

// One figure of the tunables table: its key, and its parameter by the number that the table
// gives it, 1 for param1 to 6 for param6. The client and the stand-in read every figure through
// TunableParam, so that the two cannot count the parameters differently.
struct TunableFigure {
  std::string_view key;
  int param = 1;
};

// The row's parameter 1 to 6; any other number warns and gives 0. A whole figure is read by
// truncation toward zero.
float TunableParam(const TunableRow& row, int param);

// Reads a figure of the tunables: TunableOf on the client, PackedTables::Reader() in the stand-in.
// The rules that both sides follow ask for their figures through one.
using TunableReader = std::function<float(TunableFigure)>;

inline constexpr int kTunableParams = 6;

// The figures whose meaning the game gives.
namespace Tunables {
// The lowest battle rank that takes part in tournaments: the Battle tab opens them there, a
// tournament may ask no lower, and a player below it is not told of tournament rooms.
inline constexpr TunableFigure kCompeLowestRank{"COMPE_PARAM2", 3};
// A player-made tournament may delay its start only while fewer than this start at or after it.
inline constexpr TunableFigure kCompeDelayedStartLimit{"COMPE_PARAM2", 5};
// Minutes kept clear around the maintenance window when a tournament is made.
inline constexpr TunableFigure kCompeMaintenanceMargin{"COMPE_PARAM2", 6};
// Seconds in which every device of a battle loads it, after which one that has not gives up, and
// how long where the tables hold no such figure.
inline constexpr TunableFigure kLoadingWait{"BATTLE_LOADING_WAIT_TIME", 1};
inline constexpr float kLoadingWaitWithoutFigure = 60;
}  // namespace Tunables

}  // namespace varnex

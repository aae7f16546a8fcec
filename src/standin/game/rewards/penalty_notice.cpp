// The notice of a disconnection penalty, which the console lays on an account and the account's
// next home summary tells, once, with the player's battle rank and points as they stand.

#include <stdexcept>
#include <tuple>
#include <utility>

#include "protocol/message/highlight.h"
#include "protocol/structure/user.h"
#include "standin/control.h"
#include "standin/game/account_changes.h"
#include "standin/game/game_server.h"
#include "standin/game/rewards/highlight.h"
#include "standin/standin.h"

namespace varnex::standin {
namespace {

using PenaltyState = message::ResGetHighlight::PenaltyState;

struct PenaltyNotice {
  static constexpr const char* kKind = "penalty_notice";
  auto Fields() { return std::tie(state); }

  // A PenaltyState still to be told; None once told.
  int state = 0;
};

PenaltyState ParsePenalty(const Arguments& arguments) {
  if (!arguments.empty()) {
    if (arguments[0] == "notice") return PenaltyState::Notice;
    if (arguments[0] == "penalty1") return PenaltyState::Penalty1;
    if (arguments[0] == "none") return PenaltyState::None;
  }
  throw std::invalid_argument("say 'penalty notice|penalty1|none [USER]'");
}

// Unlike the changes of the player's own data, a notice asks no signed-in game to load again.
std::string LayPenalty(Standin& standin, const Arguments& arguments) {
  const PenaltyState state = ParsePenalty(arguments);
  const std::optional<int> userId = NamedUserId(arguments, 1);
  GameServer& server = standin.Get<GameServer>();
  server.GetStore().Transaction([&] {
    for (const int id : server.UserIds()) {
      if (!userId || *userId == id) {
        server.AccountOf(id).State<PenaltyNotice>().state = static_cast<int>(state);
      }
    }
  });
  return "";
}

void TellPenalty(const Account& me, message::ResGetHighlight& answer) {
  int& state = me.State<PenaltyNotice>().state;
  if (state == static_cast<int>(PenaltyState::None)) return;
  answer.penaltyState = static_cast<PenaltyState>(std::exchange(state, 0));
  answer.battleRank = me.User().battleRank;
  answer.battlePoint = me.User().battlePoint;
}

const bool kRegistered =
    RegisterCommand("penalty",
                    "notice|penalty1|none [USER]: the next home summary of that account, or of "
                    "every one, tells of a disconnection penalty with its battle rank and points",
                    LayPenalty) &&
    OnHighlight(TellPenalty);

}  // namespace
}  // namespace varnex::standin

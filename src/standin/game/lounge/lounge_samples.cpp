// Custom lounges laid out for a player from the control channel, hosted by a new account: one
// locked, one the player is invited to, one the player left for a battle and may still come back
// to, and as many open ones as asked for.

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "standin/control.h"
#include "standin/game/account.h"
#include "standin/game/game_server.h"
#include "standin/lobby/lounges.h"

namespace varnex::standin {
namespace {

using common::ChatType;

constexpr int kSampleCapacity = 30;
constexpr int kHostIcon = 1;
constexpr int kMostOpenLounges = 200;
constexpr double kReturnSeconds = 300;
constexpr const char* kPassword = "2468";

int NumberAt(const Arguments& arguments, size_t index, int otherwise) {
  if (index >= arguments.size()) return otherwise;
  const std::optional<int> number = ParseInt(arguments[index]);
  if (!number) throw std::invalid_argument("a number is wrong");
  return *number;
}

// "HOST LOCKED INVITED HELD": the host's id and those of the three lounges.
std::string MakeSamples(Standin& standin, const Arguments& arguments) {
  const int player = NumberAt(arguments, 0, 0);
  const int openCount = NumberAt(arguments, 1, 0);
  if (openCount < 0 || openCount > kMostOpenLounges) {
    throw std::out_of_range("the open lounges are too many");
  }
  GameServer& game = standin.Get<GameServer>();
  int hostId = 0;
  game.GetStore().Transaction([&] {
    if (!game.HasAccount(player)) throw std::invalid_argument("there is no such player");
    hostId = Account::Create(game, "Mika", kHostIcon).Id();
  });
  Lounges& lounges = standin.Get<Lounges>();
  const auto make = [&](std::string name, std::string password, int attrId) -> Lounge& {
    const int serverId =
        lounges.All().size() % 2 == 0 ? Lounges::kFirstServerId : Lounges::kSecondServerId;
    return lounges.Create(ChatType::CHAT_TYPE_PRIVATE, serverId, hostId, std::move(name),
                          std::move(password), kSampleCapacity, {.stageId = 1}, attrId);
  };
  const Lounge& locked = make("Mika's quiet corner", kPassword, 2);
  Lounge& invited = make("Practice after school", "", 4);
  invited.invited.insert(player);
  Lounge& held = make("Battle break", kPassword, 3);
  held.returnUntil[player] = lounges.Now() + kReturnSeconds;
  for (int index = 0; index < openCount; ++index) {
    make(fmt::format("Open lounge {}", index + 1), "", 2 + index % 4);
  }
  return fmt::format("{} {} {} {}\n", hostId, locked.roomId, invited.roomId, held.roomId);
}

const bool kRegistered = RegisterCommand(
    "lounge-samples",
    "USER [OPEN]: a new host's locked lounge, one USER is invited to, one USER may return to, and "
    "OPEN open ones",
    MakeSamples);

}  // namespace
}  // namespace varnex::standin

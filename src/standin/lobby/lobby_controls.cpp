// What the control channel can do to the lounges.

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "standin/control.h"
#include "standin/game/limits.h"
#include "standin/lobby/lobby_room_server.h"
#include "standin/lobby/lounges.h"

namespace varnex::standin {
namespace {

constexpr int kMadeCapacity = 8;

int64_t Number(const Arguments& arguments, size_t index) {
  const auto value = index < arguments.size() ? ParseInt64(arguments[index]) : std::nullopt;
  if (!value) throw std::invalid_argument("a number is missing");
  return *value;
}

Lounge& LoungeOf(Standin& standin, const Arguments& arguments) {
  Lounge* lounge = standin.Get<Lounges>().Find(Number(arguments, 0));
  if (!lounge) throw std::invalid_argument("there is no such lounge");
  return *lounge;
}

// "ID SERVER TYPE OWNER RELAY_HOST SYNC_COUNT MEMBER:STATUS..." for each lounge.
std::string ListLounges(Standin& standin, const Arguments&) {
  std::string text;
  for (const auto& [roomId, lounge] : standin.Get<Lounges>().All()) {
    text += fmt::format("{} {} {} {} {} {}", roomId, lounge.serverId, EnumName(lounge.type),
                        lounge.ownerId, lounge.udpHostUserId, lounge.syncCount);
    for (const int userId : lounge.arrivalOrder) {
      text += fmt::format(" {}:{}", userId, EnumName(lounge.members.at(userId).statusInfo->status));
    }
    text += "\n";
  }
  return text;
}

// "ROOM ADAPTER TYPE HOLDER CAPACITY" for each gate that its holder has fixed.
std::string ListGates(Standin& standin, const Arguments&) {
  std::string text;
  for (const auto& [roomId, lounge] : standin.Get<Lounges>().All()) {
    for (const auto& [adapterId, gate] : lounge.gates) {
      if (!gate.IsFixed()) continue;
      text += fmt::format("{} {} {} {} {}\n", roomId, adapterId, EnumName(gate.type), gate.holderId,
                          gate.capacity);
    }
  }
  return text;
}

// The member's datagrams are no longer taken: it is told that it has not joined.
std::string Forget(Standin& standin, const Arguments& arguments) {
  standin.Get<LobbyRoomServer>().Relay().Forget(LoungeOf(standin, arguments).roomId,
                                                static_cast<int>(Number(arguments, 1)));
  return "";
}

// A change that reaches nobody, as if its push had been lost.
std::string Gap(Standin& standin, const Arguments& arguments) {
  ++LoungeOf(standin, arguments).syncCount;
  return "";
}

// A custom lounge on the first lobby server that the user holds, with a password or none.
std::string Make(Standin& standin, const Arguments& arguments) {
  const auto owner = static_cast<int>(Number(arguments, 0));
  const std::string password = arguments.size() > 1 ? arguments[1] : "";
  if (!IsLoungePassword(password)) {
    throw std::invalid_argument("a password has four digits");
  }
  const Lounge& lounge = standin.Get<Lounges>().Create(
      common::ChatType::CHAT_TYPE_PRIVATE, Lounges::kFirstServerId, owner,
      fmt::format("Lounge of {}", owner), password, kMadeCapacity, {.stageId = 1}, 0);
  return fmt::format("{}\n", lounge.roomId);
}

// Puts the lounge on another stage, one that the tables may lack.
std::string Stage(Standin& standin, const Arguments& arguments) {
  LoungeOf(standin, arguments).stage.stageId = static_cast<int>(Number(arguments, 1));
  return "";
}

const bool kRegistered =
    RegisterCommand("lounge-stage", "ROOM STAGE: the lounge stands on that stage", Stage) &&
    RegisterCommand("lounge-make", "OWNER [PASSWORD]: a custom lounge that OWNER holds", Make) &&
    RegisterCommand("lounges", "lists the lounges: ID SERVER TYPE OWNER RELAY_HOST SYNC MEMBERS",
                    ListLounges) &&
    RegisterCommand("lounge-gates",
                    "lists the fixed gates of the lounges: ROOM ADAPTER TYPE HOLDER CAPACITY",
                    ListGates) &&
    RegisterCommand("lounge-forget", "ROOM USER: the lobby-room relay forgets the member",
                    Forget) &&
    RegisterCommand("lounge-gap", "ROOM: loses the push of one change of the lounge", Gap);

}  // namespace
}  // namespace varnex::standin

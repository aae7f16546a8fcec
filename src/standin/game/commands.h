#pragma once

#include "protocol/packet/result.h"
#include "protocol/packet/session.h"
#include "standin/game/account.h"

// The commands of the game server. docs/recipes.md shows how to add one.
namespace varnex::standin {

// Ends the request with a result code, and undoes what it has changed in the store.
class Refusal : public std::runtime_error {
 public:
  explicit Refusal(packet::Result code) : std::runtime_error(EnumName(code)), result(code) {}

  packet::Result result;
};

inline void Require(bool condition,
                    packet::Result otherwise = packet::Result::ERROR_BAD_PARAMERTER) {
  if (!condition) throw Refusal(otherwise);
}

// Thrown by a command that needs what has not happened yet, such as the end of a battle as the
// relay sees it. Its request stays unanswered, with nothing changed, and is served again whenever
// the game server is woken (GameServer::Wake), and a last time, as one that may no longer wait,
// once it has waited GameServer::kMostWaitSeconds.
class Postponement {};

// One request being served.
struct Call {
  // The caller, whose ticket has been checked. Not for a command that is open to guests.
  Account Me() const { return server.AccountOf(userId); }

  GameServer& server;
  const packet::Session& header;
  const WebSocketPeer& peer;
  int userId = 0;
  // False once the request has waited as long as it may.
  bool mayWait = true;
};

// Postpones the request while the condition does not hold and it may still wait.
inline void WaitFor(const Call& call, bool condition) {
  if (!condition && call.mayWait) throw Postponement();
}

enum class Access { SignedIn, Guest };

struct CommandEntry {
  Access access = Access::SignedIn;
  std::function<void(const Call& call, const packet::Rpc& request, packet::Rpc& answer)> run;
};

bool RegisterCommandEntry(int commandId, CommandEntry entry);
// Null for a command without a handler.
const CommandEntry* FindCommandEntry(int commandId);

// Makes a function the one handler of its request:
//   void GetCards(const Call& call, const ReqGetCardList& request, ResGetCardList& answer);
//   const bool kRegistered = Handle(GetCards) && Handle(GetDecks);
template <class Request>
bool Handle(void (*handler)(const Call&, const Request&, packet::Rpc::ResponseOf<Request>&),
            Access access = Access::SignedIn) {
  const auto run = [handler](const Call& call, const packet::Rpc& request, packet::Rpc& answer) {
    const auto response = MakePtr<packet::Rpc::ResponseOf<Request>>();
    handler(call, *request.Get<Request>(), *response);
    answer.Set(response);
  };
  return RegisterCommandEntry(packet::Rpc::kIdOf<Request>, {access, run});
}

}  // namespace varnex::standin

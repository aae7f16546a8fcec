#pragma once

#include "drive/private_standin.h"
#include "net/server/observable_socket.h"
#include "net/server/server_hooks.h"
#include "support/engine/frames.h"

namespace varnex {

// Steps frames until the observable ends, and gives its last value. Throws its error, and throws if
// it does not end.
template <class T>
T Await(const Observable<T>& source) {
  T last{};
  std::optional<StreamError> failure;
  bool hasEnded = false;
  const Subscription watch = source.Finally([&] { hasEnded = true; })
                                 .Subscribe([&](const T& value) { last = value; },
                                            [&](const StreamError& error) { failure = error; });
  if (!StepUntil([&] { return hasEnded; })) throw std::runtime_error("the observable did not end");
  if (failure) failure->Rethrow();
  return last;
}

// The client's services with every table ready, signed in to the stand-in that the setting "host"
// names. There is no scene.
class SignedInServices {
 public:
  SignedInServices();

  // These make the client that player, and give the user id. The name is also the member number.
  int SignUp(const std::string& name);
  int SignIn(const std::string& name);
  // The first step of both.
  Ptr<message::ResAuth> Authenticate(const std::string& member);

  // Throws a ResultException for any code but SUCCESS, also one that opens the error dialog.
  template <class Message>
  auto Ask(Message request) {
    return Await(
        Network::WebSocket::ObservableSocket::Request(std::move(request)).TakeUntil(NextFailure()));
  }

  template <class Message>
  packet::Result RefusalOf(Message request) {
    try {
      Ask(std::move(request));
    } catch (const Network::WebSocket::ResultException& refusal) {
      return refusal.Result();
    }
    return packet::Result::SUCCESS;
  }

 private:
  // Fails with the code of the next error dialog, which it closes.
  static Observable<> NextFailure();
  int LogIn(int userId);
};

// Those services signed in as the new player "Ann" to a private stand-in whose clock steps with the
// frames.
class SignedInClient : public drive::PrivateStandin, public SignedInServices {
 public:
  // The stand-in serves that packed content, or else this build's.
  explicit SignedInClient(const Path& standinContent = {});

  // Opens a relay room in which this player leads five bots, as a match or a room would; the
  // stand-in believes the reports of such a battle. The mode is "ranking", "custom", "enjoy" or
  // "competition".
  void OpenRoom(const std::string& battleId, const std::string& mode = "ranking");
};

}  // namespace varnex

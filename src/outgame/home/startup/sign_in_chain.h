#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/reactive/observable.h"
#include "engine/scene/component.h"
#include "platform/qlm/core_types.h"
#include "protocol/fwd.h"

namespace varnex::Main {

class MainControl;

// Leads from an empty main scene to the home, the sign-up, the tutorial battle or a notice: the
// platform's sign-in, then authentication and login with the game server.
class SignInChain final : public Component {
 public:
  // For a user who has logged in earlier in this run.
  void Resume();
  void SignIn();
  void LoginRequest(const std::string& sno);
  void Login(int userId);

  // Tells the game server who the member is, as the start-up does, and keeps what it answers about
  // the session. Null for an answer that carries another command.
  static Observable<Ptr<message::ResAuth>> RequestAuthentication(const std::string& sno);
  // For a failure that the connection has told nobody of, such as an answer that the game cannot
  // use: offers the connection's dialog for the code with Retry alone, unless one is up already,
  // and calls `again` once it closes.
  static Routine OfferAgain(std::function<void()> again, packet::Result code);
  // The code to offer for a failed request that the connection hands on without a dialog: a
  // refusal by the game's rules, or an answer that carries no command. None for the failures that
  // it has shown its dialog for.
  static std::optional<packet::Result> UntoldCode(const StreamError& error);

 private:
  static constexpr int QLM_RETRY_COUNT = 1;

  // The game cannot start without the step, so a failure of it offers the player a Retry, which
  // calls `again`.
  static Routine Attempt(Routine step, std::function<void()> again);

  MainControl& Control() const;
  void realLogin();
  void OnPlatformFailure(int errorCode, QLMCore::QLMOAuthProviderType provider);
  void OfferReset();
  Routine Authenticate(std::string sno);
  Routine LogIn(int userId);
  Routine EnterHome(bool isRestricted);

  int m_qlmRetryCount = 0;
};

}  // namespace varnex::Main

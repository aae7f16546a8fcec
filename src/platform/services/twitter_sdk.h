#pragma once

#include <functional>
#include <string>

// Signs the player in to Twitter, for linking the account.
namespace varnex::TwitterSdk {

struct Session {
  bool isSuccess = false;
  std::string token;
  std::string tokenSecret;
};

// Calls back once, on the main thread. A desktop has no Twitter application to ask, so the
// sign-in fails at once.
void LogIn(std::function<void(const Session&)> callback);

}  // namespace varnex::TwitterSdk

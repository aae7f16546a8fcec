#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/qlm/bridge/function_keys.h"

namespace varnex::VL::Qlm {

using CallKey = std::variant<CoreCall, ConfigKey, RankingCall, SocialCall, UiCall, UtilCall,
                             SupportPlatformCall>;
using GetKey = std::variant<CoreGet, ConfigKey, RankingGet, RankingScoreGet, SocialGet, UiGet,
                            UtilGet, SupportPlatformGet>;

// The platform SDK's native side: all that a port to a phone has to supply. It answers a request
// later, through QLMCallbackManager::Deliver on the object named at initialisation.
class NativeLibrary {
 public:
  // The one of the platform that the program was built for.
  static NativeLibrary& Get();

  virtual ~NativeLibrary() = default;

  // A handle of -1 asks for no answer.
  virtual void Call(CallKey key, int handle, std::string_view message) = 0;
  virtual std::string Read(GetKey key, std::string_view message) = 0;

  // Profiles and game logs are reached by method name. `index` is -1 for a static method.
  virtual void CallObject(int index, std::string_view method, int handle,
                          std::string_view message) = 0;
  virtual std::string ReadObject(int index, std::string_view method, std::string_view message) = 0;

  virtual void removeObject(int index) = 0;
  // Lets out the answers that were held back during a login.
  virtual void callWaitingCallbacks() = 0;
};

}  // namespace varnex::VL::Qlm

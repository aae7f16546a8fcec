#pragma once

#include "core/singleton.h"
#include "platform/signin/login_type.h"

namespace varnex {

// Walks the player through linking a social account, and through signing out of one. If the
// account is linked to another member already, the player keeps this data or goes back to that.
class AcIdpMappingController final : public Singleton<AcIdpMappingController> {
 public:
  using Callback = std::function<void(EQlmMappingResult, int errorCode)>;

  // Both are dropped while a flow runs. Going back to the linked member does not call back.
  static void RequestMapping(EIdpMappingContext context, Callback callback);
  static void RequestFacebookLogout(std::function<void(EQlmMappingResult)> callback);

  // Ends a running flow without calling back.
  static void Clear();

  // The platform or the game server is at work for a flow, which holds the screens meanwhile.
  static bool IsWorking();

  // Forgets the user and loads "Main", which signs in anew.
  static void RestartWithoutUser();

 private:
  Routine _crtnMapping(EIdpMappingContext context, Callback callback);
  Routine AskWhichDataToKeep(int64_t linkedMemberNo, EQlmMappingAlreadyAction* choice);
  Routine _crtnFacebookLogout(std::function<void(EQlmMappingResult)> callback);
  void SetBlocking(bool isBlocking);

  RoutineHandle m_flow;
  bool m_isBlocking = false;
};

}  // namespace varnex

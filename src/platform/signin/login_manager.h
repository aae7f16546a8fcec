#pragma once

#include "platform/signin/qlm_manager.h"

namespace varnex {

// Sign-in as the screens use it. It outlives the scenes, so a callback holds its screen by Ref.
class AcLoginManager final : public Singleton<AcLoginManager> {
 public:
  using MappingCallback = std::function<void(EQlmMappingResult, bool success, int errorCode)>;

  // Signs in, or resumes a sign-in that is still good.
  static void Login(AcQlmManager::LoginCallback callback);
  // Unless forced, it resumes only after an interrupted one. A failure is offered for retry until
  // it succeeds.
  static void Resume(bool isForced, std::function<void()> callback);

  // Link a social account. The first two do nothing for a player who has one. At sign-up a success
  // signs in anew instead of calling back; a takeover returns to "Main" unless it fails.
  static void MappingAccount(MappingCallback callback);
  static void MappingAccountAtSetting(MappingCallback callback);
  static void MappingAccountAtTakeover(MappingCallback callback);

 private:
  Routine SignIn();
  Routine Map(EIdpMappingContext context, MappingCallback callback);
  void EndMapping(EIdpMappingContext context, EQlmMappingResult result, int errorCode,
                  const MappingCallback& callback);

  AcQlmManager::LoginCallback m_cbLogin;
};

}  // namespace varnex

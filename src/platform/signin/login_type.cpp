/*
 * Keeps the player's login type in the save data and translates it for the game server.
 */
#include "platform/signin/login_type.h"

#include "app/save/save.h"
#include "protocol/common/account.h"

namespace varnex::AcQlmData {

// Stored as the enumerator's number, so reordering EQlmLoginType would change what existing saves
// mean.
EQlmLoginType LoadLoginType() { return static_cast<EQlmLoginType>(AcSave::LoadQlmLoginType()); }
void SaveLoginType(EQlmLoginType type) { AcSave::SaveQlmLoginType(static_cast<int>(type)); }
bool IsExistsQlmLoginType() { return AcSave::IsExistsQlmLoginType(); }
void ResetQlmLoginType() { AcSave::ResetspLoginType(); }

// Types without a social account of their own here, such as Guest and Mycard, count as NONE.
common::SaveConnectAccountType GetSaveConnectAccountType() {
  using enum common::SaveConnectAccountType;
  switch (LoadLoginType()) {
    case EQlmLoginType::Google: return SAVE_CONNECT_ACCOUNT_TYPE_GOOGLEPLAY;
    case EQlmLoginType::GameCenter: return SAVE_CONNECT_ACCOUNT_TYPE_GAMECENTER;
    case EQlmLoginType::Facebook: return SAVE_CONNECT_ACCOUNT_TYPE_FACEBOOK;
    default: return SAVE_CONNECT_ACCOUNT_TYPE_NONE;
  }
}

}  // namespace varnex::AcQlmData

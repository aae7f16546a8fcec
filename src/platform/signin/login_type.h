#pragma once

#include "protocol/fwd.h"

namespace varnex {

enum class EQlmLoginType { None, Guest, Google, GameCenter, Facebook, Mycard, Error };
enum class EQlmMappingResult { NONE, SUCCESS, CANCELED, ERROR, ALREADY_MAPPED };
enum class EIdpMappingContext { None, FirstLogin, Option, FirstLoginTakeover };
enum class EQlmMappingAlreadyAction { NONE, CANCEL, OVERRIDE, REVERT };

// Whether the player is a guest or has linked a social account, as the save data has it.
namespace AcQlmData {

EQlmLoginType LoadLoginType();
void SaveLoginType(EQlmLoginType type);
bool IsExistsQlmLoginType();
inline bool IsGuestLogin() { return LoadLoginType() == EQlmLoginType::Guest; }
void ResetQlmLoginType();
common::SaveConnectAccountType GetSaveConnectAccountType();

}  // namespace AcQlmData
}  // namespace varnex

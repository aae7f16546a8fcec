#pragma once

#include <string>
#include <string_view>

#include "engine/base/enum.h"

namespace varnex {

// The native side's log level.
VARNEX_ENUM(QLMLogLevelType, NONE, LOW, MIDDLE, HIGH);

namespace VL::Qlm {

VARNEX_ENUM(LogLevelType, DEBUG, INFO, WARN, ERROR, NONE);

// The SDK layer's log, with a level of its own. Errors are written whatever the level.
namespace QLMLog {
void SetLogLevel(LogLevelType level);
void SetComponentName(std::string name);

void Debug(std::string_view message, std::string_view className = "", std::string_view method = "");
void Info(std::string_view message, std::string_view className = "", std::string_view method = "");
void Warn(std::string_view message, std::string_view className = "", std::string_view method = "");
void Error(std::string_view message, std::string_view className = "", std::string_view method = "");
std::string MakeLogString(std::string_view message, std::string_view className,
                          std::string_view method);
}  // namespace QLMLog

namespace QLMUtility {
QLMLogLevelType ConvertLogLevelTypeToQLMLogLevelType(LogLevelType level);
LogLevelType ConvertQLMLogLevelTypeToLogLevelType(QLMLogLevelType level);
// Frees the native object that the handle names.
void ReleaseObject(int handle);
std::string EncodeToBase64(std::string_view text);
// Empty if the text is not Base64.
std::string DecodeFromBase64(std::string_view text);
// The text of the object that follows the first appearance of the key, from its opening brace to
// the brace that closes it; to the end when it is not closed. Braces right after (for an opening)
// or right before (for a closing) a double quote count as part of a string.
std::string RetrieveJsonString(std::string_view jsonString, std::string_view key);
}  // namespace QLMUtility

}  // namespace VL::Qlm

namespace QLMStringRes {
inline constexpr char NEED_FACEBOOK_ADAPTER[] = "Facebook adapter required.";
inline constexpr char NEED_GPGS_ADAPTER[] = "GPGS adapter required.";
inline constexpr char NEED_PIBBET_MIX_SDK[] = "PibbetMix SDK required.";
inline constexpr char COMMON_FAILED_FORMAT_WITH_ERROR[] = "{0} failed. error : {1}";
inline constexpr char RESULT_PUSH_NOTIFICATION_FAILED[] = "Failed to send push notification.";
inline constexpr char GPGS_GETAUTHCODE_NEED_LOGOUT[] =
    "Please try again after calling the GPGS Logout API.";
inline constexpr char ONLY_IOS[] = "Only supports iOS.";
inline constexpr char NOT_SUPPORTED_METHOD_CURRENT_PLATFORM[] =
    "Not supported method in current platform.";
inline constexpr char NOT_SUPPORTED_PLATFORM_ALWAYS_SUCCESS[] =
    "Not supported method in current platform. Always return success.";
inline constexpr char ALREADY_INITIALIZED[] = "Already initialized.";
inline constexpr char ERROR_NOT_SETTING_GAME_NO[] = "Please setup the Game No.";
inline constexpr char ERROR_NOT_SETTING_GAME_ID[] = "Please setup the Game Id.";
inline constexpr char ERROR_NOT_SETTING_GAME_VERSION[] = "Please setup the Game Version.";
inline constexpr char ERROR_NOT_EXIST_SDK_SCENEOBJECT[] =
    "The SDK plug-in's scene object does not exist.";
inline constexpr char LOG_LAUNCHING_ERROR_FACEBOOK_PERMISSIONS[] =
    "Please check the additional information for Facebook authentication in the admin console.";
}  // namespace QLMStringRes

}  // namespace varnex

#pragma once

#include <optional>
#include <string>

#include "engine/base/enum.h"
#include "masterdata/text/ac_language_define.h"

// The texts that are needed before any download, in five languages.
namespace varnex::SystemTextMaster {

VARNEX_ENUM(SystemTextId, Error, Retry, CantLoadAssetBundle, ErrorCodeFormat, Check, Complete,
            Failed, Okay, Cancel, TX_HOME_SAVE_LINK_NO_LOGIN00, TX_HOME_SAVE_LINK_NO_LOGIN01,
            TX_HOME_SAVE_LINK_NO_LOGIN02, TX_HOME_SAVE_LINK_NO_LOGIN_BUTTON00,
            TX_HOME_SAVE_LINK_NO_LOGIN_BUTTON01, TX_HOME_SAVE_LINK_TITLE, TX_HOME_SAVE_LINK_TEXT00,
            TX_HOME_SAVE_LINK_TEXT01, TX_HOME_SAVE_LINK_TEXT02, TX_HOME_SAVE_LINK_NA_TEXT00,
            TX_HOME_SAVE_LINK_NO_AUTHORITY00, TX_HOME_SAVE_LINK_RESTORATION00,
            TX_HOME_SAVE_LINK_RESTORATION01, TX_HOME_SAVE_LINK_GUEST_NO_LOGIN00,
            TX_HOME_SAVE_LINK_GUEST_NO_LOGIN01, TX_HOME_OVERRIDE_WARNING,
            TX_HOME_SAVE_LINK_NO_LOGIN_TIMEOUT, TX_HOME_SAVE_LINK_NO_LOGIN_CONNECTION_FAIL,
            TX_HOME_SAVE_LINK_NO_LOGIN_AUTH_ERROR, TX_HOME_ACCOUNT_LINK_Q,
            TX_HOME_ACCOUNT_LINK_PLAY, TX_HOME_ACCOUNT_LINK_TITLE, TX_HOME_ACCOUNT_RECOVER_TITLE,
            TX_HOME_ACCOUNT_OVERRIDE_TITLE, TX_HOME_ACCOUNT_OVERRID_Q, TX_TUTORIAL_ATTACK,
            TX_TUTORIAL_FLAG, TX_TUTORIAL_GET_FLAG, TX_TUTORIAL_TEAM, TX_TUTORIAL_LEVEL_UP,
            TX_TUTORIAL_SKILL, TX_TUTORIAL_SPECIAL_SKILL, TX_TUTORIAL_GET_CHIP, TX_TUTORIAL_DASH,
            TX_TUTORIAL_PROPERTY_ATTACK, TX_TUTORIAL_SPECIAL_GAUGE, TX_SIGNUP_NAME_JP,
            TX_SIGNUP_NAME_EN, TX_SIGNUP_RULE_BEGIN, TX_SIGNUP_START, TX_SIGNUP_RULE,
            TX_SIGNUP_MAKE_ACCOUNT, TX_SIGNUP_NAME_CHANGE, TX_SIGNUP_ICON_CHANGE,
            TX_SIGNUP_RAMDOM_NAME, TX_SIGNUP_CAN_CHANGE_NAME, TX_SIGNUP_TAP_INPUT, TX_SIGNUP_OK,
            TX_SIGNUP_WELCOME, TX_SIGNUP_DESCRIPTION, TX_SIGNUP_NEXT, TX_SIGNUP_BATTLE,
            TX_SIGNUP_HAPPY_BATTLE, TX_SIGNUP_FOLLOW, TX_SIGNUP_PLUS_FOLLOWER, TX_SIGNUP_GO,
            TX_DOWNLOADING, TX_IN_CONNECTION, TX_TUTORIAL_TITLE_MOVE_AND_ATTACK,
            TX_TUTORIAL_TITLE_LAND_KEY, TX_TUTORIAL_BATTLE_OPERATION, TX_TUTORIAL_TITLE,
            TX_USE_RULE, TX_INQUIRY_NO, TX_HOME_ACCOUNT_LINK_FACEBOOK,
            TX_HOME_ACCOUNT_UNLINK_FACEBOOK, TX_HOME_FACEBOOK_LOGOUT_TEXT00,
            TX_HOME_FACEBOOK_LOGOUT_TEXT01, TX_HOME_FACEBOOK_LOGOUT_TEXT02,
            TX_HOME_FACEBOOK_LOGOUT_TEXT03, TX_HOME_ASSETBUNDLE_ALLDOWNLOAD_DIALOG_TITLE,
            TX_HOME_ASSETBUNDLE_ALLDOWNLOAD_DIALOG_BODY, TX_SIGNUP_TAKEOVER, TX_HOME_RESUME_FAILED,
            TX_NETWORK_URGENT_ERROR_CODE_LABEL, TX_NETWORK_URGENT_ERROR_MESSAGE_CONNECTING,
            TX_NETWORK_URGENT_ERROR_MESSAGE_TIMEOUT, TX_NETWORK_URGENT_ERROR_MESSAGE_COMMON,
            TX_NETWORK_URGENT_DIALOG_TITLE, TX_HOME_DATARESCUE_BUTTON_NAME, TX_LOCAL_SERVER_STOPPED,
            TX_LOCAL_SERVER_STOPPED_ELSEWHERE, TX_LOCAL_SERVER_START_FAILED,
            TX_NETWORK_URGENT_ERROR_MESSAGE_IN_USE);

using Language = AcLanguageDefine::LanguageId;

// In the build's language, unless the built-in content words it anew, as the English sample does.
std::string GetText(SystemTextId id);
// The same by the name of the id, for layouts. Nothing if there is no such text.
std::optional<std::string> FindText(std::string_view name);
// A text that the program holds as it stands, such as a lesson window's header: in the words of
// the content where it words that text anew, else as it stands.
std::string Word(std::string_view text);
// From the program's own table. `language` is the second choice.
std::string GetText(SystemTextId id, Language language);
std::string GetText(Language country, SystemTextId id, Language language);

}  // namespace varnex::SystemTextMaster

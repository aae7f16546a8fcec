#pragma once

#include <string>

#include "engine/base/enum.h"
#include "engine/base/json.h"
#include "platform/qlm/result.h"

// What the platform tells the game at launch.
namespace varnex::QLMServiceProperties {

VARNEX_ENUM(QLMLaunchingState, QLM_LAUNCHINGSTATE_OK, QLM_LAUNCHINGSTATE_GAME_INFO_FAIL,
            QLM_LAUNCHINGSTATE_CLIENT_VERSION_FAIL, QLM_LAUNCHINGSTATE_CLIENT_LATESET_VERSION_EXIST,
            QLM_LAUNCHINGSTATE_PIBBET_INSPECTION, QLM_LAUNCHINGSTATE_GAME_INSPECTION = 8,
            QLM_LAUNCHINGSTATE_PLATFORM_INSPECTION = 10,
            QLM_LAUNCHINGSTATE_RESOURCE_UPDATE_FAIL = 20, QLM_LAUNCHINGSTATE_BLOCKED_DEVICE = 91,
            QLM_LAUNCHINGSTATE_NOT_USABLE_DEVICE, QLM_LAUNCHINGSTATE_SERVICE_CLOSED = 98,
            QLM_LAUNCHINGSTATE_INTERNAL_ERROR, QLM_LAUNCHINGSTATE_ACCESS_DENIED = 255);

VARNEX_ENUM(QLMServerName, QLM_SERVERNAME_NOTICE, QLM_SERVERNAME_GAME_INDICATOR_BIP,
            QLM_SERVERNAME_MFS, QLM_SERVERNAME_CS, QLM_SERVERNAME_IMAGE,
            QLM_SERVERNAME_IMAGE_RESIZE, QLM_SERVERNAME_GAME_PLUS, QLM_SERVERNAME_STABILITY_BIP,
            QLM_SERVERNAME_SILOS, QLM_SERVERNAME_LOGIN, QLM_SERVERNAME_GAMESVR,
            QLM_SERVERNAME_NOMAD, QLM_SERVERNAME_RTA_BIP, QLM_SERVERNAME_PHOTO, QLM_SERVERNAME_LCS);

namespace QLMWebName {
inline constexpr char QLM_WEBNAME_PRIVACY_URL[] = "privacyUrl";
inline constexpr char QLM_WEBNAME_TERMS_URL[] = "termsUrl";
inline constexpr char QLM_WEBNAME_SMART_TERMS_URL[] = "smartTermsUrl";
inline constexpr char QLM_WEBNAME_PERSONAL_INFO_COLLECTION_URL[] = "personalInfoCollectionUrl";
inline constexpr char QLM_WEBNAME_PERSONAL_INFO_CONSIGNMENT[] = "personalInfoConsignmentUrl";
inline constexpr char QLM_WEBNAME_PIBBET_PERSONALINFO_PROVIDING[] =
    "pibbetPersonalInfoProvidingUrl";
inline constexpr char QLM_WEBNAME_PERSONAL_INFO_SUPPORTS_URL[] = "personalInfoSupportsUrl";
inline constexpr char QLM_WEBNAME_DOWNLOAD_URL[] = "downloadUrl";
inline constexpr char QLM_WEBNAME_SMS_CERT_HELP_URL[] = "smsCertHelpUrl";
inline constexpr char QLM_WEBNAME_FAQ_URL[] = "faqUrl";
inline constexpr char QLM_WEBNAME_PUNISH_INFO_URL[] = "punishInfoUrl";
inline constexpr char QLM_WEBNAME_MINI_BANNER_URL[] = "miniBannerUrl";
inline constexpr char QLM_CUSTOMER_CENTER_URL[] = "customerCenterUrl";
inline constexpr char QLM_WEBNAME_WEB_CS_URL[] = "webCSUrl";
inline constexpr char QLM_WEBNAME_GAME_REDIRECTION[] = "gameRedirectionUrl";
inline constexpr char QLM_WEBNAME_WEBUIBASE[] = "webUiBase";
inline constexpr char QLM_WEBNAME_MAINTENANCE_INFO_URL[] = "maintenanceInfoUrl";
inline constexpr char QLM_WEBNAME_BRISEL_EVENT_URL[] = "briselEventPageUrl";
}  // namespace QLMWebName

void LoadServiceProperties(QLMCallback<> callback);
bool HasQLMServiceProperties();
QLMLaunchingState GetLaunchingState();
Json GetLaunchingInfo();
std::string GetWebURL(const std::string& webName);
std::string GetServerAddress(QLMServerName server);
int GetMaxRankingSize();

}  // namespace varnex::QLMServiceProperties

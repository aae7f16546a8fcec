/*
 * Answers whether the player has the prime pass, and opens the device's position in a map
 * application. The first reads the cached user; the second waits for the position and reports back
 * through a callback.
 */
#include "outgame/windows/window_support.h"

#include "data/observable_user_data.h"
#include "engine/base/log.h"
#include "masterdata/account/account_table.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "platform/services/common_plugin.h"
#include "platform/services/location_utility.h"

namespace varnex::Main::Windows {

bool IsPrimeMember() {
  // While no user is cached, the player counts as not having the pass.
  const Ptr<structure::User>& user = CacheData::ObservableUserData::User();
  return user && HasPrimePass(*user);
}

void ShowLocationOnMap(Entity* owner, std::function<void()> located) {
  // A position that cannot be read ends the wait as a failed answer does.
  const auto fail = [located](const StreamError& error) {
    LogWarning("The position could not be read: {}", error.Message());
    located();
  };
  // The callback is moved here, so fail must have taken its copy before. It must not be empty,
  // since calling an empty std::function throws.
  const auto show = [located = std::move(located)](const LocationUtility::LocationInfo& place) {
    // Called before the result is looked at, so the caller's wait also ends when there is no
    // position. In that case no dialog follows; the one below is for a map that did not open.
    located();
    if (place.Result != LocationUtility::ELocationState::Success) return;
    const std::string map =
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TAKEOVER_NOTICE_MAP_APP_ANDROID"));
    if (AcCommonPlugin::OpenMapApplication(map, place.Latitude, place.Longitude)) return;
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_ERROR")),
        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_TAKEOVER_NOTICE_ERROR_CONFIRM_LOCATION")));
  };
  LocationUtility::GetLocationAsObservable(false).Subscribe(owner, show, fail);
}

}  // namespace varnex::Main::Windows

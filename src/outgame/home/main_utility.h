#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/reactive/observable.h"
#include "masterdata/records/text_id.h"
#include "outgame/home/main_view_args.h"

namespace varnex {
class UiInputField;
class UiText;
}  // namespace varnex

// Small services that many screens share. The regulation checks are in regulation_checks.h.
namespace varnex::Main::MainUtility {

// These open the browser.
void OpenInquiry();
void OpenDataRescueForm();
// False if no browser opened.
bool OpenDataRescueForm(const std::string& inquiryCode);

int BundleVersionToNumber();
// The texture's size, scaled to fit. A preferred side of 0 sets no limit.
Vec2 GetPreserveAspect(float preferredWidth, float preferredHeight, float textureWidth,
                       float textureHeight);

// Fill in "{WEBVIEW_URL}". A text that is not loaded gives an empty address.
std::string ReplaceWebViewURL(std::string_view url);
std::string ReplaceWebViewURL(TextKey key);

// Cleans and cuts a typed text, and shows it in the field. The label, if any, gets its length.
std::string InputAfterProc(std::string_view text, UiInputField& field, UiText* lengthLabel,
                           int characterLimit, bool checkLineFeed);
// False for a blank text, and for one with forbidden words, which it masks in the field.
bool CheckInputField(UiInputField& field, UiText* lengthLabel = nullptr);

// Asks first if there is much to download, and fails if the player declines. Gives the bytes that
// had changed: 0 when there was nothing to download.
Observable<int64_t> DownloadAllChangedAssets();

// Open the battle menu on a room, with the main hero and deck.
void MoveToArenaRoom(Common::BattleViewMode battleViewMode, bool isRoomHost, int roomId,
                     int arenaId, Common::RankMatchMode rankMatchMode, bool arenaRoomMatch);
void MoveToCustomRoom(bool isRoomHost, int roomId);

}  // namespace varnex::Main::MainUtility

/*
 * Helpers for the home screens: support pages in the browser, text input checks, image sizing, the
 * bulk asset download and the way into a battle room. They keep no state here, but read the cached
 * user data and act on shared singletons. The room functions fill MainViewArgs before they open
 * the battle menu. The download deactivates the home view first and brings it back on failure.
 */
#include "outgame/home/main_utility.h"

#include "app/ui/input_field_helpers.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "core/app.h"
#include "data/observable_user_data.h"
#include "engine/base/strings.h"
#include "engine/base/url.h"
#include "engine/device/device.h"
#include "engine/reactive/observe.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/ngword_table.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/text/text_table.h"
#include "masterdata/text/web_addresses.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/main_content_view_manager.h"
#include "platform/qlm/core.h"
#include "platform/qlm/modules/util.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"

namespace varnex::Main::MainUtility {
namespace {

using CacheData::ObservableUserData;

// Someone who is not signed in, or whose member number is 0, still gets the four parameters, with
// empty values. The pieces start with `&`, so the address from the text table must already hold a
// query.
std::string InquiryAddress() {
  const bool isMember = QLMCore::IsLoggedIn() && QLMCore::GetMemberNo() != 0;
  const auto ifMember = [=](auto value) {
    return isMember ? EscapeUrlData(fmt::format("{}", value)) : "";
  };
  return fmt::format("{}&_memberNo={}&_gameVer={}&_gameNo={}&_qlmVer={}",
                     ReplaceWebViewURL(TEXT_ID_MAIN("TX_HOME_INQUIRY_URL")),
                     ifMember(QLMCore::GetMemberNo()), ifMember(AcVersion::Text()),
                     ifMember(QLMCore::GetGameNo()), ifMember(QLMUtil::QLMEngineSdkVersion()));
}

void ShowInField(const std::string& text, UiInputField& field, UiText* lengthLabel) {
  field.SetText(text);
  // Counts what the field kept, not what was passed in, and in UTF-16 units, like the limit in
  // InputAfterProc: an emoji such as U+1F600 counts as two.
  if (lengthLabel) lengthLabel->SetText(std::to_string(Utf16Length(field.Text())));
}

void SetHomeViewActive(bool isActive) {
  using Common::MainContentViewManager;
  if (!MainContentViewManager::IsValid()) return;
  if (auto* home = MainContentViewManager::Instance()->CurrentView().As<HomeTopView>()) {
    home->Object().SetActive(isActive);
  }
}

Observable<bool> MayDownload(int64_t bytes) {
  using enum SystemTextMaster::SystemTextId;
  using SystemTextMaster::GetText;
  constexpr int64_t kMegabyte = 1 << 20;
  const int64_t threshold = LcAssetBundleLoaderEx::Instance().AssetBundleSizeThreshold();
  // A threshold below 1 switches the question off. With 10,485,760 bytes, a download one byte
  // smaller starts unasked; at exactly that size the dialog appears and quotes 10, the threshold
  // in whole megabytes.
  if (threshold < 1 || bytes < threshold) return Observe::Return(true);
  return OutgameDialogManager::Instance()->ShowConfirmCancelDialogAsObservable(
      GetText(TX_HOME_ASSETBUNDLE_ALLDOWNLOAD_DIALOG_TITLE),
      ReplaceAll(GetText(TX_HOME_ASSETBUNDLE_ALLDOWNLOAD_DIALOG_BODY), "{size_mb}",
                 std::to_string(threshold / kMegabyte)),
      GetText(Okay), GetText(Cancel), true);
}

void OpenRoom(Common::BattleViewMode mode, int arenaId, Common::RankMatchMode rankMatchMode,
              bool arenaRoomMatch) {
  // Needs loaded user data: both the user and the main hero's entry are dereferenced untested.
  const structure::User& user = *ObservableUserData::User();
  Common::MainViewArgs& arguments = *Common::MainViewArgs::Instance();
  arguments.BattleViewMode = mode;
  arguments.ArenaId = arenaId;
  arguments.RankMatchMode = rankMatchMode;
  arguments.ArenaRoomMatch = arenaRoomMatch;
  arguments.HeroId = user.mainHeroId;
  arguments.VariationNo = ObservableUserData::Hero().Get(user.mainHeroId)->costumeNo;
  arguments.DeckIndex = user.mainDeckNo;
  FooterMenu::Instance()->ShowBattleMenu(true, true, AcGameStatus::EMenuDestination::Top, false);
}

}  // namespace

void OpenInquiry() {
  // The address is built once the revision has arrived, so it reflects the sign-in state of that
  // moment.
  LcAssetBundleLoaderEx::Instance().GetRevisionAsObservable().Subscribe(
      ProcessOwner(), [] { Device::OpenUrl(InquiryAddress()); });
}

void OpenDataRescueForm() {
  if (const Ptr<structure::User>& user = ObservableUserData::User()) {
    OpenDataRescueForm(user->inquiryCode);
  } else {
    Device::OpenUrl(Trim(ReplaceWebViewURL(TEXT_ID_MAIN("TX_HOME_DATARESCUE_URL_NO_CODE"))));
  }
}

bool OpenDataRescueForm(const std::string& inquiryCode) {
  const std::string address = ReplaceWebViewURL(TEXT_ID_MAIN("TX_HOME_DATARESCUE_URL"));
  return Device::OpenUrl(Trim(ReplaceAll(address, "{0}", EscapeUrlData(inquiryCode))));
}

int BundleVersionToNumber() { return CacheData::BundleVersionToNumber(AcVersion::Text()); }

Vec2 GetPreserveAspect(float preferredWidth, float preferredHeight, float textureWidth,
                       float textureHeight) {
  const Vec2 size(textureWidth, textureHeight);
  const Vec2 preferred(preferredWidth, preferredHeight);
  // Guards the division below; with no usable target size the texture keeps its own.
  if (size.x <= 0 || size.y <= 0 || (preferred.x <= 0 && preferred.y <= 0)) return size;
  const Vec2 ratios = preferred / size;
  // The smaller ratio wins, so the result fits inside both limits: 400x400 into 200x100 gives
  // ratios 0.5 and 0.25, hence 100x100. A limit of 0 or less is ignored: 200x0 gives 200x200.
  const bool widthDecides = preferred.y <= 0 || (preferred.x > 0 && ratios.x < ratios.y);
  return size * (widthDecides ? ratios.x : ratios.y);
}

std::string ReplaceWebViewURL(std::string_view url) { return WebAddresses::Resolve(url); }
std::string ReplaceWebViewURL(TextKey key) { return WebAddresses::OfText(key.group, key.id); }

std::string InputAfterProc(std::string_view text, UiInputField& field, UiText* lengthLabel,
                           int characterLimit, bool checkLineFeed) {
  std::string result = InputFieldExt::WithoutInvalid(text, checkLineFeed);
  if (characterLimit > 0) result = Utf16Truncate(result, characterLimit);
  // Tested last because the cut can leave nothing but spaces: three spaces and "abc" with a limit
  // of 3 become empty. A limit of 0 or less means none.
  if (IsBlank(result)) result.clear();
  ShowInField(result, field, lengthLabel);
  return result;
}

bool CheckInputField(UiInputField& field, UiText* lengthLabel) {
  std::string text = field.Text();
  const bool isClean = AcMasterDataNgword::CheckWord(text, false);
  ShowInField(text, field, lengthLabel);
  return isClean;
}

Observable<int64_t> DownloadAllChangedAssets() {
  const auto measure = [] {
    LcAssetBundleLoaderEx::Instance().SetDirty(false);
    return LcAssetBundleLoaderEx::Instance().GetChangedAssetsTotalSize();
  };
  const auto download = [](bool isAllowed) {
    // The throw turns a refusal into a stream error, which reaches DoOnError below just as a
    // failed download does.
    if (!isAllowed) throw std::runtime_error("the download was declined");
    return LcAssetBundleLoaderEx::Instance().DownloadAllChangedAssetsAsObservable();
  };
  const auto downloadAsked = [download](int64_t bytes) {
    return MayDownload(bytes).SelectMany(download).Select([bytes](const auto&) { return bytes; });
  };
  // Nothing runs until someone subscribes, and a new subscription measures anew. After a success
  // the home view is still inactive; bringing it back is left to the caller. The value handed on
  // is the size measured beforehand, not the loader's own result.
  return Observe::Defer(measure)
      .Do([] { SetHomeViewActive(false); })
      .SelectMany(downloadAsked)
      .DoOnError([] { SetHomeViewActive(true); });
}

void MoveToArenaRoom(Common::BattleViewMode battleViewMode, bool isRoomHost, int roomId,
                     int arenaId, Common::RankMatchMode rankMatchMode, bool arenaRoomMatch) {
  Common::MainViewArgs::Instance()->ArenaRoomHost = isRoomHost;
  Common::MainViewArgs::Instance()->ArenaRoomId = roomId;
  OpenRoom(battleViewMode, arenaId, rankMatchMode, arenaRoomMatch);
}

void MoveToCustomRoom(bool isRoomHost, int roomId) {
  Common::MainViewArgs::Instance()->CustomRoomHost = isRoomHost;
  Common::MainViewArgs::Instance()->CustomRoomId = roomId;
  // The arena id, rank match mode and arena match flag are overwritten too, so values from an
  // earlier arena room do not carry over.
  OpenRoom(Common::BattleViewMode::CUSTOM, 0, Common::RankMatchMode::NORMAL, false);
}

}  // namespace varnex::Main::MainUtility

/*
 * Runs the home's rows in the settings menu: clearing downloaded content, replaying the tutorial,
 * editing chat phrases, opening the rescue form and showing achievements. Clearing goes through a
 * question, the deletion, a possible return to the home menu and a closing message. The
 * achievement row blocks the home views, signs in if needed, reports finished missions and then
 * opens the list, with Finish lifting the block at the end. Several rows depend on home
 * singletons, and some check for them first.
 */
#include "outgame/settings/config_menu_home_contents.h"

#include "app/achievement_manager.h"
#include "app/save/save.h"
#include "app/settings/config_menue_window.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "common/dialogs/common_dialog_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/world/hero_manager.h"
#include "outgame/settings/config_menu_content_enable.h"
#include "platform/signin/login_type.h"
#include "platform/web/web_texture_cache.h"
#include "protocol/message/mission.h"
#include "protocol/structure/mission.h"

namespace varnex {
namespace {

using Main::FooterMenu;
using Main::MainControl;
using Main::Common::MainContentViewManager;

// Answers of the dialogs below; only kOk is acted on.
constexpr int kOk = 0;
constexpr int kCancel = 1;

std::string MainText(std::string_view key) { return AcMasterDataText::GetText(TEXT_ID_MAIN(key)); }

// Joins two waits into one stream: first for the dialog to be there, then for the player's answer.
// Callers thus subscribe to a plain number and never hold the dialog.
Observable<int> AskAsObservable(std::string id, std::function<void(CommonDialog&)> fill) {
  return CommonDialogManager::Instance()
      ->ShowDialogAsObservable(std::move(id), std::move(fill))
      .SelectMany([](const Ref<CommonDialog>& dialog) { return dialog->OnReturnAsObservable(); });
}

// Leaves the battle menu, whose lists came from the content just deleted.
void LeaveTheBattleMenu() {
  // Both singletons are needed to tell which view is current; without either, there is no battle
  // menu to leave and the call does nothing.
  if (!MainContentViewManager::IsValid() || !FooterMenu::IsValid()) return;
  FooterMenu& footer = *FooterMenu::Instance();
  const auto& battleMenu = footer.BattleMenuView();
  // The views are compared by address. The cast brings the battle menu to the type of the current
  // view, so that both pointers refer to the same base object.
  if (!battleMenu || MainContentViewManager::Instance()->CurrentView().Get() !=
                         static_cast<Main::Common::MainContentView*>(battleMenu.Get())) {
    return;
  }
  footer.ShowHomeMenu(false, false);
}

}  // namespace

void AcConfigMenuContentClearAssetCache::Describe(
    Schema<AcConfigMenuContentClearAssetCache>& schema) {
  schema.VARNEX_OPERATION(ClearCache);
}
VARNEX_COMPONENT(AcConfigMenuContentClearAssetCache);

void AcConfigMenuContentClearAssetCache::ClearCache() {
  AskAsObservable("HOME_CASH_CLEAR", [](CommonDialog& dialog) {
    dialog.SetTitleText(MainText("TX_HOME_CASH_CLEAR_TITLE00"));
    dialog.SetBodyText(MainText("TX_HOME_CASH_CLEAR_TEXT00"));
    dialog.AddButton(DialogButtonRole::Ok, MainText("TX_HOME_COMMON_OK"), kOk);
    dialog.AddButton(DialogButtonRole::Cancel, MainText("TX_MAIN_COMMON_CANCEL_EN"), kCancel, true);
  }).Subscribe(this, [this](int answer) {
    // Cancel, or an answer other than kOk, deletes nothing and shows no further dialog.
    if (answer == kOk) Clear();
  });
}

void AcConfigMenuContentClearAssetCache::Clear() {
  // The result tells only of the asset cache and is kept for the message at the end. The web
  // images are cleared and the battle menu is left even when it is false.
  const bool isCleared = LcAssetBundleLoaderEx::Instance().ClearAssetCache();
  if (WebTextureCache::IsValid()) WebTextureCache::Instance()->ClearAllCache();
  LeaveTheBattleMenu();
  ShowFinished(isCleared);
}

// A cache that could not be deleted is said so, rather than reported as gone.
void AcConfigMenuContentClearAssetCache::ShowFinished(bool isCleared) {
  const char* id = isCleared ? "HOME_CASH_CLEAR_FINISH" : "HOME_CASH_CLEAR_FAILED";
  AskAsObservable(id, [isCleared](CommonDialog& dialog) {
    dialog.SetTitleText(
        MainText(isCleared ? "TX_HOME_CASH_CLEAR_FINISH_TITLE00" : "TX_HOME_COMMON_ERROR"));
    dialog.SetBodyText(MainText(isCleared ? "TX_HOME_CASH_CLEAR_FINISH_TEXT00"
                                          : "TX_HOME_CASH_CLEAR_FAILED_TEXT00"));
    // With a single button the answer carries no choice, so the subscription has no handler.
    dialog.AddButton(DialogButtonRole::Ok, MainText("TX_HOME_COMMON_OK"), kOk, true);
  }).Subscribe(this);
}

void AcConfigMenuContentBattleTutorial::Describe(
    Schema<AcConfigMenuContentBattleTutorial>& schema) {
  schema.Extends<AcConfigMenuContentBase>();
  schema.VARNEX_OPERATION(OnButton);
}
VARNEX_COMPONENT(AcConfigMenuContentBattleTutorial);

void AcConfigMenuContentBattleTutorial::OnButton() {
  // Blocking comes first, so the home views are held while the hero is removed and the scene
  // change is requested. This method does not lift it.
  MainContentViewManager::Instance()->SetBlocking(true);
  MainControl::Instance()->HeroManager()->DestroyCurrentHomeHero();
  MainControl::Instance()->ChangeTutorialScene(false, false);
}

void AcConfigMenuChatEdit::Describe(Schema<AcConfigMenuChatEdit>& schema) {
  schema.VARNEX_OPERATION(ShowPhraseSlotView);
}
VARNEX_COMPONENT(AcConfigMenuChatEdit);

// The slots are a view, which the menu's window would cover: the menu closes first.
void AcConfigMenuChatEdit::ShowPhraseSlotView() {
  // The check precedes the closing, so away from the home a press leaves the menu open instead of
  // closing it with nothing to follow.
  if (!MainControl::IsValid()) return;
  AcConfigMenueWindow::Close();
  Main::Common::OpenScreen(Main::Common::PhraseSlots{});
}

void AcConfigMenuHomeDataRescue::Describe(Schema<AcConfigMenuHomeDataRescue>& schema) {
  schema.VARNEX_FIELD(button).Required();
}
VARNEX_COMPONENT(AcConfigMenuHomeDataRescue);

// Hidden without the tunable.
void AcConfigMenuHomeDataRescue::OnCreate() {
  // The value is a threshold and not a plain flag: 1 or more shows the row, 0 or less hides it.
  Object().SetActive(TunableOf({"DATARESCUE_FORM_AVAILABLE", 1}) >= 1);
}

void AcConfigMenuHomeDataRescue::OnStart() {
  // The button is dereferenced without a check, which relies on its being marked Required in
  // Describe.
  ButtonExtensions::OnClickUniqueAsObservable(*button).Subscribe(
      this, [] { Main::MainUtility::OpenDataRescueForm(); });
}

void AcConfigMenuContentAchievement::Describe(Schema<AcConfigMenuContentAchievement>& schema) {
  schema.Extends<AcConfigMenuContentBase>();
  schema.VARNEX_FIELD(m_IconAndroid).Required();
  schema.VARNEX_FIELD(m_IconIOS);
  schema.VARNEX_FIELD(m_ConfigMenuContentEnable);
  schema.VARNEX_OPERATION(OnButton);
}
VARNEX_COMPONENT(AcConfigMenuContentAchievement);

// Both conditions must hold: the home is present and the saved login type is Google. The type is
// loaded on each call, so a change shows the next time the row is opened.
bool AcConfigMenuContentAchievement::IsVisible() {
  return MainControl::IsValid() && AcQlmData::LoadLoginType() == EQlmLoginType::Google;
}

void AcConfigMenuContentAchievement::_onStart() {
  m_IconAndroid->Object().SetActive(IsVisible());
  // This icon is optional in the schema, hence the check, and it is hidden whatever the login
  // type. The Android icon is required and follows IsVisible.
  if (m_IconIOS) m_IconIOS->Object().SetActive(false);
}

void AcConfigMenuContentAchievement::Show() {
  const bool isVisible = IsVisible();
  Object().SetActive(isVisible);
  // The icon is loaded only for a row that shows, so players without a Google login do not load
  // it.
  if (isVisible) LoadAchievemenIcon();
}

void AcConfigMenuContentAchievement::LoadAchievemenIcon() {
  // An image that already has a sprite is left alone, so opening the menu again does not load the
  // icon a second time.
  if (!m_IconAndroid->Sprite()) {
    Main::Windows::LoadedImage::Load(*m_IconAndroid, "Icon/games_achievements_green");
  }
}

void AcConfigMenuContentAchievement::OnButton() {
  // The block set here is lifted in Finish, so a new way out of this method must also end there,
  // or the home views stay blocked.
  MainContentViewManager::Instance()->SetBlocking(true);
  if (AcAchievementManager::IsAuthenticated()) {
    // The callback holds a reference and tests it, since the answer may come after the row has
    // gone.
    return CheckCompleteMission([self = Ref(this)] {
      if (self) self->Finish(true);
    });
  }
  AcAchievementManager::Authenticate([self = Ref(this)](bool isSignedIn) {
    if (!self) return;
    if (!isSignedIn) return self->Finish(false);
    // Saved as soon as the sign-in succeeds and before the mission request, so a failure of that
    // request does not lose it.
    AcSave::SaveIsShowGameCenterLogin(false);
    self->CheckCompleteMission([self] {
      if (self) self->Finish(true);
    });
  });
}

// Calls onComplete when the answer has been handled and also when the request fails. A server
// error therefore does not keep the list from opening; it only means that no achievements are
// reported this time.
void AcConfigMenuContentAchievement::CheckCompleteMission(std::function<void()> onComplete) {
  using Achievements = AcAchievementManager::AchievementType;
  Network::WebSocket::ObservableSocket::Request(message::ReqGetMissionList{.completed = true})
      .Subscribe(
          this,
          [](const Ptr<message::ResGetMissionList>& answer) {
            for (const auto& row :
                 AcAchievementManager::GetAchievementData(Achievements::Mission)) {
              // An achievement is done if its target is among the completed missions. With targets
              // 5 and 9 and only mission 9 in the answer, the second is unlocked and the first is
              // left alone. Null entries are passed over. Nothing records what was reported
              // earlier, so finished ones are sent again on each press.
              const bool isDone = std::ranges::any_of(answer->mission, [&](const auto& mission) {
                return mission && mission->missionId == row.targetId;
              });
              if (isDone) AcAchievementManager::UnlockAchievement(row);
            }
          },
          [onComplete](const StreamError&) { onComplete(); }, onComplete);
}

// Shared end of both outcomes: the list after a sign-in, an information dialog after a refusal.
// The block is lifted either way.
void AcConfigMenuContentAchievement::Finish(bool isSignedIn) {
  if (isSignedIn) {
    StartRoutine(ShowAchievement());
  } else {
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        AcMasterDataText::GetText(TEXT_ID_MAIN(929986809)),
        AcMasterDataText::GetText(TEXT_ID_MAIN(1252726890)));
  }
  MainContentViewManager::Instance()->SetBlocking(false);
}

// Watches for a sign-out from the store's list, after which the game asks again at its start.
Routine AcConfigMenuContentAchievement::ShowAchievement() {
  // Waiting a frame lets Finish lift the block before the store's list is opened.
  co_await NextFrame();
  AcAchievementManager::ShowAchievement();
  while (AcAchievementManager::IsAuthenticated()) co_await NextFrame();
  AcSave::SaveIsShowGameCenterLogin(true);
}

}  // namespace varnex

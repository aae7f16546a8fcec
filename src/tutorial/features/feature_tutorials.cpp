// The first look at a screen: one or two pages over it, each shown once per account.
#include "engine/anim/clip_player.h"
#include "engine/reactive/scene_observables.h"
#include "masterdata/text/text_table.h"
#include "outgame/collection/deckedit/card_info_view.h"
#include "outgame/home/windows_manager.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_touch_block.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

// While the effect's object is shown and its clip "Rebirth_RewardRoot" has time left.
Routine WaitForEffect(Ref<Main::Vavuze::CardGacha::CardInfoView> view) {
  const Ref<SceneObject> effect = view ? view->LimitBreakingObject() : nullptr;
  const Ref<ClipPlayer> player = effect ? effect->GetComponent<ClipPlayer>() : nullptr;
  const Ptr<ClipState> state = player ? player->State("Rebirth_RewardRoot") : nullptr;
  if (!state) co_return;
  co_await Until([effect, player, state] {
    return !effect || !effect->IsActive() || !player || !player->IsPlaying() ||
           state->time >= state->Length();
  });
}

bool IsModalWindowOpen() {
  return Main::Windows::WindowsManager::IsValid() &&
         Main::Windows::WindowsManager::Instance()->IsActiveWindow();
}

Routine PutAwayModalWindow() {
  if (!IsModalWindowOpen()) co_return;
  Main::Windows::WindowsManager::Instance()->CloseWindow();
  co_await Until([] { return !IsModalWindowOpen(); });
}

}  // namespace

Routine AcTutorialManager::PlayHomeBattleArenaTutorial() {
  co_await PlayFeatureWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_ARENA_TITLE"),
                             TEXT_ID_TUTORIAL("TX_TUTORIAL_ARENA_MESSAGE00"), false, {});
  co_await PlayFeatureWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_ARENA_TITLE"),
                             TEXT_ID_TUTORIAL("TX_TUTORIAL_ARENA_MESSAGE01"), false, {});
}

Routine AcTutorialManager::PlayHomeChallengeBattleTutorial() {
  return PlayFeatureWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_CHALLENGE_TITLE"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_CHALLENGE_MESSAGE01"), false, {});
}

Routine AcTutorialManager::PlayHomePresentBoxTutorial() {
  return PlayFeatureWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_PRESENT_TITLE"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_PRESENT_MESSAGE01"), false, {});
}

Routine AcTutorialManager::PlayHomeMissionTutorial() {
  return PlayFeatureWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_MISSION_TITLE"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_MISSION_MESSAGE01"), false, {});
}

Routine AcTutorialManager::PlayHomeHeroTicketTutorial() {
  return PlayFeatureWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_HEROTICKET_TITLE"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_HEROTICKET_MESSAGE01"), false, {});
}

// The window comes once the card detail's limit-break effect has played, over a screen that takes
// no touch until it is closed.
Routine AcTutorialManager::PlayHomeLimitBrakeTutorial() {
  DisableMainUI();
  co_await NextFrame();
  co_await WaitCardBreakEffect();
  co_await PlayFeatureWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_CARDLIMITBREAK_TITLE"),
                             TEXT_ID_TUTORIAL("TX_TUTORIAL_CARDLIMITBREAK_MESSAGE01"), false, {});
  EnableMainUI();
}

Observable<> AcTutorialManager::WaitCardBreakEffect() {
  return GetCardInfoView().SelectMany([](const Ref<Main::Vavuze::CardGacha::CardInfoView>& view) {
    return Observe::FromRoutine([view] { return WaitForEffect(view); });
  });
}

Routine AcTutorialManager::PlayHomeHeroCustomTutorial() {
  return PlayFeatureWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_HEROCUSTOM_TITLE"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_HEROCUSTOM_MESSAGE01"), false, {});
}

Routine AcTutorialManager::PlayHomeCompetitionTutorial() {
  return PlayFeatureWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_COMPETITION_TITLE"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_COMPETITION_MESSAGE01"), true,
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_COMPETITION_IMAGE00"));
}

Routine AcTutorialManager::PlayHomeBattl2On2Tutorial() {
  return PlayFeatureWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_20N2_TITLE"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_20N2_MESSAGE01"), true,
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_BATTLE_20N2_IMAGE00"));
}

Routine AcTutorialManager::PlayHomeHeroRankingTutorial() {
  return PlayFeatureWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_HERO_RANKING_TITLE"),
                           TEXT_ID_TUTORIAL("TX_TUTORIAL_HERO_RANKING_MESSAGE01"), false, {});
}

// The tutorials with a picture name it by a text, and close by the back key too. Nothing behind
// the window takes a touch while it is up: a touch block under it lasts as long as the window,
// even should the screen that asked for it stop waiting. The window's template is loaded first,
// so that no block is left without its window. A modal window open over the screen, such as the
// minigames', was opened by a tap after the one that asked for the card, which holds that window's
// close button, and the back key goes to the tutorial's window alone once it is up: the card puts
// such a window away, when it begins and again once its block takes touches, since a tap in the
// moment before can still open one.
Routine AcTutorialManager::PlayFeatureWindow(TextKey header, TextKey body, bool hasPicture,
                                             TextKey picture) {
  Ptr<Texture> image;
  if (hasPicture) image = co_await LoadPicture(AcMasterDataText::GetText(picture));
  co_await GetWindowTemplateAsObservable(TutorialWindowType::Full);
  co_await PutAwayModalWindow();
  const Ref<AcTutorialTouchBlock> touchBlock = co_await ShowTouchBlockAsObservable();
  touchBlock->SetBlockMode(TutorialTouchBlockMode::All);
  const Ref<AcTutorialWindow> window =
      co_await ShowWindowAsObservable(TutorialWindowType::Full, AcMasterDataText::GetText(header),
                                      AcMasterDataText::GetText(body), image, true, hasPicture);
  window->OnCloseAsObservable().Subscribe(touchBlock.Get(), [touchBlock] { touchBlock->Close(); });
  co_await Until([touchBlock] { return !touchBlock || touchBlock->Object().IsActive(); });
  co_await NextFrame();
  co_await PutAwayModalWindow();
  co_await window->OnCloseAsObservable();
}

}  // namespace varnex

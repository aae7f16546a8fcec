// The home tour of a card's level: the first card of the deck, its detail and one level.
#include <optional>

#include "data/card_filter.h"
#include "data/observable_user_data.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/input/pointer.h"
#include "masterdata/text/text_table.h"
#include "outgame/collection/deckedit/card_info_view.h"
#include "outgame/collection/deckedit/deck_slots.h"
#include "outgame/home/widgets/pointer_triggers.h"
#include "tutorial/tours/switched_off.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_guide.h"
#include "tutorial/widgets/tutorial_touch_block.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

using Main::Account::DeckEdit::DeckCardListDragSupport;
using Main::CacheData::ObservableUserData;
using Main::Common::ObservableLongPointerDownTrigger;
using Main::Vavuze::CardGacha::CardInfoView;
using enum structure::TutorialId;

constexpr float kGap = 24;

// The raised card's page shows the card's name and its copies for a break on the foot of the
// card's picture, and its level, figures and the ways to raise it under it: the highest of those,
// none before the page is built.
std::optional<Rect> TheRaisedCardsTopWords() {
  std::optional<Rect> highest;
  for (const char* words :
       {"MenuCardSpecRoot/InfoRoot00/InfoPanel", "MenuCardSpecRoot/InfoRoot00/LimitInfo",
        "CardDisplay/Back/Plate", "CardDisplay/Front/Plate"}) {
    SceneObject* shown = SceneObject::Find(words);
    if (!shown || !shown->IsActive()) continue;
    const Rect box = UiRect::Of(*shown).ScreenRect();
    if (!highest || box.Max().y > highest->Max().y) highest = box;
  }
  return highest;
}

// The windows of that page stand over the picture, above the name, under the page's title.
void StandOverTheRaisedCard(AcTutorialWindow& window) {
  SceneObject* title = SceneObject::Find("MenuCardSpecRoot/TitleBar");
  const std::optional<Rect> words = TheRaisedCardsTopWords();
  if (title && words) window.StandOff(*words, UiRect::Of(*title).ScreenRect(), kGap);
}

// The words at the top of that page, which ask for the hold, stand under the page's title and
// the header's figures, over the picture, as far as the card's name leaves room.
void StandUnderTheRaisedCardsTitle(AcTutorialWindow& window) {
  SceneObject* title = SceneObject::Find("MenuCardSpecRoot/TitleBar");
  const std::optional<Rect> words = TheRaisedCardsTopWords();
  if (title && words) window.StandOff(UiRect::Of(*title).ScreenRect(), *words, kGap);
}

}  // namespace

// The card list shows every card, whatever the player's filter was.
Routine AcTutorialManager::PlayHome02CardLevelUpTutorial() {
  ObservableUserData::CardFilter() = {};
  return PlayCardLevelUpTour();
}

// A step that fails or is dropped gives back the controls that it switched off.
Routine AcTutorialManager::PlayCardLevelUpTour() {
  using enum TutorialWindowType;
  co_await UpdateTutorialProgress({TUTORIAL_ID_HOME_02_CARD_LEVEL_UP});
  const Ref<AcTutorialTouchBlock> touchBlock = co_await ShowTouchBlockAsObservable();
  touchBlock->SetBlockMode(TutorialTouchBlockMode::All);
  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_LEVELUP_MESSAGE00"));
  co_await ShowGuideAndWaitForTap(co_await GetCardFooterButtonAsObservable(), touchBlock,
                                  GuideSizeNormal, {}, true);
  co_await NextFrame();
  co_await NextFrame();

  const Ref<UiButton> firstCard = co_await GetFirstCardInDeckAsObservable();
  {
    const SwitchedOff controls({firstCard->GetComponent<DeckCardListDragSupport>(),
                                firstCard->GetComponent<ObservableLongPointerDownTrigger>(),
                                firstCard->GetComponentInParent<UiScrollView>()});
    co_await ShowGuideAndWaitForTap(firstCard, touchBlock, GuideSizeNormal);
  }
  const Ref<UiButton> reinforce = co_await GetCurrentSelectedCardReinforceButton();
  {
    const SwitchedOff scroll({reinforce->GetComponentInParent<UiScrollView>()});
    co_await ShowGuideAndWaitForTap(reinforce, touchBlock, GuideSizeNormal);
  }

  const Ref<CardInfoView> view = co_await GetCardInfoViewAsObservable();
  const Ref<UiButton> levelUp = co_await GetCardLevelUpButtonAsObservable();
  const Ref<AcTutorialGuide> guide = co_await ShowGuideAsObservable();
  guide->SetTargetRectTransform(&levelUp->OwnRect());
  const Ref<AcTutorialWindow> holdIt = co_await ShowWindowAsObservable(
      Top, AcMasterDataText::GetText(TEXT_ID_TUTORIAL("TX_TUTORIAL_LEVELUP_MESSAGE01")), false);
  holdIt->SetBackgroundVisibility(false);
  holdIt->SetBackgroundButtonEnabled(false);
  holdIt->SetIsArrowVisible(false);
  StandUnderTheRaisedCardsTitle(*holdIt);
  co_await WaitForLongPress(levelUp, touchBlock, Observe::FromEvent(view->OnLevelUp()),
                            GuideSizeNormal,
                            UpdateTutorialProgress({TUTORIAL_ID_HOME_02_CARD_LEVEL_UP}));
  // The charge stops after the one level, and the view sends its request.
  co_await NextFrame();
  if (levelUp) Pointer::SendPointerUp(levelUp->Object());
  co_await Observe::WhenAllDone(holdIt->CloseAsObservable(), guide->CloseAsObservable());

  for (const TextKey message : {TEXT_ID_TUTORIAL("TX_TUTORIAL_LEVELUP_MESSAGE02"),
                                TEXT_ID_TUTORIAL("TX_TUTORIAL_LEVELUP_MESSAGE03"),
                                TEXT_ID_TUTORIAL("TX_TUTORIAL_LEVELUP_MESSAGE04"),
                                TEXT_ID_TUTORIAL("TX_TUTORIAL_LEVELUP_MESSAGE05")}) {
    const Ref<AcTutorialWindow> window =
        co_await ShowWindowAsObservable(Mid, AcMasterDataText::GetText(message), true);
    StandOverTheRaisedCard(*window);
    co_await window->OnCloseAsObservable();
  }
  co_await ShowGuideAndWaitForTap(co_await GetCloseCommonButtonAsObservable(), touchBlock,
                                  GuideSizeNormal, {}, true);
  co_await ShowGuideAndWaitForTap(co_await GetHomeFooterButtonAsObservable(), touchBlock,
                                  GuideSizeNormal, {}, true);
  touchBlock->Close();
}

}  // namespace varnex

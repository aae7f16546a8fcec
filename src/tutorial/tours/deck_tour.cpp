// The home tour of the deck: the card of the first draw goes into the fourth slot of the deck.
#include "app/save/save.h"
#include "data/card_filter.h"
#include "data/observable_user_data.h"
#include "engine/io/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "masterdata/text/text_table.h"
#include "outgame/collection/deckedit/card_list.h"
#include "outgame/collection/deckedit/change_deck_card.h"
#include "outgame/home/widgets/pointer_triggers.h"
#include "protocol/structure/card.h"
#include "tutorial/tours/switched_off.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_guide.h"
#include "tutorial/widgets/tutorial_touch_block.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableUserData;
using Main::Common::ObservableLongPointerDownTrigger;
using enum structure::TutorialId;

// The fourth slot of the deck takes the new card, whatever it holds.
constexpr int kReplacedSlot = 3;
constexpr float kSlotPauseSeconds = 2;
const Vec3 kSlotBackgroundScale(1, 0.3f, 1);
constexpr float kGap = 24;
// A little longer than the card list's slide.
constexpr float kSlideSeconds = 0.3f;

// The change window fills the middle of the screen with its title, the decks, their cards and the
// new card, so the window of a step stands under it, over the footer, and the change window rises
// as far as the two need, to the top of the screen at most.
void StandUnderTheChangeWindow(AcTutorialWindow& window, const UiButton& inChangeWindow) {
  const UiCanvas* canvas = UiCanvas::Root(window.Object());
  const auto* change = inChangeWindow.GetComponentInParent<Main::Windows::ChangeDeckCard>();
  SceneObject* contents = change ? change->Object().FindChild("Contents") : nullptr;
  if (!canvas || !contents) return;
  UiRect& changeRect = UiRect::Of(*contents);
  changeRect.RebuildLayout();
  const float scale = canvas->ScaleFactor();
  const Rect changed = changeRect.ScreenRect();
  const float lacking = window.StandOff(changed, AcTutorialWindow::ScreenFoot(), kGap);
  const float room = std::max(0.0f, Screen::Size().y - kGap * scale - changed.Max().y);
  const float lift = std::min(lacking, room);
  if (lift > 0) {
    changeRect.SetAnchoredPosition(changeRect.AnchoredPosition() + Vec2(0, lift / scale));
  }
}

}  // namespace

// The card list shows every card, whatever the player's filter was. Without a drawn card there is
// nothing to put into the deck.
Routine AcTutorialManager::PlayHome04DeckTutorial() {
  ObservableUserData::CardFilter() = {};
  const std::optional<int> cardId =
      AcSave::detail::LoadOrDelete<int>(TUTORIAL_CARD_GACHA_RESULT_CARD_ID_SAVE_KEY);
  return PlayDeckTour(cardId);
}

Routine AcTutorialManager::PlayDeckTour(std::optional<int> cardId) {
  using enum TutorialWindowType;
  if (!cardId) co_return;
  co_await UpdateTutorialProgress({TUTORIAL_ID_HOME_04_DECK});
  // The saved card outlives the account that drew it, and a card that the player does not hold
  // is not listed: the tour would wait for it for ever.
  co_await ObservableUserData::GetCard(true);
  if (!ObservableUserData::Card().Get(*cardId)) {
    throw TutorialSkipException("the drawn card is not held");
  }
  const Ref<AcTutorialTouchBlock> touchBlock = co_await ShowTouchBlockAsObservable();
  touchBlock->SetBlockMode(TutorialTouchBlockMode::All);
  co_await ShowGuideAndWaitForTap(co_await GetCardFooterButtonAsObservable(), touchBlock,
                                  GuideSizeNormal, {}, true);
  co_await Frames(2);
  co_await ScrollToCardAsObservable(*cardId);

  const Ref<UiButton> card = co_await GetCardButtonInCardListAsObservable(*cardId);
  {
    const SwitchedOff controls({card->GetComponent<ObservableLongPointerDownTrigger>(),
                                card->GetComponentInParent<UiScrollView>()});
    co_await ShowGuideAndWaitForTap(card, touchBlock, GuideSizeNormal);
  }
  const Ref<UiButton> change = co_await GetCurrentSelectedCardChangeButton();
  {
    const SwitchedOff scroll({change->GetComponentInParent<UiScrollView>()});
    co_await ShowGuideAndWaitForTap(change, touchBlock, GuideSizeNormal,
                                    UpdateTutorialProgress({TUTORIAL_ID_HOME_04_DECK}));
  }

  const Ref<UiButton> slot = co_await GetCardButtonInCardChangeWindowAtAsObservable(kReplacedSlot);
  touchBlock->SetBlockMode(TutorialTouchBlockMode::All);
  touchBlock->SetTargetRectTransform(nullptr);
  co_await PickTheSlot(slot, touchBlock);
  co_await ApplyTheChange(touchBlock);

  co_await ReadUnderTheDeck(TEXT_ID_TUTORIAL("TX_TUTORIAL_CARD_MESSAGE08"));
  co_await ReadUnderTheDeck(TEXT_ID_TUTORIAL("TX_TUTORIAL_CARD_MESSAGE09"));
  co_await ReadUnderTheDeck(TEXT_ID_TUTORIAL("TX_TUTORIAL_CARD_MESSAGE10"));
  co_await ShowGuideAndWaitForTap(co_await GetHomeFooterButtonAsObservable(), touchBlock,
                                  GuideSizeNormal, {}, true);
  touchBlock->Close();
}

// The slot takes touches only once the pause and the guide are over.
Routine AcTutorialManager::PickTheSlot(Ref<UiButton> slot, Ref<AcTutorialTouchBlock> touchBlock) {
  const Ref<AcTutorialWindow> window = co_await ShowWindowAsObservable(
      TutorialWindowType::Mid,
      AcMasterDataText::GetText(TEXT_ID_TUTORIAL("TX_TUTORIAL_CARD_MESSAGE06")), false);
  window->SetBackgroundVisibility(true);
  window->SetBackgroundScale(kSlotBackgroundScale);
  window->SetBackgroundButtonEnabled(false);
  window->SetIsArrowVisible(false);
  StandUnderTheChangeWindow(*window, *slot);
  co_await Seconds(kSlotPauseSeconds);
  const Ref<AcTutorialGuide> guide = co_await ShowGuideAsObservable();
  window->Object().SetAsLastSibling();
  guide->SetTargetRectTransform(&slot->OwnRect());
  co_await WaitForTap(slot, touchBlock, GuideSizeNormal);
  co_await Observe::WhenAllDone(guide->CloseAsObservable(), window->CloseAsObservable());
}

Routine AcTutorialManager::ApplyTheChange(Ref<AcTutorialTouchBlock> touchBlock) {
  const Ref<UiButton> apply = co_await GetApplyButtonInCardChangeWindowAsObservable();
  const Ref<AcTutorialGuide> guide = co_await ShowGuideAsObservable();
  guide->SetTargetRectTransform(&apply->OwnRect());
  const Ref<AcTutorialWindow> window = co_await ShowWindowAsObservable(
      TutorialWindowType::Mid,
      AcMasterDataText::GetText(TEXT_ID_TUTORIAL("TX_TUTORIAL_CARD_MESSAGE07")), false);
  window->SetBackgroundVisibility(false);
  window->SetBackgroundButtonEnabled(false);
  window->SetIsArrowVisible(false);
  StandUnderTheChangeWindow(*window, *apply);
  co_await WaitForTap(apply, touchBlock, GuideSizeNormal);
  co_await Observe::WhenAllDone(guide->CloseAsObservable(), window->CloseAsObservable());
}

// The words on decks are read with the deck in sight: the card list slides back to its top, where
// the deck holds the new card, and the window stands under it.
Routine AcTutorialManager::ReadUnderTheDeck(TextKey body) {
  const Ref<Main::Account::DeckEdit::CardList> list = co_await GetDeckCardListAsObservable();
  list->SetScrollValueAnim(0, true, true);
  co_await Seconds(kSlideSeconds);
  const Ref<AcTutorialWindow> window = co_await ShowWindowAsObservable(
      TutorialWindowType::Mid, AcMasterDataText::GetText(body), true);
  if (SceneObject* deck = list->Container().Object().FindChild("DeckInfoPanel")) {
    UiRect::Of(*deck).RebuildLayout();
    window->StandOff(UiRect::Of(*deck).ScreenRect(), AcTutorialWindow::ScreenFoot(), kGap);
  }
  co_await window->OnCloseAsObservable();
}

}  // namespace varnex

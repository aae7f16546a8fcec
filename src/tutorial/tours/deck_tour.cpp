// The home tour of the deck: the card of the first draw goes into the fourth slot of the deck.
#include "app/save/save.h"
#include "data/card_filter.h"
#include "data/observable_user_data.h"
#include "engine/io/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "masterdata/text/text_table.h"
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

// The middle of the screen is where the change window shows the decks, their cards and the new
// card, so the window of a step and its dimmed band stand above the change window's body, over its
// title and the header, as far as the screen has room.
void StandAboveTheChangeWindow(AcTutorialWindow& window, const UiButton& inChangeWindow) {
  const UiCanvas* canvas = UiCanvas::Root(window.Object());
  const auto* change = inChangeWindow.GetComponentInParent<Main::Windows::ChangeDeckCard>();
  SceneObject* frame = window.Object().FindChild("Frame");
  SceneObject* body = change ? change->Object().FindChild("Contents/Window") : nullptr;
  if (!canvas || !frame || !body) return;
  UiRect& root = window.OwnRect();
  root.RebuildLayout();
  UiRect::Of(*body).RebuildLayout();
  const float scale = canvas->ScaleFactor();
  const Rect framed = UiRect::Of(*frame).ScreenRect();
  const float clearing = UiRect::Of(*body).ScreenRect().Max().y + kGap * scale - framed.y;
  const float room = Screen::Size().y - kGap * scale - framed.Max().y;
  const float lift = std::min(clearing, room);
  if (lift > 0) root.SetAnchoredPosition(root.AnchoredPosition() + Vec2(0, lift / scale));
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

  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_CARD_MESSAGE08"));
  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_CARD_MESSAGE09"));
  co_await ReadTourWindow(TEXT_ID_TUTORIAL("TX_TUTORIAL_CARD_MESSAGE10"));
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
  StandAboveTheChangeWindow(*window, *slot);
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
  StandAboveTheChangeWindow(*window, *apply);
  co_await WaitForTap(apply, touchBlock, GuideSizeNormal);
  co_await Observe::WhenAllDone(guide->CloseAsObservable(), window->CloseAsObservable());
}

}  // namespace varnex

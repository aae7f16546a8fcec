// The card screen's and the card detail's controls that the tours point at.
#include "engine/reactive/scene_observables.h"
#include "engine/ui/controls/button.h"
#include "outgame/collection/deckedit/card_edit_windows.h"
#include "outgame/collection/deckedit/card_info_view.h"
#include "outgame/collection/deckedit/card_list.h"
#include "outgame/collection/deckedit/change_deck_card.h"
#include "outgame/collection/deckedit/deck_slots.h"
#include "outgame/collection/deckedit/edit_deck_view.h"
#include "tutorial/tutorial_manager.h"

namespace varnex {
namespace {

using Main::Account::DeckEdit::CardList;
using Main::Account::DeckEdit::CardListCell;
namespace DeckEdit = Main::Account::DeckEdit;
using Main::Account::DeckEdit::DeckCard;
using Main::Account::DeckEdit::DeckCardList;
using Main::Vavuze::CardGacha::CardInfoView;

// Finds the buttons and views of the card screen, the card detail and the deck change window by
// object path, and hands them out as observables. Where the path leads straight to the control,
// the path is enough. Where the control belongs to a list, a picker gets the object at the path,
// looks through the list's cells or rows and returns null when no cell fits.
// ScrollToCardAsObservable is the exception: it acts on the list it finds and yields a unit
// instead of a control.
constexpr const char* kDeckPanel =
    "MainUIRoot/Centor/Contents/MenuAccountRoot/MenuCard/SceneObject/BodyWindow/CardRoot/ListView/"
    "ScrollRect/ViewPort/Content/DeckInfoPanel/DeckInfoPanel/";
constexpr const char* kCardList =
    "MainUIRoot/Centor/Contents/MenuAccountRoot/MenuCard/SceneObject/BodyWindow/CardRoot/ListView";
// Ends in a slash, like kDeckPanel, so a child's path is appended as it stands. kCardList and
// kCardSpec name an object themselves and have no slash at the end; what is appended to kCardSpec
// brings its own.
constexpr const char* kChangeWindow = "MainUIRoot/Centor/Windows/ChangeDeckCard/Contents/Window/";
constexpr const char* kCardSpec = "MainUIRoot/Centor/Contents/MenuAccountRoot/MenuCardSpecRoot";
constexpr size_t kDeckSize = 4;
// An edit window counts as open from halfway through its unfolding.
constexpr float kOpenScale = 0.5f;
// Counted from the moment the list is found, not from the call.
constexpr int kFramesBeforeScroll = 2;

// The cell of that card in a built row, or null.
UiButton* CellButtonIn(DeckEdit::CardRow& row, int cardId) {
  // The cells are not direct children of the row but sit below its "CardList" object; a row
  // without one has no cell to give.
  SceneObject* cells = row.Object().FindChild("CardList");
  if (!cells) return nullptr;
  for (SceneObject* child : cells->Children()) {
    // Inactive children are passed over before their component is read, so a hidden cell is not
    // matched even if its item carries the wanted id.
    auto* cell = child->IsActive() ? child->GetComponent<CardListCell>() : nullptr;
    if (cell && cell->Item && cell->Item->cardId == cardId) return cell->Button().Get();
  }
  return nullptr;
}

}  // namespace

Observable<Ref<UiButton>> AcTutorialManager::GetFirstCardInDeckAsObservable() {
  return GetComponentFromObjectNameAsObservable<UiButton>(
      std::string(kDeckPanel) + "CardListRoot", [](SceneObject& object) -> UiButton* {
        const auto* list = object.GetComponent<DeckCardList>();
        if (!list) return nullptr;
        // The first card counts only once the list has at least four components and the first one
        // holds a card id of 1 or more. Three components give null, and so do four whose first has
        // id 0. The other slots are not looked at.
        const std::vector<Ref<DeckCard>> cards = list->Components();
        if (cards.size() < kDeckSize || !cards.front() || cards.front()->CardId() < 1) {
          return nullptr;
        }
        return cards.front()->BtnSelect().Get();
      });
}

Observable<Ref<UiButton>> AcTutorialManager::GetCurrentSelectedCardReinforceButton() {
  return GetComponentFromObjectNameAsObservable<UiButton>(
      std::string(kDeckPanel) + "CardEditWindow/CardInfo/ParamWindow/CardEditButton");
}

Observable<Ref<CardInfoView>> AcTutorialManager::GetCardInfoViewAsObservable() {
  return GetComponentFromObjectNameAsObservable<CardInfoView>(kCardSpec);
}

Observable<Ref<CardInfoView>> AcTutorialManager::GetCardInfoView() {
  // The same lookup under a second name; a change to the first reaches both.
  return GetCardInfoViewAsObservable();
}

Observable<Ref<UiButton>> AcTutorialManager::GetCardLevelUpButtonAsObservable() {
  return GetComponentFromObjectNameAsObservable<UiButton>(
      std::string(kCardSpec) + "/InfoRoot00/InfoPanel/ButtonRoot/LvUPButton");
}

Observable<Ref<CardList>> AcTutorialManager::GetDeckCardListAsObservable() {
  return GetComponentFromObjectNameAsObservable<CardList>(kCardList);
}

Observable<Ref<UiButton>> AcTutorialManager::GetCurrentSelectedCardChangeButton() {
  return GetComponentFromObjectNameAsObservable<UiButton>(
      kCardList, [](SceneObject& object) -> UiButton* {
        auto* list = object.GetComponent<CardList>();
        if (!list) return nullptr;
        // Each row may have an edit window of its own. Rows without one, or with one not unfolded
        // far enough, are skipped, and the first that passes gives its button.
        for (const Ref<DeckEdit::CardRow>& row : list->VisibleRows()) {
          if (!row || !row->HasCardEditWindow()) continue;
          const auto& window = row->CardEditWindow();
          // The vertical scale tells how far the window has unfolded. The comparison is strict:
          // 0.5 is still closed, 0.6 is open.
          if (window.Object().LocalScale().y > kOpenScale) return window.ChangeCardButton().Get();
        }
        return nullptr;
      });
}

Observable<Ref<UiButton>> AcTutorialManager::GetCardButtonInCardListAsObservable(int cardId) {
  return GetComponentFromObjectNameAsObservable<UiButton>(
      kCardList, [cardId](SceneObject& object) -> UiButton* {
        auto* list = object.GetComponent<CardList>();
        // A missing list and a card without a row both end as a negative index, so one check
        // covers them.
        const int index = list ? list->RowIndexOf(cardId) : -1;
        if (index < 0) return nullptr;
        // Index() is the row's number in the list, not its place among the visible rows. If rows 3
        // to 6 are visible and the card is in row 4, the second one visited matches. A card whose
        // row is not among them gives null; ScrollToCardAsObservable asks the list to go to that
        // row.
        for (const Ref<DeckEdit::CardRow>& row : list->VisibleRows()) {
          if (row && row->Index() == index) return CellButtonIn(*row, cardId);
        }
        return nullptr;
      });
}

Observable<> AcTutorialManager::ScrollToCardAsObservable(int cardId) {
  return GetDeckCardListAsObservable().SelectMany([cardId](const Ref<CardList>& list) {
    // The list is captured as a Ref and tested again after the delay, since it may be gone by
    // then. The unit is sent either way, so steps chained behind the scroll still run.
    return Observe::TimerFrame(kFramesBeforeScroll).Select([list, cardId](auto) {
      if (list) list->ScrollToCardRowWithoutClick(cardId);
      return kUnit;
    });
  });
}

Observable<Ref<UiButton>> AcTutorialManager::GetCardButtonInCardChangeWindowAtAsObservable(
    int index) {
  using Main::Windows::ChangeDeckSlotList;
  return GetComponentFromObjectNameAsObservable<UiButton>(
      std::string(kChangeWindow) + "DeckInfoPanel/DeckWindow/CardListRoot",
      [index](SceneObject& object) -> UiButton* {
        auto* slots = object.GetComponent<ChangeDeckSlotList>();
        if (!slots) return nullptr;
        const auto cells = slots->Components();
        // The index counts from 0: with four cells, 0 to 3 are valid, and -1, 4 or an empty cell
        // give null. std::ssize keeps the comparison signed, and the range is tested before the
        // cell is read.
        if (index < 0 || index >= std::ssize(cells) || !cells[index]) return nullptr;
        return cells[index]->Button().Get();
      });
}

Observable<Ref<UiButton>> AcTutorialManager::GetApplyButtonInCardChangeWindowAsObservable() {
  return GetComponentFromObjectNameAsObservable<UiButton>(std::string(kChangeWindow) +
                                                          "ButtonRoot/ButtonSubmit");
}

}  // namespace varnex

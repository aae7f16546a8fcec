// The card screen's and the card detail's controls that the tours point at.
#include "engine/ui/controls/button.h"
#include "outgame/collection/deckedit/deck_slots.h"
#include "outgame/gacha/card_info_view.h"
#include "tutorial/tutorial_manager.h"

namespace varnex {
namespace {

using Main::Account::DeckEdit::DeckCard;
using Main::Account::DeckEdit::DeckCardList;
using Main::Vavuze::CardGacha::CardInfoView;

constexpr const char* kDeckPanel =
    "MainUIRoot/Centor/Contents/MenuAccountRoot/MenuCard/SceneObject/BodyWindow/CardRoot/ListView/"
    "ScrollRect/ViewPort/Content/DeckInfoPanel/DeckInfoPanel/";
constexpr const char* kCardSpec = "MainUIRoot/Centor/Contents/MenuAccountRoot/MenuCardSpecRoot";
constexpr size_t kDeckSize = 4;

}  // namespace

Observable<Ref<UiButton>> AcTutorialManager::GetFirstCardInDeckAsObservable() {
  return GetComponentFromObjectNameAsObservable<UiButton>(
      std::string(kDeckPanel) + "CardListRoot", [](SceneObject& object) -> UiButton* {
        const auto* list = object.GetComponent<DeckCardList>();
        if (!list) return nullptr;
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
  return GetCardInfoViewAsObservable();
}

Observable<Ref<UiButton>> AcTutorialManager::GetCardLevelUpButtonAsObservable() {
  return GetComponentFromObjectNameAsObservable<UiButton>(
      std::string(kCardSpec) + "/InfoRoot00/InfoPanel/ButtonRoot/LvUPButton");
}

}  // namespace varnex

/*
 * Runs the window that puts one card into a slot of one or more decks. BeforeOpen takes the deck
 * and the card, then SetDeckInfo refreshes the deck buttons, the four slots and the three stat
 * bars from the user data plus the pending picks in changes. The button and slot cells report taps
 * through their window reference; a tap alters currentDeckIndex or changes and ends in SetDeckInfo
 * again. Until Submit hands them to SetCardAt, the picks live only in changes.
 */
#include "outgame/collection/deckedit/change_deck_card.h"

#include "data/observable_user_data.h"
#include "data/regulation_extensions.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/deck_figures.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/tunables/tunable_figures.h"
#include "outgame/home/widgets/card_stats.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"

namespace varnex::Main::Windows {
namespace {

using Account::DeckEdit::CardsOf;
using Account::DeckEdit::LevelOf;
using Account::DeckEdit::ParamsAtLevel;
using CacheData::ObservableUserData;

constexpr const char* kDeckParamMax = "HOME_DECK_PARAM_MAX";

// The limit break comes from the player's held card and the pictures from the master record, so
// each has its own fallback: a card not held counts as 0 breaks, and a card without a record has
// both images cleared, so that a refilled cell does not keep the previous card's art.
void ShowCard(UiImage& card, UiImage& rarity, UiText& level, UiText& limitBreak, int cardId) {
  const auto record = AcMasterDataCard::GetRecordById(cardId);
  const Ptr<structure::CardInfo> held = ObservableUserData::Card().Get(cardId);
  const int breaks = held ? held->limitBreak : 0;
  if (record) {
    LoadedImage::Load(card, record->DeckImage());
    LoadedImage::Load(rarity, record->ImageRarity());
  } else {
    LoadedImage::Clear(card);
    LoadedImage::Clear(rarity);
  }
  level.SetText("Lv " + std::to_string(LevelOf(cardId, 0).level));
  limitBreak.SetText(std::to_string(breaks));
  // The count's parent object is its frame. It is hidden at 0 breaks, so the text "0" is set but
  // not shown.
  if (SceneObject* frame = limitBreak.Object().Parent()) frame->SetActive(breaks > 0);
}

}  // namespace

// --- deck buttons ---

void ChangeDeckButton::OnStart() {
  // window is optional in the schema; if it is unset, a ChangeDeckCard among the parents is looked
  // up.
  if (!window) window = GetComponentInParent<ChangeDeckCard>();
  tweener = GetComponent<Tween>();
  btnSelect->Clicked().Subscribe(this, [this] {
    if (tweener) tweener->PlayForward();
    // The deck index is read from Item at the time of the tap, because SetDeckInfo rewrites the
    // entries in place.
    if (window && Item) window->OnClickDeckButton(Item->deckIndex);
  });
}

void ChangeDeckButton::SetData(const Ptr<ChangeDeckButtonItem>& item) {
  // Deck indices count from 0 and the label from 1, so deck 0 reads "1".
  txtDeckNo->SetText(std::to_string(item->deckIndex + 1));
  LoadedImage::Load(*imgIcon, AcMasterDataUtility::DeckIconPath(item->iconNo));
  imgMainDeck->SetActive(item->isMainDeck);
  imgLock->SetActive(item->isLocked);
  if (imgSelected) imgSelected->SetActive(item->isSelected);
  if (layoutElement) layoutElement->SetGrow(item->isSelected ? 2.0f : 1.0f);
  // The deck already shown and locked decks cannot be tapped, so a tap switches only to another,
  // unlocked deck.
  btnSelect->SetInteractable(!item->isSelected && !item->isLocked);
}

// The fields without Required may stay unset, hence the tests of imgSelected, layoutElement and
// window before use.
void ChangeDeckButton::Describe(Schema<ChangeDeckButton>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(txtDeckNo).Required();
  schema.VARNEX_FIELD(imgIcon).Required();
  schema.VARNEX_FIELD(imgMainDeck).Required();
  schema.VARNEX_FIELD(imgLock).Required();
  schema.VARNEX_FIELD(imgSelected);
  schema.VARNEX_FIELD(layoutElement);
  schema.VARNEX_FIELD(btnSelect).Required();
  schema.VARNEX_FIELD(window);
}
VARNEX_COMPONENT(ChangeDeckButton);
VARNEX_COMPONENT(ChangeDeckButtonList);

// --- slots ---

void ChangeDeckSlot::OnStart() {
  if (!window) window = GetComponentInParent<ChangeDeckCard>();
  imgReplace->SetActive(false);
  btnSelect->Clicked().Subscribe(this, [this] {
    // Index is the cell's place in the list and is used directly as the deck slot, so the list
    // must keep its four cells in slot order, 0 to 3.
    if (window) window->ClickCardAtDeck(Index);
  });
}

void ChangeDeckSlot::SetData(const Ptr<ChangeDeckCardItem>& item) {
  ShowCard(*imgCard, *imgRarity, *txtLevel, *txtLimitBreak, item->cardId);
  const auto record = AcMasterDataCard::GetRecordById(item->cardId);
  const auto skill = record ? AcMasterDataCardSkill::GetRecordById(record->skill_id) : nullptr;
  // A card without a record or a skill gets an empty text, which also wipes what the cell showed
  // before.
  txtSkill->SetText(skill ? skill->Info() : "");
  btnSelect->SetInteractable(item->interactable);
  // The two marks exclude each other: an open slot shows imgChange, the marked slot shows
  // imgReplace, and both are hidden when the deck already holds the card.
  imgChange->SetActive(item->interactable && !item->isReplace);
  imgReplace->SetActive(item->interactable && item->isReplace);
}

void ChangeDeckSlot::Describe(Schema<ChangeDeckSlot>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(imgCard).Required();
  schema.VARNEX_FIELD(imgRarity).Required();
  schema.VARNEX_FIELD(txtLevel).Required();
  schema.VARNEX_FIELD(txtLimitBreak).Required();
  schema.VARNEX_FIELD(txtSkill).Required();
  schema.VARNEX_FIELD(imgChange).Required();
  schema.VARNEX_FIELD(imgReplace).Required();
  schema.VARNEX_FIELD(btnSelect).Required();
  schema.VARNEX_FIELD(window);
}
VARNEX_COMPONENT(ChangeDeckSlot);
VARNEX_COMPONENT(ChangeDeckSlotList);

// --- the window ---

void ChangeDeckCard::OnWindowStart() {
  // Must be read before FillAmount first colours the text, or a rise or fall colour would be kept
  // as the neutral one. The attack text's colour serves all three figures.
  m_neutral = txtAttack->GetColor();
  OnClick(btnSubmit.Get(), [this] { Submit(); });
}

void ChangeDeckCard::BeforeOpen(const std::pair<int, int>& opened) {
  // The entries are made once, one per deck and four for the slots; later openings reuse them, and
  // SetDeckInfo overwrites their contents.
  if (deckButtons->DataSource().empty()) {
    std::vector<Ptr<ChangeDeckButtonItem>> buttons;
    for (size_t i = 0; i < ObservableUserData::Deck().List().size(); ++i) {
      buttons.push_back(MakePtr<ChangeDeckButtonItem>());
    }
    deckButtons->SetDataSource(std::move(buttons));
    slots->SetDataSource({MakePtr<ChangeDeckCardItem>(), MakePtr<ChangeDeckCardItem>(),
                          MakePtr<ChangeDeckCardItem>(), MakePtr<ChangeDeckCardItem>()});
  }
  // Picks from an earlier opening are dropped here and not at closing, so Changes() can still be
  // read after the window has closed.
  changes.clear();
  mainDeckIndex = opened.first;
  currentDeckIndex = opened.first;
  currentCardId = opened.second;
  SetDeckInfo();
  SetRepCardnfo();
}

void ChangeDeckCard::SetRepCardnfo() {
  ShowCard(*imgRepCard, *imgRepRarity, *txtRepLevel, *txtRepLimitBreak, currentCardId);
}

// The single place that brings the whole window in line with currentDeckIndex, currentCardId and
// changes; call it after altering any of these.
void ChangeDeckCard::SetDeckInfo() {
  const std::vector<Ptr<structure::DeckInfo>>& decks = ObservableUserData::Deck().List();
  std::vector<Ptr<ChangeDeckButtonItem>>& buttons = deckButtons->DataSource();
  // Stops at the shorter of the two lists, since the buttons were counted at the first opening.
  for (size_t i = 0; i < decks.size() && i < buttons.size(); ++i) {
    const structure::DeckInfo& deck = *decks[i];
    *buttons[i] = {.deckIndex = deck.index,
                   .iconNo = deck.iconNo,
                   .isMainDeck = deck.index == mainDeckIndex,
                   .isSelected = deck.index == currentDeckIndex,
                   .isLocked = DeckInfo_Extensions::IsLock(deck)};
  }
  deckButtons->UpdateItems();
  const Ptr<structure::DeckInfo> deck = ObservableUserData::Deck().Get(currentDeckIndex);
  // A deck that is not found gives four zero ids, so the code below can still count on four slots.
  cardIdList = deck ? CardsOf(*deck) : std::array<int, 4>{};
  const auto rowOf = [](int cardId) { return ParamsAtLevel(cardId, LevelOf(cardId, 0).level); };
  const auto figuresOf = [](const std::vector<AcMasterDataCard::CardParam>& rows) {
    const AcMasterDataCard::CardParam sum = CardFigures::SumOfCards(rows);
    return std::array<float, 3>{sum.Attack, sum.Defence, sum.Life};
  };
  std::vector<AcMasterDataCard::CardParam> rows;
  for (const int cardId : cardIdList) rows.push_back(rowOf(cardId));
  // Totals of the deck as it stands, taken before any mark is applied; the bars compare against
  // these.
  initParam = figuresOf(rows);
  const auto held = std::ranges::find(cardIdList, currentCardId);
  // The slot in which this deck already holds the card, or -1. Any value but -1 closes all four
  // slots, which keeps the same card from being marked into the deck twice.
  const int usingSlot = held == cardIdList.end() ? -1 : static_cast<int>(held - cardIdList.begin());
  const auto marked = changes.find(currentDeckIndex);
  rows.clear();
  for (int slot = 0; slot < 4; ++slot) {
    // The mark is laid over the deck's own cards: with cards 11, 12, 13, 14 and a mark on slot 2
    // for card 20, the rows summed below are those of 11, 12, 20, 14.
    const bool replaced = marked != changes.end() && marked->second.first == slot;
    const int cardId = replaced ? currentCardId : cardIdList[slot];
    rows.push_back(rowOf(cardId));
    *slots->DataSource().at(slot) = {.cardId = cardId,
                                     .isReplace = replaced,
                                     .isUsing = slot == usingSlot,
                                     .interactable = usingSlot == -1};
  }
  slots->UpdateItems();
  const std::array<float, 3> after = figuresOf(rows);
  blockChange->SetActive(usingSlot != -1);
  if (usingSlot != -1) {
    for (Tween* tween : blockChange->GetComponentsInChildren<Tween>()) tween->PlayForward();
  }
  // The tunable's second key, 1 to 3, selects the maximum for attack, guard and life, one more
  // than the index into the figures.
  FillAmount(barAttack, initParam[0], after[0], TunableOf({kDeckParamMax, 1}), *txtAttack);
  FillAmount(barGuard, initParam[1], after[1], TunableOf({kDeckParamMax, 2}), *txtGuard);
  FillAmount(barLife, initParam[2], after[2], TunableOf({kDeckParamMax, 3}), *txtLife);
  btnSubmit->SetInteractable(!changes.empty());
}

// Draws one figure as two fills. bar[0] takes the larger value in the rise or fall colour and
// bar[1] the smaller, so the stretch between them is the difference. With a maximum of 1000, going
// from 400 to 600 fills 0.6 and 0.4 and shows bar[2]; going from 600 to 400 gives the same fills
// but shows bar[3] and the other colour.
void ChangeDeckCard::FillAmount(const std::array<Ref<UiImage>, 4>& bar, float before, float after,
                                float maximum, UiText& value) {
  // A maximum of 0 or less gives an empty bar instead of a division by zero.
  const auto share = [maximum](float figure) { return maximum > 0 ? figure / maximum : 0; };
  value.SetText(CardFigures::WholeText(after));
  SceneObject* arrows = bar[2]->Object().Parent();
  // Exact comparison works for an unmarked deck, as both totals are then summed from the same rows
  // in the same order.
  if (after == before) {
    bar[0]->Object().SetActive(false);
    bar[1]->SetFillAmount(share(after));
    if (arrows) arrows->SetActive(false);
    bar[2]->Object().SetActive(false);
    bar[3]->Object().SetActive(false);
    value.SetColor(m_neutral);
    return;
  }
  const bool up = after > before;
  const Color color = colUpDown[up ? 0 : 1];
  bar[0]->Object().SetActive(true);
  bar[0]->SetFillAmount(share(up ? after : before));
  bar[0]->SetColor(color);
  bar[1]->SetFillAmount(share(up ? before : after));
  // The shared parent was switched off if the last figures were equal, so it has to come back on
  // before bar[2] or bar[3] can show.
  if (arrows) arrows->SetActive(true);
  bar[2]->Object().SetActive(up);
  bar[3]->Object().SetActive(!up);
  value.SetColor(color);
}

// Passing true does not force the slots on: each still follows its entry, so a deck that already
// holds the card stays closed.
void ChangeDeckCard::SetSlotsInteractable(bool interactable) {
  for (const Ref<ChangeDeckSlot>& slot : slots->Components()) {
    slot->Button()->SetInteractable(interactable && slot->Item && slot->Item->interactable);
  }
}

// Keeps at most one mark per deck. Tapping slot 1 marks it, tapping slot 3 next moves the mark
// there, and tapping slot 3 again removes it.
void ChangeDeckCard::ClickCardAtDeck(int slot) {
  SetSlotsInteractable(false);
  const auto marked = changes.find(currentDeckIndex);
  if (marked != changes.end()) {
    // Read before the erase, which invalidates the iterator.
    const bool same = marked->second.first == slot;
    changes.erase(marked);
    if (same) {
      SetDeckInfo();
      return SetSlotsInteractable(true);
    }
  }
  // cardIdList holds the deck's own cards without the mark, so the card stored is the one to be
  // replaced, even when the mark has just moved.
  changes[currentDeckIndex] = {slot, cardIdList.at(slot)};
  SetDeckInfo();
  SetSlotsInteractable(true);
}

void ChangeDeckCard::OnClickDeckButton(int deckIndex) { UpdateDeckIndex(deckIndex); }

// Leaves changes alone, so marks made in other decks survive the switch and are submitted
// together.
void ChangeDeckCard::UpdateDeckIndex(int deckIndex) {
  if (deckIndex == currentDeckIndex) return;
  currentDeckIndex = deckIndex;
  SetDeckInfo();
}

void ChangeDeckCard::Submit() {
  for (const auto& [deckIndex, change] : changes) {
    // A deck that can no longer be found is passed over.
    if (const Ptr<structure::DeckInfo> deck = ObservableUserData::Deck().Get(deckIndex)) {
      Account::DeckEdit::SetCardAt(*deck, change.first, currentCardId);
    }
  }
  // The result is true when at least one slot was marked.
  CloseWith(!changes.empty());
}

void ChangeDeckCard::Describe(Schema<ChangeDeckCard>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(deckButtons).Required();
  schema.VARNEX_FIELD(slots).Required();
  schema.VARNEX_FIELD(blockChange).Required();
  schema.VARNEX_FIELD(imgRepCard).Required();
  schema.VARNEX_FIELD(imgRepRarity).Required();
  schema.VARNEX_FIELD(txtRepLevel).Required();
  schema.VARNEX_FIELD(txtRepLimitBreak).Required();
  schema.VARNEX_FIELD(txtAttack).Required();
  schema.VARNEX_FIELD(txtGuard).Required();
  schema.VARNEX_FIELD(txtLife).Required();
  schema.VARNEX_FIELD(barAttack).Required();
  schema.VARNEX_FIELD(barGuard).Required();
  schema.VARNEX_FIELD(barLife).Required();
  schema.VARNEX_FIELD(colUpDown);
  schema.VARNEX_FIELD(btnSubmit).Required();
}
VARNEX_COMPONENT(ChangeDeckCard);

}  // namespace varnex::Main::Windows

/*
 * Turns the card master table and the player's cached cards into rows of four cells with
 * separators between groups, and draws and updates those rows in a scrolling list. BuildCardRows
 * filters, sorts and groups the cards into row items, and CardList measures each item and hands it
 * to its data source. CardRow and CardListCell only draw the item they are bound to, so whatever
 * must outlast scrolling, such as selection, deck position, an open edit window and the height, is
 * kept in the items. A click runs from the cell through the callback that CardRow put on the cell
 * item to the row's edit window, and then to the deck view. Whoever opens or closes a window has
 * to keep the row's flag and its Height in step, because the list lays itself out by Height.
 */
#include "outgame/collection/deckedit/card_list.h"

#include <algorithm>
#include <map>

#include "app/config_param.h"
#include "data/observable_user_data.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/records/tunable.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/collection/deckedit/card_edit_windows.h"
#include "outgame/collection/deckedit/edit_deck_view.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/card_stats.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/pointer_triggers.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Account::DeckEdit {
namespace {

using CacheData::ObservableUserData;
using Windows::LoadedImage;

constexpr int kCardsPerRow = 4;
constexpr int kEnableDeckEffectHigh = 3;

// A cached record with a count of 0 is treated the same as no record at all: not held.
bool IsHeld(int cardId) {
  const Ptr<structure::CardInfo> card = ObservableUserData::Card().Get(cardId);
  return card && card->count >= 1;
}

// An empty filter list lets every value through. The lists are joined by "and", the values inside
// one list by "or": Attr {1, 2} with Rare {5} keeps five-star cards of attribute 1 or 2.
bool Passes(const AcMasterDataCardRecord& card, const FilterInfo& filter) {
  const auto holds = [](const std::vector<int>& list, int value) {
    return list.empty() || std::ranges::find(list, value) != list.end();
  };
  if (!holds(filter.Attr, card.attr_type) || !holds(filter.Rare, card.star_max)) return false;
  // The skill is looked up only when the filter asks for it, so a card without a skill record is
  // dropped by a skill filter but stays in an unfiltered list.
  if (!filter.SkillType.empty()) {
    const auto skill = AcMasterDataCardSkill::GetRecordById(card.skill_id);
    if (!skill || !holds(filter.SkillType, skill->skill_sort_type)) return false;
  }
  // Cards for everyone show whether held or not, owner-only cards show once held, and any other
  // display type stays hidden.
  if (card.display_type == MASTER_CARD_ID::EVENT_DISPLAY_EVERYONE) return true;
  return card.display_type == MASTER_CARD_ID::EVENT_DISPLAY_OWNER_ONLY && IsHeld(card.id);
}

// Double holds every figure exactly, dates in seconds too, which a float would round together.
double SortKey(const AcMasterDataCardRecord& card, CardSortType sort) {
  const Ptr<structure::CardInfo> held = ObservableUserData::Card().Get(card.id);
  switch (sort) {
    case CardSortType::LEVEL: return held ? LevelOf(card.id, 1).level : 0;
    case CardSortType::RARITY: return card.star_max;
    // The three parameter sorts do not ask whether the card is held, so cards not held are ranked
    // by their parameters among the others, while LEVEL, COUNT and ACQUISITION give a card without
    // a cached record 0.
    case CardSortType::ATTACK: return ParamsAtLevel(card.id, LevelOf(card.id, 1).level).Attack;
    case CardSortType::GUARD: return ParamsAtLevel(card.id, LevelOf(card.id, 1).level).Defence;
    case CardSortType::LIFE: return ParamsAtLevel(card.id, LevelOf(card.id, 1).level).Life;
    case CardSortType::COUNT: return held ? held->count : 0;
    case CardSortType::ACQUISITION: return held ? held->acquisitionDate : 0;
    case CardSortType::NONE: return 0;
  }
  return 0;
}

// Lower ranks come first in the list. An unknown event type gets 99 and lands behind the known
// ones.
int EventGroupRank(int eventType) {
  switch (eventType) {
    case MASTER_CARD_ID::EVENT_COLLABO: return 1;
    case MASTER_CARD_ID::EVENT_SEASON: return 2;
    case MASTER_CARD_ID::EVENT_ONLY: return 3;
    default: return 99;
  }
}

// At 1 or more, each event type gets its own separator; below that, all event cards share one.
bool SeparatesEvents() { return TunableOf({"HOME_CARDLIST_EVENT_SEPARATOR_AVAILABLE", 1}) >= 1; }

// Collects the rows of one build. The deck is fetched once in the constructor, so every cell's
// deck position comes from the same deck.
class RowBuilder {
 public:
  explicit RowBuilder(int deckIndex) : m_deck(ObservableUserData::Deck().Get(deckIndex)) {
    m_deckIndex = deckIndex;
  }

  // Runs of four.
  void AddCards(const std::vector<const AcMasterDataCardRecord*>& cards,
                const CardRowItem& pattern) {
    // Ten cards give rows of 4, 4 and 2. An empty list adds no row.
    for (size_t start = 0; start < cards.size(); start += kCardsPerRow) {
      // Each row gets its own copy of the pattern, so card rows carry the rank or event id of
      // their group without being separators themselves.
      auto row = MakePtr<CardRowItem>(pattern);
      const size_t end = std::min(cards.size(), start + kCardsPerRow);
      for (size_t i = start; i < end; ++i) row->items.push_back(Cell(cards[i]->id));
      rows.rows.push_back(row);
    }
  }
  void AddSeparator(CardRowItem separator) {
    separator.separaterIsActive = true;
    rows.rows.push_back(MakePtr<CardRowItem>(std::move(separator)));
  }

  CardRows rows;

 private:
  // deckPos is 1 to 4 for the slot the card fills and 0 when it is in none or the deck is missing.
  // A card in card3 is found at index 2 and gets 3.
  Ptr<CardListCellItem> Cell(int cardId) const {
    int deckPos = 0;
    if (m_deck) {
      const std::array slots{m_deck->card1, m_deck->card2, m_deck->card3, m_deck->card4};
      const auto found = std::ranges::find(slots, cardId);
      if (found != slots.end()) deckPos = static_cast<int>(found - slots.begin()) + 1;
    }
    return MakePtr<CardListCellItem>(
        CardListCellItem{.deckIndex = m_deckIndex, .cardId = cardId, .deckPos = deckPos});
  }

  int m_deckIndex = 0;
  Ptr<structure::DeckInfo> m_deck;
};

// Groups keep the order in which their keys first appear.
template <class Key>
std::vector<std::pair<Key, std::vector<const AcMasterDataCardRecord*>>> GroupBy(
    const std::vector<const AcMasterDataCardRecord*>& cards, Key (*keyOf)(const varnex::CardRow&)) {
  std::vector<std::pair<Key, std::vector<const AcMasterDataCardRecord*>>> groups;
  for (const AcMasterDataCardRecord* card : cards) {
    const Key key = keyOf(*card);
    auto group = std::ranges::find(groups, key, &std::pair<Key, decltype(groups[0].second)>::first);
    // insert may move the vector's storage, so the iterator is taken anew from its result before
    // the card is added.
    if (group == groups.end()) group = groups.insert(groups.end(), {key, {}});
    group->second.push_back(card);
  }
  return groups;
}

int RankOf(const varnex::CardRow& card) { return card.get_rank; }
int EventOf(const varnex::CardRow& card) { return card.is_event; }

// The rank flag is tested first, so the event id counts only for separators without it. An unknown
// event type gives an empty text.
std::string SeparatorText(const CardRowItem& item) {
  if (item.rankSeparater) {
    return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_SEPERATOR_RANK_S")) +
           AcMasterDataCard::GetLabelByGetRank(item.separaterRankValue) +
           AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_SEPERATOR_RANK_E"));
  }
  switch (item.separatorEventId) {
    case MASTER_CARD_ID::EVENT_ONLY:
      return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_SEPERATOR_RANK_EVENT"));
    case MASTER_CARD_ID::EVENT_SEASON:
      return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_SEPERATOR_RANK_SEASON"));
    case MASTER_CARD_ID::EVENT_COLLABO:
      return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_SEPERATOR_RANK_COLLABO"));
    default: return "";
  }
}

}  // namespace

// Separator rows are built without cells, so they contain no card and searches by card pass over
// them.
bool CardRowItem::Contains(int cardId) const {
  return std::ranges::any_of(items, [cardId](const auto& cell) { return cell->cardId == cardId; });
}

// Without a sort type the list is grouped: plain cards by rank first, then event cards by type.
// With one it is a single run without separators.
CardRows BuildCardRows(int deckIndex, const FilterInfo& filter) {
  std::vector<const AcMasterDataCardRecord*> shown;
  for (const auto& record : AcMasterDataCard::GetRecordList()) {
    if (Passes(*record, filter)) shown.push_back(record.get());
  }
  RowBuilder builder(deckIndex);
  builder.rows.displayCardCount = static_cast<int>(shown.size());
  // Counts only among the cards that passed the filter, so it can't exceed displayCardCount.
  builder.rows.ownCardCount = static_cast<int>(
      std::ranges::count_if(shown, [](const auto* card) { return IsHeld(card->id); }));
  // This order comes first because the later steps are stable and lean on it: cards with equal
  // sort keys keep it, and groups appear in the order of their first card.
  std::ranges::stable_sort(shown, {}, &varnex::CardRow::display_order);
  if (filter.SortType != CardSortType::NONE) {
    // The keys are worked out once per card, since a key can need cache and level lookups that a
    // comparison would repeat many times.
    std::vector<std::pair<double, const AcMasterDataCardRecord*>> keyed;
    for (const auto* card : shown) keyed.emplace_back(SortKey(*card, filter.SortType), card);
    // Highest key first. Levels 5, 0, 5 in display order become 5, 5, 0, with the two fives still
    // in display order.
    std::ranges::stable_sort(keyed, std::greater{}, &decltype(keyed)::value_type::first);
    shown.clear();
    for (const auto& [key, card] : keyed) shown.push_back(card);
    builder.AddCards(shown, {});
    return builder.rows;
  }
  std::vector<const AcMasterDataCardRecord*> plain;
  std::vector<const AcMasterDataCardRecord*> events;
  for (const auto* card : shown) (card->is_event == 0 ? plain : events).push_back(card);
  for (const auto& [rank, cards] : GroupBy(plain, &RankOf)) {
    // Cards of rank 0 get no separator and simply follow whatever stands above them.
    if (rank != 0) builder.AddSeparator({.rankSeparater = true, .separaterRankValue = rank});
    builder.AddCards(cards, {.separaterRankValue = rank});
  }
  auto eventGroups = GroupBy(events, &EventOf);
  if (!SeparatesEvents()) {
    // All event cards fall under the EVENT_ONLY heading, still in display order. The group is
    // dropped when there are none, or a separator would stand with nothing beneath it.
    eventGroups = {{MASTER_CARD_ID::EVENT_ONLY, events}};
    if (events.empty()) eventGroups.clear();
  }
  // Groups that first appear as EVENT_ONLY, EVENT_COLLABO come out as EVENT_COLLABO (1),
  // EVENT_ONLY (3). Types sharing rank 99 keep their order of appearance.
  std::ranges::stable_sort(eventGroups, {},
                           [](const auto& group) { return EventGroupRank(group.first); });
  for (const auto& [eventType, cards] : eventGroups) {
    builder.AddSeparator({.separatorEventId = eventType});
    builder.AddCards(cards, {.separatorEventId = eventType});
  }
  return builder.rows;
}

// --- cells ---

void CardListCell::OnStart() {
  Own(ButtonExtensions::OnClickUnique(*btnSelect, [this] {
    if (!Item) return;
    // The callback is set by CardRow::SetData; a cell item that was never bound by a row has none.
    if (Item->OnClickCard) Item->OnClickCard(m_CardId, Index);
    ClearNewMark();
  }));
  if (auto* trigger = GetComponent<Main::Common::ObservableLongPointerDownTrigger>()) {
    trigger->OnLongPointerDownAsObservable().Subscribe(this, [this] {
      // The card id is stored before the event goes out, so that listeners find the pressed card
      // in MainViewArgs.
      SetMainArgCardId();
      OnLongPress.Emit();
      ClearNewMark();
    });
  }
}

// The mark is shown only while the card is in the shared list of new cards, so a hidden mark means
// nothing to remove. Erasing the id keeps the next redraw from showing the mark again.
void CardListCell::ClearNewMark() {
  if (!imgNew->IsActiveSelf()) return;
  imgNew->SetActive(false);
  std::erase(ObservableUserData::DeckNewCardIdList(), m_CardId);
}

void CardListCell::SetMainArgCardId() { Main::Common::MainViewArgs::Instance()->CardId = m_CardId; }

void CardListCell::SetData(const Ptr<CardListCellItem>& item) {
  // The id is stored even when it has no record, so a known card bound afterwards counts as
  // changed and loads its pictures again.
  const int previous = std::exchange(m_CardId, item->cardId);
  const auto record = AcMasterDataCard::GetRecordById(m_CardId);
  // Cells are bound again and again, so every mark goes off first. The branches below switch on
  // only what applies, and the early return leaves none of the previous card's marks.
  for (const Ref<SceneObject>& mark :
       {imgNew, imgSelected, imgUsing, imgBreakable, imgBreakableLow, imgLock}) {
    mark->SetActive(false);
  }
  if (!record) {
    LoadedImage::Clear(*imgCard);
    imgCard->SetColor(imgDisableColor);
    imgRarity->SetColor(imgDisableColor);
    txtLevel->SetText("");
    txtLimitBrake->SetText("");
    btnSelect->SetInteractable(false);
    return;
  }
  const Ptr<structure::CardInfo> held = ObservableUserData::Card().Get(m_CardId);
  m_LevelData = LevelOf(m_CardId, 0);
  // A redraw for the same card, such as a change of selection, skips loading the pictures.
  if (m_CardId != previous) {
    LoadedImage::Load(*imgCard, record->DeckImage());
    LoadedImage::Load(*imgRarity, record->ImageRarity());
  }
  const bool isHeld = held && held->count != 0;
  if (isHeld) {
    txtLevel->SetText(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_FOLLOW_DIALOG_LV")) + " " +
                      std::to_string(m_LevelData.level));
    txtLimitBrake->SetText(held->limitBreak >= 1 ? "+" + std::to_string(held->limitBreak) : "");
    // The mark shows while the card's limit breaks are below the figure in its level data: 1
    // against 2 shows it, 2 against 2 does not. The quality level picks which of the two images is
    // used.
    const bool breakable = held->limitBreak < m_LevelData.limitBreak;
    const bool high = AcConfigParam::IsEnableQualityLevel(kEnableDeckEffectHigh);
    (high ? imgBreakable : imgBreakableLow)->SetActive(breakable);
  } else {
    txtLevel->SetText("");
    txtLimitBrake->SetText("");
    const int mostRank = static_cast<int>(ObservableUserData::User()->mostBattleRank);
    // The lock is for cards not held whose rank the player has never reached: a best rank of 3
    // locks a card of rank 5, while at 5 the card is only dimmed.
    imgLock->SetActive(mostRank < record->get_rank);
  }
  imgCard->SetColor(isHeld ? imgEnableColor : imgDisableColor);
  imgRarity->SetColor(isHeld ? imgEnableColor : imgDisableColor);
  imgSelected->SetActive(item->isSelected);
  imgUsing->SetActive(item->deckPos != 0);
  const std::vector<int>& fresh = ObservableUserData::DeckNewCardIdList();
  imgNew->SetActive(std::ranges::find(fresh, m_CardId) != fresh.end());
  // Undoes the disabling done when this cell last held an id without a record.
  btnSelect->SetInteractable(true);
}

void CardListCell::Describe(Schema<CardListCell>& schema) {
  schema.Extends<Main::Common::ListPanelCell>();
  schema.VARNEX_FIELD(imgCard).Required();
  schema.VARNEX_FIELD(imgRarity).Required();
  schema.VARNEX_FIELD(txtLevel).Required();
  schema.VARNEX_FIELD(txtLimitBrake).Required();
  schema.VARNEX_FIELD(imgNew).Required();
  schema.VARNEX_FIELD(imgSelected).Required();
  schema.VARNEX_FIELD(imgUsing).Required();
  schema.VARNEX_FIELD(imgBreakable).Required();
  schema.VARNEX_FIELD(imgBreakableLow).Required();
  schema.VARNEX_FIELD(imgLock).Required();
  schema.VARNEX_FIELD(imgEnableColor);
  schema.VARNEX_FIELD(imgDisableColor);
  schema.VARNEX_FIELD(btnSelect).Required();
  schema.VARNEX_FIELD(OnLongPress);
}
VARNEX_COMPONENT(CardListCell);

void CardListRow::SetData(const std::vector<Ptr<CardListCellItem>>& items) {
  SetDataSource(items);
  UpdateItems();
}

// Passing 0 clears the selection. The cell items are the same objects the row item holds, so the
// choice is still there when the row is bound again.
void CardListRow::UpdateSelection(int cardId) {
  for (const Ptr<CardListCellItem>& item : DataSource()) item->isSelected = item->cardId == cardId;
  UpdateItems();
}
VARNEX_COMPONENT(CardListRow);

// --- rows ---

float CardRow::LayoutGap() const {
  const auto* layout = GetComponent<UiLayout>();
  return layout ? layout->Gap() : 0;
}

// Measures from the templates, so it works before a row has made its separator or window. With
// margins of 10, a card strip of 200, a gap of 8 and a window of 300, a closed row is 210 high and
// an open one 518.
float CardRow::GetHeight(const CardRowItem& item) {
  const auto* layout = GetComponent<UiLayout>();
  const float margins = layout ? layout->Padding().top + layout->Padding().bottom : 0;
  const float width = OwnRect().Width();
  if (item.separaterIsActive) {
    return margins + UiRect::Of(*m_SeparaterTemplate).PreferredHeight(width);
  }
  float height = margins + cardListRow->OwnRect().PreferredHeight(width);
  if (item.cardEditWindowIsActive) {
    height += LayoutGap() + m_CardEditWindowTemplate->OwnRect().PreferredHeight(width);
  }
  return height;
}

// The window is made the first time it is needed and kept for later cards. It is afterwards hidden
// by a vertical scale of 0, not by deactivating it.
CardEditWindow2& CardRow::CardEditWindow() {
  if (!m_CardEditWindow) {
    m_CardEditWindow = &Instantiate(*m_CardEditWindowTemplate, &Object());
    m_CardEditWindow->SetView(editDeckView.Get());
    UiRect& rect = m_CardEditWindow->OwnRect();
    rect.SetFloating(true);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    const auto* layout = GetComponent<UiLayout>();
    // The window hangs from the row's top edge, just under the cards: a top padding of 10, a strip
    // of 200 and a gap of 8 put it at -218. GetHeight reserves the same gap, so the two must
    // change together.
    const float top = (layout ? layout->Padding().top : 0) +
                      cardListRow->OwnRect().PreferredHeight(OwnRect().Width()) + LayoutGap();
    rect.SetAnchoredPosition({0, -top});
    m_CardEditWindow->Object().SetActive(true);
  }
  return *m_CardEditWindow;
}

void CardRow::ShowSeparator(const CardRowItem& item) {
  if (!m_Separater) {
    m_Separater = &Instantiate(*m_SeparaterTemplate, &Object());
    m_SeparaterText = m_Separater->GetComponentInChildren<UiText>(Inactive::Include);
  }
  m_Separater->SetActive(true);
  if (m_SeparaterText) m_SeparaterText->SetText(SeparatorText(item));
}

void CardRow::OnCreate() {
  // A view already assigned is kept. Without a parent view it stays null, which OnClickCard allows
  // for.
  if (!editDeckView) editDeckView = GetComponentInParent<EditDeckView2>();
}

// A row object may show a separator now and cards later, so each branch also hides what the other
// one showed.
void CardRow::SetData(const Ptr<CardRowItem>& item) {
  if (item->separaterIsActive) {
    ShowSeparator(*item);
    cardListRow->Object().SetActive(false);
    if (m_CardEditWindow) m_CardEditWindow->Object().SetLocalScale({1, 0, 1});
    item->Height = GetHeight(*item);
    return;
  }
  if (m_Separater) m_Separater->SetActive(false);
  cardListRow->Object().SetActive(true);
  // The measuring copy only works out a height. If it bound the cells, their clicks would go to
  // the copy instead of the row on screen.
  if (!IsMeasuringCopy()) {
    for (const Ptr<CardListCellItem>& cell : item->items) {
      // The cell items can outlive this row, so the callback holds a Ref and does nothing once the
      // row is gone.
      cell->OnClickCard = [self = Ref<CardRow>(this)](int cardId, int cardIndex) {
        if (self) self->OnClickCard(cardId, cardIndex);
      };
    }
    cardListRow->SetData(item->items);
  }
  // Brings the window back when an open row is bound again, using the card saved in
  // m_CardEditParam by the click.
  if (item->cardEditWindowIsActive && !IsMeasuringCopy()) {
    CardEditWindow().SetData(item->m_CardEditParam.m_CardId, item->m_CardEditParam.m_CardIndex);
    m_CardEditWindow->Object().SetLocalScale(Vec3(1));
  } else if (m_CardEditWindow) {
    m_CardEditWindow->Object().SetLocalScale({1, 0, 1});
  }
  item->Height = GetHeight(*item);
}

void CardRow::OnClickCard(int cardId, int cardIndex) {
  CardEditWindow2& window = CardEditWindow();
  Item->m_CardEditParam = {cardId, cardIndex};
  const bool open = window.Show(cardId, cardIndex);
  const float windowHeight = window.Height() + LayoutGap();
  // cardEditWindowIsActive is not changed here, so this is the height for the state before the
  // click. CardList::UpdateOtherRow flips the flag and adds or takes off the window height, which
  // is why that height is passed on separately.
  Item->Height = GetHeight(*Item);
  Main::Common::MainViewArgs::Instance()->CardId = open ? cardId : 0;
  cardListRow->UpdateSelection(open ? cardId : 0);
  if (editDeckView) editDeckView->OnClickCardAtCardList(cardId, open, windowHeight);
}

// Closes only what is on screen. The item's flag and Height are left to the CardList methods that
// call this.
void CardRow::CloseEditWindow() {
  cardListRow->UpdateSelection(0);
  if (m_CardEditWindow) m_CardEditWindow->Close();
}

void CardRow::UpdateItemsCardListRow() {
  cardListRow->UpdateItems();
  if (Item && Item->cardEditWindowIsActive && m_CardEditWindow) m_CardEditWindow->UpdateData();
}

void CardRow::Describe(Schema<CardRow>& schema) {
  schema.VARNEX_FIELD(editDeckView);
  schema.VARNEX_FIELD(cardListRow).Required();
  schema.VARNEX_FIELD(m_SeparaterTemplate).Required();
  schema.VARNEX_FIELD(m_CardEditWindowTemplate).Required();
}
VARNEX_COMPONENT(CardRow);

// --- the list ---

void CardList::OnStart() {
  // Later calls return at once, so the guide is not hidden again after scrolling has begun to
  // control it.
  if (std::exchange(IsStartedCardList, true)) return;
  imgGuideScroll->SetActive(false);
}

void CardList::SetData(int deckIndex) {
  CardRows built = BuildCardRows(deckIndex, ObservableUserData::CardFilter());
  ownCardCount = built.ownCardCount;
  displayCardCount = built.displayCardCount;
  CardRow& measure = DefaultItem();
  // Heights are filled in before the rows reach the data source, so the list can lay out rows that
  // have never been displayed.
  for (const Ptr<CardRowItem>& row : built.rows) row->Height = measure.GetHeight(*row);
  DataSource().Assign(std::move(built.rows));
  // showFirst works once: the fill that finds it set moves the scroll position, and later fills
  // leave the player's place alone.
  if (std::exchange(showFirst, false)) ScrollView().SetVerticalPosition(1);
}

float CardList::HeightOf(Ptr<CardRowItem>& item, int index) {
  // A Height of 0 means not measured yet.
  return item->Height > 0 ? item->Height : DefaultItem().GetHeight(*item);
}

int CardList::RowIndexOf(int cardId) {
  return DataSource().FindIndex(
      [cardId](const Ptr<CardRowItem>& row) { return row->Contains(cardId); });
}

// Keeps at most one window open: the row with the card opens or closes, and any other open row
// closes. The height passed in must equal what was added on opening, since it is taken off again
// and a different figure would leave the row too high or too low.
void CardList::UpdateOtherRow(int cardId, bool cardEditWindowIsActive, float cardEditWindowHeight) {
  int found = -1;
  bool wasOpen = false;
  for (int index = 0; index < DataSource().Count(); ++index) {
    CardRowItem& row = *DataSource().At(index);
    if (!row.Contains(cardId)) {
      if (!row.cardEditWindowIsActive) continue;
      row.cardEditWindowIsActive = false;
      row.Height -= cardEditWindowHeight;
      for (const auto& cell : row.items) cell->isSelected = false;
      // One card is enough to find the row on screen, because CloseCardEditWindow looks for the
      // row containing it.
      if (!row.items.empty()) CloseCardEditWindow(row.items.front()->cardId);
      continue;
    }
    if (cardEditWindowIsActive) {
      wasOpen = row.cardEditWindowIsActive;
      // Choosing another card in an open row must not add the height twice. A row of 210 grows by
      // 308 to 518 on the first click, stays 518 on the second, and is not scrolled to again.
      if (!wasOpen) {
        row.cardEditWindowIsActive = true;
        row.Height += cardEditWindowHeight;
      }
      found = index;
    } else if (row.cardEditWindowIsActive) {
      row.cardEditWindowIsActive = false;
      row.Height -= cardEditWindowHeight;
    }
  }
  UpdateItems();
  // Scrolls after UpdateItems, so that the target position already takes in the new heights.
  if (cardEditWindowIsActive && found >= 0 && !wasOpen) ScrollToAnim(found, true);
}

// Only rows on screen have a window to close; for the rest, the data in the row items is enough.
void CardList::CloseCardEditWindow(int cardId) {
  for (const Ref<CardRow>& row : VisibleRows()) {
    if (row->Item && row->Item->Contains(cardId)) row->CloseEditWindow();
  }
}

// The rows give their room back too, so that a later refill does not open them again.
void CardList::CloseCardEditWindow() {
  // This pass must come before the next one, which clears the flag tested here.
  for (const Ref<CardRow>& row : VisibleRows()) {
    if (row->Item && row->Item->cardEditWindowIsActive) row->CloseEditWindow();
  }
  CardRow& measure = DefaultItem();
  for (const Ptr<CardRowItem>& row : DataSource()) {
    if (!std::exchange(row->cardEditWindowIsActive, false)) continue;
    for (const auto& cell : row->items) cell->isSelected = false;
    // Measured after the flag is cleared, so the window no longer counts towards the height.
    row->Height = measure.GetHeight(*row);
  }
  UpdateItems();
}

void CardList::UpdateCardListRow() {
  for (const Ref<CardRow>& row : VisibleRows()) row->UpdateItemsCardListRow();
}

// Changes the deck marks in place instead of rebuilding the rows, so open windows, selection and
// heights stay as they are.
void CardList::UpdateCardUsing(int deckIndex) {
  const Ptr<structure::DeckInfo> deck = ObservableUserData::Deck().Get(deckIndex);
  for (const Ptr<CardRowItem>& row : DataSource()) {
    for (const Ptr<CardListCellItem>& cell : row->items) {
      cell->deckIndex = deckIndex;
      // Cleared before the deck is checked, so a missing deck leaves no card marked as in use.
      // Positions run from 1 to 4 as in RowBuilder::Cell.
      cell->deckPos = 0;
      if (!deck) continue;
      const std::array slots{deck->card1, deck->card2, deck->card3, deck->card4};
      const auto found = std::ranges::find(slots, cell->cardId);
      if (found != slots.end()) cell->deckPos = static_cast<int>(found - slots.begin()) + 1;
    }
  }
  UpdateCardListRow();
}

void CardList::ScrollToCardRowWithoutClick(int cardId) {
  const int index = RowIndexOf(cardId);
  // A card that the filter has hidden is in no row, and the list then stays where it is.
  if (index >= 0) ScrollToAnim(index, true);
}

void CardList::ScrollUpdate() {
  Common::FollowScrollGuide(ScrollView(), *imgGuideScroll, isHideScrollguide);
}

void CardList::Describe(Schema<CardList>& schema) {
  schema.Extends<UiListViewBase>();
  schema.VARNEX_FIELD(imgGuideScroll).Required();
}
VARNEX_COMPONENT(CardList);

}  // namespace varnex::Main::Account::DeckEdit

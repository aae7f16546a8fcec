#pragma once

#include <functional>
#include <vector>

#include "data/card_filter.h"
#include "masterdata/card/card_exp_table.h"
#include "outgame/home/widgets/list_panels.h"
#include "outgame/home/widgets/list_views.h"

namespace varnex {
class UiButton;
class UiImage;
class UiLayout;
class UiText;
}  // namespace varnex

namespace varnex::Main::Account::DeckEdit {

class CardEditWindow2;
class EditDeckView2;

struct CardListCellItem {
  int deckIndex = 0;
  int cardId = 0;
  // 1 to 4 for the slot of the deck that holds the card; 0 when the deck lacks it.
  int deckPos = 0;
  bool isSelected = false;
  // The card and its place in the row.
  std::function<void(int, int)> OnClickCard;
};

struct CardEditParam {
  int m_CardId = 0;
  int m_CardIndex = 0;
};

// One line of the card list: up to four cards, or a separator that heads a group.
struct CardRowItem {
  bool rankSeparater = false;
  int separaterRankValue = 0;
  // EVENT_ONLY 10, EVENT_COLLABO 20, EVENT_SEASON 30.
  int separatorEventId = 0;
  bool separaterIsActive = false;
  std::vector<Ptr<CardListCellItem>> items;
  bool cardEditWindowIsActive = false;
  CardEditParam m_CardEditParam;
  float Height = 0;

  bool Contains(int cardId) const;
};

struct CardRows {
  std::vector<Ptr<CardRowItem>> rows;
  int ownCardCount = 0;
  int displayCardCount = 0;
};

// The cards that the filter lets through, sorted and cut into rows for a deck.
CardRows BuildCardRows(int deckIndex, const FilterInfo& filter);

// One card.
class CardListCell final : public Main::Common::FixedListPanelComponent<Ptr<CardListCellItem>> {
 public:
  static void Describe(Schema<CardListCell>& schema);
  void SetData(const Ptr<CardListCellItem>& item) override;
  void OnStart() override;
  // Points the card detail at this card.
  void SetMainArgCardId();
  const Ref<UiButton>& Button() const { return btnSelect; }

  Event<> OnLongPress;

 private:
  void ClearNewMark();

  Ref<UiImage> imgCard;
  Ref<UiImage> imgRarity;
  Ref<UiText> txtLevel;
  Ref<UiText> txtLimitBrake;
  Ref<SceneObject> imgNew;
  Ref<SceneObject> imgSelected;
  Ref<SceneObject> imgUsing;
  Ref<SceneObject> imgBreakable;
  Ref<SceneObject> imgBreakableLow;
  Ref<SceneObject> imgLock;
  Color imgEnableColor = kWhite;
  Color imgDisableColor = Color(0.5f, 0.5f, 0.5f, 1);
  Ref<UiButton> btnSelect;
  int m_CardId = -1;
  AcMasterDataCardExp::LevelData m_LevelData;
};

// The cells of one row.
class CardListRow final : public Main::Common::FixedListPanel<CardListCell, Ptr<CardListCellItem>> {
 public:
  void SetData(const std::vector<Ptr<CardListCellItem>>& items);
  void UpdateSelection(int cardId);
};

class CardRow final : public Main::Common::CustomListViewItem<Ptr<CardRowItem>> {
 public:
  static void Describe(Schema<CardRow>& schema);
  void SetData(const Ptr<CardRowItem>& item) override;
  float GetHeight(const CardRowItem& item);
  // Made on first use.
  CardEditWindow2& CardEditWindow();
  bool HasCardEditWindow() const { return static_cast<bool>(m_CardEditWindow); }
  void OnClickCard(int cardId, int cardIndex);
  void CloseEditWindow();
  void UpdateItemsCardListRow();
  const Ref<CardListRow>& Cells() const { return cardListRow; }
  void OnCreate() override;

 private:
  void ShowSeparator(const CardRowItem& item);
  float LayoutGap() const;

  Ref<EditDeckView2> editDeckView;
  Ref<CardListRow> cardListRow;
  Ref<SceneObject> m_SeparaterTemplate;
  Ref<SceneObject> m_Separater;
  Ref<UiText> m_SeparaterText;
  Ref<CardEditWindow2> m_CardEditWindowTemplate;
  Ref<CardEditWindow2> m_CardEditWindow;
};

// Every card that the player may see, four to a line, by the player's filter.
class CardList final : public Main::Common::CustomListViewHeight<CardRow, Ptr<CardRowItem>> {
 public:
  static void Describe(Schema<CardList>& schema);

  void SetData(int deckIndex);
  int OwnCardCount() const { return ownCardCount; }
  int DisplayCardCount() const { return displayCardCount; }
  void UpdateOtherRow(int cardId, bool cardEditWindowIsActive, float cardEditWindowHeight);
  void CloseCardEditWindow(int cardId);
  void CloseCardEditWindow();
  void UpdateCardListRow();
  void UpdateCardUsing(int deckIndex);
  void ScrollToCardRowWithoutClick(int cardId);
  // The row whose cards include this one; -1 if none.
  int RowIndexOf(int cardId);

  void OnStart() override;

 protected:
  using Main::Common::CustomListViewHeight<CardRow, Ptr<CardRowItem>>::SetData;
  float HeightOf(Ptr<CardRowItem>& item, int index) override;
  // The hint follows the list as it scrolls; it is hidden until the list first scrolls.
  void ScrollUpdate() override;

 private:
  Ref<SceneObject> imgGuideScroll;
  int ownCardCount = 0;
  int displayCardCount = 0;
  bool isHideScrollguide = false;
  bool showFirst = true;
  bool IsStartedCardList = false;
};

}  // namespace varnex::Main::Account::DeckEdit

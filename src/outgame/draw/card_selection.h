/*
 * Declares the row of exchangeable cards, its cells and the detail panel that the cells open. The
 * row hands a CardSelectionItem to each CardSelectionComponent, and the cell reports through
 * LayoutDetermined when its pictures are in; the row has a LayoutDetermined of its own that waits
 * for its cells. A cell points back to the row to reach the MenuListView that sends the exchange
 * request.
 */
#pragma once

#include <map>

#include "engine/base/event.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "outgame/draw/card_gacha_list.h"

namespace varnex {
class Texture;
class UiRect;
}  // namespace varnex

namespace varnex::Main::Account::DeckEdit {
class uTweenScaleExt;
class uTweenScaleWithParentRect;
}  // namespace varnex::Main::Account::DeckEdit

namespace varnex::Main::Common {
class ObservableLongPointerDownTrigger;
}  // namespace varnex::Main::Common

// The daily card exchange, inside a cell of the card gacha list.
namespace varnex::Main::Vavuze::CardGacha {

class CardSelectionList;

// What a cell needs beyond the card tables. The cost is counted in tickets of ticketId.
struct CardSelectionItem {
  int cardId = 0;
  std::string buttonText;
  int ticketId = 0;
  int cost = 0;
  Ptr<Texture> iconSprite;
  bool hasSoldOut = false;
};

// The card's name, skill and rarity, over the row, with an arrow at the card tapped.
class CardSpeckPanel final : public Component {
 public:
  static void Describe(Schema<CardSpeckPanel>& schema);

  void SwitchDisplay(int cardId, UiRect& cell);
  void OnStart() override;

 private:
  void Open(int cardId, UiRect& cell);
  void Close();
  void Fill(int cardId);
  void PlaySpacers(bool forward);
  Routine OpenNextFrame();

  Ref<UiImage> arrow;
  Ref<UiImage> rarity;
  Ref<UiText> limitBreakPlus;
  Ref<UiText> limitBreakCnt;
  Ref<UiText> cardName;
  Ref<UiText> skillExplanation;
  Ref<UiText> coolDownTime;
  Ref<UiText> castTime;
  Event<> onOpen;
  Event<> onClose;
  // Found on the panel's own object at the first opening rather than set through the schema, so it
  // is null until then, just as spacerList is empty.
  Ref<Account::DeckEdit::uTweenScaleExt> panelScaler;
  std::vector<Ref<Account::DeckEdit::uTweenScaleWithParentRect>> spacerList;
  // The card last filled in, kept while the panel is closed.
  int currentCardId = 0;
  bool isFirstTime = true;
  // Starts true, so the first tap opens the panel. It turns false one frame after the tap that
  // opens it.
  bool isClosed = true;
};

class CardSelectionComponent final : public Common::FixedListPanelComponent<CardSelectionItem> {
 public:
  // The numbers give no order of precedence: StatusOf tests Locked first, then SoldOut, then
  // NotEnough.
  enum class SaleStatus { Available = 0, NotEnough = 1, SoldOut = 2, Locked = 3 };

  struct Card {
    static void Describe(Schema<Card>& schema);
    Ref<UiImage> imgCard;
    Ref<UiImage> imgRarity;
    Ref<UiText> txtCount;
    Ref<UiText> txtNotPossession;
    Ref<UiButton> button;
    Ref<Common::ObservableLongPointerDownTrigger> longPressObject;
    Event<> onLongPressEvent;
  };

  struct ExchangeButton {
    static void Describe(Schema<ExchangeButton>& schema);
    Ref<UiButton> button;
    Ref<UiText> title;
    Ref<UiText> priceText;
    Ref<UiImage> priceIcon;
    Ref<SceneObject> buttonFlush;
    Ref<UiImage> lockImageBase;
    Ref<SceneObject> soldOutObj;
    Ref<SceneObject> lockObj;
    Ref<UiText> lockText;
    Event<> onExchangeCompleted;
  };

  static void Describe(Schema<CardSelectionComponent>& schema);

  void SetData(const CardSelectionItem& item) override;
  void OnStart() override;
  void OnUpdate() override;

  const Ref<Account::DeckEdit::uTweenScaleWithParentRect>& Spacer() const { return spacer; }
  // Given out as an Observable, so callers can wait for the layout while finishing it stays with
  // the cell.
  Observable<> LayoutDetermined() const { return layoutDetermined; }

 private:
  SaleStatus StatusOf(const CardSelectionItem& item) const;
  void ShowFace(SaleStatus status);
  void OnExchange();
  void Exchange();
  void OnLongPress();
  void MarkLoaded(int id);

  // Worked out in SetData and kept until the next SetData. Both the button's look and the dialog
  // it opens follow this value.
  SaleStatus currentStatus = SaleStatus::Available;
  Ref<CardSelectionList> selectionList;
  Card card;
  ExchangeButton exchangeButton;
  Ref<Account::DeckEdit::uTweenScaleWithParentRect> spacer;
  Ref<CardSpeckPanel> cardSpeckPanel;
  ResultSubject<> layoutDetermined;
  // Keyed by the instance id of each image; the value tells whether its picture has arrived.
  std::map<int, bool> layoutComponents;
  // Raised by MarkLoaded when no picture is missing and taken down by the next OnUpdate.
  bool m_layoutDue = false;
};

class CardSelectionList final
    : public Common::FixedListPanel<CardSelectionComponent, CardSelectionItem> {
 public:
  static void Describe(Schema<CardSelectionList>& schema);

  // A copy of this row under the parent, for an exchange's item; null for any other.
  SceneObject* Create(const GachaItem& item, SceneObject& parent);
  void SetData(int gachaId, int pattern);

  const Ref<Vavuze::MenuListView>& MenuListView() const { return menuListView; }
  Observable<> LayoutDetermined() const { return layoutDetermined; }

 private:
  Ref<Vavuze::MenuListView> menuListView;
  ResultSubject<> layoutDetermined;
  // Holds the running load, so that a new SetData puts its own in place of the earlier one.
  Subscription m_fill;
};

}  // namespace varnex::Main::Vavuze::CardGacha

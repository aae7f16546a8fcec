/*
 * Fills a row of cards that can be had for tickets, decides what each card's button offers, and
 * carries out the exchange. CardSelectionList::Create copies the row, whose SetData loads tables,
 * texts and the ticket icon in turn and then makes one item per entry of LineUpItems. A cell works
 * out its SaleStatus in SetData, and OnExchange later acts on that stored status. Layout news
 * travels upwards: a cell finishes layoutDetermined once both its pictures are in, and the row
 * finishes its own after its active cells have.
 */
#include "outgame/draw/card_selection.h"

#include "app/presentation/enume_ext.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/render/texture.h"
#include "engine/scene/routine.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/gacha/card_gacha_tables.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/text/text_table.h"
#include "outgame/draw/gacha_holdings.h"
#include "outgame/draw/menu_list_view.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/pointer_triggers.h"
#include "outgame/home/widgets/scale_tweens.h"
#include "protocol/message/card.h"
#include "protocol/structure/card.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Vavuze::CardGacha {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Status = CardSelectionComponent::SaleStatus;

namespace {

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

}  // namespace

// ---- the panel

void CardSpeckPanel::OnStart() { Object().SetActive(true); }

// Toggles the panel. With card 5 open, tapping 5 closes it; tapping 7 instead refills it while it
// stays open, and tapping 7 again closes it. While the panel is closed, a tap on whichever card
// opens it.
void CardSpeckPanel::SwitchDisplay(int cardId, UiRect& cell) {
  if (cardId != currentCardId || isClosed) {
    Open(cardId, cell);
  } else {
    Close();
  }
}

void CardSpeckPanel::Open(int cardId, UiRect& cell) {
  // Raised when an open panel merely changes its card too, not just when a closed one opens.
  onOpen.Emit();
  // The tweens are gathered once, at the first opening, from the cells that are under the panel's
  // parent by then. Reading the flag with exchange also clears it.
  if (std::exchange(isFirstTime, false)) {
    panelScaler = Ref(Object().GetComponent<Account::DeckEdit::uTweenScaleExt>());
    spacerList.clear();
    if (SceneObject* parent = Object().Parent()) {
      for (CardSelectionComponent* other :
           parent->GetComponentsInChildren<CardSelectionComponent>()) {
        if (other->Spacer()) spacerList.push_back(other->Spacer());
      }
    }
  }
  // currentCardId outlives Close, so opening again on the same card skips this block and keeps the
  // texts and the arrow as they were.
  if (cardId != currentCardId) {
    Fill(cardId);
    const Vec3 at = arrow->Object().LocalPosition();
    // The arrow takes just its x from the cell and keeps its own height and depth.
    arrow->Object().SetLocalPosition({cell.Object().LocalPosition().x, at.y, at.z});
    currentCardId = cardId;
  }
  if (isClosed) StartRoutine(OpenNextFrame());
}

// What Fill has just written gets one frame before the scaling begins. isClosed stays true until
// then, so it turns false in the same step that starts the tweens.
Routine CardSpeckPanel::OpenNextFrame() {
  co_await NextFrame();
  PlaySpacers(true);
  isClosed = false;
}

void CardSpeckPanel::Close() {
  onClose.Emit();
  PlaySpacers(false);
  isClosed = true;
}

// Opening and closing use the same tweens, run forwards or in reverse, so the cells' spacers and
// the panel move together. The Refs are tested at each use because the list is gathered once and a
// cell may be gone later.
void CardSpeckPanel::PlaySpacers(bool forward) {
  for (const auto& spacer : spacerList) {
    if (spacer) forward ? spacer->PlayForward() : spacer->PlayReverse();
  }
  if (panelScaler) forward ? panelScaler->PlayForward() : panelScaler->PlayReverse();
}

// An unknown card leaves the panel as it was. A known card without a skill record still gets its
// name and cool-down, with the two skill texts blank.
void CardSpeckPanel::Fill(int cardId) {
  const auto card = AcMasterDataCard::GetRecordById(cardId);
  if (!card) return;
  const auto skill = AcMasterDataCardSkill::GetRecordById(card->skill_id);
  cardName->SetText(card->Name());
  skillExplanation->SetText(skill ? skill->Info() : "");
  coolDownTime->SetText(FormatValue(card->timer_skill_max));
  castTime->SetText(skill ? skill->CastTime() : "");
  Windows::LoadedImage::Load(*rarity, card->ImageRarity());
  const Ptr<structure::CardInfo> owned = ObservableUserData::Card().Get(cardId);
  // The plus sign and the number appear from a limit break of 1. An owned card at 0 looks the same
  // as one that is not owned.
  const bool broken = owned && owned->limitBreak > 0;
  limitBreakPlus->Object().SetActive(broken);
  limitBreakCnt->Object().SetActive(broken);
  if (broken) limitBreakCnt->SetText(std::to_string(owned->limitBreak));
}

void CardSpeckPanel::Describe(Schema<CardSpeckPanel>& schema) {
  schema.VARNEX_FIELD(arrow).Required();
  schema.VARNEX_FIELD(rarity).Required();
  schema.VARNEX_FIELD(limitBreakPlus).Required();
  schema.VARNEX_FIELD(limitBreakCnt).Required();
  schema.VARNEX_FIELD(cardName).Required();
  schema.VARNEX_FIELD(skillExplanation).Required();
  schema.VARNEX_FIELD(coolDownTime).Required();
  schema.VARNEX_FIELD(castTime).Required();
  schema.VARNEX_FIELD(onOpen);
  schema.VARNEX_FIELD(onClose);
}
VARNEX_COMPONENT(CardSpeckPanel);

// ---- a cell

void CardSelectionComponent::OnStart() {
  ListPanelCell::OnStart();
  // The handlers are registered once and capture just the cell, so they read Item when the tap
  // comes and follow whatever item the cell holds by then.
  Own(ButtonExtensions::OnClickUnique(*exchangeButton.button, [this] { OnExchange(); }));
  Own(ButtonExtensions::OnClickUnique(*card.button, [this] {
    if (cardSpeckPanel) cardSpeckPanel->SwitchDisplay(Item.cardId, OwnRect());
  }));
  card.longPressObject->OnLongPointerDownAsObservable().Subscribe(this, [this] { OnLongPress(); });
}

// Finishes the subject on an update after the last picture came in, not inside the load's
// callback. The subject is finished at most once, though SetData may run again on the same cell,
// hence the IsCompleted test.
void CardSelectionComponent::OnUpdate() {
  if (!std::exchange(m_layoutDue, false)) return;
  if (!layoutDetermined.IsCompleted()) layoutDetermined.Finish();
}

// Ticks off one picture and raises the flag for OnUpdate when none is left. With the ids 101 and
// 102 waiting, the arrival of 101 leaves 102 at false and changes nothing else; the arrival of 102
// raises the flag.
void CardSelectionComponent::MarkLoaded(int id) {
  layoutComponents[id] = true;
  const bool allLoaded =
      std::ranges::all_of(layoutComponents, [](const auto& e) { return e.second; });
  if (allLoaded) m_layoutDue = true;
}

void CardSelectionComponent::SetData(const CardSelectionItem& item) {
  // Both pictures are entered as missing before either load starts. Were they entered as they
  // arrive, the first one would be alone in the map and would pass for the whole set.
  layoutComponents.clear();
  layoutComponents[card.imgCard->InstanceId()] = false;
  layoutComponents[card.imgRarity->InstanceId()] = false;
  const auto master = AcMasterDataCard::GetRecordById(item.cardId);
  if (!master) return;
  const auto load = [this](const Ref<UiImage>& image, std::string path) {
    const int id = image->InstanceId();
    LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(std::move(path))
        .CatchIgnore()
        .Subscribe(Disposables(), [this, image, id](const Ptr<Texture>& sprite) {
          // The load may end after the image is gone. The id was copied beforehand for the same
          // callback, and the image is enabled only once its sprite is in place.
          if (!image) return;
          image->SetSprite(sprite);
          image->SetEnabled(true);
          MarkLoaded(id);
        });
  };
  load(card.imgCard, master->DeckImage());
  load(card.imgRarity, master->ImageRarity());
  // A null record means that the player does not own the card. One of the two texts is then shown
  // in place of the other.
  const Ptr<structure::CardInfo> owned = ObservableUserData::Card().Get(item.cardId);
  card.txtNotPossession->Object().SetActive(!owned);
  card.txtCount->Object().SetActive(owned != nullptr);
  if (owned) {
    card.txtCount->SetText(
        Format(MainText(TEXT_ID_MAIN("TX_HOME_GACHA_SELECTION_CARD_COUNT")), owned->count));
  } else {
    card.txtNotPossession->SetText(
        MainText(TEXT_ID_MAIN("TX_HOME_GACHA_SELECTION_NOT_POSSESSION")));
  }
  exchangeButton.title->SetText(item.buttonText);
  exchangeButton.priceText->SetText(std::to_string(item.cost));
  exchangeButton.priceIcon->SetSprite(item.iconSprite);
  exchangeButton.lockText->SetText(
      Format(MainText(TEXT_ID_MAIN("TX_HOME_GACHA_SELECTION_BUTTON_LOCKED")),
             EnumeExt::RankLabel(master->get_rank)));
  currentStatus = StatusOf(item);
  ShowFace(currentStatus);
}

// The first match wins, so a locked card that is also sold out counts as Locked, and a sold-out
// one never reports missing tickets. With a cost of 5, holding 3 tickets gives -2 and NotEnough,
// while holding 5 gives 0 and Available. A card without a master record skips the rank test.
Status CardSelectionComponent::StatusOf(const CardSelectionItem& item) const {
  const auto master = AcMasterDataCard::GetRecordById(item.cardId);
  if (master && MostBattleRank() < master->get_rank) return Status::Locked;
  if (item.hasSoldOut) return Status::SoldOut;
  if (TicketsHeld(item.ticketId) - item.cost < 0) return Status::NotEnough;
  return Status::Available;
}

// NotEnough lights none of the marks: the button simply loses its flush, and the reason is told
// when it is tapped. lockImageBase serves as the common backing of the sold-out and the locked
// mark.
void CardSelectionComponent::ShowFace(Status status) {
  exchangeButton.buttonFlush->SetActive(status == Status::Available);
  exchangeButton.soldOutObj->SetActive(status == Status::SoldOut);
  exchangeButton.lockObj->SetActive(status == Status::Locked);
  exchangeButton.lockImageBase->SetEnabled(status == Status::SoldOut || status == Status::Locked);
}

void CardSelectionComponent::OnExchange() {
  OutgameDialogManager& dialogs = *OutgameDialogManager::Instance();
  const std::string title = MainText(TEXT_ID_MAIN("TX_HOME_COMMON_CONFIRM"));
  // May be null, in which case the dialogs below fall back to an empty name or to rank 0.
  const auto master = AcMasterDataCard::GetRecordById(Item.cardId);
  switch (currentStatus) {
    case Status::Available:
      dialogs.ShowConfirmCancelDialog(
          title,
          Format(MainText(TEXT_ID_MAIN("TX_HOME_GACHA_SELECTION_CONFIRM_TICKET")),
                 master ? master->Name() : "", TicketsHeld(Item.ticketId), Item.cost),
          [self = Ref(this)] {
            // The dialog can outlive the cell, so the callback holds a Ref and does nothing when
            // the cell is gone.
            if (self) self->Exchange();
          },
          MainText(TEXT_ID_MAIN("TX_HOME_COMMON_EXCHANGE")),
          MainText(TEXT_ID_MAIN("TX_HOME_COMMON_STOP")));
      break;
    case Status::NotEnough:
      dialogs.ShowInfomationDialog(title, MainText(TEXT_ID_MAIN("TX_HOME_GACHA_NO_CARD_TICKET")));
      break;
    case Status::SoldOut:
      dialogs.ShowInfomationDialog(title,
                                   MainText(TEXT_ID_MAIN("TX_HOME_GACHA_SELECTION_INFO_SOLDOUT")));
      break;
    case Status::Locked:
      dialogs.ShowInfomationDialog(
          title, Format(MainText(TEXT_ID_MAIN("TX_HOME_GACHA_SELECTION_INFO_LOCKED")),
                        EnumeExt::RankLabel(master ? master->get_rank : 0)));
      break;
  }
}

// Raises its event once the exchange is answered, then fetches the line-up again: the card is
// taken by then, so a failed fetch must not keep it from being shown.
void CardSelectionComponent::Exchange() {
  const Ref<Vavuze::MenuListView> top = selectionList ? selectionList->MenuListView() : nullptr;
  if (!top) return;
  const Ref<CardSelectionComponent> self(this);
  top->ObservableRequestExchange(Item.cardId)
      .SelectMany([self, top](const Ptr<message::ResExchangeCard>& answer) {
        // The answer and the flag are stored before onExchangeCompleted is raised, because
        // GachaCardView and CardGachaResultView read them from here to show the exchanged card
        // instead of a drawn one.
        Common::MainViewArgs& args = *Common::MainViewArgs::Instance();
        args.ResExchangeCard = answer;
        args.GachaCardIndex = 0;
        args.FromExchangeCard = true;
        if (self) self->exchangeButton.onExchangeCompleted.Emit();
        return top ? top->ObservableGetDailyExchangeCard() : Observe::Return(kUnit);
      })
      .CatchIgnore()
      .Subscribe(this);
}

// The card id and both flags are in MainViewArgs before the event goes out, so that its listeners
// find them set.
void CardSelectionComponent::OnLongPress() {
  if (selectionList && selectionList->MenuListView()) {
    selectionList->MenuListView()->LeftToChildView = true;
  }
  Common::MainViewArgs& args = *Common::MainViewArgs::Instance();
  args.ShowCardImage = true;
  args.HideCardImage = true;
  args.CardId = Item.cardId;
  card.onLongPressEvent.Emit();
}

void CardSelectionComponent::Card::Describe(Schema<Card>& schema) {
  schema.VARNEX_FIELD(imgCard).Required();
  schema.VARNEX_FIELD(imgRarity).Required();
  schema.VARNEX_FIELD(txtCount).Required();
  schema.VARNEX_FIELD(txtNotPossession).Required();
  schema.VARNEX_FIELD(button).Required();
  schema.VARNEX_FIELD(longPressObject).Required();
  schema.VARNEX_FIELD(onLongPressEvent);
}

void CardSelectionComponent::ExchangeButton::Describe(Schema<ExchangeButton>& schema) {
  schema.VARNEX_FIELD(button).Required();
  schema.VARNEX_FIELD(title).Required();
  schema.VARNEX_FIELD(priceText).Required();
  schema.VARNEX_FIELD(priceIcon).Required();
  schema.VARNEX_FIELD(buttonFlush).Required();
  schema.VARNEX_FIELD(lockImageBase).Required();
  schema.VARNEX_FIELD(soldOutObj).Required();
  schema.VARNEX_FIELD(lockObj).Required();
  schema.VARNEX_FIELD(lockText).Required();
  schema.VARNEX_FIELD(onExchangeCompleted);
}

void CardSelectionComponent::Describe(Schema<CardSelectionComponent>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(selectionList).Required();
  // card and exchangeButton are structs with a Describe of their own, where their parts are marked
  // as required. The spacer may be missing, which is why CardSpeckPanel::Open tests it before
  // taking it into its list.
  schema.VARNEX_FIELD(card);
  schema.VARNEX_FIELD(exchangeButton);
  schema.VARNEX_FIELD(spacer);
  schema.VARNEX_FIELD(cardSpeckPanel).Required();
}
VARNEX_COMPONENT(CardSelectionComponent);

// ---- the row

SceneObject* CardSelectionList::Create(const GachaItem& item, SceneObject& parent) {
  if (item.gachaType != MASTER_GACHA_ID::GACHA_TYPE_SELECTION) return nullptr;
  CardSelectionList& copy = Instantiate(*this, &parent);
  // A template that is kept switched off still gives a visible row this way.
  copy.Object().SetActive(true);
  copy.SetData(item.gachaId, item.pattern);
  return &copy.Object();
}

void CardSelectionList::SetData(int gachaId, int /*pattern*/) {
  DataSource().clear();
  // The price depends on the gacha and on the player's battle rank. Without a price record the
  // data stays empty and no load is started.
  const auto price = AcMasterDataCardGachaPrice::GetRecord(gachaId, MostBattleRank());
  if (!price) return;
  const auto ticket = AcMasterDataTicket::GetRecordById(price->button1_ticket);
  const Ref<CardSelectionList> self(this);
  // The order matters: a cell's SetData looks its card up in the card table and returns early
  // without it, so the tables must be in before the items are handed out. The icon comes last and
  // is shared by the whole row.
  m_fill =
      ObservableMasterData::Load<AcMasterDataCard, AcMasterDataCardSkill, AcMasterDataCardGacha>()
          .SelectMany([](Unit) { return ObservableMasterData::LoadText(TEXT_GROUP_INDEX::CARD); })
          .SelectMany([ticket](Unit) {
            return LcAssetBundleLoaderEx::LoadAssetAsObservable<Texture>(ticket ? ticket->Image()
                                                                                : "");
          })
          .CatchIgnore()
          .Subscribe([self, price](const Ptr<Texture>& icon) {
            if (!self || !self->MenuListView()) return;
            std::vector<CardSelectionItem>& items = self->DataSource();
            // Items of one row differ in card and sold-out flag alone; text, ticket, cost and icon
            // come from the one price record.
            for (const auto& [cardId, soldOut] : self->MenuListView()->LineUpItems) {
              items.push_back({.cardId = cardId,
                               .buttonText = price->Button1Name(),
                               .ticketId = price->button1_ticket,
                               .cost = price->button1_price,
                               .iconSprite = icon,
                               .hasSoldOut = soldOut});
            }
            self->UpdateItems();
            std::vector<Observable<>> cells;
            // Must follow UpdateItems, which hands the new items to the cells. Cells that are
            // switched off are left out of the wait.
            for (const auto& cell : self->Components()) {
              if (cell->Object().IsActiveSelf()) cells.push_back(cell->LayoutDetermined());
            }
            Observe::WhenAllDone(cells).Subscribe(self.Get(), [self](Unit) {
              if (self && !self->layoutDetermined.IsCompleted()) self->layoutDetermined.Finish();
            });
          });
}

void CardSelectionList::Describe(Schema<CardSelectionList>& schema) {
  schema.Extends<Common::ListPanelBase>();
  schema.VARNEX_FIELD(menuListView).Required();
}
VARNEX_COMPONENT(CardSelectionList);

}  // namespace varnex::Main::Vavuze::CardGacha

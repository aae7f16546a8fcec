/*
 * Fills the cells that offer hero gachas and the cells that show held tickets. GachaList::SetData
 * picks the gachas that can be offered and hands one item per cell to GachaComponent::SetData,
 * which joins the price for the player's rank, the table row and the player's own draw record into
 * texts, marks and a locked or open button. The clicks read the cell's Item, and a draw goes on to
 * MenuListView. TicketList works the same way and tells its caller whether it ended up empty.
 */
#include "outgame/draw/hero_gacha_list.h"

#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/gacha/hero_gacha_tables.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/gacha_rules.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "outgame/draw/gacha_holdings.h"
#include "outgame/draw/menu_list_view.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/web/html_window.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/structure/card.h"
#include "protocol/structure/gacha.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Vavuze::HeroGacha {

using CacheData::ObservableUserData;
using Network::WebSocket::DateTimeExt;
using Network::WebSocket::ServerDateTime;
using Windows::LoadedImage;
using namespace MASTER_GACHA_ID;

namespace {

// Gives null past the end of the list, so a cell with fewer pictures or colors than asked for
// keeps the look it has.
template <class T>
const T* At(const std::vector<T>& list, size_t index) {
  return index < list.size() ? &list[index] : nullptr;
}

}  // namespace

// ---- a gacha

void GachaComponent::OnStart() {
  ListPanelCell::OnStart();
  // Item is read at the click, so the handler follows whatever gacha the cell holds by then.
  Own(ButtonExtensions::OnClickUnique(*btnBanner, [this] {
    const auto table = AcMasterDataHeroGachaTable::GetRecordByKey(Item.gachaId, Item.pattern);
    const std::string info =
        table ? AcMasterDataText::GetText(TEXT_GROUP_INDEX::GACHA, table->information_id) : "";
    // A gacha with its own information text opens that; without a table row or with an empty text,
    // the page is found by gacha id and pattern instead.
    if (!info.empty()) {
      Windows::WebPageWindow().OpenHeroGachaInfoView(info);
    } else {
      Windows::WebPageWindow().OpenHeroGachaView(Item.gachaId, Item.pattern);
    }
  }));
  Own(ButtonExtensions::OnClickUnique(*btnPlay1, [this] {
    if (menuListView) menuListView->PlayHeroGacha(Item.gachaId, Item.pattern);
  }));
}

// The lock is shown exactly when the button is off. Locking also clears the marks, but unlocking
// does not bring them back: they stay as SetData chose them.
void GachaComponent::SetEnableButtons(bool b) {
  btnPlay1->SetInteractable(b);
  imgLock1->SetActive(!b);
  if (!b) SetMarks(false);
}

void GachaComponent::SetMarks(bool shown) {
  for (const Ref<SceneObject>& mark : imgPlayable1) mark->SetActive(shown);
}

// One index picks the picture and both colors together: SetData uses 1 for GACHA_MB_PAID and 0 for
// the other currencies it styles.
void GachaComponent::Style(size_t index) {
  if (const auto* face = At(imgBtnTarget, index))
    btnPlay1->GetComponent<UiImage>()->SetSprite(*face);
  if (const auto* tint = At(colBtnWindow, index)) imgBtnWindow1->SetColor(*tint);
  if (const auto* tint = At(colHatching, index)) imgHatching1->SetColor(*tint);
}

void GachaComponent::SetData(const GachaItem& item) {
  const Ptr<structure::User>& user = ObservableUserData::User();
  // Prices differ by rank, and without a user the row for rank 0 is used.
  const int rank = user ? static_cast<int>(user->mostBattleRank) : 0;
  const auto gacha = AcMasterDataHeroGacha::GetRecordById(item.gachaId);
  if (!gacha) return;
  const auto price = AcMasterDataHeroGachaPrice::GetRecord(item.gachaId, rank);
  const auto table = AcMasterDataHeroGachaTable::GetRecordByKey(item.gachaId, item.pattern);
  const DateTime now = ServerDateTime::Now();

  // Image 0 stands for no banner, as does a missing table row.
  const int image = table ? static_cast<int>(table->image) : 0;
  imgBanner->Object().SetActive(image != 0);
  if (image != 0) {
    LoadedImage::Download(*imgBanner, MainUtility::ReplaceWebViewURL(
                                          TextKey{TEXT_GROUP_INDEX::GACHA, TextId(image)}));
  }
  // The end date is seen only when rotation is 0; otherwise the text is still set, but on a hidden
  // object.
  txtEndDate->Object().SetActive(gacha->rotation == 0);
  txtEndDate->SetText(table ? DateTimeExt::Format06(DateTime::FromTicks(table->end_date)) : "");

  // An earlier call may have locked the cell or hidden its button or balloon, so all are put back
  // before the cases below hide them again.
  imgLock1->SetActive(false);
  btnPlay1->Object().SetActive(true);
  SetMarks(false);
  // The balloon is the parent of its text, so hiding it takes both away.
  SceneObject& balloon = *txtBalloon->Object().Parent();
  balloon.SetActive(true);
  txtPriceInfo1->SetText(price ? AcMasterDataHeroGacha::PriceText(gacha->currency, price->price)
                               : "");
  txtPriceTitle1->SetText(gacha->Name());
  // Returning here lets everything below read the price without a test.
  if (!price) {
    SetEnableButtons(false);
    return;
  }
  switch (gacha->currency) {
    case GACHA_MB_NORMAL:
    case GACHA_MB_PAID: {
      const bool paidOnly = gacha->currency == GACHA_MB_PAID;
      if (const auto* coin = At(imgPriceIcon, 0)) imgPriceIcon1->SetSprite(*coin);
      imgPriceIcon1->Object().SetActive(true);
      Style(paidOnly ? 1 : 0);
      // The marks say only that the player can pay. Too little money leaves them off but does not
      // lock the button, which depends on availability alone.
      SetMarks(UserEx::Money(user, paidOnly) >= price->price);
      break;
    }
    case GACHA_MB_HEROTICKET:
      if (const auto ticket = AcMasterDataTicket::GetRecordById(price->ticket_id)) {
        LoadedImage::Load(*imgPriceIcon1, ticket->Image());
      }
      imgPriceIcon1->Object().SetActive(true);
      Style(0);
      SetMarks(TicketsHeld(price->ticket_id) >= price->price);
      break;
    case GACHA_MB_FREE:
      imgPriceIcon1->Object().SetActive(false);
      Style(0);
      SetMarks(true);
      break;
    default: btnPlay1->Object().SetActive(false); balloon.SetActive(false);
  }

  // Without a draw record the gacha is available and the balloon gets the full type_param1 as its
  // count.
  const Ptr<structure::HeroGacha> state = ObservableUserData::HeroGacha().Get(item.gachaId);
  TimeSpan span;
  int count = gacha->type_param1;
  bool available = true;
  if (state) {
    const DateTime last = ServerDateTime::FromUnixTime(state->last_play_date);
    if (gacha->type == GACHA_TYPE_TIME) span = GachaRules::TimeLeft(last, gacha->type_param1, now);
    // What is left of the limit: with type_param1 at 10 and 3 draws made, the balloon is given 7.
    if (gacha->type == GACHA_TYPE_COUNT) count = gacha->type_param1 - state->total_count;
    available =
        GachaRules::IsPlayable(gacha->type, gacha->type_param1, last, state->total_count, now);
  }
  // The text is chosen before the hero condition is looked at, so a gacha locked only for want of
  // a hero still shows the first balloon. Id 0 means no balloon.
  const TextId text = available ? gacha->balloon_1_id : gacha->balloon_2_id;
  if (text == 0) {
    balloon.SetActive(false);
  } else {
    txtBalloon->SetText(available ? gacha->Balloon1(span, count) : gacha->Balloon2(span, count));
  }
  // Here condition_param1 is the id of a hero the player must own; 0 or less sets no condition.
  if (gacha->condition == GACHA_CONDITION_HERO && gacha->condition_param1 > 0) {
    available = available && ObservableUserData::Hero().Get(gacha->condition_param1) != nullptr;
  }
  Item.playable = available;
  // Comes last, since locking must also clear the marks that the currency cases may have set.
  SetEnableButtons(available);
}

void GachaComponent::Describe(Schema<GachaComponent>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(imgBanner).Required();
  schema.VARNEX_FIELD(btnBanner).Required();
  schema.VARNEX_FIELD(txtEndDate).Required();
  schema.VARNEX_FIELD(txtPriceTitle1).Required();
  schema.VARNEX_FIELD(txtPriceInfo1).Required();
  schema.VARNEX_FIELD(imgPriceIcon1).Required();
  schema.VARNEX_FIELD(txtBalloon).Required();
  schema.VARNEX_FIELD(btnPlay1).Required();
  schema.VARNEX_FIELD(imgBtnWindow1).Required();
  schema.VARNEX_FIELD(imgHatching1).Required();
  schema.VARNEX_FIELD(imgLock1).Required();
  // These lists may stay empty: SetMarks then has nothing to switch, and At gives null.
  schema.VARNEX_FIELD(imgPlayable1);
  schema.VARNEX_FIELD(imgPriceIcon);
  schema.VARNEX_FIELD(imgBtnTarget);
  schema.VARNEX_FIELD(colHatching);
  schema.VARNEX_FIELD(colBtnWindow);
  schema.VARNEX_FIELD(menuListView).Required();
}
VARNEX_COMPONENT_AS(GachaComponent, "HeroGachaComponent");

void GachaList::SetData() {
  std::vector<GachaItem>& items = DataSource();
  items.clear();
  for (const auto& gacha : AcMasterDataHeroGacha::GetRecordList()) {
    if (!gacha->IsOnSale()) continue;
    const Ptr<structure::HeroGacha> state = ObservableUserData::HeroGacha().Get(gacha->id);
    // A used-up gacha gets no cell: with a limit of 3 it is listed at 2 draws and gone at 3.
    if (gacha->type == GACHA_TYPE_COUNT && state && state->total_count >= gacha->type_param1) {
      continue;
    }
    const int pattern = AcMasterDataHeroGachaTable::FindPattern(gacha->id);
    // Pattern 0 means that no table row was found, so no item carries a pattern of 0.
    if (pattern == 0) continue;
    items.push_back({.gachaId = gacha->id, .pattern = pattern});
  }
  UpdateItems();
}

void GachaList::Describe(Schema<GachaList>& schema) { schema.Extends<Common::ListPanelBase>(); }
VARNEX_COMPONENT_AS(GachaList, "HeroGachaList");

// ---- tickets

void TicketComponent::SetData(const TicketItem& item) {
  txtName->SetText(AcMasterDataUtility::GetTicketName(item.ticketId));
  txtCount->SetText(std::to_string(item.count));
  // Without a ticket record the icon keeps its last picture.
  if (const auto ticket = AcMasterDataTicket::GetRecordById(item.ticketId)) {
    LoadedImage::Load(*imgIcon, ticket->Image());
  }
}

void TicketComponent::Describe(Schema<TicketComponent>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(txtName).Required();
  schema.VARNEX_FIELD(txtCount).Required();
  schema.VARNEX_FIELD(imgIcon).Required();
}
VARNEX_COMPONENT(TicketComponent);

bool TicketList::SetData(bool isHeroTicket) {
  std::vector<TicketItem>& items = DataSource();
  items.clear();
  // The currency constants also serve as ticket types, so they can be compared with ticket_type
  // directly.
  const int kind = isHeroTicket ? GACHA_MB_HEROTICKET : GACHA_MB_CARDTICKET;
  for (const auto& ticket : AcMasterDataTicket::GetRecordList()) {
    if (ticket->ticket_type != kind) continue;
    const Ptr<structure::TicketInfo> held = ObservableUserData::Ticket().Get(ticket->ticket_id);
    // A ticket with display 1 is listed even at 0, held or not; others need a held count other
    // than 0. So a held ticket with display 0 appears at 2 and disappears at 0.
    if (held && (ticket->display == 1 || held->count != 0)) {
      items.push_back({held->id, held->count});
    } else if (!held && ticket->display == 1) {
      items.push_back({ticket->ticket_id, 0});
    }
  }
  // An empty list is not redrawn, so old rows may remain, and the caller has to hide it on true.
  if (!items.empty()) UpdateItems();
  return items.empty();
}

void TicketList::Describe(Schema<TicketList>& schema) { schema.Extends<Common::ListPanelBase>(); }
VARNEX_COMPONENT(TicketList);

}  // namespace varnex::Main::Vavuze::HeroGacha

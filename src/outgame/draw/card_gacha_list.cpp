/*
 * Fills the card gacha list and draws its cells. GachaList turns the enabled gacha records into
 * items, and a GachaComponent lays an item out as a normal gacha with up to two play buttons, as
 * an exchange, or as a heading. A cell can be given one item after another, so each layout undoes
 * what the others left and keeps an extra child object when the category stays the same. In a
 * normal cell the buttons are styled, then enabled or locked, then covered until the banner
 * arrives. Taps on them go to the menu list view.
 */
#include "outgame/draw/card_gacha_list.h"

#include <array>

#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/gacha/card_gacha_tables.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/records/gacha_rules.h"
#include "masterdata/records/vocabulary/reward_ids.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/ac_text_setter.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "outgame/draw/card_selection.h"
#include "outgame/draw/gacha_holdings.h"
#include "outgame/draw/menu_list_view.h"
#include "outgame/home/button_extensions.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/web/html_window.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/structure/card.h"
#include "protocol/structure/gacha.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Vavuze::CardGacha {

using CacheData::ObservableUserData;
using Network::WebSocket::DateTimeExt;
using Network::WebSocket::ServerDateTime;
using Windows::LoadedImage;
using namespace MASTER_GACHA_ID;

namespace {

constexpr int kNearCount = 3;
constexpr int kMiddleCount = 10;

// The layout's lists may be shorter than the indexes used here; null lets the caller keep the
// present look instead of reading past the end.
template <class T>
const T* At(const std::vector<T>& list, size_t index) {
  return index < list.size() ? &list[index] : nullptr;
}

}  // namespace

// ---- the heading

void GachaSeparator::SetData(int id, const Ptr<Texture>& sprite) {
  const auto gacha = AcMasterDataCardGacha::GetRecordById(id);
  // An unknown id clears the heading, so the text of an earlier item does not stay.
  separatorName->SetText(gacha ? gacha->Name() : "");
  infomation->SetText("");
  iconImage->SetSprite(sprite);
  iconImage->Object().SetActive(sprite != nullptr);
}

void GachaSeparator::Describe(Schema<GachaSeparator>& schema) {
  schema.VARNEX_FIELD(separatorName).Required();
  schema.VARNEX_FIELD(infomation).Required();
  schema.VARNEX_FIELD(iconImage).Required();
}
VARNEX_COMPONENT(GachaSeparator);

SceneObject* GachaSeparatorFactory::Create(const GachaItem& item, SceneObject& parent) {
  if (item.gachaType != GACHA_TYPE_SEPARATOR) return nullptr;
  SceneObject& made = Instantiate(baseSeparator->Object(), &parent);
  // A copy takes over the template's active state, so it is switched on here and the template
  // itself can stay hidden.
  made.SetActive(true);
  made.GetComponent<GachaSeparator>()->SetData(item.gachaId, GetIcon(item.gachaId));
  return &made;
}

// The first match wins when an id is listed twice. An id with no entry gives null, which SetData
// takes as a heading without an icon.
Ptr<Texture> GachaSeparatorFactory::GetIcon(int id) const {
  const auto found = std::ranges::find(iconList, id, &Icon::id);
  return found == iconList.end() ? nullptr : found->sprite;
}

void GachaSeparatorFactory::Icon::Describe(Schema<Icon>& schema) {
  schema.VARNEX_FIELD(name);
  schema.VARNEX_FIELD(id);
  schema.VARNEX_FIELD(sprite);
}

void GachaSeparatorFactory::Describe(Schema<GachaSeparatorFactory>& schema) {
  schema.VARNEX_FIELD(baseSeparator).Required();
  schema.VARNEX_FIELD(iconList);
}
VARNEX_COMPONENT(GachaSeparatorFactory);

// ---- the cell

struct GachaComponent::Button {
  // Borrowed pointers to the parts of one button. ButtonAt builds them anew at each use, and they
  // must not be kept beyond the cell's life.
  UiText* title;
  UiText* price;
  UiImage* icon;
  UiButton* play;
  UiImage* window;
  UiImage* hatching;
  // Shown while the gacha cannot be played, whereas lockByBanner covers the button while the
  // banner loads.
  SceneObject* lock;
  std::vector<Ref<SceneObject>>* playable;
  SceneObject* lockByBanner;
};

// Lets the code below treat both buttons alike. Index 0 is the first button and any other value
// gives the second, so callers keep to 0 and 1.
GachaComponent::Button GachaComponent::ButtonAt(size_t index) {
  if (index == 0) {
    return {txtPriceTitle1.Get(), txtPriceInfo1.Get(), imgPriceIcon1.Get(),
            btnPlay1.Get(),       imgBtnWindow1.Get(), imgHatching1.Get(),
            imgLock1.Get(),       &imgPlayable1,       imgLockByBanner1.Get()};
  }
  return {txtPriceTitle2.Get(), txtPriceInfo2.Get(), imgPriceIcon2.Get(),
          btnPlay2.Get(),       imgBtnWindow2.Get(), imgHatching2.Get(),
          imgLock2.Get(),       &imgPlayable2,       imgLockByBanner2.Get()};
}

// The four draw types share one layout and differ later in their balloon and in when they can be
// played. A type not listed is Unknown, and SetData then leaves the cell as it was.
GachaObjectCategory GachaComponent::GetCategory(int gachaType) {
  switch (gachaType) {
    case GACHA_TYPE_NORMAL:
    case GACHA_TYPE_TIME:
    case GACHA_TYPE_COUNT:
    case GACHA_TYPE_DAILY: return GachaObjectCategory::Normal;
    case GACHA_TYPE_SELECTION: return GachaObjectCategory::Selection;
    case GACHA_TYPE_SEPARATOR: return GachaObjectCategory::Separator;
    default: return GachaObjectCategory::Unknown;
  }
}

void GachaComponent::OnStart() {
  ListPanelCell::OnStart();
  // Item is read at the tap, not captured here, so the handler follows whatever item the cell
  // holds by then. The last argument is true for the first button and false for the second.
  Own(ButtonExtensions::OnClickUnique(*btnPlay1, [this] {
    if (menuListView) menuListView->PlayCardGacha(Item.gachaId, Item.pattern, true);
  }));
  Own(ButtonExtensions::OnClickUnique(*btnPlay2, [this] {
    if (menuListView) menuListView->PlayCardGacha(Item.gachaId, Item.pattern, false);
  }));
  Own(ButtonExtensions::OnClickUnique(*btnBanner, [this] { OnBanner(); }));
}

void GachaComponent::SetData(const GachaItem& item) {
  switch (GetCategory(item.gachaType)) {
    case GachaObjectCategory::Normal: SetNormal(item); break;
    case GachaObjectCategory::Selection: SetSelection(item); break;
    case GachaObjectCategory::Separator: SetSeparator(item); break;
    case GachaObjectCategory::Unknown: break;
  }
}

// Clears the item along with the object, because the reuse tests read both and a leftover item
// would describe a child that is gone.
void GachaComponent::DestroyOther() {
  if (currentOtherComponent) Destroy(currentOtherComponent.Get());
  currentOtherComponent = {};
  currentOtherItem.reset();
}

void GachaComponent::SetNormal(const GachaItem& item) {
  // The cell may have shown a heading or an exchange before, and those switch some of these
  // objects off. All come back on first; the data below then hides what this gacha lacks.
  for (SceneObject* shown : {&imgBanner->Object(), imgBaseOutline.Get(), imgBackground.Get(),
                             imgHeroTicketRoot.Get(), imgCardTicketRoot.Get(), buttonRoot.Get()}) {
    shown->SetActive(true);
  }
  spacingForSeparator->SetActive(false);
  DestroyOther();

  const auto gacha = AcMasterDataCardGacha::GetRecordById(item.gachaId);
  if (!gacha) return;
  // Tells whether the gacha has each button at all. The price row depends on the player's battle
  // rank as well, so it can be missing while a button exists.
  std::array<bool, 2> exists{};
  AcMasterDataCardGachaPrice::CheckButtonPrice(item.gachaId, exists);
  const auto price = AcMasterDataCardGachaPrice::GetRecord(item.gachaId, MostBattleRank());
  const auto table = AcMasterDataCardGachaTable::GetRecordByKey(item.gachaId, item.pattern);
  const DateTime now = ServerDateTime::Now();

  // Shown only for a rotation of 0. The text is set either way, and is empty without a table row.
  txtEndDate->Object().SetActive(gacha->rotation == 0);
  txtEndDate->SetText(table ? DateTimeExt::Format06(DateTime::FromTicks(table->end_date)) : "");

  for (size_t i = 0; i < 2; ++i) {
    const Button button = ButtonAt(i);
    if (!exists[i]) {
      button.play->Object().SetActive(false);
      continue;
    }
    button.play->Object().SetActive(true);
    if (price) {
      const bool first = i == 0;
      StyleButton(i, gacha->currency, first ? price->button1_count : price->button2_count,
                  first ? price->button1_price : price->button2_price,
                  first ? price->button1_ticket : price->button2_ticket,
                  first ? price->Button1Name() : price->Button2Name());
    } else {
      // Without a price row the button keeps its place but shows no icon, title or price. playable
      // then stays false, so SetEnableButtons locks it.
      StyleButton(i, gacha->currency, 0, 0, 0, "");
      button.icon->Object().SetActive(false);
      button.title->SetText("");
      button.price->SetText("");
    }
  }

  bool playable = false;
  TimeSpan timeLeft;
  // Starting value for the balloon, replaced only for the count type: a type_param1 of 10 with 4
  // draws made leaves 6.
  int remaining = gacha->type_param1;
  if (price) {
    const Ptr<structure::CardGacha> state = ObservableUserData::CardGacha().Get(item.gachaId);
    const std::array<UiText*, 3> heroTexts{txtHeroTicketCountDown0.Get(),
                                           txtHeroTicketCountDown1.Get(),
                                           txtHeroTicketCountDown2.Get()};
    const std::array<UiText*, 3> cardTexts{txtCardTicketCountDown0.Get(),
                                           txtCardTicketCountDown1.Get(),
                                           txtCardTicketCountDown2.Get()};
    if (state) {
      // With a ticket every 10 draws and a current_count of 7, the countdown shows 3.
      SetCountDowns(heroTexts, gacha->ticket_reward_num - state->current_count, true);
      SetCountDowns(cardTexts, gacha->ticket_reward_num2 - state->current_count2, true);
      const DateTime last = ServerDateTime::FromUnixTime(state->last_play_date);
      if (gacha->type == GACHA_TYPE_TIME)
        timeLeft = GachaRules::TimeLeft(last, gacha->type_param1, now);
      if (gacha->type == GACHA_TYPE_COUNT) remaining = gacha->type_param1 - state->total_count;
      playable =
          GachaRules::IsPlayable(gacha->type, gacha->type_param1, last, state->total_count, now);
    } else {
      // No cached state is taken as a gacha not drawn yet: the whole interval is shown and the
      // draw is open.
      SetCountDowns(heroTexts, gacha->ticket_reward_num, false);
      SetCountDowns(cardTexts, gacha->ticket_reward_num2, false);
      playable = true;
    }
  }

  SetTicketReward(txtHeroReward, gacha->ticket_reward_num, gacha->ticket_reward_id);
  SetTicketReward(txtCardReward, gacha->ticket_reward_num2, gacha->ticket_reward_id2);
  // The panel needs an interval of at least 1 and a price row. A hidden panel returns before its
  // icon is loaded.
  const auto showTicketRoot = [&](SceneObject& root, UiImage& icon, int every, int rewardId) {
    root.SetActive(every >= 1 && price);
    if (!root.IsActiveSelf()) return;
    LoadedImage::Load(
        icon, AcMasterDataUtility::RewardIconDetail(AcMasterDataReward::GetRecordById(rewardId)));
  };
  showTicketRoot(*imgHeroTicketRoot, *imgHeroTicketIcon, gacha->ticket_reward_num,
                 gacha->ticket_reward_id);
  showTicketRoot(*imgCardTicketRoot, *imgURTicketIcon, gacha->ticket_reward_num2,
                 gacha->ticket_reward_id2);

  Item.playable = playable;
  // Has to follow StyleButton, which takes the locks off and sets the marks; run earlier, the lock
  // of an unplayable gacha would be undone.
  SetEnableButtons(playable);

  // The balloon is the text's parent; a text laid out with none is a balloon of its own.
  SceneObject* const frame = txtBalloon->Object().Parent();
  SceneObject& balloon = frame ? *frame : txtBalloon->Object();
  balloon.SetActive(true);
  // The playable and unplayable states have a balloon text each, and an id of 0 hides the balloon
  // for that state alone.
  const TextId text = playable ? gacha->balloon_1_id : gacha->balloon_2_id;
  if (text == 0) {
    balloon.SetActive(false);
  } else {
    if (gacha->type != GACHA_TYPE_TIME) timeLeft = TimeSpan();
    if (gacha->type != GACHA_TYPE_COUNT) remaining = gacha->type_param1;
    txtBalloon->SetText(playable ? gacha->Balloon1(timeLeft, remaining)
                                 : gacha->Balloon2(timeLeft, remaining));
  }
  // Comes after the buttons are settled, because LoadBanner covers those that are active at that
  // moment.
  LoadBanner(table ? static_cast<int>(table->image) : 0, true);
}

void GachaComponent::StyleButton(size_t index, int currency, int count, int price, int ticket,
                                 const std::string& title) {
  const Button button = ButtonAt(index);
  const bool second = index == 1;
  // sprite picks the button's face, colour the tints of window and hatching. Paid money takes
  // entry 1 for both; a card ticket changes only the face, 0 on the first button and 1 on the
  // second.
  size_t sprite = 0;
  size_t colour = 0;
  switch (currency) {
    case GACHA_MB_NORMAL:
    case GACHA_MB_FREE: break;
    case GACHA_MB_PAID: sprite = colour = 1; break;
    case GACHA_MB_CARDTICKET: sprite = second ? 1 : 0; break;
    // A currency not listed hides the button, and SetEnableButtons then passes it by.
    default: button.play->Object().SetActive(false); return;
  }
  if (const auto* face = At(imgBtnTarget, sprite))
    button.play->GetComponent<UiImage>()->SetSprite(*face);
  if (const auto* tint = At(colBtnWindow, colour)) button.window->SetColor(*tint);
  if (const auto* tint = At(colHatching, colour)) button.hatching->SetColor(*tint);
  // Reset before the early return below, so that a cell used again does not carry over a lock or
  // marks from its last item.
  button.lock->SetActive(false);
  for (const Ref<SceneObject>& mark : *button.playable) mark->SetActive(false);
  // The call made without a price row passes a count of 0 and an empty title and ends here, with
  // the face and tints already set.
  if (count <= 0 && title.empty()) return;

  button.title->SetText(title);
  button.price->SetText(AcMasterDataCardGacha::PriceText(currency, price));
  button.icon->Object().SetActive(currency != GACHA_MB_FREE);
  if (currency == GACHA_MB_CARDTICKET) {
    // A ticket's own name replaces the title from the price row, and its picture takes the place
    // of the coin.
    button.title->SetText(AcMasterDataUtility::GetTicketName(ticket));
    if (const auto record = AcMasterDataTicket::GetRecordById(ticket)) {
      LoadedImage::Load(*button.icon, record->Image());
    }
  } else if (const auto* coin = At(imgPriceIcon, 0)) {
    button.icon->SetSprite(*coin);
  }
  const Ptr<structure::User>& user = ObservableUserData::User();
  // The marks show whether the player can pay, which is separate from whether the gacha can be
  // played: a price of 10 tickets lights them with 10 held, but not with 9.
  bool canPay = false;
  switch (currency) {
    case GACHA_MB_NORMAL: canPay = UserEx::Money(user) >= price; break;
    case GACHA_MB_PAID: canPay = UserEx::Money(user, true) >= price; break;
    case GACHA_MB_CARDTICKET: canPay = TicketsHeld(ticket) >= price; break;
    case GACHA_MB_FREE: canPay = true; break;
  }
  for (const Ref<SceneObject>& mark : *button.playable) mark->SetActive(canPay);
}

void GachaComponent::SetCountDowns(const std::array<UiText*, 3>& texts, int value, bool exact) {
  size_t shown = 0;
  // With exact set, 3 or less picks the third text, 4 to 10 the second and 11 or more the first.
  // Without it the first is used even for a small value.
  if (exact) shown = value <= kNearCount ? 2 : value <= kMiddleCount ? 1 : 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    texts[i]->Object().SetActive(i == shown);
    if (i == shown) texts[i]->SetText(std::to_string(value));
  }
}

void GachaComponent::SetTicketReward(const Ref<UiText>& text, int every, int rewardId) {
  if (every < 1 || rewardId < 1) return;
  const auto reward = AcMasterDataReward::GetRecordById(rewardId);
  using namespace MASTER_REWARD_ID;
  // Only these two reward types are named here by their ticket_id.
  if (!reward || (reward->type != TYPE_HERO_TICKET && reward->type != TYPE_CARD_TICKET)) return;
  std::string name = AcMasterDataUtility::GetTicketName(reward->ticket_id);
  // The amount appears from 2 upwards: a value of 3 adds "(3", the sheet text and ")", while 1
  // leaves the name alone.
  if (reward->value > 1)
    name += "(" + std::to_string(reward->value) + AcTextSetter::GetSheetText() + ")";
  text->SetText(name);
}

void GachaComponent::SetEnableButtons(bool playable) {
  for (size_t i = 0; i < 2; ++i) {
    const Button button = ButtonAt(i);
    if (!button.play->Object().IsActiveSelf()) continue;
    button.play->SetInteractable(playable);
    button.lock->SetActive(!playable);
    // An unplayable gacha loses its marks even if the player could pay; a playable one keeps what
    // StyleButton decided.
    if (!playable) {
      for (const Ref<SceneObject>& mark : *button.playable) mark->SetActive(false);
    }
  }
}

void GachaComponent::LoadBanner(int image, bool withLocks) {
  imgBanner->Object().SetActive(image != 0);
  if (withLocks) {
    // A hidden button gets no cover, which is why the buttons' visibility must be final before
    // this call.
    imgLockByBanner1->SetActive(btnPlay1->Object().IsActiveSelf());
    imgLockByBanner2->SetActive(btnPlay2->Object().IsActiveSelf());
  }
  if (image == 0) return;
  // Disabled ahead of the download, so that the picture of an earlier item does not show in the
  // meantime.
  imgBanner->SetEnabled(false);
  const std::string address =
      MainUtility::ReplaceWebViewURL(TextKey{TEXT_GROUP_INDEX::GACHA, image});
  // The exchange hides this cell's play buttons, so it has no locks to lift and needs no callback.
  if (!withLocks) return LoadedImage::Download(*imgBanner, address);
  // A banner that never comes keeps its buttons locked.
  LoadedImage::Download(*imgBanner, address,
                        [locks = std::array{imgLockByBanner1, imgLockByBanner2}] {
                          // The callback holds the locks instead of the cell and tests each one,
                          // since the cell may be destroyed before the banner arrives.
                          for (const Ref<SceneObject>& lock : locks) {
                            if (lock) lock->SetActive(false);
                          }
                        });
}

void GachaComponent::SetSelection(const GachaItem& item) {
  for (SceneObject* shown : {&imgBanner->Object(), imgBaseOutline.Get(), imgBackground.Get()}) {
    shown->SetActive(true);
  }
  // The child made below takes the place of the cell's own buttons and ticket panels.
  for (SceneObject* hidden : {imgHeroTicketRoot.Get(), imgCardTicketRoot.Get(), buttonRoot.Get(),
                              spacingForSeparator.Get()}) {
    hidden->SetActive(false);
  }
  // Neither a balloon nor an end date belongs to the exchange.
  txtBalloon->Object().Parent()->SetActive(false);
  txtEndDate->Object().SetActive(false);
  const auto table = AcMasterDataCardGachaTable::GetRecordByKey(item.gachaId, item.pattern);
  LoadBanner(table ? static_cast<int>(table->image) : 0, false);
  // A child already showing an exchange only gets new data. The category is tested because the
  // child could also be a heading, which is made from a different template.
  const bool reuse = currentOtherComponent && currentOtherItem &&
                     GetCategory(currentOtherItem->gachaType) == GachaObjectCategory::Selection;
  if (reuse) {
    currentOtherComponent->GetComponent<CardSelectionList>()->SetData(item.gachaId, item.pattern);
    currentOtherItem = item;
    return;
  }
  DestroyOther();
  // If no list is made, both fields stay cleared by DestroyOther, and the next item starts without
  // a child to reuse.
  if (SceneObject* list = cardSelection->Create(item, Object())) {
    currentOtherComponent = Ref(*list);
    currentOtherItem = item;
  }
}

void GachaComponent::SetSeparator(const GachaItem& item) {
  // A heading drops the whole frame, outline and background included, where an exchange keeps
  // them. In return it switches on the spacing that the other two layouts switch off.
  for (SceneObject* hidden :
       {&imgBanner->Object(), imgHeroTicketRoot.Get(), imgCardTicketRoot.Get(), buttonRoot.Get(),
        imgBaseOutline.Get(), imgBackground.Get()}) {
    hidden->SetActive(false);
  }
  spacingForSeparator->SetActive(true);
  txtBalloon->Object().Parent()->SetActive(false);
  txtEndDate->Object().SetActive(false);
  const bool reuse = currentOtherComponent && currentOtherItem &&
                     GetCategory(currentOtherItem->gachaType) == GachaObjectCategory::Separator;
  if (reuse) {
    // A heading used again needs its name and icon set here, as Create does for a new one.
    currentOtherComponent->GetComponent<GachaSeparator>()->SetData(
        item.gachaId, separatorFactrory->GetIcon(item.gachaId));
    currentOtherItem = item;
    return;
  }
  DestroyOther();
  if (SceneObject* made = separatorFactrory->Create(item, Object())) {
    currentOtherComponent = Ref(*made);
    currentOtherItem = item;
  }
}

void GachaComponent::OnBanner() {
  const auto table = AcMasterDataCardGachaTable::GetRecordByKey(Item.gachaId, Item.pattern);
  // A missing table row gives an empty text, just as a blank entry does, and both lead to the
  // gacha's own page, opened by id and pattern.
  const std::string info =
      table ? AcMasterDataText::GetText(TEXT_GROUP_INDEX::GACHA, table->information_id) : "";
  Windows::SimpleHtmlWindow& window = Windows::WebPageWindow();
  if (!info.empty()) {
    window.OpenCardGachaInfoView(info);
  } else {
    window.OpenCardGachaView(Item.gachaId, Item.pattern);
  }
}

void GachaComponent::Describe(Schema<GachaComponent>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(imgBanner).Required();
  schema.VARNEX_FIELD(btnBanner).Required();
  schema.VARNEX_FIELD(txtEndDate).Required();
  schema.VARNEX_FIELD(imgBaseOutline).Required();
  schema.VARNEX_FIELD(imgBackground).Required();
  schema.VARNEX_FIELD(imgHeroTicketRoot).Required();
  schema.VARNEX_FIELD(imgHeroTicketIcon).Required();
  schema.VARNEX_FIELD(txtHeroTicketCountDown0).Required();
  schema.VARNEX_FIELD(txtHeroTicketCountDown1).Required();
  schema.VARNEX_FIELD(txtHeroTicketCountDown2).Required();
  schema.VARNEX_FIELD(txtHeroReward).Required();
  schema.VARNEX_FIELD(imgCardTicketRoot).Required();
  schema.VARNEX_FIELD(imgURTicketIcon).Required();
  schema.VARNEX_FIELD(txtCardTicketCountDown0).Required();
  schema.VARNEX_FIELD(txtCardTicketCountDown1).Required();
  schema.VARNEX_FIELD(txtCardTicketCountDown2).Required();
  schema.VARNEX_FIELD(txtCardReward).Required();
  schema.VARNEX_FIELD(buttonRoot).Required();
  schema.VARNEX_FIELD(txtPriceTitle1).Required();
  schema.VARNEX_FIELD(txtPriceTitle2).Required();
  schema.VARNEX_FIELD(txtPriceInfo1).Required();
  schema.VARNEX_FIELD(txtPriceInfo2).Required();
  schema.VARNEX_FIELD(imgPriceIcon1).Required();
  schema.VARNEX_FIELD(imgPriceIcon2).Required();
  schema.VARNEX_FIELD(btnPlay1).Required();
  schema.VARNEX_FIELD(btnPlay2).Required();
  schema.VARNEX_FIELD(imgBtnWindow1).Required();
  schema.VARNEX_FIELD(imgBtnWindow2).Required();
  schema.VARNEX_FIELD(imgHatching1).Required();
  schema.VARNEX_FIELD(imgHatching2).Required();
  schema.VARNEX_FIELD(imgLock1).Required();
  schema.VARNEX_FIELD(imgLock2).Required();
  // The marks may be left out of the layout: an empty list gives the loops over it nothing to do.
  schema.VARNEX_FIELD(imgPlayable1);
  schema.VARNEX_FIELD(imgPlayable2);
  schema.VARNEX_FIELD(imgLockByBanner1).Required();
  schema.VARNEX_FIELD(imgLockByBanner2).Required();
  schema.VARNEX_FIELD(txtBalloon).Required();
  // These lists are optional too, since they are read through At. Entry 0 of imgPriceIcon is the
  // coin, and the other three are read at 0 and 1.
  schema.VARNEX_FIELD(imgPriceIcon);
  schema.VARNEX_FIELD(imgBtnTarget);
  schema.VARNEX_FIELD(colHatching);
  schema.VARNEX_FIELD(colBtnWindow);
  schema.VARNEX_FIELD(cardSelection).Required();
  schema.VARNEX_FIELD(separatorFactrory).Required();
  schema.VARNEX_FIELD(spacingForSeparator).Required();
  schema.VARNEX_FIELD(menuListView).Required();
}
// Registered under a name that differs from the class name, so renaming the class does not change
// it.
VARNEX_COMPONENT_AS(GachaComponent, "CardGachaComponent");

// ---- the list

void GachaList::SetData() {
  // The list is refilled in place through the reference; without the clear, a second call would
  // show each gacha twice.
  std::vector<GachaItem>& items = DataSource();
  items.clear();
  for (const auto& gacha :
       AcMasterDataCardGacha::GetEnableRecordList(ObservableUserData::TotalCardGachaDraws)) {
    // Headings are records of the same table with the separator type, so the order of the records
    // decides which gachas stand under which heading. playable is left out here, as SetNormal
    // works it out on the cell's Item.
    items.push_back({.gachaId = gacha->id,
                     .pattern = AcMasterDataCardGachaTable::FindPattern(gacha->id),
                     .gachaType = gacha->type});
  }
  // Called once the list is complete, so that the cells are not laid out from a half-filled one.
  UpdateItems();
}

void GachaList::Describe(Schema<GachaList>& schema) { schema.Extends<Common::ListPanelBase>(); }
VARNEX_COMPONENT_AS(GachaList, "CardGachaList");

}  // namespace varnex::Main::Vavuze::CardGacha

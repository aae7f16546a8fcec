/*
 * Fills the shop's two lists and carries a purchase from the cell's button to the delivered goods.
 * BeforeDisplay loads the tables, the banners and the bonuses in that order and then fills the
 * cells. A button calls ChargeItem, whose routine settles the age bracket and the server's check,
 * then branches by type and price: cash goes through BuyAtStore, ZudOzori through a confirmation
 * and buyPrimeByBm. The user and the spending that the server answers replace the local copies,
 * and the lists and later limit checks read those.
 */
#include "outgame/draw/shop/shop_menu_view.h"

#include "app/audio/audio_manager.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/records/tunable.h"
#include "masterdata/records/vocabulary/general_ids.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "net/server/result_exception.h"
#include "outgame/draw/shop/purchase_age.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/hub_events.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/player_info.h"
#include "outgame/home/web/html_window.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/notices/prime_reminder.h"
#include "platform/store/platform_store.h"
#include "platform/web/web_texture_cache.h"
#include "protocol/message/purchase.h"
#include "protocol/structure/purchase.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Shop {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Common::PurchaseAgeType;
using Common::PurchaseAgeUtility;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ServerDateTime;
using namespace MASTER_VNX_DEFINE_PURCHASE;

namespace {

constexpr const char* kCashPricePrefix = "NT$  ";
constexpr const char* kCashPriceSuffix = "-";
constexpr const char* kPrimeBoughtSe = "se_common_pack/se_ui_pey_prime00";

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

std::string PurchaseText(TextId id) {
  return AcMasterDataText::GetText(TEXT_GROUP_INDEX::PURCHASE, id);
}

// A price of 150 is shown as "NT$  150-".
std::string CashPrice(int price) {
  return kCashPricePrefix + std::to_string(price) + kCashPriceSuffix;
}

// The count of remaining days from which a further prime purchase is turned down.
int PrimeWindowDays() { return static_cast<int>(TunableOr({"PRIME_LOGIN_REWARD", 3}, 0)); }

// The cast drops a started day: 2.9 days left count as 2.
int RemainingDays() {
  return static_cast<int>(UserEx::GetPrimeRemainingTime(ObservableUserData::User()).TotalDays());
}

void Info(TextKey title, const std::string& message) {
  OutgameDialogManager::Instance()->ShowInfomationDialog(MainText(title), message);
}

// Purchase answers can arrive at a time when the main control or the player info is absent; the
// update is then skipped.
void RefreshPlayerInfo() {
  if (!MainControl::IsValid()) return;
  if (const Ref<PlayerInfo> info = MainControl::Instance()->PlayerInfo()) info->UpdateView();
}

// A banner of 0 means that the record has none. The layout is also hidden while the texture is
// missing, so no empty frame shows.
void ShowBanner(UiImage& image, SceneObject& layout, const Ptr<Texture>& texture, int banner) {
  layout.SetActive(banner != 0 && texture);
  if (!texture || banner == 0) return;
  image.SetSprite(texture);
  image.SetEnabled(true);
}

void OpenLink(const AcMasterDataPurchaseRecord& record) {
  // A record whose link text is empty has no page, and the tap does nothing.
  const std::string url = PurchaseText(record.url);
  if (!url.empty()) Windows::WebPageWindow().OpenHeroPurchaseView(url);
}

}  // namespace

// ---- the cells

void BitCoinComponent::OnStart() {
  ListPanelCell::OnStart();
  // The handlers read Item when the tap comes, not when they are set up, so they act on whatever
  // record the cell holds then.
  btnCharge->Clicked().Subscribe(this, [this] {
    if (!Item.record || !shopMenuView) return;
    LogDebug("[TracingPurchase]課金アイテムのボタンが押された {}", Item.record->price);
    shopMenuView->ChargeItem(Item.record->id);
  });
  btnBannerWeb->Clicked().Subscribe(this, [this] {
    if (Item.record) OpenLink(*Item.record);
  });
}

void BitCoinComponent::SetData(const BitCoinItem& item) {
  const AcMasterDataPurchaseRecord& record = *item.record;
  txtPrice->SetText(CashPrice(record.price));
  txtTitle->SetText(PurchaseText(record.text_name));
  txtInfo->SetText(PurchaseText(record.text_info));
  ShowBanner(*imgBannerWeb, *layoutBannerWeb,
             shopMenuView ? shopMenuView->GetBanner(record.id) : nullptr, record.banner);
  // The bonus shows while the server lists a benefit whose last_get_date is still 0. BitCoinList
  // passes null for a pack without one, which hides it.
  const bool hasBonus = item.zudOzoriBenefit && item.zudOzoriBenefit->last_get_date == 0;
  bonusRoot->SetActive(hasBonus);
  if (!hasBonus) return;
  const auto reward = AcMasterDataReward::GetRecordById(record.reward_id);
  txtBonusAmount->SetText(reward ? reward->Value() : "");
  if (reward) Windows::LoadedImage::Load(*imgBonusIcon, reward->Icon());
}

void BitCoinComponent::Describe(Schema<BitCoinComponent>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(imgBannerWeb).Required();
  schema.VARNEX_FIELD(btnBannerWeb).Required();
  schema.VARNEX_FIELD(layoutBannerWeb).Required();
  schema.VARNEX_FIELD(txtPrice).Required();
  schema.VARNEX_FIELD(txtTitle).Required();
  schema.VARNEX_FIELD(txtInfo).Required();
  schema.VARNEX_FIELD(btnCharge).Required();
  schema.VARNEX_FIELD(bonusRoot).Required();
  schema.VARNEX_FIELD(imgBonusIcon).Required();
  schema.VARNEX_FIELD(txtBonusAmount).Required();
  schema.VARNEX_FIELD(shopMenuView).Required();
}
VARNEX_COMPONENT(BitCoinComponent);

void PrimeComponent::OnStart() {
  ListPanelCell::OnStart();
  btnCharge->Clicked().Subscribe(this, [this] {
    if (Item.record && shopMenuView) shopMenuView->ChargeItem(Item.record->id);
  });
  btnBannerWeb->Clicked().Subscribe(this, [this] {
    if (Item.record) OpenLink(*Item.record);
  });
}

void PrimeComponent::SetData(const PrimeItem& item) {
  const AcMasterDataPurchaseRecord& record = *item.record;
  // A store subscription is priced in cash, so a price of 300 reads "NT$  300-" and the currency
  // icon is hidden; other prime items show a bare "300" beside the icon.
  const bool isStoreSubscription = record.type == TYPE_PRIME_SUB;
  imageIcon->SetActive(!isStoreSubscription);
  onlyZudOzori->SetActive(!isStoreSubscription);
  txtPrice->SetText(isStoreSubscription ? CashPrice(record.price) : std::to_string(record.price));
  txtTitle->SetText(PurchaseText(record.text_name));
  txtInfo->SetText(PurchaseText(record.text_info));
  ShowBanner(*imgBannerWeb, *layoutBannerWeb,
             shopMenuView ? shopMenuView->GetBanner(record.id) : nullptr, record.banner);
}

void PrimeComponent::Describe(Schema<PrimeComponent>& schema) {
  schema.Extends<Common::ListPanelCell>();
  schema.VARNEX_FIELD(imgBannerWeb).Required();
  schema.VARNEX_FIELD(btnBannerWeb).Required();
  schema.VARNEX_FIELD(layoutBannerWeb).Required();
  schema.VARNEX_FIELD(txtPrice).Required();
  schema.VARNEX_FIELD(txtTitle).Required();
  schema.VARNEX_FIELD(txtInfo).Required();
  schema.VARNEX_FIELD(btnCharge).Required();
  schema.VARNEX_FIELD(imageIcon).Required();
  schema.VARNEX_FIELD(onlyZudOzori).Required();
  schema.VARNEX_FIELD(shopMenuView).Required();
}
VARNEX_COMPONENT(PrimeComponent);

// ---- the lists

void PrimeList::SetData() {
  // Without the table the list keeps what it shows instead of being emptied.
  if (!AcMasterDataPurchase::IsValid()) return;
  std::vector<PrimeItem>& items = DataSource();
  items.clear();
  for (const auto& record : AcMasterDataPurchase::GetPrimeList(true)) items.push_back({record});
  UpdateItems();
}

void PrimeList::Describe(Schema<PrimeList>& schema) { schema.Extends<Common::ListPanelBase>(); }
VARNEX_COMPONENT(PrimeList);

void BitCoinList::SetData(const std::vector<Ptr<structure::PurchaseBenefits>>& benefits) {
  if (!AcMasterDataPurchase::IsValid()) return;
  // Read anew on each fill, so a purchase that has just updated the cached list takes effect here.
  limtedPurchaselist = ObservableUserData::LimitedPurchaseList();
  std::vector<BitCoinItem>& items = DataSource();
  items.clear();
  for (const auto& record : AcMasterDataPurchase::GetBmList(true)) {
    // A pack leaves the list when its bought count reaches the record's: with a count of 1, one
    // purchase is enough. A pack that was not bought has no entry and stays.
    const bool usedUp = std::ranges::any_of(limtedPurchaselist, [&](const auto& bought) {
      return bought->purchaseId == record->id && bought->count >= record->count;
    });
    if (usedUp || !record->IsBmItem() || !record->IsOnSale()) continue;
    const auto matches =
        std::ranges::count(benefits, record->id, &structure::PurchaseBenefits::purchaseId);
    // A bonus that the list names twice cannot be told apart, so the pack is left out.
    if (matches > 1) continue;
    // At most one entry matches by now. With none the item gets null, and its cell hides the
    // bonus.
    const auto benefit =
        std::ranges::find(benefits, record->id, &structure::PurchaseBenefits::purchaseId);
    items.push_back({record, benefit == benefits.end() ? nullptr : *benefit});
  }
  UpdateItems();
}

// Changes the cells in place without filling the list again, so the bonus goes at once while a
// refresh is still waiting for the server.
void BitCoinList::HideBenefitAdvertisement(const std::vector<int>& purchaseIds) {
  for (const Ref<BitCoinComponent>& cell : Components()) {
    if (cell->Item.record &&
        std::ranges::find(purchaseIds, cell->Item.record->id) != purchaseIds.end()) {
      cell->HideBonus();
    }
  }
}

void BitCoinList::Describe(Schema<BitCoinList>& schema) { schema.Extends<Common::ListPanelBase>(); }
VARNEX_COMPONENT(BitCoinList);

// ---- the view

void ShopMenuView::OnStart() { MainContentView::OnStart(); }

Observable<> ShopMenuView::LoadPurchaseDataAsObservable() {
  using enum TEXT_GROUP_INDEX;
  // The texts are loaded along with the records because the cells and dialogs read them
  // synchronously through PurchaseText and MainText.
  return Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataPurchase>(),
                              ObservableMasterData::Load<AcMasterDataAll>(),
                              ObservableMasterData::LoadText(PURCHASE),
                              ObservableMasterData::LoadText(MAIN));
}

Observable<> ShopMenuView::DownloadBannersAsObservable() {
  const Ref<ShopMenuView> self(this);
  // Deferred, so the map is cleared and the records are read when the stream is subscribed to, not
  // when it is built.
  return Observe::Defer([self] {
    self->banners.clear();
    std::vector<Observable<>> fetches;
    for (const auto& record : AcMasterDataPurchase::GetRecordList()) {
      // A record skipped here gets no entry in the map, and GetBanner answers null for it.
      if (record->banner == 0 || !WebTextureCache::IsValid()) continue;
      const int id = record->id;
      const std::string url = MainUtility::ReplaceWebViewURL(PurchaseText(record->banner));
      // The id travels with its fetch, so the textures may arrive in any order.
      fetches.push_back(WebTextureCache::Instance()->LoadTextureAsObservable(url).Select(
          [self, id](const Ptr<Texture>& texture) {
            if (self) self->banners[id] = texture;
            return kUnit;
          }));
    }
    return Observe::WhenAllDone(fetches);
  });
}

Observable<std::vector<Ptr<structure::PurchaseBenefits>>>
ShopMenuView::GetPurchaseBenefitsAsObservable() {
  using Benefits = std::vector<Ptr<structure::PurchaseBenefits>>;
  const auto rule = AcMasterDataAll::GetById("PURCHASE_BENEFITS_AVAILABLE");
  if (!rule) LogError("PURCHASE_BENEFITS_AVAILABLE is not in the tunables.");
  // Only a rule that exists and holds less than 1 turns the request off. A missing rule is logged
  // and the server is still asked.
  if (rule && TunableParam(*rule, 1) < 1) return Observe::Return(Benefits());
  return ObservableSocket::Request(message::ReqGetPurchaseBenefits{})
      .Select([](const Ptr<message::ResGetPurchaseBenefits>& answer) {
        return answer->purchaseBenefits;
      });
}

// Each step needs the one before: the banner addresses come from the loaded texts, and the cells
// ask GetBanner while they are filled. An error in the chain becomes false, so the caller receives
// an answer and not a broken stream.
Observable<bool> ShopMenuView::BeforeDisplay(MainContentView*) {
  const Ref<ShopMenuView> self(this);
  return LoadPurchaseDataAsObservable()
      .SelectMany([self](Unit) { return self->DownloadBannersAsObservable(); })
      .SelectMany([self](Unit) { return self->GetPurchaseBenefitsAsObservable(); })
      .Select([self](const std::vector<Ptr<structure::PurchaseBenefits>>& benefits) {
        self->SetData(benefits);
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void ShopMenuView::SetData(const std::vector<Ptr<structure::PurchaseBenefits>>& benefits) {
  // Describe does not require either list, so a view may come with one of them or none.
  if (primeList) primeList->SetData();
  if (bitCoinList) bitCoinList->SetData(benefits);
}

// Repeats BeforeDisplay without the banners, which stay in the map from the first load. On an
// error the lists remain as they were.
void ShopMenuView::refresh() {
  const Ref<ShopMenuView> self(this);
  LoadPurchaseDataAsObservable()
      .SelectMany([self](Unit) { return self->GetPurchaseBenefitsAsObservable(); })
      .CatchIgnore()
      .Subscribe(this, [self](const std::vector<Ptr<structure::PurchaseBenefits>>& benefits) {
        if (self) self->SetData(benefits);
      });
}

Ptr<Texture> ShopMenuView::GetBanner(int recordId) const {
  const auto found = banners.find(recordId);
  return found == banners.end() ? nullptr : found->second;
}

void ShopMenuView::HideBenefitsAdvertisement(const std::vector<int>& purchaseIds) {
  if (bitCoinList) bitCoinList->HideBenefitAdvertisement(purchaseIds);
}

// Asks the server whether a limited pack can still be bought. The action runs only on result 0; a
// refusal shows its reason here, so the caller needs no failure branch.
void ShopMenuView::CheckRequest(int purchaseId, std::function<void(int)> action) {
  const Ref<ShopMenuView> self(this);
  ObservableSocket::Request(message::ReqCheckLimitedPurchase{.purchaseId = purchaseId})
      .Subscribe(
          this,
          [self, action](const Ptr<message::ResCheckLimitedPurchase>& answer) {
            if (answer->resultId != 0) return;
            // A reference to the cached list, so the assignment changes what BitCoinList reads in
            // the refresh that follows.
            auto& limited = ObservableUserData::LimitedPurchaseList();
            limited = answer->limitedPurchaseList;
            if (self) self->refresh();
            action(answer->resultId);
          },
          [](const StreamError& error) {
            const auto* refusal = error.As<Network::WebSocket::ResultException>();
            // An error that is not a server's refusal, such as a lost connection, ends the attempt
            // without a message.
            if (!refusal) return;
            using enum packet::Result;
            const TextKey title = TEXT_ID_MAIN("TX_HOME_COMMON_INFO");
            switch (refusal->Result()) {
              case ERROR_PURCHASE_LIMITED_COUNT_OVER:
                Info(title, MainText(TEXT_ID_MAIN("TX_HOME_PURCHASE_LIMIT01")));
                break;
              case ERROR_PURCHASE_NOT_BEGIN_ITEM:
              case ERROR_PURCHASE_ALREADY_END_ITEM:
                Info(title, MainText(TEXT_ID_MAIN("TX_HOME_PURCHASE_TIME_OVER")));
                break;
              default: break;
            }
          });
}

// Runs as a routine because the steps wait over many frames for dialogs and for the server.
void ShopMenuView::ChargeItem(int purchaseId) { StartRoutine(_chargeItem(purchaseId)); }

Routine ShopMenuView::_chargeItem(int purchaseId) {
  const auto record = AcMasterDataPurchase::GetRecordById(purchaseId);
  if (!record) co_return;
  // The bracket matters for cash alone. It is asked for when the device has none saved, so later
  // purchases skip this step.
  if (record->price_type != BY_ZUDOZORI && !PurchaseAgeUtility::HasPurchaseAge()) {
    // The answer comes back through a shared flag, which stays alive for as long as a window's
    // callback holds it. It starts as false, so closing the window counts as a refusal.
    auto agreed = std::make_shared<bool>(false);
    co_await askPurchaseAge(agreed);
    if (!*agreed) co_return;
  }
  auto checked = std::make_shared<bool>(false);
  // The callback is called only on success; on a refusal or an error the flag just stays false.
  co_await beforeCheckPurchase(purchaseId, [checked](bool success) { *checked = success; });
  if (!*checked) co_return;
  purchase = record;
  // A store subscription is paid at the store whatever its price_type is, so it passes by the
  // branches below.
  if (record->type == TYPE_PRIME_SUB) {
    BuyAtStore(record);
    co_return;
  }
  // Taken after the waits above, so it is the user as cached now and not as it was at the tap.
  const Ptr<structure::User>& user = ObservableUserData::User();
  if (record->price_type == BY_ZUDOZORI) {
    // Turned down before the balance is looked at, so a player who has enough days is not told
    // about missing currency.
    if (UserEx::IsPrime(user) && RemainingDays() >= PrimeWindowDays()) {
      Info(TEXT_ID_MAIN("TX_HOME_COMMON_INFO"),
           Format(MainText(TEXT_ID_MAIN("TX_HOME_PURCHASE_NA_PRIME00")), RemainingDays()));
      co_return;
    }
    // An exact balance is enough: 300 buys an item for 300, while 299 brings the message.
    if (user->moneyCharge < record->price) {
      Info(TEXT_ID_MAIN("TX_HOME_COMMON_CONFIRM"),
           Format(MainText(TEXT_ID_MAIN("TX_HOME_PURCHASE_NA_BM_PRIME00")), user->moneyCharge,
                  record->price));
      co_return;
    }
    // The routine ends with the dialog open, and the purchase goes on from its OK. The view may be
    // gone by then, so the callback checks it.
    OutgameDialogManager::Instance()->ShowConfirmDialog(
        MainText(TEXT_ID_MAIN("TX_HOME_COMMON_CONFIRM")),
        Format(MainText(TEXT_ID_MAIN("TX_HOME_PURCHASE_CONFIRM_BM_PRIME00")), user->moneyCharge,
               record->price),
        [self = Ref(this), purchaseId] {
          if (self) self->BuyPrimeByZudOzori(purchaseId);
        },
        MainText(TEXT_ID_MAIN("TX_HOME_COMMON_OK")),
        MainText(TEXT_ID_MAIN("TX_HOME_COMMON_CANCEL")));
    co_return;
  }
  if (record->price_type == BY_CASH) {
    // Above 0, the tunable makes the server confirm first that charging is open; an error or a
    // negative answer then buys nothing.
    if (TunableOf({"PURCHASE_CONFIG", 1}) > 0) {
      const Ref<ShopMenuView> self(this);
      ObservableSocket::Request(message::ReqCheckAppChargeStatus{})
          .CatchIgnore()
          .Subscribe(this, [self, record](const Ptr<message::ResCheckAppChargeStatus>& answer) {
            if (self && answer->isChargeOk) self->BuyAtStore(record);
          });
    } else {
      BuyAtStore(record);
    }
  }
}

Routine ShopMenuView::beforeCheckPurchase(int purchaseId, std::function<void(bool)> callback) {
  const auto record = AcMasterDataPurchase::GetRecordById(purchaseId);
  if (!record) co_return;
  // Paying with ZudOzori spends no cash, so neither the server's check nor the monthly limit
  // applies.
  if (record->price_type == BY_ZUDOZORI) {
    callback(true);
    co_return;
  }
  const PurchaseAgeType age = PurchaseAgeUtility::LoadPurchaseAge();
  // Sends the device's own bracket and total, so that the server can judge the purchase with them.
  const message::ReqCheckPurchase request{
      .purchaseId = purchaseId,
      .age = PurchaseAgeUtility::LoadPurchaseAgeIndex(),
      .clientMonthlyPurchase = PurchaseAgeUtility::GetCurrentMonthTotalCharge()};
  auto waiting = std::make_shared<bool>(true);
  // Stays null when the request fails, which is how the code after the wait tells a failure from
  // an answer.
  auto answered = std::make_shared<Ptr<message::ResCheckPurchase>>();
  // A failed request ends the attempt; the flag is cleared then too, or the wait never ends.
  ObservableSocket::Request(request)
      .Finally([waiting] { *waiting = false; })
      .CatchIgnore()
      .Subscribe(this, [answered](const Ptr<message::ResCheckPurchase>& answer) {
        *answered = answer;
        // The server's total replaces the device's before the wait ends, so the sum below starts
        // from it.
        PurchaseAgeUtility::SaveCurrentCharge(answer->monthlyPurchase);
      });
  while (*waiting) co_await NextFrame();
  const Ptr<message::ResCheckPurchase> answer = *answered;
  if (!answer) co_return;
  bool willExceed = false;
  // The top bracket has to be left out: its limit is -1, which would be below the sum for an
  // ordinary price.
  if (record->price_type == BY_CASH && age != PurchaseAgeType::Age21Upper) {
    // The limit itself may be reached: with 5000 allowed and 4500 spent, a price of 500 passes and
    // 501 does not.
    willExceed = PurchaseAgeUtility::GetChargeLimit(age) <
                 PurchaseAgeUtility::GetCurrentMonthTotalCharge() + record->price;
  }
  // The server and the local sum must both agree. Otherwise the callback is not called and the
  // caller stops.
  if (answer->isSuccess && !willExceed) {
    callback(true);
    co_return;
  }
  // Shows the bracket and the total from the server's answer, which may differ from those on the
  // device.
  PurchaseAgeUtility::ShowChargeLimitedDialog(static_cast<PurchaseAgeType>(answer->age),
                                              answer->monthlyPurchase);
}

// Runs up to two windows in turn: the choice of a bracket, then the confirmation of its limit. For
// each, one callback takes the result and the other ends the wait, so a window closed without a
// choice does not hang the routine.
Routine ShopMenuView::askPurchaseAge(std::shared_ptr<bool> agreed) {
  auto closed = std::make_shared<bool>(false);
  auto chosen = std::make_shared<std::optional<Windows::AgeCheckResult>>();
  Windows::WindowsManager::Instance()->Show<Windows::AgeCheckDialog>(
      [chosen](const Windows::AgeCheckResult& result) { *chosen = result; },
      [closed] { *closed = true; });
  while (!*closed) co_await NextFrame();
  // Closed without a choice: agreed is still false and the purchase stops.
  if (!chosen->has_value()) co_return;
  // The bracket without a limit has nothing to confirm, so the choice alone is consent.
  if (!(*chosen)->needChargeCheck) {
    *agreed = true;
    co_return;
  }
  *closed = false;
  // The chosen result is the window's input, from which it picks the limit to show. Closing it
  // also answers false.
  Windows::WindowsManager::Instance()->Show<Windows::ChargeCheckDialog>(
      **chosen, [agreed](const bool& submitted) { *agreed = submitted; },
      [closed] { *closed = true; });
  while (!*closed) co_await NextFrame();
}

void ShopMenuView::BuyPrimeByZudOzori(int purchaseId) {
  const auto record = AcMasterDataPurchase::GetRecordById(purchaseId);
  const Ptr<structure::User>& user = ObservableUserData::User();
  if (!record || !user) return;
  // The flag is ignored because checkPrime calls back only with true; a refusal ends inside it
  // with a message or in silence.
  checkPrime(record->itemId, user->sno, [self = Ref(this), purchaseId](bool) {
    if (self) self->buyPrimeByBm(purchaseId);
  });
}

bool ShopMenuView::checkPrime(int purchaseId, std::function<void(bool)> action) {
  const auto record = AcMasterDataPurchase::GetRecordById(purchaseId);
  const Ptr<structure::User>& user = ObservableUserData::User();
  return record && user && checkPrime(record->itemId, user->sno, std::move(action));
}

// Checks locally first and then asks the server. The return value says only that the request went
// out; the verdict comes later through the action, which is not called on a refusal.
bool ShopMenuView::checkPrime(const std::string& itemId, const std::string& sno,
                              std::function<void(bool)> action) {
  if (!checkLocalPrime()) return false;
  const Ref<ShopMenuView> self(this);
  ObservableSocket::Request(message::ReqCheckPrime{.sno = sno, .itemId = itemId})
      .CatchIgnore()
      .Subscribe(this, [self, action](const Ptr<message::ResCheckPrime>& answer) {
        // Stored before the result is judged, because checkLocalPrime reads it when it chooses and
        // words the message.
        ObservableUserData::User()->primeEndDate = answer->primeEndDate;
        using enum packet::Result;
        if (answer->resultId == 0) {
          action(true);
        } else if (answer->resultId == static_cast<int>(ERROR_PURCHASE_OVER_LIMITED_DAYS)) {
          // Called for its message: with the fresh end date it finds the remaining days itself.
          if (self) self->checkLocalPrime();
        } else if (answer->resultId == static_cast<int>(ERROR_PURCHASE_IN_SUBSCRIPTION)) {
          // Marked first, so that the check on the next line takes its subscription branch and
          // shows the end date.
          ObservableUserData::User()->isSubscription = true;
          if (self) self->checkLocalPrime();
        }
      });
  return true;
}

// Refuses with a message in two cases: a subscription that still runs, and too many days left. A
// subscription past its end falls through to the count of days.
bool ShopMenuView::checkLocalPrime() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  const DateTime end = UserEx::GetPrimeEndDate(user);
  // The server's clock, so a changed device clock does not move the end of a subscription.
  const DateTime now = ServerDateTime::Now();
  if (user->isSubscription && now < end) {
    Info(TEXT_ID_MAIN("TX_HOME_COMMON_INFO"),
         Format(MainText(TEXT_ID_MAIN("TX_HOME_PURCHASE_NA_PRIME01")) +
                    SystemTextMaster::Word(" 終了日:{0}"),
                end.ToString("yyyy/MM/dd HH:mm:ss")));
    return false;
  }
  // With a window of 30 days, a player with 29 left may buy and one with 30 may not.
  if (RemainingDays() < PrimeWindowDays()) return true;
  Info(TEXT_ID_MAIN("TX_HOME_COMMON_INFO"),
       Format(MainText(TEXT_ID_MAIN("TX_HOME_PURCHASE_NA_PRIME00")), RemainingDays()));
  return false;
}

void ShopMenuView::buyPrimeByBm(int purchaseId) {
  const message::ReqBuyPrimeByZudOzori request{
      .purchaseId = purchaseId,
      .userPrint = UserEx::UserPrintForZudOzori(*ObservableUserData::User())};
  ObservableSocket::Request(request).CatchIgnore().Subscribe(
      this, [](const Ptr<message::ResBuyPrimeByZudOzori>& answer) {
        AcAudioManager::PlaySe(kPrimeBoughtSe);
        // Has to be read before SetUser replaces the cached user, or the step from not prime to
        // prime could not be seen.
        const bool wasPrime = UserEx::IsPrime(ObservableUserData::User());
        ObservableUserData::SetUser(answer->user);
        // Only the step into prime announces the change and redraws the card; an extension leaves
        // both alone.
        if (!wasPrime && UserEx::IsPrime(ObservableUserData::User())) {
          Global<Common::HubCounts>().timeRewardsChanged.Emit(false);
          if (FooterMenu::IsValid()) FooterMenu::Instance()->SetRedrawFlgViewCard();
        }
        RefreshPlayerInfo();
        if (answer->errorCode != 0) {
          // Counted from the user that the answer has just brought, so it reflects the server's
          // view of the remaining days.
          if (RemainingDays() >= PrimeWindowDays()) {
            Info(TEXT_ID_MAIN("TX_HOME_COMMON_INFO"),
                 Format(MainText(TEXT_ID_MAIN("TX_HOME_PURCHASE_NA_PRIME00")), RemainingDays()));
          }
          return;
        }
        Info(TEXT_ID_MAIN("TX_HOME_COMMON_COMPLETION"),
             Format(MainText(TEXT_ID_MAIN("TX_HOME_PURCHASE_FINISH_PRIME00")),
                    UserEx::GetPrimeEndDate(ObservableUserData::User())
                        .ToString("yyyy/MM/dd HH:mm:ss")));
        Windows::PrimeReminder::ClearNotifiedFlag();
      });
}

void ShopMenuView::BuyAtStore(Ptr<const AcMasterDataPurchaseRecord> record) {
  // A pack that can be bought once gets one more server check right before payment, since the list
  // on the screen may be out of date. Other items go straight to the store.
  if (record->type == TYPE_ZUDOZORI_ONCE) {
    CheckRequest(record->id, [self = Ref(this), record](int result) {
      if (self && result == 0) self->PayAtStore(record);
    });
    return;
  }
  PayAtStore(record);
}

// The desktop store asks before it takes the pretend payment.
void ShopMenuView::PayAtStore(Ptr<const AcMasterDataPurchaseRecord> record) {
  const Ref<ShopMenuView> self(this);
  // Runs on OK in the dialog below. It holds the record itself, so the purchase does not depend on
  // the cell that started it.
  const auto deliver = [self, record] {
    // Payment yields a receipt, and the server delivers against it. The local state changes only
    // on the server's answer, so an error in either step leaves it untouched.
    PlatformStore::Pay({.purchaseId = record->id, .itemId = record->itemId, .price = record->price})
        .SelectMany([record](const std::string& receipt) {
          return ObservableSocket::Request(
              message::ReqDeliverStorePurchase{.purchaseId = record->id, .receipt = receipt});
        })
        .CatchIgnore()
        .Subscribe(self.Get(), [self, record](const Ptr<message::ResDeliverStorePurchase>& answer) {
          // Compared with the state after SetUser, as in buyPrimeByBm, to notice a purchase that
          // made the player prime.
          const bool wasPrime = UserEx::IsPrime(ObservableUserData::User());
          ObservableUserData::SetUser(answer->user);
          // Replaced before the refresh below, which drops a used-up pack from the list by these
          // counts.
          ObservableUserData::LimitedPurchaseList() = answer->user->limitedPurchaseList;
          // The next limit check then starts from a total that the server has confirmed.
          PurchaseAgeUtility::SaveCurrentCharge(answer->monthlyPurchase);
          if (record->IsPrimeItem()) Windows::PrimeReminder::ClearNotifiedFlag();
          if (!wasPrime && UserEx::IsPrime(ObservableUserData::User()) && FooterMenu::IsValid()) {
            FooterMenu::Instance()->SetRedrawFlgViewCard();
          }
          RefreshPlayerInfo();
          // The user, the spending and the player info are updated even if the view has gone; only
          // the lists need it.
          if (self) {
            self->HideBenefitsAdvertisement(record->id);
            self->refresh();
          }
          Info(TEXT_ID_MAIN("TX_HOME_COMMON_COMPLETION"),
               Format(MainText(TEXT_ID_MAIN("TX_SHOP_STORE_DONE")),
                      PurchaseText(record->text_name)));
          // The delivery answers the user only: what a first-purchase bonus brought is fetched.
          if (record->HasBonusItem()) {
            Observe::WhenAllDone(ObservableUserData::GetTicket(false),
                                 ObservableUserData::GetCard(false),
                                 ObservableUserData::GetHero(false))
                .CatchIgnore()
                .Subscribe(self.Get());
          }
        });
  };
  // Nothing is paid until the player presses OK, and Cancel has no handler because nothing has to
  // be undone.
  OutgameDialogManager::Instance()->ShowConfirmDialog(
      MainText(TEXT_ID_MAIN("TX_SHOP_STORE_TITLE")),
      Format(MainText(TEXT_ID_MAIN("TX_SHOP_STORE_PAY")), CashPrice(record->price)) + "\n" +
          MainText(TEXT_ID_MAIN("TX_SHOP_STORE_NOTE")),
      deliver, MainText(TEXT_ID_MAIN("TX_HOME_COMMON_OK")),
      MainText(TEXT_ID_MAIN("TX_HOME_COMMON_CANCEL")));
}

void ShopMenuView::Describe(Schema<ShopMenuView>& schema) {
  schema.Extends<Common::MainContentView>();
  // Neither list is marked as required, unlike the fields of the cells.
  schema.VARNEX_FIELD(primeList);
  schema.VARNEX_FIELD(bitCoinList);
}
VARNEX_COMPONENT(ShopMenuView);

}  // namespace varnex::Main::Shop

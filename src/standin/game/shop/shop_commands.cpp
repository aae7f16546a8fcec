// The shop: the first-purchase bonuses, the limits of a player's purchases, the prime pass bought
// for paid money, and the delivery of what the platform store has been paid for.

#include "engine/base/hash.h"
#include "masterdata/records/rows/reward_rows.h"
#include "masterdata/records/schedule.h"
#include "masterdata/records/vocabulary/general_ids.h"
#include "protocol/message/account.h"
#include "protocol/message/purchase.h"
#include "protocol/structure/purchase.h"
#include "protocol/user_print.h"
#include "standin/game/commands.h"
#include "standin/game/ledger.h"

namespace varnex::standin {
namespace {

using namespace MASTER_VNX_DEFINE_PURCHASE;

// The monthly caps of the age brackets, as the client holds them; the last has none.
constexpr std::array kMonthlyCaps = {5000, 20000, -1};
constexpr int kOldestBracket = 2;
constexpr int64_t kSecondsPerDay = 86'400;

// What a player has bought, by catalogue id.
struct Purchases {
  static constexpr const char* kKind = "purchases";
  auto Fields() { return std::tie(counts, bonusTaken, month, monthTotal, age, receipts); }

  std::map<int, int> counts;
  // When each item's bonus was given, in unix seconds.
  std::map<int, int> bonusTaken;
  // The month of the total, as year * 100 + month of the server's clock.
  int month = 0;
  int monthTotal = 0;
  int age = 0;
  // The store receipts delivered to this player before StoreReceipts kept them all.
  std::set<std::string> receipts;
};

// Every store receipt delivered to any account, so that none is delivered twice.
struct StoreReceipts {
  static constexpr const char* kKind = "store_receipts";
  auto Fields() { return std::tie(receipts, hasEarlierOnes); }

  std::set<std::string> receipts;
  // Whether it holds those that the accounts kept for themselves before.
  bool hasEarlierOnes = false;
};

// The receipts delivered before each came to a document of its own; none is added to them.
const StoreReceipts& EarlierReceipts(GameServer& server) {
  if (!server.GetStore().Read<StoreReceipts>().hasEarlierOnes) {
    StoreReceipts& delivered = server.GetStore().Get<StoreReceipts>();
    delivered.hasEarlierOnes = true;
    for (const int userId : server.UserIds()) {
      const std::set<std::string>& own = server.GetStore().Get<Purchases>(userId).receipts;
      delivered.receipts.insert(own.begin(), own.end());
    }
  }
  return server.GetStore().Read<StoreReceipts>();
}

// A receipt delivered, as a document of its own, numbered from its digest, or the next free
// number where another receipt took that one; so that a delivery costs the same however many
// came before, where every delivery wrote all of them again.
struct DeliveredReceipt {
  static constexpr const char* kKind = "store_receipt";
  auto Fields() { return std::tie(receipt); }

  std::string receipt;
};

// Far longer than the store's receipts, which take some fifty bytes.
constexpr size_t kLongestReceipt = 1024;

// False if the receipt was delivered before; notes it otherwise.
bool NoteDelivery(GameServer& server, const std::string& receipt) {
  if (EarlierReceipts(server).receipts.contains(receipt)) return false;
  const std::string digest = Sha256(receipt);
  uint64_t number = 0;
  for (size_t at = 0; at < sizeof(number); ++at) {
    number = number << 8U | static_cast<uint8_t>(digest[at]);
  }
  Store& store = server.GetStore();
  for (auto id = static_cast<int64_t>(number >> 2U) + 1;; ++id) {
    if (!store.Has<DeliveredReceipt>(id)) {
      store.Get<DeliveredReceipt>(id).receipt = receipt;
      return true;
    }
    if (store.Read<DeliveredReceipt>(id).receipt == receipt) return false;
  }
}

int MonthlyCap(const Purchases& purchases) {
  return kMonthlyCaps.at(static_cast<size_t>(std::clamp(purchases.age, 0, kOldestBracket)));
}

const PurchaseRow& RequireItem(GameServer& server, int purchaseId) {
  const PurchaseRow* item = server.Tables().Find(&PurchaseRow::id, purchaseId);
  Require(item != nullptr, packet::Result::ERROR_PURCHASE_NOT_FOUND_MASTER_DATA);
  return *item;
}

Purchases& ThisMonth(const Account& me) {
  Purchases& purchases = me.State<Purchases>();
  const DateTime now = me.Server().Date();
  const int month = now.Year() * 100 + now.Month();
  if (std::exchange(purchases.month, month) != month) purchases.monthTotal = 0;
  return purchases;
}

bool IsOverLimit(const PurchaseRow& item, const Purchases& purchases) {
  const auto found = purchases.counts.find(item.id);
  return item.count > 0 && found != purchases.counts.end() && found->second >= item.count;
}

int RemainingPrimeDays(const Account& me) {
  const int left = me.User().primeEndDate - me.Server().Now();
  return left > 0 ? static_cast<int>(left / kSecondsPerDay) : 0;
}

int PrimeWindowDays(GameServer& server) {
  return ToInt(server.Tables().Figure({"PRIME_LOGIN_REWARD", 3}));
}

void FillLimitedPurchases(const Account& account, structure::User& user) {
  const Purchases& purchases = account.State<Purchases>();
  for (const auto& [purchaseId, count] : purchases.counts) {
    const PurchaseRow* item = account.Server().Tables().Find(&PurchaseRow::id, purchaseId);
    if (!item || item->count <= 0) continue;
    user.limitedPurchaseList.push_back(
        MakePtr<structure::LimitedPurchase>(structure::LimitedPurchase{.userId = account.Id(),
                                                                       .itemId = item->itemId,
                                                                       .count = count,
                                                                       .purchaseId = purchaseId}));
  }
}

void GetPurchaseBenefits(const Call& call, const message::ReqGetPurchaseBenefits&,
                         message::ResGetPurchaseBenefits& answer) {
  const Account me = call.Me();
  const Purchases& purchases = me.State<Purchases>();
  for (const PurchaseRow& item : call.server.Tables().Rows<PurchaseRow>()) {
    if (item.reward_id == 0) continue;
    const auto taken = purchases.bonusTaken.find(item.id);
    answer.purchaseBenefits.push_back(
        MakePtr<structure::PurchaseBenefits>(structure::PurchaseBenefits{
            .userId = me.Id(),
            .itemId = item.itemId,
            .purchaseId = item.id,
            .last_get_date = taken == purchases.bonusTaken.end() ? 0 : taken->second}));
  }
}

void CheckLimitedPurchase(const Call& call, const message::ReqCheckLimitedPurchase& request,
                          message::ResCheckLimitedPurchase& answer) {
  const Account me = call.Me();
  const PurchaseRow& item = RequireItem(call.server, request.purchaseId);
  const DateTicks now = call.server.Date().Ticks();
  Require(now >= item.start, packet::Result::ERROR_PURCHASE_NOT_BEGIN_ITEM);
  Require(Schedule::IsOnSale(item, now), packet::Result::ERROR_PURCHASE_ALREADY_END_ITEM);
  Require(!IsOverLimit(item, me.State<Purchases>()),
          packet::Result::ERROR_PURCHASE_LIMITED_COUNT_OVER);
  answer.resultId = 0;
  answer.limitedPurchaseList = me.UserRecord()->limitedPurchaseList;
}

// The server's monthly total is the one that counts; the client's is only its own record.
void CheckPurchase(const Call& call, const message::ReqCheckPurchase& request,
                   message::ResCheckPurchase& answer) {
  const Account me = call.Me();
  const PurchaseRow& item = RequireItem(call.server, request.purchaseId);
  Purchases& purchases = ThisMonth(me);
  const int cap = MonthlyCap(purchases);
  answer.age = std::clamp(purchases.age, 0, kOldestBracket);
  answer.monthlyPurchase = purchases.monthTotal;
  answer.isSuccess = Schedule::IsOnSale(item, call.server.Date().Ticks()) &&
                     !IsOverLimit(item, purchases) &&
                     (cap < 0 || purchases.monthTotal + item.price <= cap);
}

void ChangeUserAge(const Call& call, const message::ReqChangeUserAge& request,
                   message::ResChangeUserAge& answer) {
  Require(request.age >= 0 && request.age <= kOldestBracket);
  Purchases& purchases = ThisMonth(call.Me());
  purchases.age = request.age;
  answer.monthlyPurchase = purchases.monthTotal;
}

void GetPurchaseInfo(const Call& call, const message::ReqGetPurchaseInfo&,
                     message::ResGetPurchaseInfo& answer) {
  const Purchases& purchases = ThisMonth(call.Me());
  answer.age = purchases.age;
  answer.monthlyPurchase = purchases.monthTotal;
}

void CheckPrime(const Call& call, const message::ReqCheckPrime& request,
                message::ResCheckPrime& answer) {
  const Account me = call.Me();
  Require(request.sno == me.User().sno);
  const PurchaseRow* item = nullptr;
  for (const PurchaseRow& row : call.server.Tables().Rows<PurchaseRow>()) {
    if (row.itemId == request.itemId) item = &row;
  }
  Require(item != nullptr, packet::Result::ERROR_PURCHASE_NOT_FOUND_MASTER_DATA);
  answer.primeEndDate = me.User().primeEndDate;
  if (me.User().isSubscription && me.IsPrime()) {
    answer.resultId = static_cast<int>(packet::Result::ERROR_PURCHASE_IN_SUBSCRIPTION);
  } else if (me.IsPrime() && RemainingPrimeDays(me) >= PrimeWindowDays(call.server)) {
    answer.resultId = static_cast<int>(packet::Result::ERROR_PURCHASE_OVER_LIMITED_DAYS);
  } else {
    answer.resultId = 0;
  }
}

// Gives what an item holds: money, prime days, and its bonus the first time.
void Deliver(Ledger& ledger, const Account& me, const PurchaseRow& item) {
  Purchases& purchases = me.State<Purchases>();
  switch (item.type) {
    case TYPE_ZUDOZORI:
    case TYPE_ZUDOZORI_ONCE: me.User().moneyCharge += item.param1; break;
    case TYPE_PRIME:
    case TYPE_PRIME_TEMP:
    case TYPE_PRIME_SUB:
      ledger.AddPrimeDays(item.param1);
      me.User().isSubscription = item.type == TYPE_PRIME_SUB;
      break;
    default: throw Refusal(packet::Result::ERROR_PURCHASE_UNKNOWN_TYPE);
  }
  if (item.reward_id != 0 && !purchases.bonusTaken.contains(item.id)) {
    ledger.Grant(item.reward_id);
    purchases.bonusTaken[item.id] = me.Server().Now();
  }
  ++purchases.counts[item.id];
}

void BuyPrimeByZudOzori(const Call& call, const message::ReqBuyPrimeByZudOzori& request,
                        message::ResBuyPrimeByZudOzori& answer) {
  const Account me = call.Me();
  const PurchaseRow& item = RequireItem(call.server, request.purchaseId);
  Require(item.price_type == BY_ZUDOZORI);
  Require(request.userPrint && *request.userPrint == UserEx::UserPrintForZudOzori(me.User()),
          packet::Result::ERROR_MONEY_INSUFFICIENT);
  answer.errorCode = 0;
  if (me.IsPrime() && RemainingPrimeDays(me) >= PrimeWindowDays(call.server)) {
    answer.errorCode = static_cast<int>(packet::Result::ERROR_PURCHASE_OVER_LIMITED_DAYS);
  } else {
    Ledger ledger(me);
    ledger.SpendPaidMoney(item.price);
    Deliver(ledger, me, item);
  }
  answer.user = me.UserRecord();
}

// This server's platform store takes every payment.
void CheckAppChargeStatus(const Call&, const message::ReqCheckAppChargeStatus&,
                          message::ResCheckAppChargeStatus& answer) {
  answer.isChargeOk = true;
}

// A receipt is delivered once across all accounts, and only within the server's own monthly
// figure of the player's age bracket.
void DeliverStorePurchase(const Call& call, const message::ReqDeliverStorePurchase& request,
                          message::ResDeliverStorePurchase& answer) {
  const Account me = call.Me();
  const PurchaseRow& item = RequireItem(call.server, request.purchaseId);
  Require(item.price_type == BY_CASH);
  Require(!request.receipt.empty() && request.receipt.size() <= kLongestReceipt);
  Purchases& purchases = ThisMonth(me);
  Require(NoteDelivery(call.server, request.receipt), packet::Result::ERROR_ALREADY_RECIEVED);
  Require(Schedule::IsOnSale(item, call.server.Date().Ticks()),
          packet::Result::ERROR_PURCHASE_ALREADY_END_ITEM);
  Require(!IsOverLimit(item, purchases), packet::Result::ERROR_PURCHASE_LIMITED_COUNT_OVER);
  const int cap = MonthlyCap(purchases);
  Require(cap < 0 || purchases.monthTotal + item.price <= cap,
          packet::Result::ERROR_PURCHASE_LIMITED_COUNT_OVER);
  Ledger ledger(me);
  Deliver(ledger, me, item);
  purchases.monthTotal += item.price;
  answer.monthlyPurchase = purchases.monthTotal;
  answer.user = me.UserRecord();
}

const bool kRegistered = Handle(GetPurchaseBenefits) && Handle(CheckLimitedPurchase) &&
                         Handle(CheckPurchase) && Handle(ChangeUserAge) &&
                         Handle(GetPurchaseInfo) && Handle(CheckPrime) &&
                         Handle(BuyPrimeByZudOzori) && Handle(CheckAppChargeStatus) &&
                         Handle(DeliverStorePurchase) && OnUserRecord(FillLimitedPurchases);

}  // namespace
}  // namespace varnex::standin

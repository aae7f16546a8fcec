/*
 * Keeps the age bracket and the month's cash spending in the home save, and runs the two dialogs
 * that ask for the bracket and confirm its limit. The spending is one text, "month:total", so a
 * total from another month reads as 0 without a reset step. AgeCheckDialog saves the choice,
 * reports it and closes with it once the server answers; ChargeCheckDialog takes that result and
 * closes with yes or no.
 */
#include "outgame/draw/shop/purchase_age.h"

#include "app/save/save.h"
#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "protocol/message/account.h"

namespace varnex::Main::Common {
namespace {

// The device's calendar month, 1 to 12, by the engine's clock.
int DeviceMonth() { return DateTime::Now().Month(); }

// The whole text must be a number: "12" gives 12, while "12a", an empty text and a value too large
// for int give nothing.
std::optional<int> DecimalOf(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

int PurchaseAgeUtility::GetChargeLimit(PurchaseAgeType type) {
  switch (type) {
    case PurchaseAgeType::Age15Under: return LimitChargeAge15;
    case PurchaseAgeType::Age20Under: return LimitChargeAge20;
    case PurchaseAgeType::Age21Upper: return LimitChargeAge21;
  }
  // Reached by a value outside the enum, such as a cast from a saved index. The -1 is not an
  // amount and must not be compared as one.
  LogError("undefined AgeIndex switch-case.");
  return -1;
}

void PurchaseAgeUtility::SavePurchaseAgeIndex(PurchaseAgeType type) {
  AcSave::SaveHomeValue(ESaveId::HomeChargeAgeIdx, static_cast<int>(type));
}

// A missing entry and a saved Age15Under both give 0; HasPurchaseAge tells them apart.
int PurchaseAgeUtility::LoadPurchaseAgeIndex() {
  return AcSave::LoadHomeValue<int>(ESaveId::HomeChargeAgeIdx, 0);
}

bool PurchaseAgeUtility::HasPurchaseAge() { return AcSave::ExistsHome(ESaveId::HomeChargeAgeIdx); }

PurchaseAgeType PurchaseAgeUtility::LoadPurchaseAge() {
  return static_cast<PurchaseAgeType>(LoadPurchaseAgeIndex());
}

// A saved "4:1200" gives 1200 in April and 0 in May. Text without exactly one colon counts as
// nothing spent.
int PurchaseAgeUtility::GetCurrentMonthTotalCharge() {
  const std::string saved = AcSave::LoadHomeValue<std::string>(ESaveId::HomeChargeTotal, "");
  const size_t colon = saved.find(':');
  if (saved.empty() || colon == std::string::npos ||
      saved.find(':', colon + 1) != std::string::npos) {
    return 0;
  }
  // An unreadable month becomes 0, which matches no calendar month, so the total is dropped with
  // it.
  const int month = DecimalOf(std::string_view(saved).substr(0, colon)).value_or(0);
  const int total = DecimalOf(std::string_view(saved).substr(colon + 1)).value_or(0);
  return month == DeviceMonth() ? total : 0;
}

void PurchaseAgeUtility::SaveCurrentCharge(int total) {
  AcSave::SaveHomeValue(ESaveId::HomeChargeTotal, fmt::format("{}:{}", DeviceMonth(), total));
}

// Adding 300 to a saved "4:1200" stores "4:1500" in April but "5:300" in May, because the getter
// drops the old month.
void PurchaseAgeUtility::SaveAdditionalCharge(int amount) {
  SaveCurrentCharge(GetCurrentMonthTotalCharge() + amount);
}

void PurchaseAgeUtility::ShowChargeLimitedDialog(PurchaseAgeType type, int monthlyTotal) {
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_CONFIRM")),
      Format(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_PURCHASE_LIMIT00")),
             GetChargeLimit(type), monthlyTotal));
}

}  // namespace varnex::Main::Common

namespace varnex::Main::Windows {

using Common::PurchaseAgeType;
using Common::PurchaseAgeUtility;

void AgeCheckDialog::OnWindowStart() {
  OnClick(btnAge00, [this] { SaveChargeLimit(true, PurchaseAgeType::Age15Under); });
  OnClick(btnAge01, [this] { SaveChargeLimit(true, PurchaseAgeType::Age20Under); });
  // The top bracket has no limit, so there is nothing to confirm afterwards.
  OnClick(btnAge02, [this] { SaveChargeLimit(false, PurchaseAgeType::Age21Upper); });
}

void AgeCheckDialog::SaveChargeLimit(bool needChargeCheck, PurchaseAgeType type) {
  PurchaseAgeUtility::SavePurchaseAgeIndex(type);
  const message::ReqChangeUserAge request{
      .age = static_cast<int>(type),
      .clientMonthlyPurchase = PurchaseAgeUtility::GetCurrentMonthTotalCharge()};
  // On an error the dialog stays open, and another press sends the request again.
  Network::WebSocket::ObservableSocket::Request(request).CatchIgnore().Subscribe(
      this, [this, needChargeCheck, type](const auto&) {
        CloseWith(AgeCheckResult{needChargeCheck, type});
      });
}

void AgeCheckDialog::Describe(Schema<AgeCheckDialog>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(btnAge00).Required();
  schema.VARNEX_FIELD(btnAge01).Required();
  schema.VARNEX_FIELD(btnAge02).Required();
}
VARNEX_COMPONENT(AgeCheckDialog);

void ChargeCheckDialog::OnWindowStart() {
  OnClick(btnSubmit, [this] { CloseWith(true); });
  OnClick(btnCancel, [this] { CloseWith(false); });
}

void ChargeCheckDialog::BeforeOpen(const AgeCheckResult& result) {
  // A negative type turns into a huge index, so it fails the range check like one past the end and
  // shows an empty text.
  const auto index = static_cast<size_t>(result.purchaseAgeType);
  txtLimitAmount->SetText(index < limitAmount.size() ? limitAmount[index] : "");
}

void ChargeCheckDialog::Describe(Schema<ChargeCheckDialog>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(txtLimitAmount).Required();
  schema.VARNEX_FIELD(btnSubmit).Required();
  schema.VARNEX_FIELD(btnCancel).Required();
  schema.VARNEX_FIELD(limitAmount);
}
VARNEX_COMPONENT(ChargeCheckDialog);

}  // namespace varnex::Main::Windows

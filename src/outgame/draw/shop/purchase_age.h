#pragma once

#include <array>
#include <string>

#include "outgame/home/base_window.h"

namespace varnex {
class UiText;
}  // namespace varnex

namespace varnex::Main::Common {

enum class PurchaseAgeType { Age15Under = 0, Age20Under = 1, Age21Upper = 2 };

// The monthly limits of cash purchases by age bracket, and the device's record of the bracket and
// of this month's spending. The month is the device's.
class PurchaseAgeUtility {
 public:
  static constexpr int LimitChargeAge15 = 5000;
  static constexpr int LimitChargeAge20 = 20000;
  static constexpr int LimitChargeAge21 = -1;

  // -1 for no limit, and for a bracket that is none of the three.
  static int GetChargeLimit(PurchaseAgeType type);
  static void SavePurchaseAgeIndex(PurchaseAgeType type);
  static int LoadPurchaseAgeIndex();
  // Whether the player has given a bracket on this device; until then the youngest one applies.
  static bool HasPurchaseAge();
  static PurchaseAgeType LoadPurchaseAge();
  static int GetCurrentMonthTotalCharge();
  static void SaveCurrentCharge(int total);
  static void SaveAdditionalCharge(int amount);
  static void ShowChargeLimitedDialog(PurchaseAgeType type, int monthlyTotal);
};

}  // namespace varnex::Main::Common

namespace varnex::Main::Windows {

struct AgeCheckResult {
  bool needChargeCheck = false;
  Common::PurchaseAgeType purchaseAgeType = Common::PurchaseAgeType::Age15Under;
};

// Lets the player pick an age bracket, and tells the server.
class AgeCheckDialog final : public BaseWindowCallback<Common::VoidItem, AgeCheckResult> {
 public:
  static void Describe(Schema<AgeCheckDialog>& schema);

 private:
  void OnWindowStart() override;
  void SaveChargeLimit(bool needChargeCheck, Common::PurchaseAgeType type);

  Ref<UiButton> btnAge00;
  Ref<UiButton> btnAge01;
  Ref<UiButton> btnAge02;
};

// Shows a bracket's monthly limit and asks the player to confirm it.
class ChargeCheckDialog final : public BaseWindowCallback<AgeCheckResult, bool> {
 public:
  static void Describe(Schema<ChargeCheckDialog>& schema);
  void Close() override { CloseWith(false); }

 private:
  void OnWindowStart() override;
  void BeforeOpen(const AgeCheckResult& result) override;

  Ref<UiText> txtLimitAmount;
  Ref<UiButton> btnSubmit;
  Ref<UiButton> btnCancel;
  std::vector<std::string> limitAmount;
};

}  // namespace varnex::Main::Windows

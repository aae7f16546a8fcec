#pragma once

#include "engine/reactive/subject.h"
#include "outgame/home/base_window.h"

namespace varnex {
class UiText;
}  // namespace varnex

namespace varnex::Main::Windows {

// Recommends the prime pass, with a button that opens the shop.
class RecommendPrime final : public BaseWindow<> {
 public:
  static void Describe(Schema<RecommendPrime>& schema);
  static void Recommend();

 private:
  void OnWindowStart() override;

  Ref<UiButton> btnPrime;
};

struct PurchaseBonusContent {
  int payedZudOzori = 0;
  int freeBitMonay = 0;
  int purchaseId = 0;
};

// Shows what a purchase added. Registered for the flows that come to use it.
class PurchaseBonusWindow final : public BaseWindow<PurchaseBonusContent> {
 public:
  using PurchaseBonusContent = Windows::PurchaseBonusContent;
  static void Describe(Schema<PurchaseBonusWindow>& schema);
  Observable<> OnButtonSelected() const;

 private:
  void BeforeOpen() override;

  Ref<UiText> txtHeader;
  Subject<> onButtonSelected;
};

}  // namespace varnex::Main::Windows

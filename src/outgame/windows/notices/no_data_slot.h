#pragma once

#include "outgame/home/base_window.h"

namespace varnex {
class UiText;
}

namespace varnex::Main::Windows {

// Warns that every chip slot is taken. Submits true to battle anyway, and false for any other
// close.
class NoDataSlot final : public BaseWindowCallback<Common::VoidItem, bool> {
 public:
  static void Describe(Schema<NoDataSlot>& schema);
  void Close() override { CloseWith(false); }

 private:
  void OnWindowStart() override;
  void BeforeOpen(const Common::VoidItem& none) override;

  Ref<UiButton> btnBattle;
  Ref<UiButton> btnPrime;
  Ref<UiButton> btnChips;
};

// The same warning for battles that need a free slot. Its item: whether that is two against two.
class NoDataSlot2 final : public BaseWindow<bool> {
 public:
  static void Describe(Schema<NoDataSlot2>& schema);

 private:
  void OnWindowStart() override;
  void BeforeOpen(const bool& is2on2) override;

  Ref<UiButton> btnPrime;
  Ref<UiButton> btnChips;
  Ref<UiText> txtMessage;
};

}  // namespace varnex::Main::Windows

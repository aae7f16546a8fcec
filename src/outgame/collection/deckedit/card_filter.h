#pragma once

#include <array>

#include "data/card_filter.h"
#include "outgame/home/base_window.h"

namespace varnex {
class UiButton;
class UiDropdown;
class UiImage;
class UiToggle;
}  // namespace varnex

namespace varnex::Main::Windows {

// Edits a copy of the card list's filter and its order; submitting makes the copy the live one.
class CardFilter final : public BaseWindowCallback<Main::Common::VoidItem, bool> {
 public:
  static constexpr int kToggleCount = 18;

  static void Describe(Schema<CardFilter>& schema);

  const Account::DeckEdit::FilterInfo& Edited() const { return m_CardFilterTemp; }

 protected:
  void OnWindowStart() override;
  void BeforeOpen(const Main::Common::VoidItem& opened) override;

 private:
  void UpdateFilter(bool isOn, int value, std::vector<int>& list);
  void ShowFilter();
  void OnAllOn();
  void Submit();

  // Attributes 1-3, rarities 1-4, skill types 1-11.
  std::vector<Ref<UiToggle>> tglList;
  std::array<Ref<UiImage>, 4> imgRarity;
  Ref<UiButton> btnReset;
  Ref<UiButton> btnSubmit;
  Ref<UiDropdown> ddSort;
  bool disableValueChanged = false;
  Account::DeckEdit::FilterInfo m_CardFilterTemp;
};

}  // namespace varnex::Main::Windows

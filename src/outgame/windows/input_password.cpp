/*
 * Routes the opening value, the key presses and the clear button through SetDigits, which updates
 * the slots, the submit button and the stored string together, so a submit sends what is shown.
 */
#include "outgame/windows/input_password.h"

#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace varnex::Main::Windows {

void InputPassword::OnWindowStart() {
  char32_t digit = U'0';
  // A key's position in the list decides the digit it types, starting from 0.
  for (UiButton* key : m_btnInput) {
    OnClick(key, [this, typed = digit++] { SetDigits(m_inputPassword + typed); });
  }
  OnClick(m_btnClear, [this] { SetDigits({}); });
  OnClick(m_btnSubmit, [this] {
    // Emptied before CloseWith, so that closing finds no delegate to run.
    closeDelegate = {};
    CloseWith(ToUtf8(m_inputPassword));
  });
}

void InputPassword::BeforeOpen() {
  SetDigits(ToUtf32(item.Password));
  m_txtNotice->SetText(item.Notice);
}

void InputPassword::SetDigits(std::u32string digits) {
  if (digits.size() > PASSWORD_NUM_DIGITS) digits.erase(0, digits.size() - PASSWORD_NUM_DIGITS);
  const size_t blanks = PASSWORD_NUM_DIGITS - digits.size();
  // With 12 entered there are two blanks: slots 0 and 1 are empty, slot 2 shows 1 and slot 3 shows
  // 2.
  for (size_t slot = 0; slot < PASSWORD_NUM_DIGITS; ++slot) {
    m_txtInputPass.at(slot)->SetText(slot < blanks ? "" : ToUtf8(digits.substr(slot - blanks, 1)));
  }
  m_btnSubmit->SetInteractable(digits.empty() || blanks == 0);
  m_inputPassword = std::move(digits);
}

void InputPassword::Describe(Schema<InputPassword>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(m_txtInputPass).Required();
  schema.VARNEX_FIELD(m_txtNotice).Required();
  schema.VARNEX_FIELD(m_btnInput).Required();
  schema.VARNEX_FIELD(m_btnClear).Required();
  schema.VARNEX_FIELD(m_btnSubmit).Required();
}
VARNEX_COMPONENT(InputPassword);

}  // namespace varnex::Main::Windows

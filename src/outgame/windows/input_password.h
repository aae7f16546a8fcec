#pragma once

#include <string>

#include "outgame/home/base_window.h"

namespace varnex {
class UiText;
}

namespace varnex::Main::Windows {

struct InputPasswordInfo {
  // Shown at first.
  std::string Password;
  std::string Notice;
};

// A key pad that submits four digits, or none for no password. After a submit the close delegate
// does not run.
class InputPassword final : public BaseWindowCallback<InputPasswordInfo, std::string> {
 public:
  using Info = InputPasswordInfo;
  static constexpr size_t PASSWORD_NUM_DIGITS = 4;

  static void Describe(Schema<InputPassword>& schema);

 private:
  void OnWindowStart() override;
  void BeforeOpen() override;
  // Keeps the last four characters, at the right end.
  void SetDigits(std::u32string digits);

  std::vector<Ref<UiText>> m_txtInputPass;
  Ref<UiText> m_txtNotice;
  // By their digits.
  std::vector<Ref<UiButton>> m_btnInput;
  Ref<UiButton> m_btnClear;
  Ref<UiButton> m_btnSubmit;
  std::u32string m_inputPassword;
};

}  // namespace varnex::Main::Windows

#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace varnex {
class UiButton;
class UiInputField;
class UiText;
}  // namespace varnex

namespace varnex::Main::Util {

// Beside an input field: removes what the servers refuse, and cuts the text when an edit ends.
class CorrectedInputField final : public Component {
 public:
  using Callback = std::function<void(const std::string&)>;

  static void Describe(Schema<CorrectedInputField>& schema);

  Ref<UiInputField> InputField() const;
  const std::string& Text() const;
  bool IsLessThanLimit() const;
  // Each replaces the callback before it. Both get the text within the limit.
  void OnValueChanged(Callback callback) { onValueChanged = std::move(callback); }
  void OnEndEdit(Callback callback) { onEndEdit = std::move(callback); }
  // Keeps `length` at the length of the text within the limit while it is typed, beside whatever
  // the callbacks do.
  void ShowLengthIn(Ref<UiText> length) { lengthText = std::move(length); }
  // Return in the field presses `button` once the edit has ended, while the button can be pressed.
  void SubmitsBy(Ref<UiButton> button);

  void OnCreate() override;

  // In UTF-16 units; below 1 for none.
  int LengthLimit = 0;

 private:
  std::string WithinLimit() const;
  void Correct();
  void FinishEdit();

  // Optional: mirrors the text within the limit.
  Ref<UiText> inputResult;
  bool allowLineFeed = false;
  Ref<UiText> lengthText;
  Callback onValueChanged;
  Callback onEndEdit;
};

}  // namespace varnex::Main::Util

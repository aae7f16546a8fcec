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

// Beside an input field: removes what the servers refuse, and cuts the text when an edit ends,
// unless the screen refuses a text over the limit itself.
class CorrectedInputField final : public Component {
 public:
  using Callback = std::function<void(const std::string&)>;

  static void Describe(Schema<CorrectedInputField>& schema);

  Ref<UiInputField> InputField() const;
  const std::string& Text() const;
  bool IsLessThanLimit() const;
  // Each replaces the callback before it. A change gets the text within the limit, the end of an
  // edit the field's text.
  void OnValueChanged(Callback callback) { onValueChanged = std::move(callback); }
  void OnEndEdit(Callback callback) { onEndEdit = std::move(callback); }
  // Keeps `length` at the length of the text within the limit while it is typed, beside whatever
  // the callbacks do.
  void ShowLengthIn(Ref<UiText> length) { lengthText = std::move(length); }
  // Return in the field presses `button` once the edit has ended, while the button can be pressed.
  void SubmitsBy(Ref<UiButton> button);
  // For a screen that refuses a text over the limit when it is submitted: an edit that ends keeps
  // the whole text, so that the screen refuses what the player typed rather than taking less of it,
  // and the length shown counts all of it.
  void KeepWholeText() { keepsWholeText = true; }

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
  bool keepsWholeText = false;
  Ref<UiText> lengthText;
  Callback onValueChanged;
  Callback onEndEdit;
};

}  // namespace varnex::Main::Util

/*
 * Cleans and measures the text of the input field on its own object while it is typed, and cuts it
 * to the limit when the edit ends. Each change passes through Correct, which feeds the mirror, the
 * length label and the change callback in turn.
 */
#include "outgame/home/widgets/corrected_input_field.h"

#include "app/ui/input_field_helpers.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"

namespace varnex::Main::Util {

void CorrectedInputField::Describe(Schema<CorrectedInputField>& schema) {
  schema.VARNEX_FIELD(inputResult);
  schema.VARNEX_FIELD(allowLineFeed);
  schema.VARNEX_FIELD(LengthLimit);
}
VARNEX_COMPONENT(CorrectedInputField);

Ref<UiInputField> CorrectedInputField::InputField() const { return GetComponent<UiInputField>(); }
const std::string& CorrectedInputField::Text() const { return InputField()->Text(); }

bool CorrectedInputField::IsLessThanLimit() const {
  // The limit itself still fits: with 10, a text of 10 units passes and one of 11 does not.
  return LengthLimit < 1 || Utf16Length(Text()) <= LengthLimit;
}

std::string CorrectedInputField::WithinLimit() const {
  return IsLessThanLimit() ? Text() : Utf16Truncate(Text(), LengthLimit);
}

void CorrectedInputField::OnCreate() {
  InputField()->ValueChanged().Subscribe(this, [this] { Correct(); });
  InputField()->EditEnded().Subscribe(this, [this] { FinishEdit(); });
}

void CorrectedInputField::SubmitsBy(Ref<UiButton> button) {
  InputField()->Submitted().Subscribe(this, [button] {
    if (button && button->CanOperate()) button->Clicked().Emit();
  });
}

void CorrectedInputField::Correct() {
  const std::string valid = InputFieldExt::WithoutInvalid(Text(), !allowLineFeed);
  if (valid != Text()) InputField()->SetTextSilently(valid);
  if (inputResult) inputResult->SetText(WithinLimit());
  if (lengthText) {
    lengthText->SetText(std::to_string(Utf16Length(keepsWholeText ? Text() : WithinLimit())));
  }
  // Calls a copy, so a callback may replace itself through OnValueChanged without destroying the
  // function that is running.
  if (const Callback callback = onValueChanged) callback(WithinLimit());
}

void CorrectedInputField::FinishEdit() {
  // Cut before the callback reads the field, so that it gets the shortened text.
  if (!keepsWholeText) InputField()->SetText(WithinLimit());
  if (const Callback callback = onEndEdit) callback(Text());
}

}  // namespace varnex::Main::Util

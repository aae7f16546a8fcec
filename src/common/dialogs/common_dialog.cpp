/*
 * Builds a dialog out of templates, reports which button was pressed and takes the dialog down
 * again. A click, whether from the player or from the back button, runs through the subscription
 * made in AddButton, which closes the dialog and then sends the button's return value. Closing
 * happens once: it plays the tweens gathered in OnCreate and destroys the object when the first of
 * them ends. The progress bar keeps a shown value and a target apart and moves one towards the
 * other on every update.
 */
#include "common/dialogs/common_dialog.h"

#include "app/audio/audio_manager.h"
#include "common/game_utility.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/time.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

// Null if the button has no descendant of that name or the descendant carries no text.
UiText* LabelOf(const UiButton& button, std::string_view name) {
  const SceneObject* label = button.Object().FindDescendant(name);
  return label ? label->GetComponent<UiText>() : nullptr;
}

// The names must match the children of `buttonIcons`, where AddButton looks them up. With no
// default case, a compiler can warn of a role that was added without a name.
std::string_view NameOf(DialogButtonRole role) {
  switch (role) {
    case DialogButtonRole::Ok: return "Ok";
    case DialogButtonRole::Cancel: return "Cancel";
    case DialogButtonRole::Close: return "Close";
    case DialogButtonRole::Retry: return "Retry";
    case DialogButtonRole::Copy: return "Copy";
    case DialogButtonRole::Home: return "Home";
    case DialogButtonRole::Leave: return "Leave";
  }
  return "";
}

}  // namespace

void CommonDialogProgressBar::SetMaxValue(std::string maxValueString) {
  maxValueText->SetText(std::move(maxValueString));
}

void CommonDialogProgressBar::SetSeperatorText(std::string value) {
  separatorText->SetText(std::move(value));
}

// The text changes at once while the bar follows over the next updates. Only the target is clamped
// to 0..1.
void CommonDialogProgressBar::SetTargetValue(float value, std::string valueString) {
  targetValue = Clamp01(value);
  currentValueText->SetText(std::move(valueString));
}

// Leaves the target alone, so the next OnUpdate moves the bar from here back towards it.
void CommonDialogProgressBar::SetCurrentValue(float value) {
  currentValue = value;
  progressBarImage->SetFillAmount(value);
}

void CommonDialogProgressBar::OnUpdate() {
  // With an amount of 8 and a frame of 0.016 s, the bar covers 0.128 of the remaining gap: from 0
  // towards 0.5 it moves to 0.064.
  SetCurrentValue(AcGameUtility::CalcInterpolation(currentValue, targetValue, interpolaionAmount,
                                                   Time::UnscaledDelta()));
}

void CommonDialogProgressBar::Describe(Schema<CommonDialogProgressBar>& schema) {
  schema.VARNEX_FIELD(progressBarImage).Required();
  schema.VARNEX_FIELD(currentValueText).Required();
  schema.VARNEX_FIELD(maxValueText).Required();
  schema.VARNEX_FIELD(separatorText).Required();
  schema.VARNEX_FIELD(interpolaionAmount);
}
VARNEX_COMPONENT(CommonDialogProgressBar);

void CommonDialog::OnCreate() {
  for (Tween* tween : Object().GetComponents<Tween>()) tweens.emplace_back(tween);
}

const std::string& CommonDialog::TitleText() const { return titleText->Text(); }
const std::string& CommonDialog::BodyText() const { return bodyText->Text(); }
void CommonDialog::SetTitleText(std::string text) { titleText->SetText(std::move(text)); }
void CommonDialog::SetBodyText(std::string text) { bodyText->SetText(std::move(text)); }

void CommonDialog::AddButton(DialogButtonRole role, std::string text, int returnValue,
                             bool isDefaultBackButton) {
  buttonGroup->SetActive(true);
  const bool isPlain = role == DialogButtonRole::Cancel;
  SceneObject& added = Instantiate(isPlain ? *plainButtonTemplate : *buttonTemplate, buttonGroup);
  added.SetActive(true);
  button = added.RequireComponent<UiButton>();
  LabelOf(*button, "textButton")->SetText(std::move(text));
  const SceneObject* icon = buttonIcons->FindChild(NameOf(role));
  const SceneObject* shown = added.FindDescendant("Icon");
  if (icon && shown) {
    shown->RequireComponent<UiImage>().SetSprite(icon->RequireComponent<UiImage>().Sprite());
  }
  // Take(1) keeps further clicks during the closing tweens from sending the value again.
  Observe::FromEvent(button->Clicked()).Take(1).Subscribe(this, [this, returnValue] {
    // Closing comes first, so whoever receives the value already finds IsClosed true.
    Close();
    returnValueSubject.OnNext(returnValue);
  });
  // If several buttons are marked as default, the one added last wins.
  if (isDefaultBackButton) defaultBackButton = button;
  SetButtonEnable(true);
}

// Needs an earlier AddButton, which sets `button`. A reason is shown in place of the normal label
// only when the button is disabled and the text is not empty; otherwise the normal label stays.
void CommonDialog::SetButtonEnable(bool enable, std::string disableText) {
  button->SetInteractable(enable);
  UiText* disabled = LabelOf(*button, "textDisabled");
  if (!disabled) return;
  // Worked out before `disableText` is moved from on the next line.
  const bool explains = !enable && !disableText.empty();
  disabled->SetText(std::move(disableText));
  disabled->Object().SetActive(explains);
  LabelOf(*button, "textButton")->Object().SetActive(!explains);
}

CommonDialogProgressBar& CommonDialog::AddProgressBar() {
  CommonDialogProgressBar& bar = Instantiate(*progressBarTemplate, bodyGroup);
  bar.Object().SetActive(true);
  return bar;
}

Observable<> CommonDialog::CloseAsObservable() {
  // Nothing closes until someone subscribes, and by then the dialog may be gone, which counts as
  // closed.
  return Observe::Defer([self = Ref(this)] { return self ? self->Close() : Observe::Return(); });
}

Observable<> CommonDialog::Close() {
  // Tests and sets the flag in one step, so a click followed by another request to close gives one
  // sound and one destruction. The later caller does not wait for the tweens.
  if (std::exchange(m_isClosed, true)) return Observe::Return();
  AcAudioManager::PlaySe("se_ui_window_close00");
  if (tweens.empty()) {
    Destroy(&Object());
    return Observe::Return();
  }
  // The end of the first tween stands for the whole list: the object is destroyed then, even if
  // another tween would run longer.
  Event<>& finished = tweens.front()->Finished();
  finished.Subscribe(this, [this] { Destroy(&Object()); });
  AcGameUtility::PlayTweenListBegining(tweens, false);
  return Observe::FromEvent(finished).Take(1);
}

void CommonDialog::InvokeDefaultBackButton() {
  if (defaultBackButton) defaultBackButton->Clicked().Emit();
}

void CommonDialog::Describe(Schema<CommonDialog>& schema) {
  schema.VARNEX_FIELD(buttonTemplate).Required();
  schema.VARNEX_FIELD(plainButtonTemplate).Required();
  schema.VARNEX_FIELD(buttonIcons).Required();
  schema.VARNEX_FIELD(progressBarTemplate).Required();
  schema.VARNEX_FIELD(buttonGroup).Required();
  schema.VARNEX_FIELD(bodyGroup).Required();
  schema.VARNEX_FIELD(titleText).Required();
  schema.VARNEX_FIELD(bodyText).Required();
}
VARNEX_COMPONENT(CommonDialog);

void CommonDialogButton::OnStart() {
  auto* button = GetComponent<UiButton>();
  if (!button || OnClickSe.empty()) return;
  // The name is read at each click, but a button whose name is empty at the start never gets the
  // subscription.
  button->Clicked().Subscribe(this, [this] { AcAudioManager::PlaySe(OnClickSe); });
}

void CommonDialogButton::Describe(Schema<CommonDialogButton>& schema) {
  schema.VARNEX_FIELD(OnClickSe);
}
VARNEX_COMPONENT(CommonDialogButton);

}  // namespace varnex

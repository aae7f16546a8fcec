#pragma once

#include <string>

#include "assets/ui/tween_list.h"
#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

namespace varnex {

class UiButton;
class UiImage;
class UiText;

// A bar that eases towards its target, with its value written as current, separator and maximum.
class CommonDialogProgressBar final : public Component {
 public:
  static void Describe(Schema<CommonDialogProgressBar>& schema);

  void SetMaxValue(std::string maxValueString);
  void SetSeperatorText(std::string value);
  void SetTargetValue(float value, std::string valueString);
  void SetCurrentValue(float value);

  void OnUpdate() override;

 private:
  Ref<UiImage> progressBarImage;
  Ref<UiText> currentValueText;
  Ref<UiText> maxValueText;
  Ref<UiText> separatorText;
  float currentValue = 0;
  float targetValue = 0;
  float interpolaionAmount = 8;
};

// What a dialog's button does, which its icon shows.
enum class DialogButtonRole { Ok, Cancel, Close, Retry, Copy, Home, Leave };

// A dialog that its caller assembles; CommonDialogManager makes them. Closing destroys it.
class CommonDialog final : public Component {
 public:
  static void Describe(Schema<CommonDialog>& schema);

  const std::string& TitleText() const;
  const std::string& BodyText() const;
  void SetTitleText(std::string text);
  void SetBodyText(std::string text);

  // Its first click closes the dialog and gives the return value.
  void AddButton(DialogButtonRole role, std::string text, int returnValue = 0,
                 bool isDefaultBackButton = false);
  // Of the button added last.
  void SetButtonEnable(bool enable, std::string disableText = {});
  CommonDialogProgressBar& AddProgressBar();

  // The next return value, then completion.
  Observable<int> OnReturnAsObservable() const { return returnValueSubject.Take(1); }
  // Closes it at subscription and emits when that is done; at once if it was closed before.
  Observable<> CloseAsObservable();
  bool IsClosed() const { return m_isClosed; }
  // Presses it even if it is disabled.
  void InvokeDefaultBackButton();

  void OnCreate() override;

 private:
  Observable<> Close();

  TweenList tweens;
  Ref<SceneObject> buttonTemplate;
  // That of a Cancel.
  Ref<SceneObject> plainButtonTemplate;
  // An icon for each role, named as the role, whose picture a new button wears.
  Ref<SceneObject> buttonIcons;
  Ref<CommonDialogProgressBar> progressBarTemplate;
  Ref<SceneObject> buttonGroup;
  Ref<SceneObject> bodyGroup;
  Ref<UiText> titleText;
  Ref<UiText> bodyText;
  Subject<int> returnValueSubject;
  Ref<UiButton> defaultBackButton;
  Ref<UiButton> button;
  bool m_isClosed = false;
};

// Plays a sound when the button on its object is clicked.
class CommonDialogButton final : public Component {
 public:
  static void Describe(Schema<CommonDialogButton>& schema);
  void OnStart() override;

 private:
  std::string OnClickSe;
};

}  // namespace varnex

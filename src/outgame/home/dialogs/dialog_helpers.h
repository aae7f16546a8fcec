#pragma once

#include <functional>
#include <string>

#include "engine/base/ptr.h"
#include "engine/scene/component.h"

namespace varnex {
class Texture;
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

// These bind the buttons of the message dialog on their object. An empty label is the default one.
namespace varnex::Main::Common {

class DialogHelper : public Component {
 public:
  using Action = std::function<void()>;

 protected:
  // Starts to hide the dialog and runs the action, unless another press has done so.
  void Answer(Action action);
};

class InformationDialogHelper final : public DialogHelper {
 public:
  static void Describe(Schema<InformationDialogHelper>& schema);
  void Ready(Action okAction, const std::string& okName);
  void OnCreate() override;

 private:
  Ref<UiButton> okButton;
  Ref<UiText> okText;
  // A tick on a button that the caller names, a cross on the dialog's own "Close".
  Ref<UiImage> okIcon;
  Ref<UiImage> closeIcon;
  Ptr<Texture> m_tick;
  Action okButtonDelegate;
};

// The cancel button is optional.
class ConfirmDialogHelper final : public DialogHelper {
 public:
  static void Describe(Schema<ConfirmDialogHelper>& schema);
  void Ready(Action okAction, const std::string& okName, const std::string& cancelName,
             Action cancelAction);
  bool CanCancel() const { return cancelButton; }
  void OnCreate() override;

 private:
  Ref<UiButton> okButton;
  Ref<UiButton> cancelButton;
  Ref<UiText> okText;
  Ref<UiText> cancelText;
  Action okButtonDelegate;
  Action cancelButtonDelegate;
};

class WaitingDialogHelper final : public DialogHelper {
 public:
  static void Describe(Schema<WaitingDialogHelper>& schema);
  void Ready(Action abortAction, const std::string& abortName);
  // Hides the dialog at once and runs the abort action.
  void Abort();
  void OnCreate() override;

 private:
  Ref<UiButton> abortButton;
  Ref<UiText> abortText;
  Action abortButtonDelegate;
};

}  // namespace varnex::Main::Common

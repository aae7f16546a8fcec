#pragma once

#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/ui/controls/button.h"

namespace varnex {

class UiCanvas;
class UiText;

struct DialogOptions {
  // None keeps what the template says.
  std::optional<std::string> title;
  std::optional<std::string> message;
  bool modal = true;
  Color modalColor{0, 0, 0, 0.1f};
  // Absent: the canvas of the template.
  Ref<UiCanvas> canvas;
};

// A message box made from a template in the scene. Hidden instances are used again.
class UiDialog : public UiComponent {
 public:
  static void Describe(Schema<UiDialog>& schema);

  // Registering deactivates the template. A template is forgotten when it is destroyed.
  static void AddTemplate(const std::string& name, UiDialog& dialog);
  static bool HasTemplate(const std::string& name);
  // A hidden instance; throws for an unknown name.
  static Ref<UiDialog> FromTemplate(const std::string& name);

  // Puts it on top of the canvas; a modal one stops all touches to what lies behind it.
  virtual void Show(const DialogOptions& options);
  // Deactivates its object.
  virtual void Hide();

  // The object of each dialog as it shows, this kind's and those of kinds of the game's own that
  // announce themselves, for what must make room for it.
  static Event<SceneObject*>& Shown();

  // A click on it hides the dialog, unless a subclass overrides OnDefaultButton.
  const Ref<UiButton>& DefaultButton() const { return m_defaultButton; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  virtual void OnDefaultButton() { Hide(); }

 private:
  void ShowBackdrop(Color color);

  Ref<UiText> m_title;
  Ref<UiText> m_message;
  Ref<UiButton> m_defaultButton;
  Ref<SceneObject> m_backdrop;
  bool m_isLent = false;
};

}  // namespace varnex

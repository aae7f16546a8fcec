#pragma once

#include "engine/base/color.h"
#include "engine/ui/input/pointer.h"

namespace varnex {

class UiGraphic;

// A widget that the player operates. It is drawn darker while pressed and faded while it is not
// interactable. A disabled one looks as usual but ignores the finger.
class UiControl : public UiComponent, public PressHandler {
 public:
  static void Describe(Schema<UiControl>& schema);

  // The control's own flag. CanOperate also asks its enabled state and the groups above it.
  bool IsInteractable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }
  bool CanOperate() const;
  bool IsPressed() const { return m_isPressed; }
  // The graphic that stands for the control; by default the one on its own object.
  Ref<UiGraphic> TargetGraphic() const;
  void SetTargetGraphic(Ref<UiGraphic> graphic);
  // What its own and its descendants' colours are multiplied by.
  Color Tint() const;

  void OnPointerDown(PointerEvent& event) override { m_isPressed = CanOperate(); }
  void OnPointerUp(PointerEvent& event) override { m_isPressed = false; }
  void OnPointerEnter(PointerEvent& event) override { m_isPressed = CanOperate(); }
  void OnPointerExit(PointerEvent& event) override { m_isPressed = false; }

 protected:
  void OnDisable() override { m_isPressed = false; }

 private:
  Ref<UiGraphic> m_targetGraphic;
  bool m_interactable = true;
  bool m_dimsWhenPressed = true;
  bool m_fadesWhenLocked = true;
  bool m_isPressed = false;
};

class UiButton : public UiControl {
 public:
  static void Describe(Schema<UiButton>& schema);

  // Emitting it from code runs the handlers even when the button is not interactable.
  Event<>& Clicked() { return m_clicked; }

  void OnPointerClick(PointerEvent& event) override;

 private:
  Event<> m_clicked;
};

}  // namespace varnex

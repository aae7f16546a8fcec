#pragma once

#include "engine/ui/input/pointer.h"

namespace varnex {
class UiButton;
}

namespace varnex::Main::Common {

// An entry of a menu whose screen is not in the game: its button cannot be pressed, it wears a
// lock where the layout gives one, and a tap on it says that the entry is not there yet.
class LockedEntry final : public Component, public PressHandler {
 public:
  static void Describe(Schema<LockedEntry>& schema);

  // Locks the button for want of its screen, with the entry that its layout placed or a new one.
  static void Lock(UiButton& button);
  bool IsLocked() const { return m_isLocked; }

  void OnPointerClick(PointerEvent& event) override;

 private:
  Ref<SceneObject> mark;
  bool m_isLocked = false;
};

}  // namespace varnex::Main::Common

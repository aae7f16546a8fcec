#pragma once

#include <string>

#include "engine/ui/input/pointer.h"

namespace varnex {
class UiButton;
}

namespace varnex::Main::Common {

// An entry of a menu whose screen is not in the game, or that the player cannot use yet: its button
// cannot be pressed, it wears a lock where the layout gives one, and a tap on it says why.
class LockedEntry final : public Component, public PressHandler {
 public:
  static void Describe(Schema<LockedEntry>& schema);

  // Locks the button for want of its screen, with the entry that its layout placed or a new one.
  static void Lock(UiButton& button);
  // Locks it, or frees it again, for a reason of the player's progress: the lock's label and the
  // message of a tap give the reason.
  static void LockUntil(UiButton& button, bool locked, const std::string& reason);
  bool IsLocked() const { return m_isLocked; }

  void OnPointerClick(PointerEvent& event) override;

 private:
  static LockedEntry& EntryOf(UiButton& button);

  Ref<SceneObject> mark;
  bool m_isLocked = false;
  // Empty for an entry whose screen is missing.
  std::string m_reason;
};

}  // namespace varnex::Main::Common

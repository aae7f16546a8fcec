#include "battle/hud/controls/battle_back_key.h"

#include "app/settings/config_menue_window.h"
#include "common/dialogs/common_dialog_manager.h"
#include "engine/base/global.h"
#include "engine/base/time.h"
#include "engine/io/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect.h"

namespace varnex::BattleBackKey {
namespace {

struct LastPress {
  int frame = -1;
};

// Not hidden, disabled or covered by anything that takes the finger.
bool CouldBeTapped(const UiControl& control) {
  if (!control.IsActiveAndEnabled() || !control.CanOperate() || !Pointer::IsEnabled()) {
    return false;
  }
  const SceneObject* hit = Pointer::HitTest(control.OwnRect().ScreenRect().Center()).Get();
  return hit && hit->IsWithin(control.Object());
}

// Takes this frame's press of the key, if no one has, and closes what is on top: the dialog or the
// menu. True when there was nothing to close, so that the press is to open the menu.
bool TakePressToOpen() {
  if (!Input::WasKeyPressed(Key::Escape) || Input::IsTextInputActive()) return false;
  int& handled = Global<LastPress>().frame;
  if (handled == Time::FrameCount()) return false;
  handled = Time::FrameCount();
  CommonDialogManager& dialogs = *CommonDialogManager::Instance();
  if (dialogs.AnyActiveDialog()) {
    dialogs.InvokeDefaultBackButton();
    return false;
  }
  if (AcConfigMenueWindow::IsOpen()) {
    AcConfigMenueWindow::Close();
    return false;
  }
  return true;
}

}  // namespace

void Update(UiButton& gear) {
  if (TakePressToOpen() && CouldBeTapped(gear)) gear.Clicked().Emit();
}

void UpdateWithoutGear() {
  if (TakePressToOpen()) AcConfigMenueWindow::Open();
}

}  // namespace varnex::BattleBackKey

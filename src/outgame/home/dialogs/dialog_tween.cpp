/*
 * Delays the hiding of a dialog until its tween has played backwards. HideStart sets a flag that
 * tells the end of the closing run from the end of the opening one, and Hide clears it.
 */
#include "outgame/home/dialogs/dialog_tween.h"

#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"

namespace varnex::Main::Common {

void DialogTween::OnCreate() {
  tweener = Object().RequireComponent<Tween>();
  tweener->Stop();
  tweener->Finished().Subscribe(this, [this] {
    if (hideStart) Hide();
  });
  UiDialog::OnCreate();
}

void DialogTween::OnDefaultButton() {
  if (!hideStart) HideStart();
}

void DialogTween::Show(const DialogOptions& options) {
  UiDialog::Show(options);
  tweener->PlayForward();
  // A dialog shown again while closing must lose the flag, or the end of the tween would hide it.
  hideStart = false;
  OnOpen.Emit();
}

void DialogTween::Hide() {
  hideStart = false;
  UiDialog::Hide();
}

void DialogTween::HideStart() {
  hideStart = true;
  OnClose.Emit();
  tweener->PlayReverse();
}

void DialogTween::Describe(Schema<DialogTween>& schema) {
  schema.Extends<UiDialog>();
  schema.VARNEX_FIELD(OnOpen);
  schema.VARNEX_FIELD(OnClose);
  schema.VARNEX_OPERATION(HideStart);
}
VARNEX_COMPONENT(DialogTween);

}  // namespace varnex::Main::Common

#pragma once

#include "engine/ui/controls/dialog.h"

namespace varnex {
class Tween;
}

namespace varnex::Main::Common {

// A dialog that plays the tween on its object to appear, and backwards before it hides.
class DialogTween final : public UiDialog {
 public:
  static void Describe(Schema<DialogTween>& schema);

  void Show(const DialogOptions& options) override;
  void Hide() override;
  void HideStart();
  bool IsHiding() const { return hideStart; }

  Event<> OnOpen;
  Event<> OnClose;

 private:
  void OnCreate() override;
  void OnDefaultButton() override;

  Ref<Tween> tweener;
  bool hideStart = false;
};

}  // namespace varnex::Main::Common

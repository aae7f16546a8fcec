#pragma once

#include "engine/scene/component.h"

namespace varnex {

class Tween;
class UiGroup;

namespace Main {
class ClosePanelController;
}

namespace Lobby {

// Fades the lounge's footer out while a full-screen view lies over the lounge and in when the
// lounge is on top again, and shows the close panel for views that have a back button.
class AcLobbyGuiFooterController final : public Component {
 public:
  static void Describe(Schema<AcLobbyGuiFooterController>& schema);

  void SetVisibleRootImmediate(bool isVisible);
  void SetVisibleRoot(bool isVisible);

  void OnStart() override;

 private:
  UiGroup& Group() const;

  Ref<Tween> rootTweener;
  Ref<Main::ClosePanelController> closePanelController;
};

}  // namespace Lobby
}  // namespace varnex

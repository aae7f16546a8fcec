#pragma once

#include "engine/scene/component.h"

namespace varnex {

class UiButton;

// The lounge's menu button: it opens the settings menu, whose exit entry leaves the lounge after a
// question; the back key closes the menu again.
class AcLobbyGuiMenu final : public Component {
 public:
  static void Describe(Schema<AcLobbyGuiMenu>& schema);

  // Leaves the gate the member stands at, then the lounge, then goes home.
  void LeaveLounge();

  void OnStart() override;
  void OnUpdate() override;

 private:
  void SendLeave();

  Ref<UiButton> m_btnMenu;
};

}  // namespace varnex

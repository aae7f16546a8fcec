#pragma once

#include "engine/scene/component.h"

namespace varnex {

// The lounge's developer menu. Nothing here opens it, so it puts itself away.
class AcLobbyDebugMenu final : public Component {
 public:
  static void Describe(Schema<AcLobbyDebugMenu>& schema) {}

  void OnCreate() override { Object().SetActive(false); }
};

}  // namespace varnex

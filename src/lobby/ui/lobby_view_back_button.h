#pragma once

#include "engine/scene/component.h"

namespace varnex {

// A button of a lounge view that goes back as the view stack's own back does: the lounge has no
// footer to carry one.
class AcLobbyViewBackButton final : public Component {
 public:
  static void Describe(Schema<AcLobbyViewBackButton>& schema);

  void OnStart() override;
};

}  // namespace varnex

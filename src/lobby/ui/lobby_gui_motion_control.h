#pragma once

#include "engine/scene/component.h"

namespace varnex {

// The motion buttons: the own hero plays a motion, in an attribute drawn at random, and the
// others see it.
// TODO(lobby/ui): the motion menu with its phrases; until then one button for each motion.
class AcLobbyGuiMotionControl final : public Component {
 public:
  static void Describe(Schema<AcLobbyGuiMotionControl>& schema);

  // An ELobbyMotion value.
  void PlayMotion(int motion);
};

}  // namespace varnex

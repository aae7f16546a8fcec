#pragma once

#include "engine/scene/component.h"

namespace varnex {

// Switches a hero's model between its named sets of meshes.
// TODO(battle/presentation): the sets.
class AcHeroMeshSelector : public Component {
 public:
  void ChangeMesh(const std::string& name) {}
};

}  // namespace varnex

#pragma once

#include "core/game_enums.h"

namespace varnex {

// A part of an effect that takes its team's colour.
class ITeamColorEffectHandler {
 public:
  virtual ~ITeamColorEffectHandler() = default;
  virtual void SetTeamColor(EGroupId group) = 0;
  // Follows SetTeamColor. It lets the lobby recolour the effects of one user.
  virtual void SetOwnerUserId(int /*userId*/) {}
};

}  // namespace varnex

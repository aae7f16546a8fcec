/*
 * Passes an effect's team and owner on to the handlers on its root object; those on its children
 * are not reached.
 */
#include "battle/presentation/effect_contracts.h"

#include "battle/presentation/team_color_effect_handler.h"

namespace varnex {

void SendTeamColor(const SceneObject* effect, EGroupId group, int ownerUserId) {
  for (auto* handler : RootHandlers<ITeamColorEffectHandler>(effect)) {
    handler->SetTeamColor(group);
    handler->SetOwnerUserId(ownerUserId);
  }
}

}  // namespace varnex

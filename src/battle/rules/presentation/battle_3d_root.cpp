/*
 * Hangs scene objects under one shared node, keeping either their world pose or their local one,
 * and toggles that node together with everything beneath it.
 */
#include "battle/rules/presentation/battle_3d_root.h"

#include "engine/scene/schema.h"

namespace varnex {

void AcBattle3dRoot::Describe(Schema<AcBattle3dRoot>& schema) {
  schema.VARNEX_OPERATION(Switch3dRoot);
}
VARNEX_COMPONENT(AcBattle3dRoot);

void AcBattle3dRoot::Regist(const Ref<SceneObject>& object, bool worldPositionStays) {
  if (!IsValid() || !object) return;
  object->SetParent(TransformLink(), worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
}

void AcBattle3dRoot::Switch3dRoot() { Object().SetActive(!Object().IsActiveSelf()); }

}  // namespace varnex

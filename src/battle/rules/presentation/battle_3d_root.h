#pragma once

#include "core/singleton.h"

namespace varnex {

// The node under which a battle's heroes, skill objects and effects are gathered.
class AcBattle3dRoot final : public Singleton<AcBattle3dRoot> {
 public:
  static void Describe(Schema<AcBattle3dRoot>& schema);

  // Does nothing without a root or an object.
  static void Regist(const Ref<SceneObject>& object, bool worldPositionStays);
  void Switch3dRoot();
};

}  // namespace varnex

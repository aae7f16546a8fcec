#pragma once

#include "engine/scene/component.h"

namespace varnex {

// On an effect that a hero made, or an object that it carries, brings along or puts in the world,
// that hero's body, for what goes with the hero without being below it: an effect left in the
// world where it struck, a companion, a carried trunk, a thrown bomb, a turret or a coil, and the
// effects that those spawn in turn. A cached effect handed out again takes its new maker.
class AcEffectMaker final : public Component {
 public:
  static void Describe(Schema<AcEffectMaker>& schema);

  // Null is ignored.
  static void Mark(SceneObject* effect, const SceneObject& maker);
  // Gives `effect` the maker of `source`, the object that spawns it, or none where it has none.
  static void MarkAs(SceneObject* effect, const SceneObject& source);
  // The maker marked on `object` or on what it lies below, or else the hero's body that it lies
  // below; null where neither is.
  static const SceneObject* MakerOf(const SceneObject& object);
  // Null where no living hero made it.
  const SceneObject* Maker() const { return m_maker.Get(); }

 private:
  Ref<const SceneObject> m_maker;
};

}  // namespace varnex

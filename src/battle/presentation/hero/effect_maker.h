#pragma once

#include "engine/scene/component.h"

namespace varnex {

// On an effect that a hero made, or an object that it carries or brings along, that hero's body,
// for what goes with the hero without being below it, as an effect left in the world where it
// struck, a companion or a carried trunk. A cached effect handed out again takes its new maker.
class AcEffectMaker final : public Component {
 public:
  static void Describe(Schema<AcEffectMaker>& schema);

  // Null is ignored.
  static void Mark(SceneObject* effect, const SceneObject& maker);
  // Null where no living hero made it.
  const SceneObject* Maker() const { return m_maker.Get(); }

 private:
  Ref<const SceneObject> m_maker;
};

}  // namespace varnex

#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace varnex {

// Turns a figure's head towards a target, on top of its animation, in the late update.
class HeadLookAt : public Component {
 public:
  static void Describe(Schema<HeadLookAt>& schema);

  const Ref<SceneObject>& Target() const { return m_target; }
  void SetTarget(Ref<SceneObject> target) { m_target = std::move(target); }
  float Weight() const { return m_weight; }
  void SetWeight(float weight) { m_weight = weight; }

 private:
  void OnStart() override;
  void OnUpdate() override { Undo(); }
  void OnLateUpdate() override;
  void OnDisable() override { Undo(); }
  void Undo();

  Ref<SceneObject> m_head;
  Ref<SceneObject> m_target;
  float m_weight = 1;
  float m_maxAngle = 50;
  // Put back before the next pose, in case no clip keys the head.
  std::optional<Quat> m_unturned;
};

}  // namespace varnex

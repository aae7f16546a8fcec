#pragma once

#include "engine/base/curve.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleFxInOutEffect;

// The part of a coil that rises and spins while a wall hangs from it.
class AcBattleSkillTeslaCoilTop final : public Component {
 public:
  static void Describe(Schema<AcBattleSkillTeslaCoilTop>& schema);

  // Rises to a point of the coil's space.
  void TurnOn(Vec3 localPosition);
  void TurnOff();
  Event<>& OnTurnOnEnd() const;
  Event<>& OnTurnOffEnd() const;

 private:
  void OnUpdate() override;
  AcBattleFxInOutEffect& InOutEffect() const;

  // Degrees a second, reached along the curve in one second.
  float PropellerMaxSpeed = 1080;
  Curve PropellerCurve = Curve::Linear(0, 0, 1, 1);
  Ref<SceneObject> propellerTransform;

  bool isTurnOn = false;
  float currentTime = 0;
};

// A post on the ground. It is up for as long as any wall uses it.
class AcBattleSkillTeslaCoil final : public Component {
 public:
  static void Describe(Schema<AcBattleSkillTeslaCoil>& schema);

  // One pair of calls for each wall.
  void TurnOn(Vec3 topPosition);
  void TurnOff();
  void PlayOut();
  // Also while it lowers its top.
  bool IsTurnOn() const { return m_isTurnOn; }
  bool IsUsed() const { return m_isUsed; }
  Vec3 Position() const { return Object().Position(); }

  Ref<AcBattleSkillTeslaCoilTop> TopObject;
  // Of the tops above the higher of two coils.
  float ActivationHeight = 2.5f;
  float TopEffectHeight = 6;
  float ActivationDelay = 0.1f;
  Vec3 SetupOffset = kForward;
  // Between nearer coils the horizontal lightning is shortened.
  float LightningEffectHorizontalThreahold = 3;

  int Id = 0;
  Ref<AcBattleFxInOutEffect> VerticalLightningEffect;

 private:
  void OnCreate() override;

  int usedCount = 0;
  bool m_isTurnOn = false;
  bool m_isUsed = false;
};

}  // namespace varnex

#pragma once

#include "battle/hero/body/battle_hero_walker.h"

namespace varnex {

class LcLinkModel;

// The body of a hero. The controller decides what it does.
class AcBattleHero : public AcBattleHeroWalker {
 public:
  static void Describe(Schema<AcBattleHero>& schema);

  // Waits for the model, then wires its animation events to the receivers.
  void Init(Ref<AiBattleHeroAnimationEventReceiver> receiver,
            Ref<AiBattleHeroCustomEventReceiver> customReceiver);
  void SetPlayerInfo(int userId, int groupId, int playerIndex);
  void SetBattleParam(int lifeMax) { SetObjectGaugeParam(lifeMax); }
  void SetMaxHp(int maxHp) { m_MaxHp = maxHp; }

  // Null until it exists.
  SceneObject* Model() const;
  void EndSkillTurretMoveMySelf(int heroId);

  // Holds the animation. With `hitStopTimerCompletion`, requests add up and the time by which one
  // overshoots is taken off the next.
  void HitStop(float time, bool hitStopTimerCompletion);
  void ResetHitStopTimer();
  bool IsHitStop() const { return m_isHitStop; }

  void SetOverrideRebirthPosition(const Vec3& position, const Quat& rotation);
  void ClearOverrideRebirthPosition() { m_isOverrideRebirthPosition = false; }
  bool IsOverrideRebirthPosition() const { return m_isOverrideRebirthPosition; }
  const Vec3& OverrideRebirthPosition() const { return m_overrideRebirthPosition; }
  const Quat& OverrideRebirthRotation() const { return m_overrideRebirthRotation; }

  // Changes the horizontal speed only, and writes the vertical one into the argument.
  void SetSpeed(Vec3& speed);
  void Warp(const Vec3& position);
  const Vec3& LastGroundPosition() const { return m_lastGroundPosition; }
  void DisableIsGround();
  void SetIgnoreModifyCheckDistanceOnRise(bool on) { m_isIgnoreModifyCheckDistanceOnRise = on; }
  bool IgnoreGravity() const { return m_isIgnoreGravity; }
  void SetIgnoreGravity(bool ignore) { m_isIgnoreGravity = ignore; }

  void OnPhysicsStep() override;

 protected:
  void onAwake() override;
  void onUpdate() override;
  void StopAnimationByFreezeDebuff() override;

 private:
  Routine WaitInit(Ref<AiBattleHeroAnimationEventReceiver> receiver,
                   Ref<AiBattleHeroCustomEventReceiver> customReceiver);
  void UpdateHitStop(float dt);
  void UpdateGroundProbe();
  void CheckGroundStatus(float dt);
  void HandleAirborneMovement();

  float m_GroundCheckDistanceMin = 0.01f;
  float m_GroundCheckDistanceSpeedRateCoefficient = 0.5f;
  Ref<LcLinkModel> m_Model;
  Vec3 m_lastGroundPosition = kZero;
  bool m_isModifyCheckDistanceFromHeroAction = false;
  bool m_isIgnoreModifyCheckDistanceOnRise = false;
  bool m_isIgnoreGravity = false;
  bool m_isHitStop = false;
  bool m_hitStopTimerCompletion = false;
  float m_hitstopTimer = 0;
  float m_hitstopTime = 0;
  bool m_isOverrideRebirthPosition = false;
  Vec3 m_overrideRebirthPosition = kZero;
  Quat m_overrideRebirthRotation = kNoRotation;
};

}  // namespace varnex

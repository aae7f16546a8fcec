#pragma once

#include <array>

#include "battle/actions/companions/action_companion.h"

namespace varnex {

class AcSkillParamGrowth;
class Eagle_Intel;

// A bird that hovers over its hero, or over the enemy that it was sent at: it dives on that one
// once, and then pecks at it until its patience runs out. Its clips announce the hits.
class AcHeroActionEagle final : public ActionCompanion {
 public:
  enum class State { None, Follow, Move, NearAttack, Event };

  static void Describe(Schema<AcHeroActionEagle>& schema);

  void Setup(AcBattleHeroControl& owner, const AcSkillParamGrowth& skill);

  State CurrentState() const { return m_state; }
  AcBattleHeroControl* Enemy() const { return m_enemy; }
  // The enemy, or else the owner.
  AcBattleHeroControl& Target() const;
  // A copy's enemy changes only with `allowRemoteUpdate`.
  void SetEnemy(AcBattleHeroControl* enemy, bool allowRemoteUpdate);
  bool IsAttacking() const;

  // Notes whom the bird is over, and whom the owner aims at, as the hero skill begins.
  void SpecialSkill();
  AcBattleObject* TargetAsOfSpecialSkill() const { return m_TargetAsOfSpecialSkill; }
  AcBattleObject* SpecialSkillTarget() const { return m_SpecialSkillTarget; }
  // On the ground.
  Vec3 GetHeroSkillEmitPosition() const;

  // Rejoins the hero, unless it is busy with an enemy.
  void WarpWith(const AcBattleObject& hero);
  void Warp(Vec3 position, Quat rotation);
  void WarpFreeFly(Vec3 position, Quat rotation);

  void OnOwnerGameStart(bool isFront) override;
  void OnOwnerGameWin(int rank) override;
  void OnOwnerWarp(Vec3 oldPosition) override;
  void OnOwnerSpecialAttackBegun() override { SpecialSkill(); }
  std::optional<Vec3> EyeDirection() const override { return Object().Forward(); }
  bool IsHarrying(const AcBattleObject& target) const override;

  void SendSkill(int index, float rate, int attr) override;
  void SendCustom(const std::string& command, std::span<const std::string> strings,
                  std::span<const int> ints, std::span<const float> floats) override;
  void PrepareSync(structure::SyncHeroInfo& info) override;
  void ApplySync(const structure::SyncHeroInfo& info) override;

  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  bool Plays(AnimName state) const;
  bool IsEvent() const;
  void PlayEvent(AnimName trigger);

  // companions/eagle_flight.cpp
  Vec3 HoverOffset() const;
  Vec3 FindDestination() const;
  Vec3 GetRoundOffset() const;
  void Update_Rotate(float deltaTime);
  Quat RestingHeading() const;
  void Update_Move(float deltaTime);
  void Update_Velocity(float deltaTime);
  float AverageSpeed() const;

  void Update_State(float deltaTime);
  void Harry(Vec3 toDestination, float deltaTime);
  void Peck(float deltaTime);
  void ShowAttack(bool isDual, float soloTime);
  void HoldAttack();
  void GiveUp();
  void UpdateBlends(float deltaTime);
  void Update_Adjuster();
  void Update_Other();

  // Carries the model: it is moved onto the owner for events, and shrunk to hide the bird.
  Ref<SceneObject> m_PositionAdjuster;
  float m_FollowToAttackDistanceThreshold = 0;
  float m_FollowToMoveDistanceThreshold = 0;
  float m_MoveToFollowDistanceThreshold = 0;
  float m_BlendFollowVelocityThreshold = 0;
  float m_OwnerFollowRotationVelocityThreshold = 0;
  float m_MoveToDiveAttackDistanceThreshold = 0;
  float m_MoveToDiveAttackHeightThreshold = 6;
  float m_MoveToTurnDistanceThreshold = 0;
  float m_ForcePositionSyncDistanceThreshold = 0;
  float m_MoveSpeed = 0;
  float m_MoveAngularSpeed = 0;
  float m_FollowSpeed = 0;
  float m_FollowAngularSpeed = 0;
  float m_OffsetOverheadHeight = 0;
  float m_OffsetRoundRadius = 0;
  float m_BlendFollowMoveSpeed = 0;
  float m_BlendAssaultMoveSpeed = 0;

  Ptr<std::vector<float>> m_AttackParamBuffer;
  float m_DualAttackPowerRate = 0;
  float m_SoloAttackPowerRate = 0;
  float m_DiveAttackPowerRate = 0;
  float m_SoloAttackTimeLimit = 0;
  float m_EnemyFollowTimeLimit = 0;

  State m_state = State::None;
  Ref<Eagle_Intel> m_intel;
  std::optional<Vec3> m_OldPosition;
  std::array<float, 4> m_VelocityMagnitudes{};
  size_t m_VelocityMagnitudesIndex = 0;
  bool m_IsInvisibleTimelineEvent = false;

  Ref<AcBattleHeroControl> m_enemy;
  Ref<AcBattleHeroControl> m_AttackTarget;
  Ref<AcBattleHeroControl> m_DiveAttackTarget;
  float m_SoloAttackTimer = 0;
  float m_EnemyFollowTimer = 0;
  // It has come within reach of this enemy; it has dived on it.
  bool m_IsAttacked = false;
  bool m_IsDiveAttacked = false;

  Ref<AcBattleObject> m_TargetAsOfSpecialSkill;
  Ref<AcBattleObject> m_SpecialSkillTarget;
  Vec3 m_SpecialSkillEmitPosition = kZero;
};

}  // namespace varnex

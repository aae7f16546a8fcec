#pragma once

#include "battle/actions/companions/action_companion.h"
#include "battle/hero/body/animator_holder.h"

namespace varnex {

class ITrunkTargetMarker;
class AcHeroActionTrunkControl;
class AcHeroActionTrunkHelper;
class AcSkillParamGrowth;

// On the template of a hero that keeps trunks.
class AcHeroActionTrunkControlParam final : public Component {
 public:
  // Where a trunk floats, relative to its owner and to an ally that it guards.
  struct TrunkParam {
    static void Describe(Schema<TrunkParam>& schema);

    Vec3 defaultPosition = kZero;
    Vec3 heroActionPosition = kZero;
  };

  static void Describe(Schema<AcHeroActionTrunkControlParam>& schema);

  Ref<SceneObject> m_TemplateTrunk1;
  Ref<SceneObject> m_TemplateTrunk2;
  TrunkParam m_Trunk1Param;
  TrunkParam m_Trunk2Param;
};

// One of two cases that float beside their hero. Sent to an ally, it has the hero take part of that
// ally's damage until its own HP is used up. During the hero skill it circles whom it follows.
class AcHeroActionTrunk final : public ActionCompanion, public IAnimatorHolder {
 public:
  enum TrunkIndex { Left, Right };

  void Setup(const Ptr<AcHeroActionTrunkControl>& control, AcBattleHeroControl& owner,
             Ptr<AcSkillParamGrowth> skill, int index);

  int Index() const { return m_index; }
  // The owner while it is at home.
  AcBattleHeroControl* Target() const { return m_target; }
  // Going home starts the recharge.
  void SetTarget(AcBattleHeroControl* target);
  bool IsFree() const;
  bool IsRecharge() const { return m_rechargeTimer > 0; }

  void SetHp(int hp) { m_hp = hp; }
  bool IsDead() const { return m_hp < 1; }
  // `userId` is the attacker's.
  void Damage(int damage, int userId, Vec3 fromPos);

  // The hero skill: the wind-up, the start of the orbit, and its end.
  void SpecialSkill(float loopTime, float loopRange);
  void StartSpecialSkill() { m_isSpecialSkill = true; }
  void SpecialSkillEnd();

  // It vanishes and returns with its owner.
  bool IsDeathVoxel() const { return m_isDeathVoxel; }
  void Dead();
  void Rebirth();

  void Jump();
  void CancelJump();
  void HeroAction(bool heroActionEnabled);
  // Begins the hand-off to an ally.
  void HeroActionAfter();

  void OnOwnerGameStart(bool isFront) override;
  void OnOwnerGameWin(int rank) override;
  void OnOwnerJump(bool jumps) override;

  int GroupId() const override;
  int GroupColorId() const override;
  int GetStateHash() const override;
  int GetStateTagHash() const override;
  bool IsDamaging() const override { return false; }
  std::string GetCurrentClipName() const override;
  bool GetAnimatorEnabled() const override;

  void SendVoice(const HeroVoiceCue& cue) override;
  void PrepareSync(structure::SyncHeroInfo& info) override;
  void ApplySync(const structure::SyncHeroInfo& info) override;

  void OnUpdate() override;
  void OnDestroy() override;
  void OnLateUpdate() override;

  Vec3 m_guiNamePosOffset = kUp;

 private:
  // Its place, from 1, among the trunks that follow the same hero; and among those that are
  // another hero's.
  struct RoundIndex {
    int index = 0;
    int otherIndex = 0;
    int trunkNum = 0;
  };

  bool IsName(AnimName state) const { return GetStateHash() == state.hash; }
  bool IsEvent() const;
  bool PlaysSpecialSkill() const;
  bool IsHome() const { return m_target.Get() == m_owner.Get(); }
  void TargetGrantBuff(AcBattleHeroControl& target) const;
  void RemoveBuff(AcBattleHeroControl& target) const;

  void CreateMarker();
  void ShowReadiness(bool isReady);
  void SetVisible(bool isVisible);
  void UpdateState(float deltaTime);

  // companions/trunk_motion.cpp
  void UpdateAnimator(float deltaTime);
  void UpdateTrunkPos(float deltaTime);
  Vec3 DesiredPosition(float deltaTime);
  Vec3 OrbitPosition(float deltaTime);
  void UpdateTrunkRotation();
  RoundIndex GetRoundIndex(bool isHSOnly) const;

  WeakPtr<AcHeroActionTrunkControl> m_trunkControl;
  Ptr<AcSkillParamGrowth> m_skillParamGrowth;
  int m_index = Left;
  Ref<AcBattleHeroControl> m_target;
  int m_hp = 0;
  float m_rechargeTimer = 0;
  bool m_isDeathVoxel = false;

  Vec3 m_defaultPos = kZero;
  Vec3 m_heroActionPos = kZero;
  Vec3 m_heroActionPosSecond = kZero;
  Vec3 m_prePosition = kZero;
  // Toward the last attacker.
  float m_TargetRotY = 0;
  // It waits where it is while its animation leaves for an ally, or for home.
  bool m_transitionAfterAct = false;
  bool m_transitionEndAct = false;
  float m_transitionTimer = 0;

  bool m_isSpecialSkill = false;
  float m_worldRotY = 0;
  float m_specialLoopTime = 0;
  float m_specialLoopRange = 0;
  // The hero whose helper gives the orbit its angle.
  int m_remotePosOwnerId = 0;
  std::vector<Ref<AcHeroActionTrunkHelper>> m_helpers;

  Ref<ITrunkTargetMarker> m_targetUi;
  Ref<SceneObject> m_trunkEffect;
  Ref<SceneObject> m_rechargeSmoke;
  bool m_rechargeSmokeFade = false;
};

}  // namespace varnex

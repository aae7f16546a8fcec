#pragma once

#include <span>
#include <string>

#include "battle/rules/battle_types.h"
#include "battle/rules/object/attack_param.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleFxMoveToTarget;
class AcBattleSkillDavazoroRocket;

// Catches one enemy and executes it with a rocket, step by step as its hero's animation commands.
// The owner's device picks the victim; the stun lands only if the victim's device finds it too.
class AcBattleSkillDavazoroRocketHelper final : public Component {
 public:
  // What the owner's search met.
  enum class TargetType { None, Hero, Stage };

  // Begins a use. The two values of the first use hold for all later ones.
  void SetUp(const Ref<AcBattleHeroControl>& hero, const Ptr<AcSkillParamGrowth>& skill,
             float stunTime, float killDamageRate);
  // The first string is "target", "targetCamera", "kill" or a step of the rocket's.
  void SendCustom(std::span<const std::string> strings, std::span<const int> ints,
                  std::span<const float> floats);

  void SetDavazoroRocket(AcBattleSkillDavazoroRocket* rocket);
  void SetHeroCaptureTarget(AcBattleFxMoveToTarget* effect);
  void SetSkillSuccess(bool isSuccess, AcBattleHeroControl* target, const Vec3& hitPosition);
  // The choice that was made on the owner's device.
  void SyncHeroSkillTarget(int targetId, int targetType);

 private:
  void Target();
  void ChooseTarget();
  BattleObjectList GetTarget() const;
  bool WhetherItHitCheck() const;
  void ExecuteHeroSkill(int targetId);
  void ShowChain(const AcBattleHeroControl& victim) const;
  void ChangeTargetHSCamera() const;
  void Kill();

  Ref<AcBattleHeroControl> m_owner;
  Ptr<AcSkillParamGrowth> m_skillParamGrowth;
  AttackParam m_stun;
  AttackParam m_kill;

  // The present use
  Ref<AcBattleSkillDavazoroRocket> m_davazoroRocket;
  Ref<AcBattleFxMoveToTarget> m_fxCaptureTarget;
  Ref<AcBattleObject> m_captureTarget;
  Ptr<HeroControlList> m_hitTargetList = MakePtr<HeroControlList>();
  // What this device found, if it does not own the hero.
  BattleObjectList m_localHitObjects;
  int m_syncTargetId = 0;
  Vec3 m_hitPosition = kZero;
  Quat m_hitRotation = kNoRotation;
};

}  // namespace varnex

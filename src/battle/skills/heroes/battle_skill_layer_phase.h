#pragma once

#include "battle/hero/body/animator_holder.h"
#include "battle/hero/companion/proxy_event_receiver.h"
#include "battle/rules/object/battle_object.h"
#include "engine/anim/state_info.h"

namespace varnex {

class AcBattleHeroAnimation;
class AcBattleSkillTracking;
class Body;

// A figure that hunts the nearest enemy. On contact, or when its time is up, it plays an ending
// whose events fire its hero's skill. Every device runs its own.
class AcBattleSkillLayerPhase final : public AcBattleObject,
                                      public IAnimatorHolder,
                                      public ProxyEventReceiver {
 public:
  static void Describe(Schema<AcBattleSkillLayerPhase>& schema);

  // The effect gives the chase's time and top speed, and the radius of contact.
  void SetUp(const Ref<AcBattleHeroControl>& hero, const Ptr<AcSkillParamGrowth>& skill,
             const AcSkillParamGrowth::Parameter& effect);
  // Ends the chase as by contact.
  void Fire();

  int GroupId() const override;
  int GroupColorId() const override;
  int GetStateHash() const override { return State().nameHash; }
  int GetStateTagHash() const override { return State().tagHash; }
  bool IsDamaging() const override { return false; }
  std::string GetCurrentClipName() const override;
  bool GetAnimatorEnabled() const override;

  void SendSpecialSkill(int index, float rate, int attr) override;
  void SendEffect(const HeroEffectCue& cue) override;
  using ProxyEventReceiver::SendEffect;

  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  StateInfo State() const;
  void EndChase();
  void CreateHitArea(float radius);

  Ref<AcBattleHeroAnimation> m_battleHeroAnimation;
  Ref<AcBattleSkillTracking> m_tracking;
  Ref<Body> m_rigidbody;
  int m_preStateHash = 0;
  HeroSkillTrigList m_trigSpecialSkills;
};

}  // namespace varnex

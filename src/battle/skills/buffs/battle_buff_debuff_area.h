#pragma once
#include "battle/rules/object/attack_param.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace varnex {

class AcBattleHeroControl;
class Collider;

// The trigger volume of a skill object. Heroes and movable objects report themselves to it in each
// physics step, after the skill object has emptied it.
class AcBattleBuffDebuffArea final : public Component {
 public:
  using Parameter = AcSkillParamGrowth::Parameter;

  // An enabled area on a new child object.
  static AcBattleBuffDebuffArea& CreateUnder(SceneObject& parent, std::string name,
                                             AcBattleHeroControl& owner,
                                             Ptr<AcSkillParamGrowth> skill,
                                             const Parameter& effect);
  void Setup(AcBattleHeroControl& owner, Ptr<AcSkillParamGrowth> skill, const Parameter& effect);
  void SetEnable(bool enable);
  void SetDisable() { SetEnable(false); }
  bool IsEnable() const;
  int SkillType() const { return m_SkillParam.skillType; }

  bool CheckHeight(const AcBattleObject& object) const;
  // How far from its middle it takes in those that it works on.
  float Reach() const { return m_reach; }
  void AddEnterdHero(AcBattleHeroControl& hero);
  void AddEnteredMovableObject(AcBattleObject& object);
  // Only a turret's area takes these.
  void AddTargetListHero(AcBattleHeroControl& hero);
  void ClearEnterdList();

  // Whether someone of the side that the skill aims at, seen from `groupId`, is inside.
  bool IsEntered(int groupId, bool onlyLocalHero, bool ignoreInvisible) const;
  bool IsEntered(const AcBattleObject& object) const;
  void NotifyAttack(AttackParam& attack);
  void NotifyHeal(AttackParam& attack, int groupId, float ratioOfMaxHp);
  // The nearest enemy inside that `source` has a free line to, or null.
  AcBattleObject* GetTargetHero(AcBattleObject& source, LayerMask obstacles,
                                bool ignoreInvisible) const;

  // Widens a mine from the range that sets it off to the range of its blast.
  void SetDamageRange();
  void UpdateRangeScale(float scale);

 private:
  void OnUpdate() override;
  void _setLayer();
  void BuildCollider();
  void SetReach(float reach);
  bool IsResizable() const;
  int AimedGroup(int groupId) const;
  bool _isEntered(const AcBattleObject& object, int groupId) const;
  std::vector<AcBattleObject*> HeroBodies(bool onlyLocal = false) const;
  std::vector<AcBattleObject*> MovableObjects() const;

  // air_drop_zone.cpp
  void TouchAirDrop(AcBattleHeroControl& hero);
  void StartAirDropPickUp(AcBattleHeroControl& hero);
  void UpdateAirDrop();
  void CancelAirDropPickUp();

  Ref<AcBattleHeroControl> m_owner;
  int m_ownerGroupId = 0;
  Ptr<AcSkillParamGrowth> m_skillParamGrowth;
  Parameter m_SkillParam;
  Ref<Collider> m_collider;
  float m_reach = 0;
  // In order of arrival, which settles ties.
  std::vector<Ref<AcBattleHeroControl>> m_enterdHeroList;
  std::vector<Ref<AcBattleObject>> m_enterdMovableObjectList;
  bool m_felmiraHitAirDrop = false;
  int m_felmiraHitAirDropFrameCount = 0;
};

}  // namespace varnex

#pragma once
#include "battle/rules/object/attack_param.h"
#include "core/game_enums.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleSkillRange;

// The body of a turret. It turns to the target that its skill object chose, fires shots that are
// only for show, and queues damage on a clock of its own.
class AcBattleSkillTurretControl final : public Component {
 public:
  static constexpr float attackParamRateMin = 0.05f;
  static void Describe(Schema<AcBattleSkillTurretControl>& schema);

  void SetGroupId(EGroupId group) { m_groupId = group; }
  const Ref<AcBattleObject>& TargetObject() const { return m_target; }
  void SetTargetObject(Ref<AcBattleObject> target) { m_target = target; }
  void SetPrepareFrame(float frames) { m_prepareFrame = frames; }
  // With a link, each hit's power follows the owner's present attack.
  void SetSkillRangeLink(Ref<AcBattleSkillRange> range) { m_skillRangeLink = range; }
  void SetAttackInterval(float seconds);
  void SetAttackParam(const AttackParam& attack) { m_attackParam = attack; }

  void AddMagazineBurret(const std::vector<Ref<SceneObject>>& bullets);
  const std::vector<Ref<SceneObject>>& GetMagazineBurretList() const { return m_MagazineList; }
  void ClearMagazineBurretList() { m_MagazineList.clear(); }

 private:
  // A magazine slot that is loaded when the reload clock reaches its time.
  struct ChargeStruct {
    float _timing = 0;
    Ref<SceneObject> _gameObject;
  };

  void OnStart() override;
  void OnUpdate() override;
  void CalcAttackParamInterval();
  void Aim();
  void Reload(float seconds);
  void StartCharge();
  void LoadFinishedCharges();
  void Shoot();
  void QueueDamage();
  // In the team's colour, with the turret's maker, as what the turret fires flies off on its own.
  SceneObject* Made(SceneObject* effect) const;

  Ref<SceneObject> m_trRotAxis;
  Ref<SceneObject> m_trMuzzle;
  std::string bulletPrefabName;
  std::string chargePrefabName;
  std::string magazineBulletPrefabName;
  float reloadTime = 0;
  std::string firingPrefabName;
  std::string firingSoundName = "se_fg00_sp01";
  std::vector<Ref<SceneObject>> attackEffectList;
  Vec3 magazineRange{10, 1.5f, 4};

  EGroupId m_groupId = EGroupId::None;
  Ref<AcBattleObject> m_target;
  Ref<AcBattleSkillRange> m_skillRangeLink;
  float m_prepareFrame = 0;
  AttackParam m_attackParam;
  float attackInterval = 0;
  float attackParamAttackInterval = 0;
  int attackParamCnt = 1;
  float m_attackIntervalWork = 0;
  float m_attackParamAttackIntervalWork = 0;

  std::vector<Ref<SceneObject>> m_MagazineList;
  std::vector<ChargeStruct> m_ChargeMagazineList;
  bool m_UseMazzle = true;
  bool m_UseMagazine = false;
  int magazineMax = 3;
  float m_reloadIntervalWork = 0;
};

}  // namespace varnex

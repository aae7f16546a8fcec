#pragma once

#include "battle/hero/hero_interfaces.h"
#include "battle/skills/heroes/gatling/battle_skill_gatling_gun_holder.h"

namespace varnex {

class AcBattleSkillGatlingGunObject;

// Places a hero's guns and takes the old ones away. On other devices than the owner's it makes the
// guns match the snapshots and the messages about their targets.
class AcBattleSkillGatlingGunHero final : public Component,
                                          public ISynchronizableHeroComponent,
                                          public IActionPacketHandler {
 public:
  static constexpr int GATLING_MAX_COUNT = 2;

  void Initialize(AcBattleHeroControl& hero, const Ptr<AcSkillParamGrowth>& skill,
                  float damageInterval, float reductionMinDistance, float reductionMaxDistance,
                  float reduction);
  void CreateNewGatlingGunByLocalSkill();
  int GatlingGunObjectCount() const { return static_cast<int>(gatlingGunObjects.size()); }

  void PrepareSync(structure::SyncHeroInfo& info) override;
  void ApplySync(const structure::SyncHeroInfo& info) override;
  std::vector<battle::ACTION_ID> SupportedActionIds() const override;
  void Handle(const battle::MltAction& action) override;

 private:
  using Gun = AcBattleSkillGatlingGunObject;

  void OnUpdate() override;
  void OnDestroy() override;

  // Null without its template.
  Gun* SpawnGun(Vec3 position, float yaw) const;
  // A negative damage stands for the skill's present power.
  void AddGun(Gun& gun, int id, int damage);
  void ApplyGun(const structure::GatlingGunInfo& info);
  Gun* FindGun(int id) const;
  void DestroyGuns(const std::function<bool(const Gun&)>& isDone);

  // What every gun's own context starts from.
  AcBattleSkillGatlingGunContext m_context;
  // Oldest first.
  std::vector<Ref<Gun>> gatlingGunObjects;
  int gatlingGunIdCandidate = 0;
};

}  // namespace varnex

#pragma once
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHero;
class AcBattleSkillRange;

// Keeps the magazine bullets that a hero's animation makes until the turret it carries exists.
class AcBattleSkillTurretHelper final : public Component {
 public:
  void SetOwnerHero(Ref<AcBattleHero> hero) { m_ownerHero = hero; }
  const Ref<AcBattleSkillRange>& GetHeroSkillRange() const { return m_heroSkillRange; }
  void SetHeroSkillRange(Ref<AcBattleSkillRange> range) { m_heroSkillRange = range; }

  void AddMagazineBurret(SceneObject& bullet);
  const std::vector<Ref<SceneObject>>& GetMagazineBurretList() const {
    return m_heroSkillMagazineBurretList;
  }
  void ClearMagazineList() { m_heroSkillMagazineBurretList.clear(); }

 private:
  void OnUpdate() override;

  Ref<AcBattleSkillRange> m_heroSkillRange;
  std::vector<Ref<SceneObject>> m_heroSkillMagazineBurretList;
  Ref<AcBattleHero> m_ownerHero;
};

}  // namespace varnex

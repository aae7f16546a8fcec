#pragma once

#include "battle/hero/hero_interfaces.h"
#include "battle/skills/heroes/tesla/battle_skill_tesla_coil_field.h"

namespace varnex {

class AcBattleSkillTeslaCoil;

// Places a hero's coils and raises a wall between each and the one before. Only the owner's device
// places and pairs; the others follow its snapshots, and all clear old coils away by one rule.
class AcBattleSkillTeslaCoilHero final : public Component, public ISynchronizableHeroComponent {
 public:
  void SetParameters(float activeSeconds, float damageInterval, float pushPower, float width,
                     float warpMargin, float obstacleSize, const Ptr<AcSkillParamGrowth>& skill);
  void CreateNewCoil(battle::ATK_ATTR attr);
  int CoilCount() const { return static_cast<int>(teslaCoils.size()); }

  void PrepareSync(structure::SyncHeroInfo& info) override;
  void ApplySync(const structure::SyncHeroInfo& info) override;

 private:
  using Coil = AcBattleSkillTeslaCoil;
  struct Wall {
    Ptr<structure::TeslaCoilFieldInfo> info;
    // Null while the tops rise.
    Ref<AcBattleSkillTeslaCoilField> field;
  };

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  Coil* CreateCoil(int id, Vec3 position, float yaw);
  Coil* GetCoilById(int id) const;
  void RemoveSpentCoils();
  void ActivateCoil();
  Routine RunWall(structure::TeslaCoilFieldInfo info);
  // What another device's snapshots may raise of this hero's.
  int MostCoils() const;
  void ApplyCoil(const structure::TeslaCoilInfo& info);
  void ApplyWall(const structure::TeslaCoilFieldInfo& info);

  Ref<AcBattleHeroControl> heroControl;
  TeslaWallSettings m_settings;
  float activationDuration = 0;
  battle::ATK_ATTR attribute = battle::ATK_ATTR::SPECIAL;

  // Oldest first.
  std::vector<Ref<Coil>> teslaCoils;
  std::vector<Ptr<Wall>> m_walls;
  int m_lastCoilId = 0;
  int m_lastFieldId = 0;
  // The time until the last two coils are paired.
  std::optional<float> activationDelay;
  // What the last snapshot listed is not made again once it has gone.
  std::vector<int> m_syncedCoilIds;
  std::vector<int> m_syncedFieldIds;
};

}  // namespace varnex

#pragma once
#include "battle/rules/object/battle_object_buff_debuff.h"
#include "core/singleton.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattleHeroControl;
struct AcMasterDataCardSkillRecord;

// Hands out the buffs and debuffs that hold only in a land, in a skill object's area or near other
// heroes, switches them on and off every frame, and asks for the popups of all new ones.
class AcBattleBuffDebuffManager final : public Singleton<AcBattleBuffDebuffManager> {
 public:
  static void Describe(Schema<AcBattleBuffDebuffManager>& schema);

  // Each is false if the scene has no manager. The first three give land-bound records.
  static bool ExecCardSkill(AcBattleHeroControl* caster, int slotNo);
  static bool ExecCardSkill(AcBattleHeroControl* caster, const battle::MltAction& action);
  static bool ExecSkill(AcBattleHeroControl* caster,
                        const Ptr<const AcMasterDataCardSkillRecord>& record,
                        const Ptr<AcSkillParamGrowth>& skill, ESkillSourceType source);
  static bool ExecSkill(AcBattleHeroControl* caster, const Ptr<AcSkillParamGrowth>& skill,
                        int targetGroupId, AcBattleBuffDebuffArea& area, const AttackParam& attack,
                        bool ignoreSelf);

 private:
  void OnUpdate() override;

  // Seconds that a record stays in force after its holder has left its area.
  float m_areaOutDelay = 0.5f;
  bool m_hasBattleStarted = false;
};

}  // namespace varnex

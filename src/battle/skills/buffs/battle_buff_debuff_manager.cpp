/*
 * Gives skill effects to heroes as records that start switched off, then works through those
 * records frame by frame once the battle runs. A land skill picks its holders from the record's
 * target, while a skill object's area gets its target group from the caller and splits combined
 * effects first. Both roads end in Grant::Give, which adds one record per holder and effect.
 * OnUpdate later settles the conditions of those records and asks for popups.
 */
#include "battle/skills/buffs/battle_buff_debuff_manager.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_utility.h"
#include "battle/skills/buffs/battle_buff_debuff_area.h"
#include "battle/skills/buffs/buff_conditions.h"
#include "common/game_define.h"
#include "engine/scene/schema.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"
#include "protocol/battle/action.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using Parameter = AcSkillParamGrowth::Parameter;

bool IsLandShape(int shape) {
  using namespace MASTER_HERO_ID;
  return shape == AREA_FRIEND || shape == AREA_FRIEND_TOUCH || shape == AREA_ENEMY ||
         shape == AREA_ENEMY_TOUCH;
}

// Players without a linked hero controller are left out, so that Give can use each holder without
// a check.
HeroControlList MembersOf(int groupId) {
  HeroControlList members;
  for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::GetTeamMemberList(groupId)) {
    if (player->IsHeroControllerLinked()) members.push_back(player->HeroControlLink());
  }
  return members;
}

// The effects that one slot of a skill object gives in its area.
std::vector<Parameter> AreaEffectsOf(const Parameter& slot) {
  if (!AcBattleUtility::IsMountType(slot.skillType)) return {};
  if (slot.skillType != SKILL_SET_DOWN_ATTACK_DEFENCE_SPEED) return {slot};
  // The first value is dropped and the other three become second values: 10, 20 and 30 in param2,
  // param3 and param4 give attack 10, defence 20 and speed 30. The fourth entry carries only its
  // type.
  return {{SKILL_SET_DOWN_ATTACK, 0, slot.param2},
          {SKILL_SET_DOWN_DEFENCE, 0, slot.param3},
          {SKILL_SET_DOWN_SPEED, 0, slot.param4},
          {SKILL_DAVAZORO_HA_EFFECT}};
}

// One skill that is handing out records, all of which start switched off.
struct Grant {
  // False if the effect makes no record.
  bool Give(const Parameter& effect, const HeroControlList& holders) const {
    for (AcBattleHeroControl* holder : holders) {
      const BuffDebuffPtr entry = AcBattleUtility::CreateBattleObjectBuffDebuffFromSkill(
          0, skill, effect, casterId, area ? EBuffDebuffArea::Obj : EBuffDebuffArea::Land,
          record.area_shape, area, record.category, source, holder);
      // Stops at the first holder for whom no record is made; records already given to earlier
      // holders stay. An empty holder list never gets here and counts as success.
      if (!entry) return false;
      entry->IsEnable = false;
      entry->additionalAttackParam = carried;
      holder->Hero()->AddBuffDebuff(entry);
    }
    return true;
  }

  int casterId;
  Ptr<AcSkillParamGrowth> skill;
  const AcMasterDataCardSkillRecord& record;
  ESkillSourceType source;
  // Null marks a land grant; otherwise the record is tied to this area.
  AcBattleBuffDebuffArea* area = nullptr;
  AttackParam carried;
};

}  // namespace

void AcBattleBuffDebuffManager::Describe(Schema<AcBattleBuffDebuffManager>& schema) {
  schema.VARNEX_FIELD(m_areaOutDelay);
}
VARNEX_COMPONENT(AcBattleBuffDebuffManager);

bool AcBattleBuffDebuffManager::ExecCardSkill(AcBattleHeroControl* caster, int slotNo) {
  // A null caster or a slot out of range gives nothing, yet the result still tells only whether a
  // manager exists.
  if (!caster || !AcGameDefine::IsRangeSlotNo(slotNo)) return IsValid();
  const AcBattlePlayer& player = *caster->BattlePlayer();
  return ExecSkill(caster, player.GetSkillRecord(slotNo), player.GetSkillParamGrowth(slotNo),
                   ESkillSourceType::Card);
}

bool AcBattleBuffDebuffManager::ExecCardSkill(AcBattleHeroControl* caster,
                                              const battle::MltAction& action) {
  return ExecCardSkill(caster, action.subId);
}

bool AcBattleBuffDebuffManager::ExecSkill(AcBattleHeroControl* caster, const SkillRecordPtr& record,
                                          const Ptr<AcSkillParamGrowth>& skill,
                                          ESkillSourceType source) {
  if (!IsValid()) return false;
  if (!caster || !record || !skill || !skill->IsValid()) return true;
  if (!IsLandShape(record->area_shape)) return true;
  const int ownGroup = caster->BattlePlayer()->GroupId();
  const bool isForEnemies = record->target == TARGET_ENEMY || record->target == TARGET_ENEMYONE;
  const bool isForSelf = record->target == TARGET_ME;
  // A skill for one enemy also goes to the whole enemy group here, and a target that is neither
  // the caster nor an enemy means the caster's own group.
  const HeroControlList holders =
      isForSelf ? HeroControlList{caster}
                : MembersOf(isForEnemies ? AcBattleUtility::GetEnemyGroupId(ownGroup) : ownGroup);
  const Grant grant{caster->UserId(), skill, *record, source};
  for (const Parameter& effect : skill->Slots()) {
    // For a skill on the caster, the first effect without a record ends the loop; for a group, the
    // later slots are still tried. If only slot 2 makes none, the caster keeps slot 1 alone, but a
    // group gets slot 3 as well.
    if (!grant.Give(effect, holders) && isForSelf) break;
  }
  return true;
}

bool AcBattleBuffDebuffManager::ExecSkill(AcBattleHeroControl* caster,
                                          const Ptr<AcSkillParamGrowth>& skill, int targetGroupId,
                                          AcBattleBuffDebuffArea& area, const AttackParam& attack,
                                          bool ignoreSelf) {
  if (!IsValid()) return false;
  if (!caster || !skill || !skill->IsValid()) return true;
  HeroControlList holders = MembersOf(targetGroupId);
  if (ignoreSelf) std::erase(holders, caster);
  // The source comes from the attack rather than from the caller, and the attack itself is copied
  // into each record.
  const Grant grant{caster->UserId(),
                    skill,
                    *skill->SkillParamLink(),
                    attack.GetSkillSourceType(),
                    &area,
                    attack};
  for (const Parameter& slot : skill->Slots()) {
    for (const Parameter& effect : AreaEffectsOf(slot)) grant.Give(effect, holders);
  }
  return true;
}

void AcBattleBuffDebuffManager::OnUpdate() {
  // The frame that first finds the battle running only sets the flag, so the work begins one frame
  // later. Nothing here clears the flag again.
  if (!m_hasBattleStarted) {
    m_hasBattleStarted = AcBattleUtility::IsBattleRunning();
    return;
  }
  for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
    // The controller test must come first, since the hero is reached only when it passes.
    if (!player->IsHeroControllerLinked() || player->HeroLink()->GetBuffDebuffList().empty()) {
      continue;
    }
    // Conditions go before popups, so that the popup pass sees the switches as this frame leaves
    // them.
    UpdateBuffConditions(*player, m_areaOutDelay);
    EmitBuffPopups(*player);
  }
}

}  // namespace varnex

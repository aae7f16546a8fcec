/*
 * Gives buffs, healing and cleansing as hits that carry effects, and takes a hero back to its
 * respawn point. Area aid is delivered wherever the action runs, while the buffs and the respawn
 * notice are left to the owner.
 */
#include "battle/actions/charged/support_actions.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;

void AcHeroActionEndBuffNextOnce::SendSkillInternal(float, ATK_ATTR) {
  if (!IsLocal() || Hero().HasBuffDebuffBySkillId(Skill()->RecordId())) return;
  std::vector<Parameter> buffs{Skill()->GetSkillParam(1), Skill()->GetSkillParam(2)};
  // An unused slot has no positive type. If both slots are unused, nothing is delivered.
  std::erase_if(buffs, [](const Parameter& buff) { return buff.skillType <= 0; });
  if (!buffs.empty()) Deliver(&Hero(), MakeAttack(ATK_ATTR::NONE, MakeEffects(buffs)));
}

void AidAction::SendSkillInternal(float, ATK_ATTR) {
  const EffectList effects = MakeEffects(m_effects);
  for (AcBattleObject* target : GetAffectObjectsInSight()) {
    // The power is 0, so the effects do all the work.
    Deliver(target, MakeHit(*target, ATK_ATTR::HERO_ACTION, 0, effects, PointAhead(1)));
  }
}

AcHeroActionEndHeal::AcHeroActionEndHeal(const Parameter& slot)
    : AidAction(slot.param2, {{SKILL_LIFE_RATIO, slot.param1}}) {}

// Both effects take the same three values, which leaves the fourth for the charge time.
AcHeroActionEndRemoveBuffDebuff::AcHeroActionEndRemoveBuffDebuff(const Parameter& slot)
    : AidAction(slot.param4, {{SKILL_REMOVE_DEBUFF, slot.param1, slot.param2, slot.param3},
                              {SKILL_DESTROY_BUFF, slot.param1, slot.param2, slot.param3}}) {}

void AcHeroActionEndRespawn::Release(float, Vec3, Vec3 to) {
  SetHeroDirection(to);
  Hero().HeroActionAfter();
}

void AcHeroActionEndRespawn::SendSkillInternal(float, ATK_ATTR) {
  // Runs before the owner check, so other devices change state too.
  Control().Actions().RespawnState();
  if (!IsLocal() || !AcBattleController::IsGameRunning()) return;
  // Must be read before the respawn, which changes it.
  const int hpBefore = Hero().Hp();
  AcBattleController::NotifyRespawnPlayer(Control(), true);

  // The respawn has healed the hero; this only shows it, as what it healed: the life that the
  // hero lacked, which a heal that found the hero whole leaves without a number.
  AttackParam heal;
  heal.sender = Hero();
  heal.power = Hero().MaxHp();
  heal.attr = ATK_ATTR::HEAL;
  // The shown amount is the real gain: from 300 to 1000 life it is 700, whatever the power says.
  Control().BattlePlayer()->OnDamage(heal, Hero().Hp() - hpBefore, false, hpBefore);
}

}  // namespace varnex

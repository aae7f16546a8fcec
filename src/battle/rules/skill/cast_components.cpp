/*
 * Carries out effects by handing them to a component on the caster's control or on its body.
 * CastHeroComponent chooses by skill type, and the helpers differ in how they treat the component:
 * some use it only if it is already there, some add it at the first cast and reuse it later, and
 * the fields are replaced at each cast. What is set up at the first cast therefore stays for the
 * later ones, while a replaced field takes the values of the new cast. Types without a case are
 * passed over.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/companion/battle_hero_reziri_control.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/skill/skill_cast.h"
#include "battle/skills/fields/battle_skill_damage_field.h"
#include "battle/skills/fields/battle_skill_push_field.h"
#include "battle/skills/fields/hero_auras.h"
#include "battle/skills/heroes/battle_skill_air_drop_helper.h"
#include "battle/skills/heroes/battle_skill_davazoro_rocket_helper.h"
#include "battle/skills/heroes/battle_skill_freezing_area.h"
#include "battle/skills/heroes/battle_skill_pyrrin_explosion_hero.h"
#include "battle/skills/heroes/battle_skill_super_neet.h"
#include "battle/skills/heroes/gatling/battle_skill_gatling_gun_hero.h"
#include "battle/skills/heroes/tesla/battle_skill_tesla_coil_hero.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"
#include "net/battle/network_controller.h"

// The effects that a component on the caster carries out.
namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using Effect = SkillCast::Effect;

// Does nothing for a hero without that component.
template <class Part, class Result, class Owner, class... Args>
void Tell(const SkillCast& cast, Result (Owner::*operation)(Args...), Args... arguments) {
  // Part is named by the caller and Owner is deduced, because a method that Part inherits has the
  // base class in its pointer type. Any result of the operation is dropped.
  if (Part* part = cast.caster.GetComponent<Part>()) (part->*operation)(arguments...);
}

template <class Aura>
void TurnOn(const SkillCast& cast) {
  Tell<Aura>(cast, &Aura::TurnOn);
}

template <class Field>
void ReplaceField(const SkillCast& cast, const Effect& effect) {
  // The old field goes before the new one is added, so a recast renews the field and does not
  // stack a second one on the body.
  Destroy(cast.body.GetComponent<Field>());
  cast.body.Object().AddComponent<Field>().Setup(&cast.caster, cast.skill, effect, cast.attack);
  // For this hero the same effect also sets when the special attack ends; a param3 of 0 leaves
  // that time alone.
  if (effect.param3 > 0 && cast.caster.HeroId() == MASTER_HERO_ID::LN00) {
    cast.caster.Skills().SetSpecialAttackEndTime(effect.param3, 0);
  }
}

// Each cast adds a level until the count reaches param2, and after that only the effect is shown.
// With a param2 of 3, counts 0 to 2 still add a level and a count of 3 does not.
void RaiseNeetLevel(const SkillCast& cast, const Effect& effect) {
  auto* neet = cast.caster.GetComponent<AcBattleSkillSuperNeet>();
  if (!neet) {
    neet = &cast.caster.Object().AddComponent<AcBattleSkillSuperNeet>();
    // Init runs once, when the component is made, so that the count it keeps is carried over from
    // cast to cast.
    neet->Init(cast.body, cast.body.HeroAnimation());
  }
  if (neet->GetSkillCount() < ToInt(effect.param2)) {
    neet->AddNeetLevel(cast.skill, effect);
  } else {
    neet->ShowEffect();
  }
}

// Gives every team member with a hero an aura of its own. The timing and range come from the
// caster's special skill and not from the effect being cast.
void SpreadSilentAura(const SkillCast& cast) {
  const AcSkillParamGrowth& special = *cast.caster.HeroReal().HeroSpecialParamGrowth();
  const Effect timing = special.GetSkillParam(0);
  for (const auto& member : AcBattlePlayerManager::GetTeamMemberList(cast.body.GroupId(), false)) {
    const Ref<AcBattleHeroControl> hero = member->HeroControlLink();
    // A member can be in the list without a hero control, and is then left out.
    if (!hero) continue;
    auto* aura = hero->GetComponent<AcBattleSkillSilentAuraHero>();
    if (!aura) {
      aura = &hero->Object().AddComponent<AcBattleSkillSilentAuraHero>();
      // The values are handed over only when the aura is new. For a member who already has one, a
      // later cast just turns it on again.
      aura->Initialize(*hero, timing.param1, timing.param2, timing.param3, special.AreaRange(),
                       special.SkillParamLink());
    }
    // Outside the branch, so that new and existing auras are both started.
    aura->TurnOn();
  }
}

// The area is set up at the first cast and started at every cast. The end of the special attack is
// set each time from param1, the same value that the area got as its first parameter.
void FreezeArea(const SkillCast& cast, const Effect& effect) {
  auto* area = cast.caster.GetComponent<AcBattleSkillFreezingArea>();
  if (!area) {
    area = &cast.caster.Object().AddComponent<AcBattleSkillFreezingArea>();
    area->SetUp(cast.caster, cast.skill, effect.param1, effect.param2, effect.param3,
                effect.param4);
  }
  area->FreezeStart();
  cast.caster.Skills().SetSpecialAttackEndTime(effect.param1, 0);
}

// Without the helper nothing happens, not even the attack. With it, the attack is sent on every
// device that runs this cast, but removing the drop and reporting it is left to the device of the
// caster's own player, so that the message goes out once.
void OpenAirDrop(const SkillCast& cast) {
  auto* airDrop = cast.caster.GetComponent<AcBattleSkillAirDropHelper>();
  if (!airDrop) return;
  if (cast.caster.IsLocalPlayer()) {
    airDrop->DestroyAirDrop();
    const Vec3 position = cast.body.Position();
    AcNetworkController::SendActionSpecialFelmiraAirDropGetComplete(
        battle::TARGET_TYPE::NONE, 0, position, position, cast.body.Id(), 0, 0);
    cast.caster.Marks().FelmiraAirDropGetting = false;
  }
  cast.body.SendAttack(cast.attack);
}

}  // namespace

// Expects one effect at a time; a skill with several effects needs a call for each. The cases
// return straight away, so no effect runs two of them.
void CastHeroComponent(SkillCast& cast, const Effect& effect) {
  AcBattleHeroControl& caster = cast.caster;
  switch (effect.skillType) {
    case SKILL_REZIRI:
      // The companion control is a link that may be empty, and the effect is then dropped.
      if (caster.ReziriControl)
        caster.ReziriControl->Setting(effect.param1, effect.param2, effect.param3);
      return;
    case SKILL_ROCKET_PUNISHMENT:
      // Unlike the freezing area, the helper is set up again at every cast, so the latest
      // parameters count.
      return caster.Object().GetOrAddComponent<AcBattleSkillDavazoroRocketHelper>().SetUp(
          caster, cast.skill, effect.param1, effect.param2);
    case SKILL_HERO_DAMAGE_FIELD: return ReplaceField<AcBattleSkillDamageField>(cast, effect);
    case SKILL_HERO_PUSH_FIELD: return ReplaceField<AcBattleSkillPushField>(cast, effect);
    case SKILL_HERO_ADD_BUFF: return RaiseNeetLevel(cast, effect);
    case SKILL_HERO_TESLA_COIL:
      // The attributes of the attack are passed on to the new coil.
      return Tell<AcBattleSkillTeslaCoilHero>(cast, &AcBattleSkillTeslaCoilHero::CreateNewCoil,
                                              cast.attack.attr);
    case SKILL_HERO_GATLINGGUN:
      return Tell<AcBattleSkillGatlingGunHero>(
          cast, &AcBattleSkillGatlingGunHero::CreateNewGatlingGunByLocalSkill);
    case SKILL_HERO_EXPLOSION:
      return Tell<AcBattleSkillPyrrinExplosionHero>(cast,
                                                    &AcBattleSkillPyrrinExplosionHero::Invoke);
    case SKILL_HERO_HEAL_AURA: return TurnOn<AcBattleSkillHealAuraHero>(cast);
    case SKILL_HERO_WITHERING_AURA: return TurnOn<AcBattleSkillWitheringAuraHero>(cast);
    case SKILL_HERO_AURA: return TurnOn<AcBattleSkillAuraHero>(cast);
    case SKILL_HERO_SILENT_AURA: return SpreadSilentAura(cast);
    case SKILL_FREEZING_AREA: return FreezeArea(cast, effect);
    case SKILL_HERO_MODE_CHANGE_NH_BK: return OpenAirDrop(cast);
    default: return;
  }
}

}  // namespace varnex

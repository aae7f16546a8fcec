#include "battle/presentation/hero/skill_wiring.h"

#include "battle/actions/hero_real.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/skill_param_growth.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/battle_fx_move_to_target.h"
#include "battle/presentation/effects/contact_effects.h"
#include "battle/skills/fields/battle_skill_move_stop_action.h"
#include "battle/skills/fields/battle_skill_pull_field.h"
#include "battle/skills/heroes/battle_skill_davazoro_rocket.h"
#include "battle/skills/heroes/battle_skill_davazoro_rocket_helper.h"
#include "battle/skills/heroes/battle_skill_freezing_wave.h"
#include "battle/skills/heroes/battle_skill_summon_dragon.h"
#include "battle/skills/hits/battle_skill_bullet.h"
#include "battle/skills/range/battle_skill_turret_helper.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_table.h"

namespace varnex {

namespace {

// The effect of a skill, as it is being set up.
struct Wiring {
  SceneObject& effect;
  AcBattleHeroControl& hero;
  const Ptr<AcSkillParamGrowth>& skill;
};
void WireBullet(const Wiring& made) {
  if (auto* bullet = made.effect.GetComponentInChildren<AcBattleSkillBullet>())
    bullet->Setup(made.hero, made.skill);
}

void WireMagazine(const Wiring& made) {
  auto& helper = made.hero.Object().GetOrAddComponent<AcBattleSkillTurretHelper>();
  helper.SetOwnerHero(made.hero.Hero());
  helper.AddMagazineBurret(made.effect);
}

void WirePullField(const Wiring& made) {
  if (auto* field = made.effect.GetComponent<AcBattleSkillPullField>())
    field->Begin(made.hero, made.skill);
  if (auto* contact = made.effect.GetComponent<AcBattleFxCollisionEnter>())
    contact->SetOwner(&made.hero);
}

// A charge may name another skill as the one that its bullet delivers.
Ptr<AcSkillParamGrowth> SkillOfCharge(const Wiring& made) {
  constexpr int kDeliversOtherSkill = 1400;
  const AcSkillParamGrowth::Parameter first = made.skill->GetSkillParam(0);
  if (first.skillType != kDeliversOtherSkill) return made.skill;
  const auto other = MakePtr<AcSkillParamGrowth>();
  other->SetParamAndCalcGrowth(AcMasterDataCardSkill::GetRecordById(ToInt(first.param1)),
                               made.hero.BattlePlayer()->GetHeroLevel(), made.skill->GrowthType(),
                               AcSkillParamGrowth::Type::HeroSkill, 0);
  return other;
}

void WireCharge(const Wiring& made) {
  WireBullet({made.effect, made.hero, SkillOfCharge(made)});
  made.hero.Object().GetOrAddComponent<AcBattleSkillMoveStopNext>().StartTimer(made.hero,
                                                                               &made.effect);
}

template <class Skill>
void WireInitialize(const Wiring& made) {
  if (auto* skill = made.effect.GetComponentInChildren<Skill>())
    skill->Initialize(made.hero, made.skill);
}

void WireRocket(const Wiring& made) {
  auto* helper = made.hero.GetComponent<AcBattleSkillDavazoroRocketHelper>();
  if (helper) helper->SetDavazoroRocket(made.effect.GetComponent<AcBattleSkillDavazoroRocket>());
}

void WireRocketCapture(const Wiring& made) {
  auto* helper = made.hero.GetComponent<AcBattleSkillDavazoroRocketHelper>();
  if (helper) helper->SetHeroCaptureTarget(made.effect.GetComponent<AcBattleFxMoveToTarget>());
}

constexpr std::pair<std::string_view, void (*)(const Wiring&)> kWirings[] = {
    {"fx_cm00_special_03", WireBullet},
    {"fx_sr00_special_01", WireBullet},
    {"fx_gk00_special_03", WireBullet},
    {"fx_ng00_special_01", WireInitialize<AcBattleSkillSummonDragon>},
    {"fx_re00_special_09", WireMagazine},
    {"fx_ig00_special_01", WireInitialize<AcBattleSkillFreezingWave>},
    {"fx_sl00_special_05", WirePullField},
    {"fx_dn00_special_01", WireRocket},
    {"fx_dn00_special_03", WireRocketCapture},
    {"fx_lv00_special_03", WireCharge},
};

}  // namespace

void WireSkillEffect(std::string_view effectName, SceneObject& effect, AcBattleHeroControl& hero,
                     const Ptr<AcSkillParamGrowth>& skill) {
  for (const auto& [name, wire] : kWirings) {
    if (skill && name == effectName) wire({effect, hero, skill});
  }
}

}  // namespace varnex

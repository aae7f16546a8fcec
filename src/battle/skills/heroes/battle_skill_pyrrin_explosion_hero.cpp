/*
 * Fixes a hero's target land and HP ratio when the skill begins, then builds both the warning and
 * the explosion from those two values. SetLastStatus takes them on the spot and ApplySync takes
 * them from a snapshot, so one of the two has to come before CreateWarningEffect and Invoke.
 * Radius and Centre work out size and place anew at each call, so warning and blast match only
 * while the pair stays unchanged. The explosion object carries its own hit field, which keeps its
 * own time and deals the damage.
 */
#include "battle/skills/heroes/battle_skill_pyrrin_explosion_hero.h"

#include "app/audio/audio_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/fields/hero_hit_field.h"
#include "battle/skills/skill_attacks.h"
#include "battle/stage/land/stage_land.h"
#include "core/layer_id.h"
#include "engine/render/renderers/projector.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "protocol/structure/hero_status.h"
#include "protocol/structure/sync_hero.h"

namespace varnex {
namespace {

using battle::ATK_ATTR;

// The radius that the effects have at scale 1.
constexpr float BASE_RANGE = 30;

// Hits the enemies inside it during a window of time, the harder the nearer they are to its centre.
class AcBattleSkillPyrrinExplosionField final : public HeroHitField {
 public:
  // The explosion object is pooled, so its field may have served an earlier blast: the clock goes
  // back to zero here. The attack is built once at full power, and SendDamage derives each hit
  // from it.
  void Initialze(AcBattleHeroControl& hero, const Ptr<AcSkillParamGrowth>& skill, float radius) {
    Bind(hero, skill);
    range = radius;
    localElapsedTime = 0;
    const auto effect = SkillAttacks::FindEffect(*skill, MASTER_CARD_ID::SKILL_HERO_EXPLOSION);
    if (!effect) return;
    interval = effect->param1;
    damageReductionRatio = effect->param2;
    DamageStartTime = effect->param3;
    damageEndTime = effect->param4;
    m_fullHit = SkillAttacks::FromSkill(
        hero, skill,
        ATK_ATTR::PENETRATION | ATK_ATTR::SPECIAL | ATK_ATTR::SKILL | ATK_ATTR::DAMAGE_SKILL);
  }

  float DamageStartTime = 2;

 private:
  bool IsValidTarget(AcBattleHeroControl& hero) override {
    // heroControl is tested first because the last test reads through it. The window includes its
    // start and excludes its end: with 2 and 3 seconds, a hero can be hit at 2.0 but no longer at
    // 3.0.
    return heroControl && !hero.IsDead() && localElapsedTime >= DamageStartTime &&
           localElapsedTime < damageEndTime &&
           hero.Hero()->GroupId() != heroControl->Hero()->GroupId();
  }

  void OnUpdate() override {
    HeroHitField::OnUpdate();
    localElapsedTime += FrameTime();
    RepeatHits(interval);
  }

  void SendDamage(AcBattleHeroControl& target) override {
    // A copy, since a reduction written to m_fullHit would carry over to the next target.
    AttackParam hit = m_fullHit;
    hit.hit_pos = target.Hero()->GetHitPosition();
    hit.from_pos = Object().Position();
    hit.to_pos = target.Position();
    const float full = static_cast<float>(hit.power);
    const float towardEdge = InverseLerp(0, range, Distance(hit.from_pos, hit.to_pos));
    // Falls in a straight line from full power at the centre to the reduced share at the edge.
    // With power 1000, ratio 0.4 and range 30, a target 15 away gets 1000 + (400 - 1000) * 0.5 =
    // 700.
    hit.power = ToInt(full + (full * damageReductionRatio - full) * towardEdge);
    AcBattleController::NotifyAttack(heroControl, target.Hero(), hit);
  }

  float interval = 0.5f;
  // The share of the damage that is left at the edge.
  float damageReductionRatio = 1;
  float damageEndTime = 3;
  float range = 0;
  float localElapsedTime = 0;
  AttackParam m_fullHit;
};

AcBattleHeroControl& HeroOf(const Component& skill) {
  return skill.Object().RequireComponent<AcBattleHeroControl>();
}

}  // namespace

void AcBattleSkillPyrrinExplosionHero::SetLastStatus(AcBattleObject* target) {
  // Stored now because Invoke leaves the hero with 1 HP, and a ratio read after that would give
  // another radius.
  m_hpRatio = HeroOf(*this).Hero()->GetRatioHp();
  m_targetLandId = target ? target->Id() : 0;
}

void AcBattleSkillPyrrinExplosionHero::PrepareSync(structure::SyncHeroInfo& info) {
  info.pyrrinExplosionStatus = MakePtr<structure::PyrrinExplosionStatus>();
  info.pyrrinExplosionStatus->targetLandId = m_targetLandId;
  info.pyrrinExplosionStatus->hpRatio = m_hpRatio;
}

void AcBattleSkillPyrrinExplosionHero::ApplySync(const structure::SyncHeroInfo& info) {
  const auto& status = info.pyrrinExplosionStatus;
  // Both values are taken or neither. A ratio that is not finite would pass through Radius into
  // the effect's scale and the damage range.
  if (!status || !std::isfinite(status->hpRatio)) return;
  m_targetLandId = status->targetLandId;
  m_hpRatio = status->hpRatio;
}

float AcBattleSkillPyrrinExplosionHero::Radius() const {
  const AcBattleHeroControl& hero = HeroOf(*this);
  const float range = hero.BattlePlayer()->GetSpecialSkillParamGrowth()->AreaRange();
  const BuffDebuffPtr boost =
      hero.Hero()->GetBuffDebuffByEffectId(MASTER_CARD_ID::SKILL_ENHANCE_EXPLOSION);
  // Ratio 0 gives Param3 and ratio 1 gives Param2. With a range of 20, Param3 at 1 and Param2 at
  // 2, half HP gives 20 * 1.5 = 30. Without the buff, HP does not matter.
  return boost ? range * Lerp(boost->Param3(), boost->Param2(), m_hpRatio) : range;
}

Vec3 AcBattleSkillPyrrinExplosionHero::Centre() const {
  const Ref<AcStageLand> land = AcBattleController::GetLandPoint(m_targetLandId);
  // When no land is found for the id, the blast is centred on the hero itself.
  return land ? land->Position() : Object().Position();
}

SceneObject* AcBattleSkillPyrrinExplosionHero::SpawnAtCentre(const std::string& effect) const {
  SceneObject* made = SkillEffects::SpawnAt(
      effect, Centre(), kNoRotation, SkillEffects::Life::Pooled, kOne * (Radius() / BASE_RANGE));
  AcEffectMaker::MarkAs(made, Object());
  return made;
}

void AcBattleSkillPyrrinExplosionHero::CreateWarningEffect() {
  const SceneObject* warning = SpawnAtCentre("fx_km00_special_alert");
  if (!warning) return;
  SkillEffects::SetTeam(warning, HeroOf(*this).Hero()->GroupId());
  if (auto* projector = warning->GetComponentInChildren<Projector>()) {
    projector->SetOrthographicSize(Radius());
  }
}

void AcBattleSkillPyrrinExplosionHero::Invoke() {
  Create();
  HeroOf(*this).Hero()->SetHp(1);
}

void AcBattleSkillPyrrinExplosionHero::Create() {
  SceneObject* explosion = SpawnAtCentre("fx_km00_special_01");
  if (!explosion) return;
  explosion->SetLayer(LayerId::BulletObj);
  auto& sphere = explosion->GetOrAddComponent<SphereCollider>();
  // Stays at the base size because the object's scale already enlarges it: a radius of 45 gives
  // scale 1.5, and 30 * 1.5 = 45.
  sphere.SetRadius(BASE_RANGE);
  sphere.SetTrigger(true);
  AcBattleHeroControl& hero = HeroOf(*this);
  auto& field = explosion->GetOrAddComponent<AcBattleSkillPyrrinExplosionField>();
  field.Initialze(hero, hero.BattlePlayer()->GetSpecialSkillParamGrowth(), Radius());
  // DamageStartTime is read after Initialze, which replaces the default with the effect's own
  // start time.
  AcAudioManager::PlaySe3D("se_km00_sp01", Centre(), field.DamageStartTime);
}

}  // namespace varnex

/*
 * Keeps the list of guns that a hero has placed, on the owner's device and on the others. The
 * owner places a gun through the local skill, and OnUpdate there removes guns that are surplus or
 * whose life has run out. PrepareSync writes the list into a snapshot; ApplySync updates the guns
 * it knows, creates the ones it lacks and destroys those no longer listed. Between snapshots,
 * Handle passes on single target changes. Both ways of creating a gun end in AddGun, which needs
 * Initialize to have filled the common context.
 */
#include "battle/skills/heroes/gatling/battle_skill_gatling_gun_hero.h"

#include <ranges>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/motion/steering.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/heroes/gatling/battle_skill_gatling_gun_object.h"
#include "battle/skills/skill_attacks.h"
#include "core/scene/scene_extensions.h"
#include "net/battle/network_utility.h"
#include "protocol/battle/action.h"
#include "protocol/structure/geometry.h"
#include "protocol/structure/hero_status.h"
#include "protocol/structure/sync_hero.h"

namespace varnex {

using battle::ACTION_ID;

void AcBattleSkillGatlingGunHero::Initialize(AcBattleHeroControl& hero,
                                             const Ptr<AcSkillParamGrowth>& skill,
                                             float damageInterval, float reductionMinDistance,
                                             float reductionMaxDistance, float reduction) {
  // Muzzles, cast height and emit offset are left out because each gun fills them in from its own
  // settings. Designated initializers must keep the order in which the struct declares its fields.
  m_context = {.CastRadius = 0.3f,
               .OverwrapRadius = 0.1f,
               .DamageInterval = damageInterval,
               .DamageReductionMinDistance = reductionMinDistance,
               .DamageReductionMaxDistance = reductionMaxDistance,
               .DamageReductionValue = reduction,
               .HeroControl = hero,
               .SkillParamGrowth = skill,
               .AttackAttribute = battle::ATK_ATTR::SPECIAL | battle::ATK_ATTR::DAMAGE_SKILL,
               .AttackAttribute2 = battle::ATK_ATTR_2::REMOTE_ATTACK,
               .EntityHitEffectName = "fx_gg00_action_02_loop_test",
               .HeroHitEffectName = "fx_gg00_action_01_loop_test",
               .LauncherEffectName = "fx_gg00_special_launcher"};
}

void AcBattleSkillGatlingGunHero::CreateNewGatlingGunByLocalSkill() {
  if (!m_context.HeroControl->IsLocalPlayer()) return;
  const AcBattleHero& hero = *m_context.HeroControl->Hero();
  Gun* gun = SpawnGun(hero.Position(), hero.RotY());
  if (!gun) return;
  // The offset is stored on the gun, so the gun has to be spawned before its place can be worked
  // out. It must stand there before AddGun, whose Initialize casts rays from it to fit the box and
  // find the pitch.
  gun->Object().SetPosition(TransformExtension::GetObjectSpawnPositionForHero(
      Object(), gun->SpawnPositionOffset, hero.Height() / 2, 0, AcBattleController::GroundMask()));
  AddGun(*gun, gatlingGunIdCandidate, -1);
}

AcBattleSkillGatlingGunObject* AcBattleSkillGatlingGunHero::SpawnGun(Vec3 position,
                                                                     float yaw) const {
  SceneObject* object = SkillEffects::SpawnAt("fx_gg00_special_01", position, FromEuler(0, yaw, 0),
                                              SkillEffects::Life::Kept);
  AcEffectMaker::Mark(object, m_context.HeroControl->Object());
  SkillEffects::SetTeam(object, m_context.HeroControl->Hero()->GroupId());
  return object ? &object->RequireComponent<Gun>() : nullptr;
}

void AcBattleSkillGatlingGunHero::AddGun(Gun& gun, int id, int damage) {
  const AcBattleHeroControl& hero = *m_context.HeroControl;
  // A copy for each gun, since the gun writes its muzzle, offsets and damage into it.
  const auto context = MakePtr<AcBattleSkillGatlingGunContext>(m_context);
  // Worked out once when the gun is placed, so a later change in the hero's power doesn't alter
  // this amount.
  context->FixedDamageAmount =
      damage >= 0
          ? damage
          : SkillAttacks::FromSkill(hero, context->SkillParamGrowth, battle::ATK_ATTR::NONE).power;
  gun.Initialize(id, context);
  gatlingGunObjects.emplace_back(gun);
  // Guns from snapshots move the counter on too: after one with id 7, a gun placed here gets 8.
  // Adding in double avoids a signed overflow at the largest int.
  gatlingGunIdCandidate = ToInt(id + 1.0);
  hero.Hero()->SetSpecialSkillIntParam(GatlingGunObjectCount());
}

AcBattleSkillGatlingGunObject* AcBattleSkillGatlingGunHero::FindGun(int id) const {
  const auto found =
      std::ranges::find(gatlingGunObjects, id, [](const Ref<Gun>& gun) { return gun->Id(); });
  return found == gatlingGunObjects.end() ? nullptr : found->Get();
}

void AcBattleSkillGatlingGunHero::DestroyGuns(const std::function<bool(const Gun&)>& isDone) {
  std::erase_if(gatlingGunObjects, [&](const Ref<Gun>& gun) {
    if (!isDone(*gun)) return false;
    gun->Destroy();
    return true;
  });
}

void AcBattleSkillGatlingGunHero::OnUpdate() {
  if (!m_context.HeroControl->IsLocalPlayer()) return;
  int surplus = GatlingGunObjectCount() - GATLING_MAX_COUNT;
  // Relies on the guns being visited oldest first. With three guns the surplus is 1, so the first
  // one goes and the other two stay for as long as they have life left.
  DestroyGuns([&](const Gun& gun) { return surplus-- > 0 || gun.Life <= 0; });
}

void AcBattleSkillGatlingGunHero::OnDestroy() {
  for (const Gun* gun : gatlingGunObjects) {
    if (gun) Destroy(&gun->Object());
  }
}

void AcBattleSkillGatlingGunHero::PrepareSync(structure::SyncHeroInfo& info) {
  // Made even when there are no guns. An empty list tells the receiver to remove them all, whereas
  // a missing status makes ApplySync leave them alone.
  info.gatlingGunSkillStatus = MakePtr<structure::GatlingGunSkillStatus>();
  for (const Ref<Gun>& gun : gatlingGunObjects) {
    info.gatlingGunSkillStatus->gatlingGunInfoList.push_back(gun->GetLatestCacheInfo());
  }
}

void AcBattleSkillGatlingGunHero::ApplySync(const structure::SyncHeroInfo& info) {
  if (!info.gatlingGunSkillStatus) return;
  // A view on the snapshot's own list, not a copy. Entries past the limit are neither applied nor
  // counted as listed, so their guns are destroyed below.
  const auto listed =
      info.gatlingGunSkillStatus->gatlingGunInfoList | std::views::take(GATLING_MAX_COUNT);
  for (const auto& entry : listed) ApplyGun(*entry);
  DestroyGuns([&](const Gun& gun) {
    return std::ranges::none_of(listed, [&](const auto& entry) { return entry->id == gun.Id(); });
  });
}

void AcBattleSkillGatlingGunHero::ApplyGun(const structure::GatlingGunInfo& info) {
  const Vec3 position = AcNetworkUtility::ConvertPositionToVector(info.position);
  // Values that aren't finite must not reach a transform or the life countdown. The entry still
  // counts as listed, so a gun already known by that id stays as it was.
  if (!IsFinite(position) || !IsFinite({info.rotationY, info.targetAngle, info.life})) return;
  if (Gun* known = FindGun(info.id)) return known->UpdateByRemoteInfo(info);
  Gun* gun = SpawnGun(position, info.rotationY);
  if (!gun) return;
  AddGun(*gun, info.id, info.damage);
  // A negative life keeps the one that Initialize took from the skill. The pitch and the targets
  // aren't set here; they come with the next snapshot, which finds the gun by its id.
  if (info.life >= 0) gun->Life = info.life;
}

std::vector<ACTION_ID> AcBattleSkillGatlingGunHero::SupportedActionIds() const {
  return {ACTION_ID::OBJECT_ACTIVATE, ACTION_ID::OBJECT_DEACTIVATE};
}

// The action's target holds the gun as its id and the hero as its type.
void AcBattleSkillGatlingGunHero::Handle(const battle::MltAction& action) {
  if (!action.id || action.subId != m_context.SkillParamGrowth->RecordId()) return;
  Gun* gun = FindGun(action.id->id);
  const AcBattleHeroControl* hero = Flow().GetPlayerHero(action.id->type);
  if (!gun || !hero) return;
  // SupportedActionIds names just two actions, so anything else here is a deactivation.
  if (action.actionId == ToWire(ACTION_ID::OBJECT_ACTIVATE)) {
    gun->AddRemoteTarget(hero->PreciseColliderWrapper);
  } else {
    gun->RemoveRemoteTarget(hero->PreciseColliderWrapper);
  }
}

}  // namespace varnex

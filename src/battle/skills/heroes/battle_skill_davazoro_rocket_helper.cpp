/*
 * Leads a capture skill from the choice of one victim to the final blow. SendCustom receives the
 * steps by name, keeps the targeting and the camera to itself and passes the others to the rocket.
 * The owner's device picks the target, stuns it and sends its id; another device acts on that id
 * only if it names its own local player and its own search found that hero too. SetSkillSuccess
 * then adds the victim to a list shared with the rocket. SetUp comes before all this and clears
 * what the last use left.
 */
#include "battle/skills/heroes/battle_skill_davazoro_rocket_helper.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_event_sink.h"
#include "battle/hero/skill/hero_area_search.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/battle_fx_move_to_target.h"
#include "battle/presentation/effects/spline_movers.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/skills/heroes/battle_skill_davazoro_rocket.h"
#include "battle/stage/attach_position.h"
#include "engine/physics/physics.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "net/battle/network_sends.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;

constexpr int kNoTarget = -1;
constexpr float kHitEffectFollowRate = 8;

Vec3 Middle(const AcBattleObject& body) { return body.Position() + kUp * (body.Height() / 2); }

// The second argument is the whole way to the end point, not a unit direction, since its length
// also limits the ray.
bool IsBlocked(Vec3 from, Vec3 way) {
  return Physics::Raycast(from, way, Length(way), AcBattleController::GroundMask()).has_value();
}

// Sides are told apart by group. TARGET_EXCEPT_SELF takes players of either side but the owner,
// and a target kind not listed accepts everything.
bool IsAimedAt(int target, const AcBattleObject& owner, const AcBattleObject& object) {
  switch (target) {
    case TARGET_ENEMY:
    case TARGET_ENEMYONE: return object.GroupId() != owner.GroupId();
    case TARGET_FRIEND:
    case TARGET_FRIENDONE: return object.GroupId() == owner.GroupId();
    case TARGET_EXCEPT_SELF:
      return object.Type() == battle::TARGET_TYPE::PLAYER && object.Id() != owner.Id();
    default: return true;
  }
}

SceneObject* BoneOf(const AcBattleHeroControl& hero, std::string_view name) {
  return hero.Hero()->HeroAnimation()->FindTransform(name);
}

AttackParam SpecialAttack(AcBattleObject& owner, const AttackParam::Parameter& effect,
                          int recordId) {
  AttackParam attack = AcBattleUtility::CreateSelfAttack(owner);
  attack.attr = battle::ATK_ATTR::SPECIAL;
  attack.AddParam(effect);
  attack.SetSkillRecordId(recordId);
  return attack;
}

}  // namespace

void AcBattleSkillDavazoroRocketHelper::SetUp(const Ref<AcBattleHeroControl>& hero,
                                              const Ptr<AcSkillParamGrowth>& skill, float stunTime,
                                              float killDamageRate) {
  m_owner = hero;
  m_skillParamGrowth = skill;
  m_davazoroRocket = nullptr;
  m_fxCaptureTarget = nullptr;
  m_captureTarget = nullptr;
  // Emptied in place and not replaced, because a rocket may hold the same list.
  m_hitTargetList->clear();
  m_localHitObjects.clear();
  m_syncTargetId = 0;
  m_hitPosition = kZero;
  m_hitRotation = kNoRotation;
  // The attacks are built by the first call and kept; later calls only reset the state above.
  if (m_stun.HasParam()) return;
  // A rate of 2 with a total attack of 300 makes 600 damage.
  const float damage = killDamageRate * hero->HeroReal().TotalAttack();
  m_stun = SpecialAttack(*hero->Hero(), {SKILL_DAVAZORO_STUN, stunTime}, skill->RecordId());
  m_kill =
      SpecialAttack(*hero->Hero(), {SKILL_LARGE_DAMAGE_NODEFENCE, damage, 1}, skill->RecordId());
  // Only the final blow ignores counters and muteki; the stun does not carry these flags.
  m_kill.attr2 = battle::ATK_ATTR_2::IGNORE_COUNTER | battle::ATK_ATTR_2::IGNORE_MUTEKI;
}

void AcBattleSkillDavazoroRocketHelper::SendCustom(std::span<const std::string> strings,
                                                   std::span<const int>, std::span<const float>) {
  if (strings.empty() || !m_owner) return;
  const std::string& step = strings.front();
  if (step == "target") return Target();
  if (step == "targetCamera") return ChangeTargetHSCamera();
  // On "kill" the rocket goes first, so the victims are in place and visible again before Kill
  // releases the lock and strikes.
  if (m_davazoroRocket) m_davazoroRocket->SendCustom(strings);
  if (step == "kill") Kill();
}

void AcBattleSkillDavazoroRocketHelper::SetDavazoroRocket(AcBattleSkillDavazoroRocket* rocket) {
  m_davazoroRocket = rocket;
  // Hands over the list itself, so a victim that SetSkillSuccess adds later is carried as well.
  if (rocket && m_owner) rocket->SetUp(*m_owner, *m_skillParamGrowth, m_hitTargetList);
}

void AcBattleSkillDavazoroRocketHelper::SetHeroCaptureTarget(AcBattleFxMoveToTarget* effect) {
  m_fxCaptureTarget = effect;
  // The effect and the target can come in either order. If the effect is first, it waits in
  // m_fxCaptureTarget until ExecuteHeroSkill calls this again with the target known.
  if (effect && m_captureTarget) effect->SetTarget(m_captureTarget.Get());
}

BattleObjectList AcBattleSkillDavazoroRocketHelper::GetTarget() const {
  const int target = m_skillParamGrowth->SkillParamLink()->target;
  BattleObjectList found = m_owner->AreaSearch().GetSkillAttackRangeObject(
      *m_skillParamGrowth, Object().Forward(), {.target = target});
  // Narrows the search result to visible objects on the side that the skill aims at.
  std::erase_if(found, [&](const Ref<AcBattleObject>& object) {
    return object->IsInvisible() || !IsAimedAt(target, *m_owner->Hero(), *object);
  });
  return found;
}

// The owner's choice may arrive before this moment or after it.
void AcBattleSkillDavazoroRocketHelper::Target() {
  if (m_owner->IsLocalPlayer()) return ChooseTarget();
  // This and SyncHeroSkillTarget each store their half and then test both. If the id comes first,
  // the list is still empty and the test fails there; it passes here once the search has filled
  // the list.
  m_localHitObjects = GetTarget();
  if (WhetherItHitCheck()) ExecuteHeroSkill(m_syncTargetId);
}

void AcBattleSkillDavazoroRocketHelper::SyncHeroSkillTarget(int targetId, int) {
  m_syncTargetId = targetId;
  if (WhetherItHitCheck()) ExecuteHeroSkill(targetId);
}

bool AcBattleSkillDavazoroRocketHelper::WhetherItHitCheck() const {
  const AcBattleHeroControl* victim = Flow().GetPlayerHero(m_syncTargetId);
  // Each device answers for its own hero only, so a victim is stunned by the owner's device and by
  // the victim's own, not by onlookers.
  return victim && victim->IsLocalPlayer() &&
         std::ranges::count(m_localHitObjects, victim->Hero().Get()) > 0;
}

// The nearest hero in plain sight; the last of equals.
void AcBattleSkillDavazoroRocketHelper::ChooseTarget() {
  // Sight runs from mid-body to mid-body, as a line at foot level could catch on the ground.
  const Vec3 eye = Middle(*m_owner->Hero());
  int targetId = kNoTarget;
  float least = kInfinity;
  // Starts with whether the stage lies straight ahead within the skill's range; a candidate hidden
  // behind the stage sets it too.
  bool meetsStage = IsBlocked(eye, Object().Forward() * m_skillParamGrowth->AreaRange());
  for (const Ref<AcBattleObject>& candidate : GetTarget()) {
    const float distance = SqrLength(candidate->Position() - Object().Position());
    // Distances are squared, which keeps their order without a root. Only a hero in sight lowers
    // the limit: with one at 9 behind a wall and one at 16 in the open, the first is passed over
    // and the second is taken.
    if (!candidate.As<AcBattleHero>() || distance > least) continue;
    if (IsBlocked(eye, Middle(*candidate) - eye)) {
      meetsStage = true;
      continue;
    }
    targetId = candidate->Id();
    least = distance;
  }
  // With nobody found this passes kNoTarget, and ExecuteHeroSkill returns when no hero has the id.
  // The message below is sent all the same, so the others learn of a miss too.
  ExecuteHeroSkill(targetId);
  TargetType type = meetsStage ? TargetType::Stage : TargetType::None;
  // A finite distance means that a hero was found, which outranks any stage that was met.
  if (least < kInfinity) type = TargetType::Hero;
  AcNetworkController::SendActionSyncDavazoroHSTarget(m_owner->UserId(), targetId,
                                                      static_cast<battle::TARGET_TYPE>(type));
}

void AcBattleSkillDavazoroRocketHelper::ExecuteHeroSkill(int targetId) {
  const AcBattleHeroControl* victim = Flow().GetPlayerHero(targetId);
  if (!victim) return;
  m_captureTarget = victim->Hero();
  // Kept from the moment of capture for the rebirth that Kill sets, since the rocket turns the
  // victim later.
  m_hitRotation = victim->Object().Rotation();
  SetHeroCaptureTarget(m_fxCaptureTarget);
  // The stun is reused from one use to the next, so its positions must be filled in before each
  // sending.
  m_stun.from_pos = Object().Position();
  m_stun.to_pos = m_stun.hit_pos = victim->Position();
  AcBattleController::NotifyAttack(m_owner, m_captureTarget, m_stun);
  m_owner->Events().SetEffectTarget(m_captureTarget);
}

void AcBattleSkillDavazoroRocketHelper::SetSkillSuccess(bool isSuccess, AcBattleHeroControl* target,
                                                        const Vec3& hitPosition) {
  // A miss changes nothing: the list stays as it is, and so do the rocket and Kill, which work
  // from it.
  if (!isSuccess || !target) return;
  m_hitTargetList->emplace_back(target);
  m_hitPosition = hitPosition;
  m_owner->Hero()->trg_sp_skill_success();
  ShowChain(*target);
}

void AcBattleSkillDavazoroRocketHelper::ShowChain(const AcBattleHeroControl& victim) const {
  using SkillEffects::Life;
  SceneObject* spine = BoneOf(victim, "Character1_Spine");
  // Both effects are spawned at the origin because their real place comes from the bones they are
  // tied to: the bonds follow the victim's spine, and the chain runs from the owner's right hand
  // to it.
  SceneObject* bonds =
      SkillEffects::SpawnAt("fx_dn00_special_hit", kZero, kNoRotation, Life::Pooled);
  AcEffectMaker::Mark(bonds, m_owner->Object());
  if (bonds && spine) {
    auto& attach = bonds->GetOrAddComponent<AcAttachPosition2>();
    attach.AttachTransform = victim.Object();
    *attach.FollowParam = {spine, kHitEffectFollowRate, FollowFlag::All};
  }
  SceneObject* link = SkillEffects::SpawnAt("fx_dn00_special_04", kZero, kNoRotation, Life::Pooled);
  AcEffectMaker::Mark(link, m_owner->Object());
  if (auto* chain = link ? link->GetComponent<AcBattleFxChain>() : nullptr) {
    chain->SetPositions(BoneOf(*m_owner, "Character1_RightHand"), spine);
  }
}

void AcBattleSkillDavazoroRocketHelper::ChangeTargetHSCamera() const {
  for (const Ref<AcBattleHeroControl>& victim : *m_hitTargetList) {
    if (!victim) continue;
    // Set on every victim, while the camera starts only for the one that this device's player
    // camera belongs to. Kill clears the owner again.
    victim->DavazoroHSHitOwner = m_owner;
    victim->Marks().DavazoroHSHitOwnerPoint = m_owner->Position();
    if (AcBattleController::IsPlayerCameraOwner(victim)) {
      AcBattleController::StartDavazoroHSHitCamera(m_owner, victim);
    }
  }
}

void AcBattleSkillDavazoroRocketHelper::Kill() {
  // The lock ends first, or the rocket would go on warping the victims to its drag point after the
  // blow.
  if (m_davazoroRocket) m_davazoroRocket->EndSkill();
  for (AcBattleHeroControl* victim : *m_hitTargetList) {
    if (!victim) continue;
    AcBattleController::NotifyAttack(m_owner, victim->Hero(), m_kill);
    // The place comes from SetSkillSuccess and the rotation from ExecuteHeroSkill, so the hero
    // returns where it was caught and not where the rocket took it.
    victim->Hero()->SetOverrideRebirthPosition(m_hitPosition, m_hitRotation);
    victim->DavazoroHSHitOwner = nullptr;
  }
  m_owner->Events().SetEffectTarget(nullptr);
}

}  // namespace varnex

/*
 * Runs the bomb and the missile from creation to blast. Both are armed with an owner and a copy of
 * the blast, then wait for a trigger: a fuse for the bomb, a landing or a timeout for the missile.
 * The trigger shows the blast effect, and the damage follows once, after the blast's delay. That
 * delay is counted down in the object's own copy. Both deal their damage through SendDamage, which
 * does nothing once the owner is gone or the game has stopped.
 */
#include "battle/actions/thrown/detonatable_objects.h"

#include "battle/actions/action_geometry.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/rules/presentation/effect_utility.h"
#include "battle/skills/effects/skill_effects.h"
#include "core/math/math_ex.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

using battle::ATK_ATTR;

constexpr Vec3 kBombToss{0, 2, 0};
// The blast's effect is the bomb's child, and needs this long.
constexpr float kBombLingerSeconds = 3;

constexpr float GravityOverride = 20;
constexpr float kLaunchAngle = 45;
constexpr float kMissileLife = 8;

// Closer than this, a push has no way of its own.
constexpr float kLeastPushDistance = 0.001f;
constexpr float kRisingLift = 3;

}  // namespace

Vec3 AcHeroActionDetonatableObject::GetPushDirection(Vec3 source, Vec3 target, ATK_ATTR attribute) {
  Vec3 way = target - source;
  if (Length(way) <= kLeastPushDistance) return kUp;
  // Normalizing before the lift is added keeps the angle the same at every distance: a flat way of
  // (5, 0, 0) becomes (1, 3, 0), and so about (0.32, 0.95, 0) in the end.
  if (HasAny(attribute, ATK_ATTR::DAMAGE_RISING)) way = Normalize(way) + kUp * kRisingLift;
  return Normalize(way);
}

void AcHeroActionDetonatableObject::Arm(AcBattleHeroControl& owner, const Blast& blast) {
  m_owner = owner;
  // Kept apart from the owner because Colour falls back on it when the owner is gone.
  m_ownerGroupId = owner.Hero()->GroupId();
  AcEffectMaker::Mark(&Object(), owner.Object());
  m_blast = blast;
}

void AcHeroActionDetonatableObject::Colour(SceneObject* effect) const {
  AcBattleUtility::AdaptTeamColor(effect,
                                  m_owner ? m_owner->Hero()->GroupColorId() : m_ownerGroupId);
}

void AcHeroActionDetonatableObject::SendDamage(Vec3 center, int groupId, int walls) const {
  if (!m_owner || !AcBattleController::IsGameRunning()) return;
  AttackParam hit = AcBattleUtility::CreateSelfAttack(*m_owner->Hero());
  hit.power = m_blast.power;
  hit.attr = m_blast.attribute | ATK_ATTR::HERO_ACTION | ATK_ATTR::DAMAGE_SKILL;
  hit.param = m_blast.effects;
  hit.from_pos = Position();
  for (AcBattleObject* target : GetStrikableObjects()) {
    // The owner is skipped by identity too, whatever group the caller passes.
    if (target == hit.owner || target->GroupId() == groupId) continue;
    // A target exactly at the range is still hit. The range is measured to its position, but the
    // line of sight below ends at its center.
    if (Distance(target->Position(), center) > m_blast.range) continue;
    if (FindObstacle(Position(), CenterOf(*target), walls)) continue;
    // One attack serves all targets, so what differs between them has to be set again for each.
    hit.hit_pos = varnex::GetHitPosition(*target);
    hit.to_pos = target->Position();
    AcBattleController::NotifyAttack(m_owner, target, hit);
  }
}

AcHeroActionBombObject& AcHeroActionBombObject::Create(const std::string& look, Vec3 position,
                                                       Vec3 to, AcBattleHeroControl& owner,
                                                       float fuse, const Blast& blast) {
  SceneObject& object = SceneObject::Create("HeroActionBomb");
  object.SetPosition(position);
  object.LookAt(to);
  Body& body = object.AddComponent<Body>();
  // Physics cannot turn the bomb away from the point it was made to face.
  body.FreezeRotation();
  body.SetVelocity(kBombToss);

  auto& bomb = object.AddComponent<AcHeroActionBombObject>();
  // Arm has to come before Colour, which reads the owner and group that it stores.
  bomb.Arm(owner, blast);
  bomb.m_fuse = fuse;
  bomb.m_startFxObject = SkillEffects::SpawnUnder(look, object);
  bomb.Colour(bomb.m_startFxObject);
  return bomb;
}

// The two flags divide the bomb's life into fuse, delay and lingering. The update that fires
// returns before the delay is touched, so the damage comes one update later at the earliest, even
// with a delay of 0.
void AcHeroActionBombObject::onUpdate() {
  AcBattleObject::onUpdate();
  if (m_isDamaged) return;
  if (!m_isFired) {
    m_fuse -= deltaTime();
    if (m_fuse <= 0) Execute();
    return;
  }
  m_blast.delay -= deltaTime();
  if (m_blast.delay > 0) return;
  // The object outlives its damage by the linger time, and without this flag it would strike again
  // in each update until then.
  m_isDamaged = true;
  SendDamage(Position(), m_ownerGroupId, kSightBlockers);
  Destroy(&Object(), kBombLingerSeconds);
}

void AcHeroActionBombObject::Execute() {
  m_isFired = true;
  Colour(SkillEffects::SpawnUnder(m_blast.fxName, Object()));
  if (m_startFxObject) m_startFxObject->SetActive(false);
  // Its collider has gone with its look.
  Body& body = Object().RequireComponent<Body>();
  // Gravity would otherwise pull the bomb through the ground, and the blast would be measured from
  // down there.
  body.SetUseGravity(false);
  body.SetVelocity(kZero);
}

void AcHeroActionMissileObject::Describe(Schema<AcHeroActionMissileObject>& schema) {
  schema.Extends<AcBattleObject>();
  schema.VARNEX_FIELD(m_isNaturalRotation);
}

VARNEX_COMPONENT(AcHeroActionMissileObject);

AcHeroActionMissileObject* AcHeroActionMissileObject::Create(std::string_view templateName,
                                                             Vec3 start, Vec3 target,
                                                             AcBattleHeroControl& owner,
                                                             const Blast& blast) {
  SceneObject* object = AcBattleFactory::Instance()->CreateEffect(templateName, start, kNoRotation,
                                                                  kOne, 1, nullptr, false, true);
  if (!object) return nullptr;
  // A template that already has the component keeps its own m_isNaturalRotation; an added one
  // starts with false.
  auto& missile = object->GetOrAddComponent<AcHeroActionMissileObject>();
  missile.Arm(owner, blast);
  missile.Launch(target);
  return &missile;
}

void AcHeroActionMissileObject::Launch(Vec3 target) {
  const auto* ball = GetComponent<SphereCollider>();
  // Aims one radius above the target, so that the ball's surface and not its center comes down on
  // it.
  const Vec3 velocity = PhysicsEx::GetBallisticVelocityByFixedAngle(
      Position(), target + kUp * (ball ? ball->Radius() : 0), kLaunchAngle, GravityOverride);
  Body& body = Object().GetOrAddComponent<Body>();
  // The velocity was solved for GravityOverride, so that pull replaces the usual gravity.
  // Multiplying by the mass makes the acceleration 20 for a body of any weight; a different pull
  // would bend the arc away from the target.
  body.SetUseGravity(false);
  body.SetConstantForce(kDown * GravityOverride * body.Mass());
  body.SetVelocity(velocity);
  if (m_isNaturalRotation) Object().SetRotation(LookRotation(velocity));
}

void AcHeroActionMissileObject::OnCollisionEnter(const Collision& collision) {
  if (LayerMask{kLandingGround}.Has(collision.other.Object().Layer())) {
    Collide(collision.points.front().point);
  }
}

void AcHeroActionMissileObject::Collide(Vec3 position) {
  // The first call wins. Later contacts neither move the blast nor show a second effect.
  if (m_collisionPosition) return;
  m_collisionPosition = position;
  SceneObject* blast = AcBattleFactory::Instance()->CreateEffect(m_blast.fxName, position);
  AcEffectMaker::MarkAs(blast, Object());
  Colour(blast);
}

void AcHeroActionMissileObject::OnUpdate() {
  if (!m_owner) {
    Destroy(&Object());
    return;
  }
  const AcBattleHero& thrower = *m_owner->Hero();
  // Flight time and delay both run on the thrower's deltaTime, not on the missile's own.
  m_totalElapsedTime += thrower.deltaTime();
  if (!m_collisionPosition) {
    // A missile that has found no landing ground after 8 seconds goes off in the air. The delay
    // starts to count with the next update.
    if (m_totalElapsedTime >= kMissileLife) Collide(Position());
    return;
  }
  m_blast.delay -= thrower.deltaTime();
  if (m_blast.delay > 0) return;
  SendDamage(*m_collisionPosition, thrower.GroupId(), kLandingGround);
  Destroy(&Object());
}

}  // namespace varnex

/*
 * Throws the hero into the air, looks for an enemy below while it flies, and dives at the first
 * one found. Release starts a thrust without gravity, and AfterUpdate then moves the flight from
 * thrust to glide to landing through m_gravityState. During the flight, trigger areas hung on the
 * hero report who enters them; a find starts Assault here and is sent, so the other devices make
 * the same dive. A dive at an airborne target hits through an attack area, one at a grounded
 * target through SendSkillInternal. Flight ends on touching the ground, or when the hero leaves
 * its action state.
 */
#include "battle/actions/charged/wire_gear_action.h"

#include "battle/actions/action_geometry.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/motion/hero_forces.h"
#include "battle/hero/motion/hero_locomotion.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/rules/object/movable_battle_object.h"
#include "battle/skills/fields/hero_hit_field.h"
#include "core/layer_id.h"
#include "core/math/math_ex.h"
#include "engine/physics/physics.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

// Also keeps the start timer above zero, without which UpdateSearch would not count it down and
// the search would never open.
constexpr float kShortestSearchTime = 0.01f;
// The search box reaches from a little above the hero far down.
constexpr float kSearchBoxHeight = 50;
// With a height of 50, the box spans from 48 below the hero to 2 above it.
constexpr float kSearchBoxCentreY = -23;
// The time to reach a grounded target when the dive has no speed.
constexpr float kStillArrival = 0.001f;
// The line of sight starts slightly behind the hero, so that a wall it touches is still in front
// of the eye.
constexpr float kEyeSetBack = 0.1f;
constexpr float kEyeHeight = 0.5f;
// An animation that has not ended by itself after this long is forced to.
constexpr float kStuckSeconds = 3;

// A slower landing than this, measured along the facing, ends without a hop.
constexpr float kHopMinSpeed = 0.5f;
constexpr float kHopDistance = 3;
constexpr float kHopAngle = 20;

void SetVelocity(AcBattleHeroControl& control, Vec3 velocity) {
  control.Forces().Push({.push_vec = velocity, .isOverride = true, .isIgnorePushGuardBuff = true});
}

// Takes heroes and movable objects only; the reference cast throws for another type.
bool IsGrounded(const AcBattleObject& object) {
  if (const auto* hero = dynamic_cast<const AcBattleHero*>(&object)) return hero->IsGround();
  return dynamic_cast<const AcMovableBattleObject&>(object).IsGround();
}

}  // namespace

AcHeroActionWireGear::Tuning AcHeroActionWireGear::Tuning::Of(const AcSkillParamGrowth& skill) {
  const auto [takeOff, search, assault] = skill.Slots();
  const AcMasterDataCardSkillRecord& record = *skill.SkillParamLink();
  // The level part of the take-off speed, by which distances become times. At speed 20 and 60
  // degrees it is 10, so 5 units take half a second.
  const float groundSpeed = takeOff.param2 * std::cos(takeOff.param3 * kDegToRad);
  const auto timeFor = [&](float distance) {
    return std::max(kShortestSearchTime, distance / groundSpeed);
  };
  // The search opens when the near edge of its box has come area_param3 away from the start. With
  // 10 there, a box centred 6 ahead and 4 deep has its near edge at 4, so the hero must first fly
  // 6. The end time counts from that opening, not from take-off.
  return {.takeOffSpeed = takeOff.param2,
          .angle = takeOff.param3,
          .injectionTime = takeOff.param4,
          .searchDistance = search.param1,
          .searchRangeDistance = search.param2,
          .searchRangeWidth = record.area_param2,
          .searchStartTime = timeFor(record.area_param3 - search.param1 + search.param2 / 2),
          .searchEndTime = timeFor(record.area_length_min - search.param2),
          .searchEndHeight = search.param3,
          .attackStartTimeGround = search.param4,
          .glideGravity = assault.param1,
          .assaultSpeedGround = assault.param2,
          .assaultSpeedAir = assault.param4,
          .assaultInjectionTime = assault.param3};
}

void AcHeroActionWireGear::Initialize() {
  // The dive's blows have records of their own, found by their distance from this action's id: the
  // next for an airborne target, the one after for a grounded one.
  m_air = PrepareAttack(Record().id + 1);
  m_ground = PrepareAttack(Record().id + 2);
  m_tuning = Tuning::Of(*Skill());
}

AcHeroActionWireGear::AttackSet AcHeroActionWireGear::PrepareAttack(int recordId) const {
  const SkillRecordPtr record = AcMasterDataCardSkill::GetRecordById(recordId);
  // The empty set has no growth, and Attack and SendSkillInternal do nothing without it.
  if (!record) return {};
  const AcBattleHeroReal& stats = Control().HeroReal();
  const auto growth = MakePtr<AcSkillParamGrowth>();
  growth->SetParamAndCalcGrowth(record, stats.HeroLevel(), stats.HeroRecordLink()->at_growth,
                                AcSkillParamGrowth::Type::Card, 0);
  const auto effects = MakePtr<std::vector<float>>();
  AcBattleUtility::SkillRecordToParamList(*record, 0, *effects);
  return {.growth = growth, .effects = effects, .range = record->area_length_min};
}

void AcHeroActionWireGear::Dispose() {
  // A hero still in flight would otherwise keep the gravity of an action that is gone.
  if (m_isTakeOff) Hero().SetOverrodeGravity(std::nullopt);
  SetFlying(false);
  // The areas are destroyed with the rest of what the action made.
  for (AcWireGearHitArea* area : {m_searchArea.Get(), m_attackArea.Get()}) {
    // Cuts the area's link to this action, so that a late contact is not reported to it.
    if (area) area->Initialize(nullptr, area->Tag());
  }
  for (AcWireGearHitAreaForSoccer* area :
       {m_searchAreaForSoccer.Get(), m_attackAreaForSoccer.Get()}) {
    if (area) area->Initialize(nullptr, area->Tag());
  }
  ChargedAction::Dispose();
}

void AcHeroActionWireGear::StartInternal() {
  ChargedAction::StartInternal();
  // The same action flies again on later uses, so the marks of the last flight are cleared.
  m_isTakeOff = false;
  m_isInjection = false;
  // A search box left on would still report what enters it.
  m_isSearch = false;
  SetActive(m_searchArea, false);
  SetActive(m_searchAreaForSoccer, false);
}

void AcHeroActionWireGear::Release(float, Vec3 from, Vec3 to) {
  // On the other devices the hero may stand elsewhere, and the flight must begin where the owner's
  // did.
  if (!IsLocal()) Control().Warp(from, false);
  // Has to come before the attack starts, or a trigger left from the last flight could end this
  // one early.
  ResetAnimatorFlg();
  RunAttack(to);
  m_heroActionTimer = 0;
  m_searchStartTimer = m_tuning.searchStartTime;
  const Vec3 level = WithY(Forward(), 0);
  // Turns the angle into a rise over the level facing: at 45 degrees it equals the level part.
  // Scaling the whole to the take-off speed leaves the level speed that Tuning::Of reckons with.
  const Vec3 rise = kUp * Length(level) * std::tan(m_tuning.angle * kDegToRad);
  StartInjection(Normalize(level + rise) * m_tuning.takeOffSpeed, m_tuning.injectionTime,
                 GravityState::GravityInjection);
}

void AcHeroActionWireGear::StartInjection(Vec3 velocity, float time, GravityState state) {
  SetVelocity(Control(), velocity);
  // Without gravity the velocity holds for the whole thrust, so the path is straight and its
  // length is speed times time.
  Hero().SetOverrodeGravity(kZero);
  m_injectionTimer = time;
  m_isInjection = true;
  m_isTakeOff = true;
  m_gravityState = state;
}

void AcHeroActionWireGear::AfterUpdate(float elapsedTime) {
  // Goes first, because it notices the landing and clears m_isTakeOff, which the steps below read
  // in the same update.
  UpdateGravity(elapsedTime);
  UpdateSearch(elapsedTime);
  // Once the hero is down, an attack area still open must not hit those who walk into it.
  if (!m_isTakeOff && m_isAttack) DesiableAttackArea();
  UpdateOtherState(elapsedTime);
}

void AcHeroActionWireGear::UpdateGravity(float deltaTime) {
  AcBattleHero& hero = Hero();
  if (hero.HasBuffDebuffByEffectId(MASTER_CARD_ID::SKILL_BALLOON_FLY_DEAD)) return;
  // Leaving the action state ends the flight wherever the hero is. The take-off thrust is exempt,
  // so a hero that has not entered that state yet keeps its thrust.
  if (m_gravityState != GravityState::GravityInjection && !hero.IsHeroActionAfter()) {
    hero.SetOverrodeGravity(std::nullopt);
    m_gravityState = GravityState::GravityNomal;
    m_isTakeOff = false;
  }

  // The flight is over but its animation still holds the hero. After 3 seconds without a break,
  // every ending trigger is fired, and again on each update until the state ends.
  const bool lingers = hero.IsHeroActionAfter() && !m_isTakeOff;
  m_resetAbnormalityTimer = lingers ? m_resetAbnormalityTimer + deltaTime : 0;
  if (m_resetAbnormalityTimer > kStuckSeconds) {
    hero.trg_hero_action_air_end();
    hero.trg_hero_action_gliding();
    hero.trg_hero_action_langing();
  }

  switch (m_gravityState) {
    case GravityState::GravityNomal: break;
    case GravityState::GravityInjection:
      if (!UpdateInjection(deltaTime)) hero.trg_hero_action_gliding();
      break;
    case GravityState::GravityOverride:
      if (hero.IsGround()) Land();
      break;
    case GravityState::GravityInjectionAttack: UpdateAssault(deltaTime); break;
  }
}

// False when the thrust is over and the glide has begun.
bool AcHeroActionWireGear::UpdateInjection(float deltaTime) {
  // A timer of exactly zero still counts as thrust.
  m_injectionTimer -= deltaTime;
  if (m_injectionTimer >= 0) return true;
  m_isInjection = false;
  // Gravity is given as a force, hence the mass; the glide then falls alike for light and heavy
  // heroes.
  Hero().SetOverrodeGravity(kDown * Hero().Mass() * m_tuning.glideGravity);
  // The next updates go to the glide's branch, after a take-off and after a dive alike, so a dive
  // whose thrust is spent ends in Land.
  m_gravityState = GravityState::GravityOverride;
  return false;
}

void AcHeroActionWireGear::UpdateAssault(float deltaTime) {
  AcBattleHero& hero = Hero();
  // The thrust ran out on an airborne target, so the dive is over and its area must stop hitting.
  if (!UpdateInjection(deltaTime) && m_isTargetAir) {
    hero.trg_hero_action_air_end();
    DesiableAttackArea();
  }
  bool strikes = false;
  // An empty timer compares as less than 0, so a dive at an airborne target skips this.
  if (m_attackStartTimer > 0) {
    *m_attackStartTimer -= deltaTime;
    // The tuning value shifts the blow against the arrival. With 0.5 seconds to go and a value of
    // -0.2, it comes once less than 0.2 remain.
    strikes = *m_attackStartTimer + m_tuning.attackStartTimeGround < 0;
  }
  if (hero.IsGround()) {
    Touchdown();
    if (m_isTargetAir) {
      hero.trg_hero_action_air_end();
      hero.trg_hero_action_langing();
    } else {
      // A grounded target is struck on touching down, even if the timer has not run out.
      Control().Locomotion().ForceMoveStop();
      hero.SetOverrodeGravity(std::nullopt);
      strikes = true;
    }
  }
  // Tests whether a timer is there, not what it holds. Taking it away lets the blow start once per
  // dive, by time or by landing, whichever is first.
  if (strikes && std::exchange(m_attackStartTimer, std::nullopt)) hero.trg_hero_action_langing();
}

void AcHeroActionWireGear::Touchdown() {
  Control().Marks().IgnorePositionSync = false;
  m_isTakeOff = false;
  m_gravityState = GravityState::GravityNomal;
}

void AcHeroActionWireGear::Land() {
  AcBattleHero& hero = Hero();
  Touchdown();
  hero.trg_hero_action_langing();
  // Must precede the hop, whose velocity is worked out for ordinary gravity.
  hero.SetOverrodeGravity(std::nullopt);
  if (Dot(Forward(), hero.Speed()) <= kHopMinSpeed) return;
  // Carries the rest of the speed into a low jump. With a gravity of 9.81, 3 units at 20 degrees
  // on level ground need a speed of about 6.8, however fast the hero came in.
  SetVelocity(Control(), PhysicsEx::GetBallisticVelocityByFixedAngle(
                             hero.Position(), PointAhead(kHopDistance), kHopAngle,
                             std::abs(Physics::Gravity().y)));
}

void AcHeroActionWireGear::UpdateOtherState(float deltaTime) {
  AcBattleHero& hero = Hero();
  SetFlying(m_isTakeOff || hero.IsHeroActionAfter());
  if (m_ignorePositionSync) {
    m_heroActionTimer += deltaTime;
    // Release sets this timer to zero. Another device that still shows the action 3 seconds later,
    // with the hero on the ground, ends it by itself.
    if (!IsLocal() && hero.IsGround() && m_heroActionTimer > kStuckSeconds) {
      hero.trg_hero_action_air_end();
      hero.trg_hero_action_langing();
    }
  }
  if (hero.IsDeading()) ResetAnimatorFlg();
}

void AcHeroActionWireGear::SetFlying(bool isFlying) {
  // The marks are cleared only if this action had set them, so an idle action leaves those of
  // others alone. While the flight lasts they are set anew on every call.
  if (!std::exchange(m_ignorePositionSync, isFlying) && !isFlying) return;
  Control().Marks().IgnorePositionSync = isFlying;
  Control().Marks().IgnoreDischarge = isFlying;
}

// A trigger stays set until an animation uses it up, so unused ones have to be cleared by hand.
void AcHeroActionWireGear::ResetAnimatorFlg() const {
  AcBattleHero& hero = Hero();
  hero.Resettrg_hero_action_air_target();
  hero.Resettrg_hero_action_ground_target();
  hero.Resettrg_hero_action_air_end();
  hero.Resettrg_hero_action_gliding();
  hero.Resettrg_hero_action_langing();
}

void AcHeroActionWireGear::UpdateSearch(float deltaTime) {
  if (m_isSearch) {
    const bool isAfter = Hero().IsHeroActionAfter();
    // The boxes work only in the action state and are switched again on every update, since the
    // hero can enter or leave it during the search.
    SetActive(m_searchArea, isAfter);
    SetActive(m_searchAreaForSoccer, isAfter);
    m_searchTimer += deltaTime;
    // Nearness to the ground ends the search, but not during the thrust, when the hero has only
    // just left the ground.
    const bool isLow = !m_isInjection && FindGround(Hero().Position(), m_tuning.searchEndHeight);
    if (m_searchTimer > m_tuning.searchEndTime || isLow) EndSerarch();
  } else if (m_isTakeOff && m_searchStartTimer > 0) {
    m_searchStartTimer -= deltaTime;
    // The timer stays below zero afterwards, so one flight opens one search.
    if (m_searchStartTimer < 0) StartSearch();
  }
}

void AcHeroActionWireGear::StartSearch() {
  if (!IsManual()) return;
  m_searchTimer = 0;
  m_isSearch = true;
  SetActive(&CreateArea(m_searchArea, HitAreaTag::Sratch), true);
  if (AcBattleController::IsValid()) {
    SetActive(&CreateArea(m_searchAreaForSoccer, HitAreaTag::Sratch), true);
  }
}

void AcHeroActionWireGear::EndSerarch() {
  if (!IsManual()) return;
  m_isSearch = false;
  SetActive(m_searchArea, false);
  SetActive(m_searchAreaForSoccer, false);
}

// Makes the area on first use and hands back the same one later. It comes back inactive when new,
// so the caller has to switch it on.
template <class Area>
Area& AcHeroActionWireGear::CreateArea(Ref<Area>& area, HitAreaTag tag) {
  if (area) return *area;
  const bool isSearch = tag == HitAreaTag::Sratch;
  SceneObject& object = *Own(
      &SceneObject::Create(isSearch ? "HeroActionSearch" : "HeroActionAttack", &Hero().Object()));
  object.SetLayer(LayerId::Attack);
  object.SetLocalPosition(kZero);
  object.SetLocalRotation(kNoRotation);
  Area& field = object.AddComponent<Area>();
  // The area knows its owner and tag before it gets a shape, so it can report from its first
  // contact.
  field.Initialize(this, tag);
  // The shape is on a child, so that the heroes inside do not take it for the hero's own reach.
  if (isSearch) {
    BoxCollider& box = ChildColliderWrapper::CreateBox(field, "Shape", LayerId::Attack);
    box.SetSize({m_tuning.searchRangeWidth, kSearchBoxHeight, m_tuning.searchRangeDistance});
    box.SetCenter({0, kSearchBoxCentreY, m_tuning.searchDistance});
  } else {
    ChildColliderWrapper::CreateSphere(field, "Shape", LayerId::Attack).SetRadius(m_air.range);
  }
  object.SetActive(false);
  area = &field;
  return field;
}

void AcHeroActionWireGear::SetActive(const Component* area, bool isActive) {
  // An area that was not needed yet does not exist, and there is nothing to switch.
  if (area) area->Object().SetActive(isActive);
}

bool AcHeroActionWireGear::IsValidAreaTarget(const AcBattleObject& object, HitAreaTag tag) const {
  const AcBattleHero& hero = Hero();
  if (object.GroupId() == hero.GroupId()) return false;
  if (tag == HitAreaTag::Attack) return true;
  const Vec3 offset = object.Position() - hero.Position();
  // The hero dives, so targets above it are no use to the search. The attack area has no such
  // limit.
  if (offset.y > 0) return false;
  const float distance = Length(offset);
  // A target at the very same point gives no direction, and dividing by its distance would spoil
  // the ray.
  const Vec3 direction = distance > 0 ? offset / distance : Forward();
  const Vec3 eye = PointAhead(-kEyeSetBack) + kUp * kEyeHeight;
  // The ray is longer by the set-back of the eye: 5.1 for a target 5 away.
  return !FindObstacle(eye, eye + direction * (distance + kEyeSetBack));
}

void AcHeroActionWireGear::OnEnterAreaHit(AcBattleHeroControl& hero,
                                          const AcWireGearHitArea& area) {
  AcBattleHero& body = *hero.Hero();
  if (&area == m_attackArea.Get()) return Attack(body);
  // Unseen or stunned heroes are not dived at, but the attack area above still hits them.
  if (&area == m_searchArea.Get() && !body.IsInvisible() && !body.IsDavazoroStun()) Found(body);
}

void AcHeroActionWireGear::OnEnterAreaHit(AcMovableBattleObject& object,
                                          const AcWireGearHitAreaForSoccer& area) {
  if (&area == m_attackAreaForSoccer.Get()) return Attack(object);
  if (&area == m_searchAreaForSoccer.Get()) Found(object);
}

void AcHeroActionWireGear::Found(const AcBattleObject& target) {
  if (!IsManual()) return;
  // Closed before anything else, so the first target found is the only one dived at.
  EndSerarch();
  // The contact may arrive when the hero has already landed or left the action; no dive starts
  // then.
  if (m_gravityState == GravityState::GravityNomal || !Hero().IsHeroActionAfter()) return;
  const ATTR_WireGear kind = IsGrounded(target) ? ATTR_WireGear::Ground : ATTR_WireGear::Air;
  // Aims short of the target by two hero radii along the facing, which is 1 unit for a radius of
  // 0.5.
  const Vec3 point = target.Position() - Forward() * (2 * Hero().Radius());
  Assault(kind, point);
  // The attribute carries the kind of target, which SendSkillForSync turns back. The other devices
  // thus do not judge for themselves whether it stood on the ground.
  SendSync(Hero().Position(), point, 0, static_cast<battle::ATK_ATTR>(kind), target.Id(),
           target.Type());
}

void AcHeroActionWireGear::SendSkillForSync(Vec3, Vec3 to, float, int attribute, int,
                                            battle::TARGET_TYPE) {
  Assault(static_cast<ATTR_WireGear>(attribute), to);
}

void AcHeroActionWireGear::Assault(ATTR_WireGear kind, Vec3 point) {
  AcBattleHero& hero = Hero();
  if (hero.IsDeading()) return;
  m_isTargetAir = kind == ATTR_WireGear::Air;
  const float speed = m_isTargetAir ? m_tuning.assaultSpeedAir : m_tuning.assaultSpeedGround;
  // Replaces the glide with a new thrust, straight at the point and again without gravity.
  StartInjection(Normalize(point - hero.Position()) * speed, m_tuning.assaultInjectionTime,
                 GravityState::GravityInjectionAttack);
  if (m_isTargetAir) {
    hero.trg_hero_action_air_target();
    m_attackStartTimer.reset();
  } else {
    hero.trg_hero_action_ground_target();
    // The time to arrive: 6 units at speed 12 give 0.5 seconds. Without speed it must still be
    // above zero, or UpdateAssault would not count it.
    m_attackStartTimer = speed > 0 ? Distance(point, hero.Position()) / speed : kStillArrival;
  }
  EnableAttackArea();
}

void AcHeroActionWireGear::EnableAttackArea() {
  m_isAttack = true;
  // A grounded target is hit by SendSkillInternal, so no area is opened for it.
  if (!m_isTargetAir) return;
  SetActive(&CreateArea(m_attackArea, HitAreaTag::Attack), true);
  if (AcBattleController::IsValid()) {
    SetActive(&CreateArea(m_attackAreaForSoccer, HitAreaTag::Attack), true);
  }
}

void AcHeroActionWireGear::DesiableAttackArea() {
  m_isAttack = false;
  SetActive(m_attackArea, false);
  SetActive(m_attackAreaForSoccer, false);
}

void AcHeroActionWireGear::SendSkillInternal(float, battle::ATK_ATTR) {
  if (!m_ground.growth) return;
  // Picks victims by the area of the ground record, not by that of the action's own skill.
  for (AcBattleObject* target : GetAffectObjects(*m_ground.growth, Forward(), 1)) Attack(*target);
}

void AcHeroActionWireGear::Attack(AcBattleObject& target) const {
  const AttackSet& set = m_isTargetAir ? m_air : m_ground;
  if (!set.growth) return;
  AttackParam hit = MakeAttack(kStrikeAttributes, set.effects);
  // The calculation wants somewhere to put effects. They are dropped, as the hit already has those
  // prepared at the start.
  std::vector<float> unusedEffects;
  hit.power =
      AcBattleUtility::CalcSkillPower(Control().BattlePlayer(), set.growth->SkillParamLink(),
                                      set.growth, 1.0f, unusedEffects, kStrikeAttributes);
  hit.hit_pos = target.Position();
  hit.from_pos = Hero().Position();
  hit.to_pos = PointAhead(1);
  Deliver(&target, hit);
}

}  // namespace varnex

/*
 * Drives a front forward from its caster at a steady speed and leaves a row of hit boxes on the
 * ground it crosses. Initialize sets up one run, and OnUpdate then makes the boxes queued in the
 * frame before, ages those that stand, and advances the front. Advance works with two places: the
 * front itself, which the effects follow, and the next box, which StepOverGround moves ahead over
 * the terrain. When the range is covered and the last box has run out, the object is switched off
 * for reuse or destroyed. Reset must come before a reused wave is initialized again.
 */
#include "battle/skills/heroes/battle_skill_freezing_wave.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/presentation/effect_contracts.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/skills/effects/skill_effects.h"
#include "core/layer_id.h"
#include "engine/physics/physics.h"
#include "engine/scene/curve_fields.h"
#include "engine/scene/schema.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

namespace varnex {
namespace {

constexpr int kGroundLayers = LayerFlag::Default | LayerFlag::StageColliderNoHitHero;
// So small that the sphere tests a single point.
constexpr float kPointRadius = 0.001f;
constexpr float kStartProbeReach = 1000;
constexpr float kLeastDepthScale = 0.001f;

bool IsInScenery(Vec3 point) {
  return !Physics::OverlapSphere(point, kPointRadius, kGroundLayers).empty();
}

}  // namespace

void AcBattleSkillFreezingWave::Describe(Schema<AcBattleSkillFreezingWave>& schema) {
  schema.VARNEX_FIELD(ColliderHeight);
  schema.VARNEX_FIELD(ColliderDepth);
  schema.VARNEX_FIELD(FreezingDelay);
  schema.VARNEX_FIELD(LifeTime);
  schema.VARNEX_FIELD(Duration);
  schema.VARNEX_FIELD(PositiveStopHeightThreshold);
  schema.VARNEX_FIELD(PositiveHeightCheckStep);
  schema.VARNEX_FIELD(ScaleCurveX);
  schema.VARNEX_FIELD(ScaleCurveY);
  schema.VARNEX_FIELD(ScaleCurveZ);
  schema.VARNEX_FIELD(InitialPositionOffset);
  schema.VARNEX_FIELD(NormalEffects);
}

VARNEX_COMPONENT(AcBattleSkillFreezingWave);

void AcBattleSkillFreezingWave::Validate(int areaShape) const {
  // These values are divided by or set the length of a step. A depth of zero would keep the loop
  // in QueueBoxes from ever moving on.
  if (ColliderDepth <= 0 || ColliderHeight <= 0 || Duration <= 0 || PositiveHeightCheckStep <= 0) {
    throw std::invalid_argument("Invalid parameter.");
  }
  if (areaShape != MASTER_HERO_ID::AREA_SQUARE && areaShape != MASTER_HERO_ID::AREA_SQUARE_OFFSET) {
    throw std::invalid_argument("Invalid area type.");
  }
  if (LifeTime < FreezingDelay) {
    throw std::invalid_argument("LifeTime must be greater than FreezingDelay.");
  }
}

void AcBattleSkillFreezingWave::Initialize(AcBattleHeroControl& caster,
                                           Ptr<AcSkillParamGrowth> skill) {
  Validate(skill->SkillParamLink()->area_shape);
  Bind(caster, skill);
  m_hit = AcBattleUtility::CreateSelfAttack(*caster.Hero());
  m_hit.attr = battle::ATK_ATTR::SKILL;
  for (const AcSkillParamGrowth::Parameter& effect : skill->Slots()) {
    // Slots without a positive type add nothing to the attack.
    if (effect.skillType > 0) m_hit.AddParam(effect);
  }
  m_hit.SetSkillRecordId(skill->RecordId());

  // All three places start out equal, so the first box is due at a distance of 0, in the first
  // update.
  initialPosition = currentPosition = nextColliderPosition = StartPoint(caster);
  initialRotation = caster.Object().Rotation();
  for (const std::string& name : NormalEffects) {
    SceneObject* wave =
        SkillEffects::SpawnAt(name, initialPosition, initialRotation, SkillEffects::Life::Pooled);
    AcEffectMaker::Mark(wave, caster.Object());
    effectSceneObjects.emplace_back(wave);
  }
  maxDistance = skill->AreaRange();
  colliderWidth = skill->SkillParamLink()->area_param2;
  isWaveEnd = false;
  // The first box is taken to have ground under it; StepOverGround probes from the second one on.
  isInitialized = isCurrentVisible = isNextVisible = true;
}

// A point inside scenery is kept as it is. Otherwise it drops to the ground, with the ray starting
// half the hero's height higher, so that ground slightly above the point is found too. Without
// ground the point stays.
Vec3 AcBattleSkillFreezingWave::StartPoint(const AcBattleHeroControl& caster) const {
  const Vec3 point = caster.Object().TransformPoint(InitialPositionOffset);
  if (IsInScenery(point)) return point;
  const Vec3 above = point + kUp * (caster.Hero()->Height() / 2);
  const auto ground = Physics::Raycast(above, kDown, kStartProbeReach, kGroundLayers);
  return ground ? ground->point : point;
}

void AcBattleSkillFreezingWave::Reset() {
  // An endless time runs out all timers at once, which switches the boxes off and returns them to
  // the pool.
  AgeBoxes(kInfinity);
  invokeItems.clear();
  effectSceneObjects.clear();
  isWaveEnd = isInitialized = false;
  // Undoes the switching off at the end of a cached run. Updates still do nothing for the wave
  // until Initialize sets isInitialized.
  Object().SetActive(true);
}

void AcBattleSkillFreezingWave::OnUpdate() {
  HeroHitField::OnUpdate();
  if (!isInitialized) return;
  // The list is emptied before Advance fills it again, so a box queued in this frame is made in
  // the next.
  for (const InvokeItem& item : std::exchange(invokeItems, {})) CreateCollider(item);
  AgeBoxes(FrameTime());
  if (!isWaveEnd) return Advance(FrameTime());
  // The front has arrived, but the object must stay until the last boxes have lived out their
  // time.
  if (!colliderTimers.empty()) return;
  isCacheEnabled ? Object().SetActive(false) : Destroy(&Object());
}

void AcBattleSkillFreezingWave::AgeBoxes(float seconds) {
  for (ColliderTimer& timer : colliderTimers) {
    timer.Time -= seconds;
    if (timer.Time > 0) continue;
    timer.Collider->Object().SetActive(false);
    colliders.push_back(timer.Collider);
  }
  std::erase_if(colliderTimers, [](const ColliderTimer& timer) { return timer.Time <= 0; });
}

// Height is left out, so climbing does not use up the range.
float AcBattleSkillFreezingWave::DistanceFromStart(Vec3 point) const {
  return Length(WithY(point - initialPosition, 0));
}

void AcBattleSkillFreezingWave::Advance(float seconds) {
  const float covered = DistanceFromStart(currentPosition);
  isWaveEnd = covered >= maxDistance;
  isCurrentVisible = isNextVisible;
  // A range of 0 ends the wave before this, so QueueBoxes does not divide by zero.
  if (!isWaveEnd) QueueBoxes(covered);
  MoveEffects();
  // Moves last, so the distance and the effects of this frame belong to the place before the step.
  // With a range of 20 and a Duration of 10 the front covers 2 per second.
  currentPosition += initialRotation * kForward * (maxDistance / Duration * seconds);
}

void AcBattleSkillFreezingWave::QueueBoxes(float covered) {
  const float share = Clamp01(covered / maxDistance);
  const Vec3 scale{ScaleCurveX.Evaluate(share), ScaleCurveY.Evaluate(share),
                   ScaleCurveZ.Evaluate(share)};
  // Catches up when a frame covers several steps. With steps of 3, the next box at 3 and 6.5
  // covered, boxes are queued at 3 and 6, and 9 waits.
  while (DistanceFromStart(nextColliderPosition) <= covered) {
    if (scale.z <= kLeastDepthScale) {
      // Without depth the next place would not move and the loop would not end. The wave is marked
      // as over before the throw, so later updates do not come back here.
      isWaveEnd = true;
      throw std::invalid_argument("Z-scale must be greater than 0.");
    }
    // The front takes the box's height, which makes the effects follow the ground.
    currentPosition.y = nextColliderPosition.y;
    if (isCurrentVisible) invokeItems.push_back({nextColliderPosition, scale});
    isNextVisible = StepOverGround(scale.z);
  }
}

// Moves the next box's place on by one step. False if there is no ground for it.
bool AcBattleSkillFreezingWave::StepOverGround(float depthScale) {
  nextColliderPosition += initialRotation * kForward * (depthScale * ColliderDepth);
  // With a threshold of 6 and a step of 2 there are three probes, at 2, 4 and 6 above the last
  // height. The lowest one that is clear of scenery and finds ground wins.
  const int probes = FloorToInt(PositiveStopHeightThreshold / PositiveHeightCheckStep);
  for (int probe = 1; probe <= probes; ++probe) {
    const float height = static_cast<float>(probe) * PositiveHeightCheckStep;
    const Vec3 above = nextColliderPosition + kUp * height;
    if (IsInScenery(above)) continue;
    // The ray reaches as far below the last height as the threshold, whichever probe it starts
    // from. So the wave can drop by up to 6 as well as climb.
    if (const auto ground =
            Physics::Raycast(above, kDown, height + PositiveStopHeightThreshold, kGroundLayers)) {
      nextColliderPosition = ground->point;
      return true;
    }
  }
  // The place has still moved forward at its old height, so the wave passes over a gap and probes
  // again beyond it.
  return false;
}

void AcBattleSkillFreezingWave::CreateCollider(const InvokeItem& item) {
  if (colliders.empty()) {
    colliders.emplace_back(
        ChildColliderWrapper::CreateBox(*this, "BoxCollider", LayerId::BulletObj));
  }
  const Ref<BoxCollider> box = colliders.back();
  colliders.pop_back();
  box->Object().SetActive(true);
  box->Object().SetPosition(item.Position);
  box->Object().SetRotation(initialRotation);
  // Twice as deep as the step, so neighbouring boxes overlap. At a scale of 1 and a depth of 3
  // they lie 3 apart and are 6 long, which leaves no gaps on slopes or between frames.
  box->SetSize(item.Scale * Vec3{colliderWidth, ColliderHeight, ColliderDepth * 2});
  // Lifts the box by half its height so that it stands on the ground point.
  box->SetCenter(kUp * (box->Size().y / 2));
  colliderTimers.push_back({LifeTime, box});
}

void AcBattleSkillFreezingWave::MoveEffects() const {
  for (SceneObject* effect : effectSceneObjects) {
    if (!effect) continue;
    effect->SetPosition(currentPosition);
    for (IParticleSystemHandler* handler : RootHandlers<IParticleSystemHandler>(effect)) {
      // Emission pauses where there is no ground. The last Advance also comes through here with
      // isWaveEnd set, and that turns it off for good.
      handler->SetEmissionModuleEnabled(isCurrentVisible && !isWaveEnd);
    }
  }
}

void AcBattleSkillFreezingWave::SendDamage(AcBattleHeroControl& target) {
  // Set anew for each target, because m_hit is shared by all hits of the wave.
  m_hit.hit_pos = target.Hero()->GetHitPosition();
  AcBattleController::NotifyAttack(heroControl, target.Hero(), m_hit);
}

}  // namespace varnex

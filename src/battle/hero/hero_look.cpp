/*
 * Moves the hero's gaze smoothly toward a point of interest and, for the hero that owns the player
 * camera, turns that camera as the current camera record asks. Both prefer the current target and
 * have fallbacks for when there is none. The IK and level-of-detail methods are separate switches
 * that UpdateLook does not read.
 */
#include "battle/hero/hero_look.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_interfaces.h"
#include "battle/hero/hero_traits.h"
#include "battle/hero/motion/steering.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_notices.h"
#include "common/game_utility.h"
#include "engine/anim/look_at.h"
#include "masterdata/hero/hero_camera_table.h"

namespace varnex {
namespace {

using namespace MASTER_HERO_ID;

constexpr float kLookAhead = 5;
constexpr float kLookRate = 1.5f;

}  // namespace

void HeroLook::UpdateLook(float deltaTime) {
  SceneObject* gaze = Hero().HeroAnimation()->LookAtTransform();
  // A model without a gaze transform ends the update here, so its camera is not turned either.
  if (!gaze) return;
  gaze->SetPosition(
      AcGameUtility::CalcInterpolation(gaze->Position(), LookPoint(), kLookRate, deltaTime));

  if (!AcBattleController::IsPlayerCameraOwner(m_control)) return;
  const CameraRecordPtr camera = AcBattleController::GetCurrentPlayerCameraParam();
  if (!camera) return;
  // No direction means that the camera is left as it is.
  if (const std::optional<Vec3> direction = CameraDirection(camera->reset)) {
    AcBattleController::LookPlayerCameraDir(*direction, !camera->IsNoInterpolationReset());
  }
}

Vec3 HeroLook::LookPoint() const {
  const AcBattleHero& hero = Hero();
  const AcBattleObject* seen = m_control.TargetObj() ? m_control.TargetObj() : hero.NearObj().Get();
  if (!seen) return hero.HeadPosition() + hero.Object().Forward() * kLookAhead;
  if (const auto* other = dynamic_cast<const AcBattleHero*>(seen)) return other->HeadPosition();
  // Other objects are looked at as high above their position as the hero's own head is above its
  // feet. With the head 1.5 up and the object at height 2, the point is at 3.5.
  return seen->Position() + kUp * (hero.HeadPosition().y - hero.Position().y);
}

std::optional<Vec3> HeroLook::CameraDirection(int reset) const {
  const AcBattleHero& hero = Hero();
  // A dashing hero under a player's control faces where the dash is aimed; an AI hero uses its
  // body's direction.
  const Vec3 ahead =
      hero.IsDashing() && !m_control.IsEnableAI() ? m_latches.m_dashDir : hero.Object().Forward();
  const auto toward = [&](const AcBattleObject* object) {
    // Without an object the answer is straight ahead, so a missing target never gives a zero
    // direction by itself.
    return object ? Normalize(Flat(object->Position() - hero.Position())) : ahead;
  };
  const Vec3 toTarget = toward(m_control.TargetObj());
  switch (reset) {
    case CAM_INIT_FOLLOW:
    case CAM_INIT_TARGET_FIX:
    case CAM_INIT_FOLLOW_HIDE_CP:
    case CAM_INIT_TARGET_FIX_HIDE_CP:
    case CAM_INIT_TARGET_FIX_HIDE_STICK:
      // A zero vector has no direction to turn to, so the camera keeps its own.
      return toTarget == kZero ? std::nullopt : std::optional(toTarget);
    case CAM_INIT_TARGET_MID_FIX:
    case CAM_INIT_TARGET_MID_FIX_HIDE_CP: return toTarget;
    case CAM_INIT_DRAG_TARGET_FIX:
      return Notices().isStickDragged.Ask(false) ? std::optional(toTarget) : std::nullopt;
    case CAM_INIT_CHARA:
    case CAM_INIT_CHARA_HIDE_CP:
    case CAM_INIT_CHARA_FIX:
    case CAM_INIT_CHARA_FIX_HIDE_CP:
    case CAM_INIT_CHARA_HALFFIX_OR_NONE:
    case CAM_INIT_CHARA_FIX_NO_INTER_HIDE_CP: return ahead;
    case CAM_INIT_DEADMAN_FIX:
    case CAM_INIT_DEADMAN_FIX_HIDE_CP:
    case CAM_INIT_DEADMAN_FIX_HIDE_STICK: return toward(m_control.KilledObj);
    case CAM_INIT_EAGLE_EYE:
      return m_control.Traits().seesThroughCompanion ? std::optional(CompanionView(ahead))
                                                     : std::nullopt;
    default: return std::nullopt;
  }
}

// If several companions offer a direction, the last one in the list wins; those without one change
// nothing.
Vec3 HeroLook::CompanionView(Vec3 fallback) const {
  for (const IHeroCompanion* companion : m_control.Companions()) {
    fallback = companion->EyeDirection().value_or(fallback);
  }
  return fallback;
}

void HeroLook::EnableIK(bool enable) {
  isIKEnabled = enable;
  UpdateIKEnabled();
}

// The result is stored, so this has to run again whenever the buffs' latch changes.
void HeroLook::UpdateIKEnabled() {
  m_isIKWanted = isIKEnabled && m_latches.isIKEnabledOverrideForFreezeTime;
}

void HeroLook::EnableLookIK(bool enable) {
  const auto& animation = Hero().HeroAnimation();
  if (animation && animation->LookIK()) animation->LookIK()->SetEnabled(enable);
}

// The highest detail stays fixed until it is released, here, by an LODAutoOn event or by
// HeroState::ResetStateFlag outside close-ups.
void HeroLook::FixLODHighModel() { Hero().FixLODLevel(0); }

void HeroLook::ReleaseFixedLODLevel() { Hero().ReleaseFixedLODLevel(); }

}  // namespace varnex

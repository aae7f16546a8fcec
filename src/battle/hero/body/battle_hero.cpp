/*
 * Gives a hero its body: it waits for the model and attaches it, holds the animation during a hit
 * stop, sets how far the ground check reaches and decides whether a freeze debuff may stop the
 * animation. Its update does nothing before the model is attached; after that the hit stop comes
 * first, then movement in the air, the ground probe and the animator. Hit stop requests and the
 * update share one timer and one length.
 */
#include "battle/hero/body/battle_hero.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/presentation/lc_link_model.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "core/update_order.h"
#include "engine/anim/animator.h"
#include "engine/scene/schema.h"
#include "masterdata/records/vocabulary/hero_kinds.h"

namespace varnex {
namespace {

// The ground probe while a released hero action rises, and its limit afterwards.
constexpr float kRisingProbe = 0.01f;
constexpr float kActionProbe = 0.3f;

}  // namespace

void AcBattleHero::onAwake() {
  AcBattleHeroWalker::onAwake();
  m_Model = GetComponent<LcLinkModel>();
}

void AcBattleHero::Init(Ref<AiBattleHeroAnimationEventReceiver> receiver,
                        Ref<AiBattleHeroCustomEventReceiver> customReceiver) {
  StartRoutine(WaitInit(receiver, customReceiver));
}

Routine AcBattleHero::WaitInit(Ref<AiBattleHeroAnimationEventReceiver> receiver,
                               Ref<AiBattleHeroCustomEventReceiver> customReceiver) {
  co_await Until([this] { return Model() != nullptr; }, "a hero's model");
  AttachModel(*Model(), receiver, customReceiver);
}

void AcBattleHero::SetPlayerInfo(int userId, int groupId, int playerIndex) {
  SetObjectInfo(battle::TARGET_TYPE::PLAYER, userId, groupId, playerIndex);
}

SceneObject* AcBattleHero::Model() const {
  return m_Model ? m_Model->InstancedSceneObject().Get() : nullptr;
}

void AcBattleHero::EndSkillTurretMoveMySelf(int heroId) {
  if (heroId != MASTER_HERO_ID::RE00 || !m_heroAnim) return;
  if (SceneObject* pack = m_heroAnim->FindTransform("pack_bone_Hips")) {
    AcBattleController::BattleFactory()->CreateEffect("fx_re00_pack_appear", kZero, kNoRotation,
                                                      kOne, 1, pack, true, true);
  }
  // Stands outside the check above, so the bone gets its scale back even when there is no hip bone
  // to carry the effect.
  m_heroAnim->SetBoneScale("pack_bone_Reference1", kOne);
}

void AcBattleHero::SetOverrideRebirthPosition(const Vec3& position, const Quat& rotation) {
  m_isOverrideRebirthPosition = true;
  m_overrideRebirthPosition = position;
  m_overrideRebirthRotation = rotation;
}

void AcBattleHero::HitStop(float time, bool hitStopTimerCompletion) {
  m_isHitStop = true;
  m_hitStopTimerCompletion = hitStopTimerCompletion;
  if (hitStopTimerCompletion) {
    // Requests of 0.05 and 0.1 before the first has ended make one hold of 0.15, and the timer
    // runs on. In the mode below, the second would start the timer again with a hold of 0.1.
    m_hitstopTime += time;
    return;
  }
  // Stops the animation at once instead of at the next update. A hit can come before there is an
  // animator, hence the check.
  if (animator()) animator()->SetSpeed(0);
  m_hitstopTime = time;
  m_hitstopTimer = 0;
}

void AcBattleHero::ResetHitStopTimer() {
  // Between holds the timer contains only the overshoot carried over from the last one. During a
  // hold it is in use and must stay.
  if (!m_isHitStop) m_hitstopTimer = 0;
}

void AcBattleHero::onUpdate() {
  AcBattleObject::onUpdate();
  if (!IsReady()) return;
  const float dt = deltaTime();
  UpdateHitStop(dt);
  if (!m_IsGrounded) HandleAirborneMovement();
  UpdateGroundProbe();
  if (!ShouldStopAnimator()) UpdateAnimator(dt);
  // Runs even when the animator update above is skipped, so the remembered state stays current and
  // a forced motion still starts.
  RememberState();
  UpdateBuffDebuff();
  AgeStashedSpeed(dt);
}

void AcBattleHero::UpdateHitStop(float dt) {
  // A transition ends the hold: with the timer at its full length, the check below fails and the
  // speed comes back in this same update. When no hold is running the length is 0, so this also
  // drops a carried overshoot.
  if (IsInTransition()) m_hitstopTimer = m_hitstopTime;
  if (!m_isHitStop) return;
  if (!m_hitStopTimerCompletion) m_hitstopTimer += dt;
  if (m_hitstopTimer < m_hitstopTime - kSmallestFloat) {
    animator()->SetSpeed(0);
    if (m_hitStopTimerCompletion) m_hitstopTimer += dt;
    return;
  }
  animator()->SetSpeed(timeScale());
  // With a hold of 0.1 and frames of 0.04, the adding mode counts after the check and stops three
  // updates at 0, 0.04 and 0.08. The fourth finds 0.12, ends the hold and carries 0.02 into the
  // next one. The other mode counts before the check, ends in the third update and carries
  // nothing.
  m_hitstopTimer = m_hitStopTimerCompletion ? m_hitstopTimer - m_hitstopTime : 0;
  m_hitstopTime = 0;
  m_isHitStop = false;
}

// A short probe lets a released action leave the ground.
void AcBattleHero::UpdateGroundProbe() {
  // The flag brings the hero here once more after a rise. Without it, an action that ends while
  // the hero is still rising would leave the short probe in place.
  if (IsHeroActionAfter() || m_isModifyCheckDistanceFromHeroAction) {
    const bool rises =
        IsHeroActionAfter() && Velocity().y > 0 && !m_isIgnoreModifyCheckDistanceOnRise;
    // Once the rise is over the original distance counts again, but capped: 0.2 stays 0.2, while
    // 0.5 becomes 0.3.
    m_GroundCheckDistance =
        rises ? kRisingProbe : std::min(kActionProbe, m_OrigGroundCheckDistance);
    m_isModifyCheckDistanceFromHeroAction = rises;
  }
  // The exemption lasts for one hero action and is dropped when both of its phases are over.
  if (!IsHeroAction() && !IsHeroActionAfter()) m_isIgnoreModifyCheckDistanceOnRise = false;
}

// A frozen hero must still be able to fall dead, and one hero's own skill runs through a freeze.
void AcBattleHero::StopAnimationByFreezeDebuff() {
  if (bool_dead() && (IsInTransition() || IsName(GameStartWaitHash))) return;
  // Without a controller neither exception below applies, and the hero freezes like any other
  // object.
  if (const Ref<AcBattleHeroControl> control = Flow().GetPlayerHero(Id())) {
    if (Hp() == 0 && control->IsLocalPlayer()) return;
    const bool inHeroSkill = IsSpecialAttaking() || IsSpecialAttackEnding();
    if (control->HeroId() == MASTER_HERO_ID::HM00 && inHeroSkill) return;
  }
  AcBattleObject::StopAnimationByFreezeDebuff();
}

void AcBattleHero::Describe(Schema<AcBattleHero>& schema) {
  schema.Extends<AcBattleHeroWalker>();
  schema.UpdateOrder(UpdateOrder::kHeroBody);
  schema.VARNEX_FIELD(m_GroundCheckDistanceMin);
  schema.VARNEX_FIELD(m_GroundCheckDistanceSpeedRateCoefficient);
}

VARNEX_COMPONENT(AcBattleHero);

}  // namespace varnex

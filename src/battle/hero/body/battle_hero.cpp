#include "battle/hero/body/battle_hero.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/presentation/lc_link_model.h"
#include "battle/rules/battle_controller.h"
#include "core/update_order.h"
#include "engine/anim/animator.h"
#include "engine/anim/look_at.h"
#include "engine/physics/body.h"
#include "engine/render/renderers/lod_switcher.h"
#include "engine/scene/schema.h"
#include "masterdata/records/vocabulary/hero_kinds.h"

namespace varnex {
namespace {

constexpr float kMoveDampSeconds = 0.1f;
// The ground probe while a released hero action rises, and its limit afterwards.
constexpr float kRisingProbe = 0.01f;
constexpr float kActionProbe = 0.3f;

}  // namespace

void AcBattleHero::onAwake() {
  AcBattleObject::onAwake();
  m_Model = GetComponent<LcLinkModel>();
  m_Rigidbody = GetComponent<Body>();
  if (m_Rigidbody) m_Rigidbody->FreezeRotation();
  m_OrigGroundCheckDistance = m_GroundCheckDistance;
  const float yaw = Object().EulerAngles().y;
  m_RotY = yaw > 180 ? yaw - 360 : yaw;
  m_TargetRotY = m_RotY;
  EnableDamageList();
  LAYER_MASK_BG = LayerMask::Of({"Default", "StageCollider"});
}

void AcBattleHero::Init(Ref<AiBattleHeroAnimationEventReceiver> receiver,
                        Ref<AiBattleHeroCustomEventReceiver> customReceiver) {
  StartRoutine(WaitInit(receiver, customReceiver));
}

Routine AcBattleHero::WaitInit(Ref<AiBattleHeroAnimationEventReceiver> receiver,
                               Ref<AiBattleHeroCustomEventReceiver> customReceiver) {
  co_await Until([this] { return Model() != nullptr; }, "a hero's model");
  SceneObject& model = *Model();
  AttachAnimator(model.GetComponent<Animator>());
  if (animator()) {
    m_heroAnim = model.GetOrAddComponent<AcBattleHeroAnimation>();
    m_heroAnim->SetParentBehaviour(this);
    m_heroAnim->SetEventReciver(receiver);
    m_heroAnim->SetCustomReceiver(customReceiver);
    m_heroAnim->SetFootstepParam(model);
  }
  m_lodSwitcher = model.GetComponent<LodSwitcher>();
  // TODO(battle/presentation): add the model's spring-bone managers.
  SetSecondaryMotion({model.GetComponentInChildren<HeadLookAt>()});
}

void AcBattleHero::SetPlayerInfo(int userId, int groupId, int playerIndex) {
  SetObjectInfo(battle::TARGET_TYPE::PLAYER, userId, groupId, playerIndex);
}

SceneObject* AcBattleHero::Model() const {
  return m_Model ? m_Model->InstancedSceneObject().Get() : nullptr;
}

void AcBattleHero::ChangeModelLayer(int layer) {
  if (SceneObject* model = Model()) model->SetLayer(layer);
}

void AcBattleHero::FixLODLevel(int level) {
  if (!m_lodSwitcher) return;
  m_lodSwitcher->FixLevel(level);
  m_lodSwitcher->Recompute();
}

void AcBattleHero::ReleaseFixedLODLevel() {
  if (!m_lodSwitcher || !m_lodSwitcher->IsFixed()) return;
  m_lodSwitcher->ReleaseFixedLevel();
  m_lodSwitcher->Recompute();
}

void AcBattleHero::EndSkillTurretMoveMySelf(int heroId) {
  if (heroId != MASTER_HERO_ID::RE00 || !m_heroAnim) return;
  if (SceneObject* pack = m_heroAnim->FindTransform("pack_bone_Hips")) {
    AcBattleController::BattleFactory()->CreateEffect("fx_re00_pack_appear", kZero, kNoRotation,
                                                      kOne, 1, pack, true, true);
  }
  m_heroAnim->SetBoneScale("pack_bone_Reference1", kOne);
}

void AcBattleHero::SetOverrideRebirthPosition(const Vec3& position, const Quat& rotation) {
  m_isOverrideRebirthPosition = true;
  m_overrideRebirthPosition = position;
  m_overrideRebirthRotation = rotation;
}

float AcBattleHero::animSpeed() const {
  const float speed = AcBattleObject::animSpeed();
  return IsAttacking() ? speed * m_attackSpeed : speed;
}

void AcBattleHero::ChangeLocalTimeScale(float scale) {
  const Vec3 unscaled = Speed();
  SetLocalTimeScale(scale);
  m_Rigidbody->SetVelocity(unscaled * scale);
}

void AcBattleHero::HitStop(float time, bool hitStopTimerCompletion) {
  m_isHitStop = true;
  m_hitStopTimerCompletion = hitStopTimerCompletion;
  if (hitStopTimerCompletion) {
    m_hitstopTime += time;
    return;
  }
  if (animator()) animator()->SetSpeed(0);
  m_hitstopTime = time;
  m_hitstopTimer = 0;
}

void AcBattleHero::ResetHitStopTimer() {
  if (!m_isHitStop) m_hitstopTimer = 0;
}

bool AcBattleHero::ShouldStopAnimator() const {
  return IsFreezeDebuff() && !IsHpZero() && !IsDeadReserve();
}

void AcBattleHero::onUpdate() {
  AcBattleObject::onUpdate();
  if (!IsReady()) return;
  const float dt = deltaTime();
  UpdateHitStop(dt);
  if (!m_IsGrounded) HandleAirborneMovement();
  UpdateGroundProbe();
  if (!ShouldStopAnimator()) UpdateAnimator(dt);
  RememberState();
  UpdateBuffDebuff();
  if (m_IsStashGroundSpeed) {
    m_StashGroundSpeedTimer -= dt;
    m_IsStashGroundSpeed = m_StashGroundSpeedTimer > 0;
  }
}

void AcBattleHero::UpdateHitStop(float dt) {
  if (IsInTransition()) m_hitstopTimer = m_hitstopTime;
  if (!m_isHitStop) return;
  if (!m_hitStopTimerCompletion) m_hitstopTimer += dt;
  if (m_hitstopTimer < m_hitstopTime - kSmallestFloat) {
    animator()->SetSpeed(0);
    if (m_hitStopTimerCompletion) m_hitstopTimer += dt;
    return;
  }
  animator()->SetSpeed(timeScale());
  m_hitstopTimer = m_hitStopTimerCompletion ? m_hitstopTimer - m_hitstopTime : 0;
  m_hitstopTime = 0;
  m_isHitStop = false;
}

// A short probe lets a released action leave the ground.
void AcBattleHero::UpdateGroundProbe() {
  if (IsHeroActionAfter() || m_isModifyCheckDistanceFromHeroAction) {
    const bool rises =
        IsHeroActionAfter() && Velocity().y > 0 && !m_isIgnoreModifyCheckDistanceOnRise;
    m_GroundCheckDistance =
        rises ? kRisingProbe : std::min(kActionProbe, m_OrigGroundCheckDistance);
    m_isModifyCheckDistanceFromHeroAction = rises;
  }
  if (!IsHeroAction() && !IsHeroActionAfter()) m_isIgnoreModifyCheckDistanceOnRise = false;
}

void AcBattleHero::UpdateAnimator(float dt) {
  const float speed = Length(m_moveParam.move) + Length(m_moveParam.addMove);
  const Vec3 amount = speed > kSmallestFloat ? m_moveParam.move + m_moveParam.addMove : kZero;
  animator()->SetFloat(move_frontHash, amount.z, kMoveDampSeconds, dt);
  animator()->SetFloat(move_turnHash, m_TurnAmount, kMoveDampSeconds, dt);
  animator()->SetFloat(move_speedHash, speed, kMoveDampSeconds, dt);
  animator()->SetFloat(move_sideHash, amount.x, kMoveDampSeconds, dt);
  SendMoveFlags(m_IsGrounded);
}

void AcBattleHero::onDamage(int damage) {
  AcBattleObject::onDamage(damage);
  m_dashDamageAmount = ToInt(static_cast<double>(m_dashDamageAmount) + damage);
}

// A frozen hero must still be able to fall dead, and one hero's own skill runs through a freeze.
void AcBattleHero::StopAnimationByFreezeDebuff() {
  if (bool_dead() && (IsInTransition() || IsName(GameStartWaitHash))) return;
  if (const Ref<AcBattleHeroControl> control = AcBattleController::GetPlayerHero(Id())) {
    if (Hp() == 0 && control->IsLocalPlayer()) return;
    const bool inHeroSkill = IsSpecialAttaking() || IsSpecialAttackEnding();
    if (control->HeroId() == MASTER_HERO_ID::HM00 && inHeroSkill) return;
  }
  AcBattleObject::StopAnimationByFreezeDebuff();
}

void AcBattleHero::Describe(Schema<AcBattleHero>& schema) {
  schema.Extends<AcBattleObject>();
  schema.UpdateOrder(UpdateOrder::kHeroBody);
  schema.VARNEX_FIELD(m_height);
  schema.VARNEX_FIELD(m_GroundCheckDistance);
  schema.VARNEX_FIELD(m_GroundCheckDistanceMin);
  schema.VARNEX_FIELD(m_GroundCheckDistanceSpeedRateCoefficient);
  schema.VARNEX_FIELD(m_TurnAmountInter);
  schema.VARNEX_FIELD(m_hitEffectPosDistRate);
  schema.VARNEX_FIELD(m_warpDischargeRadiusRate);
}

VARNEX_COMPONENT(AcBattleHero);

}  // namespace varnex

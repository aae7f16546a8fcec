/*
 * Runs the handler that belongs to the animation state the body is really in, which may differ
 * from what was asked of it in this frame. UpdateAction() finds the handler by the state's tag,
 * falls back to the win poses and then to movement, and afterwards drops buffs tied to the old
 * state. The movement handler also looks after the dash effect and the mutual link between the
 * manual hero and a nearby one, which UpdateNearObject() ages.
 */
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/combat/hero_branching.h"
#include "battle/hero/combat/hero_capture.h"
#include "battle/hero/combat/hero_dash_attack.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/motion/hero_locomotion.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/rules/battle_controller.h"
#include "engine/render/particles/particle_system.h"

namespace varnex {
namespace {

constexpr int kNearObjectInterval = 10;

bool IsWinPose(const AcBattleHero& hero) {
  return hero.IsName(AcBattleHero::GameWin1stHash) || hero.IsName(AcBattleHero::GameWin2ndHash) ||
         hero.IsName(AcBattleHero::GameWin3rdHash) ||
         hero.IsName(AcBattleHero::GameWin1stOtherHash);
}

}  // namespace

void HeroBranching::UpdateAction(float deltaTime) {
  AcBattleHero& hero = Hero();
  const int tagHash = hero.GetStateTagHash();
  const bool tagChanged = hero.TrigChangeStateTag();
  // The exchange has to stay behind tagChanged, so that the remembered tag is replaced only on a
  // change. The branch is then taken when the special skill state has just been left.
  if (tagChanged && std::exchange(m_PrevStateTagHash, tagHash) == AcBattleHero::SpecialSkillHash) {
    m_control.Skills().ActTrigSpecialSkills();
  }
  // A dead hero runs the death handler whatever its animation still shows.
  if (hero.IsDead()) {
    m_control.Life().ActionDead();
  } else if (!RunStateHandler(tagHash, deltaTime)) {
    // Win poses are known by state name rather than by tag, so they are tried only after the tags
    // have found no handler.
    if (IsWinPose(hero)) {
      m_control.Life().ActionGameWin();
    } else if (!m_ignoreMoveAction) {
      ActionMove(deltaTime);
    }
  }
  // Done after the handler, so the first frame of the new state still sees these buffs.
  if (tagChanged) {
    hero.RemoveBuffDebuff(
        [](const AcBattleObjectBuffDebuff& entry) { return entry.RemoveWhenChangeState; });
  }
  m_control.Actions().UpdateHeroAction(deltaTime);
}

// False means that the tag has no handler here, and the caller goes on to win poses and movement.
bool HeroBranching::RunStateHandler(int tagHash, float deltaTime) {
  using Tag = AcBattleHero;
  // clang-format off
  switch (tagHash) {
    case Tag::GameStartHash:        m_control.ResetStateFlag(); break;
    case Tag::AttackHash:           m_control.Attack().ActionAttack(); break;
    case Tag::DashAttackHash:       m_control.Dash().ActionDashAttack(); break;
    case Tag::DashSkillJumpHash:    m_control.Dash().ActionDashSkillJump(); break;
    case Tag::CaptureHash:          m_control.Capture().ActionCaptureLand(deltaTime); break;
    case Tag::SkillHash:            m_control.ActionSkillAttack(deltaTime); break;
    case Tag::SpecialSkillHash:     m_control.Skills().ActionSpecialAttack(deltaTime); break;
    case Tag::SpecialSkill_EndHash: m_control.Skills().ActionSpecialSkillEnd(deltaTime); break;
    case Tag::HeroActionHash:       m_control.Actions().ActionHeroAction(deltaTime); break;
    case Tag::MidDamageHash:        m_control.Life().ActionMidDamage(); break;
    case Tag::LargeDamageHash:      m_control.Life().ActionLargeDamage(); break;
    case Tag::DashDamageHash:       m_control.Life().ActionDashDamage(); break;
    case Tag::TauntHash:            m_control.Life().ActionTaunt(); break;
    case Tag::DeadHash:             m_control.Life().ActionDead(); break;
    case Tag::RespawnHash:          EnterState(); break;
    // These two keep the flags of the state that they interrupt.
    case Tag::StanHash:
    case Tag::HeroActionAfterHash:  break;
    default:                        return false;
  }
  // clang-format on
  return true;
}

void HeroBranching::ActionMove(float deltaTime) {
  const AcBattleHero& hero = Hero();
  // EnterState() has to come first in the test: behind IsDashing() it would be skipped for a hero
  // that only walks.
  if (EnterState() && hero.IsDashing()) {
    m_latches.m_trgDashAttaking = false;
    // The target display is hidden until the dash is ready for an attack; UpdateDashEffect() then
    // shows it again.
    if (!m_control.Dash().CheckDashAttackThreshhold())
      m_control.Targeting().SetHideTargetUIFlag(HideTargetUIFlag::Dash);
  }
  m_control.Locomotion().SetDestination(m_control.TargetPos());
  if ((hero.IsMoving() || hero.IsDashing()) && m_latches.m_isInputDash) {
    m_latches.m_dashingTimer += deltaTime;
    m_latches.m_hidingTimer += deltaTime;
  }
  // A hero that is no longer manual gives up its dash effect and takes no part in the link below.
  if (!IsManual()) {
    Destroy(std::exchange(m_goDashFx, nullptr));
    return;
  }
  if (hero.IsDashing()) UpdateDashEffect();
  if (m_nearObjUpdateCounter >= kNearObjectInterval) RenewNearObject();
}

void HeroBranching::UpdateDashEffect() {
  const Ref<AcBattleFactory> factory = AcBattleController::BattleFactory();
  // The effect is made at the first dash and then kept; between dashes just its emission is
  // switched off.
  if (!m_goDashFx && factory) {
    m_goDashFx =
        factory->CreateEffect("fx_hero_dash00", kZero, kNoRotation, kOne, 1, &m_control.Object(),
                              /*isLocal=*/true, /*isSelfManaged=*/true);
  }
  SetDashEmission(true);
  if (m_control.Dash().CheckDashAttackThreshhold())
    m_control.Targeting().ResetHideTargetUIFlag(HideTargetUIFlag::Dash);
}

void HeroBranching::SetDashEmission(bool on) {
  if (!m_goDashFx) return;
  for (ParticleSystem* particles : m_goDashFx->GetComponentsInChildren<ParticleSystem>())
    particles->SetEmissionEnabled(on);
}

void HeroBranching::UpdateNearObject() {
  // The counter runs on in every state, but the link is renewed only while moving. If it reaches
  // 10 during an attack, the link is dropped and stays empty until ActionMove() runs again and
  // sets the counter back to 0.
  if (IsManual() && ++m_nearObjUpdateCounter >= kNearObjectInterval) DropNearObject();
}

void HeroBranching::RenewNearObject() {
  m_nearObjUpdateCounter = 0;
  DropNearObject();
  Hero().SetNearObj(m_control.GetNearTargetObject());
  // The link is set on both sides, so DropNearObject() has to undo both.
  if (auto* other = Hero().NearObj().As<AcBattleHero>()) other->SetNearObj(&Hero());
}

void HeroBranching::DropNearObject() {
  auto* other = Hero().NearObj().As<AcBattleHero>();
  // The other hero's link is cleared only if it still points here; by now it may belong to someone
  // else.
  if (other && other->NearObj() == &Hero()) other->SetNearObj(nullptr);
  Hero().SetNearObj(nullptr);
}

}  // namespace varnex

/*
 * Lets the owner of a supply drop pick it up by standing in its area, and cancels the pick-up when
 * the owner leaves. Each contact goes through TouchAirDrop, which marks it and may start the
 * pick-up. UpdateAirDrop consumes that mark and counts the updates that pass without one. The
 * start and the cancel are sent over the network only where the owner is the local player.
 */
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/skills/buffs/battle_buff_debuff_area.h"
#include "engine/physics/physics.h"
#include "net/battle/network_sends.h"

// The area of a supply drop is the zone in which its caster picks it up.
namespace varnex {
namespace {

constexpr int kFramesUntilCancel = 4;
constexpr float kReachHeight = 1;
// The animator's mode while the hero holds what the drop contains.
constexpr float kArmedMode = 2;

bool IsWithinReach(Vec3 hero, Vec3 drop) { return std::abs(drop.y - hero.y) < kReachHeight; }

// Both ends of the ray are raised by 1, so that it does not run along the ground on which hero and
// drop stand.
bool IsWayClear(Vec3 hero, Vec3 drop) {
  const Vec3 way = drop - hero;
  return !Physics::Raycast(hero + kUp * kReachHeight, way, Length(way),
                           AcBattleController::GroundMask());
}

void Face(AcBattleHero& hero, Vec3 point) { hero.SetRotation(WithY(point - hero.Position(), 0)); }

}  // namespace

void AcBattleBuffDebuffArea::TouchAirDrop(AcBattleHeroControl& hero) {
  if (&hero != m_owner || Flow().IsGameEnded()) return;
  m_felmiraHitAirDrop = true;
  m_felmiraHitAirDropFrameCount = 0;
  AcBattleHero& body = *hero.Hero();
  if (body.IsSpecialAttaking() || body.param_mode_change() == kArmedMode ||
      !hero.Skills().CanFelmiraAirDrop()) {
    return body.Resettrg_sp_skill_other();
  }
  body.SetSpecialSkillIntParam(hero.IsFelmiraBaseTypeAS() ? 0 : 1);
  // Contacts repeat while the hero stays inside, so a request that is still pending must not send
  // the start a second time.
  const bool isRequested = body.GetAnimatorFloatVariable(AcBattleHero::trg_sp_skill_otherHash) != 0;
  if (hero.IsLocalPlayer() && !isRequested) StartAirDropPickUp(hero);
}

void AcBattleBuffDebuffArea::StartAirDropPickUp(AcBattleHeroControl& hero) {
  AcBattleHero& body = *hero.Hero();
  const Vec3 place = body.Position();
  const Vec3 drop = Object().Position();
  hero.Marks().FelmiraAirDropGetting = true;
  if (!IsWithinReach(place, drop) || !IsWayClear(place, drop)) return;
  // CancelAirDropPickUp raises this flag, so it has to be lowered before a new pick-up is
  // triggered.
  body.Setbool_special_skill_cancel_nh(false);
  Face(body, drop);
  AcNetworkController::SendActionSpecialFelmiraAirDropGetStart(battle::TARGET_TYPE::NONE, 0, place,
                                                               place, body.Id(), 0, 0);
  body.trg_sp_skill_other();
}

void AcBattleBuffDebuffArea::UpdateAirDrop() {
  // The first update after a contact leaves the count at 0; four more without a contact bring it
  // to 4 and cancel. The slack bridges updates that fall between two physics steps.
  if (!std::exchange(m_felmiraHitAirDrop, false)) ++m_felmiraHitAirDropFrameCount;
  AcBattleHero& body = *m_owner->Hero();
  if (m_felmiraHitAirDropFrameCount >= kFramesUntilCancel ||
      !IsWithinReach(body.Position(), Object().Position())) {
    return CancelAirDropPickUp();
  }
  const bool isHeld = body.IsFreezeDebuff() && body.IsStanDebuff();
  if (body.IsSpecialAttaking() && !isHeld) Face(body, Object().Position());
}

void AcBattleBuffDebuffArea::CancelAirDropPickUp() {
  if (!m_owner->IsLocalPlayer()) return;
  AcBattleHero& body = *m_owner->Hero();
  body.Setbool_special_skill_cancel_nh(true);
  AcNetworkController::SendActionSpecialFelmiraAirDropGetCancel(
      battle::TARGET_TYPE::NONE, 0, body.Position(), body.Position(), body.Id(), 0, 0);
  m_owner->Marks().FelmiraAirDropGetting = false;
}

}  // namespace varnex

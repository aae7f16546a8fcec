/*
 * Three independent helpers that act on their own hero in each update: one heals it at intervals,
 * one fills its skill gauge and one keeps sending it to a fixed position.
 */
#include "battle/hero/components/practice_aids.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "engine/base/time.h"

namespace varnex {

void AcBattleHeroAutoRecovery::OnUpdate() {
  elapsedTime += Time::Delta();
  if (elapsedTime <= Interval) return;
  // Restarts even if no heal follows, so a hero hurt just after this waits nearly a full interval.
  elapsedTime = 0;
  auto& hero = Object().RequireComponent<AcBattleHero>();
  // The dead are not revived, and full HP needs no heal.
  if (hero.Hp() <= 0 || hero.GetRatioHp() >= 1) return;
  AttackParam heal;
  heal.sender = hero;
  heal.power = Amount;
  heal.attr = battle::ATK_ATTR::HEAL;
  AcBattleController::NotifyDamageObject(hero, heal, false, false);
}

void AcBattleHeroAutoChargeSkillGuage::OnUpdate() {
  AcBattlePlayer& player = *Object().RequireComponent<AcBattleHeroControl>().BattlePlayer();
  if (player.CanAddSkillGauge()) player.AddSkillGauge(ChargeSpeedModifier * Time::Delta(), 1);
}

void AcBattleHeroMoveToPosition::OnUpdate() {
  Object().RequireComponent<AcBattleHeroControl>().SetTarget(TargetPosition, nullptr);
}

}  // namespace varnex

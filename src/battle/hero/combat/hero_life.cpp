/*
 * Leads a hero through staggers, taunts, death, respawn and the end of the battle. Calls from
 * outside set latches and ask the body for a state, and the Action methods then run in that state
 * and announce the local hero's staggers and death. Death follows a synchronised flag:
 * ResolveDeath brings the body in line with it and lets a local hero with no HP die unless a hold
 * delays this. ActionDead then reports the death, counts the respawn time and asks the controller
 * for a respawn, and Respawn clears what death had set.
 */
#include "battle/hero/combat/hero_life.h"

#include "battle/actions/hero_action_work.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/hero_interfaces.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/hero_traits.h"
#include "battle/hero/motion/hero_contacts.h"
#include "battle/hero/motion/hero_forces.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/hero/skill/hero_damage.h"
#include "battle/hero/skill/hero_passive.h"
#include "battle/presentation/battle_fx_hero_death_voxel.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/skills/battle_network_utility.h"
#include "battle/skills/range/battle_skill_range.h"
#include "battle/skills/range/battle_skill_turret_helper.h"
#include "core/time/game_timer.h"
#include "masterdata/records/tunable.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/battle/network_sends.h"
#include "protocol/structure/battle_event.h"

namespace varnex {
namespace {

constexpr float kDeadWaitTime = 3;

// The entries of Felmira's passive skill that give her base weapon back.
constexpr int kShotgunEntry = 1;
constexpr int kRifleEntry = 2;
constexpr int kHeavyWeaponMode = 2;

Ptr<structure::BattleEventHeader> EventHeaderOf(const AcBattleHeroControl& hero) {
  const auto header = MakePtr<structure::BattleEventHeader>();
  header->userId = hero.UserId();
  header->heroId = hero.HeroId();
  header->groupId = hero.Hero()->GroupId();
  header->time = Flow().GameTimer();
  return header;
}

}  // namespace

void HeroLife::MidDamage() {
  if (LatchReaction()) Hero().MidiumDamage();
}

void HeroLife::LargeDamage() {
  if (LatchReaction()) Hero().LargeDamage();
}

void HeroLife::UpperDamage() {
  // A further launch while the hero is already in this state is dropped before it can set the
  // latches.
  if (!Hero().IsUpperDamage() && LatchReaction()) Hero().UpperDamage();
}

// Does not go through LatchReaction, so neither a freeze debuff nor a guard against large damage
// stops it, and the large damage latches stay as they are.
void HeroLife::DashDamage() {
  if (!Flow().IsGameResultCutting()) Hero().DashDamage();
}

// Mid, large and upper damage share these two latches. On refusal nothing is set and the caller
// leaves the body alone.
bool HeroLife::LatchReaction() {
  if (Flow().IsGameResultCutting() || Hero().IsFreezeDebuff()) return false;
  if (AcHeroActionWork::HasGuardLargeDamageWork(Hero().HeroActionWorks())) return false;
  m_latches.m_trgLargeDamage = true;
  m_latches.m_trgLargeDamageTrigger = true;
  return true;
}

void HeroLife::ActionMidDamage() {
  if (EnterState() && IsLocal()) AcNetworkController::SendActionMidDamage(m_control.UserId());
}

void HeroLife::ActionLargeDamage() {
  if (EnterState() && IsLocal()) AcNetworkController::SendActionLargeDamage(m_control.UserId());
}

void HeroLife::ActionDashDamage() {
  if (!EnterState()) return;
  // This stagger can cut in before ActionDashAttack has cleared its latch. Left set, it would make
  // LatchDashAttack refuse the next dash attack.
  m_latches.m_trgDashAttaking = false;
  if (IsLocal()) AcNetworkController::SendActionDashDamage(m_control.UserId());
}

bool HeroLife::Taunt() {
  if (!CanTaunt()) return false;
  m_latches.DropPreparations();
  // A second call while the first is pending counts as accepted but does not start the taunt
  // again.
  if (std::exchange(m_latches.m_trgTaunt, true)) return true;
  AcBattleHero& hero = Hero();
  if (m_control.Traits().swapsWeapons) {
    // The heavy weapon has a taunt for each base form.
    const int mode = ToInt(hero.param_mode_change());
    // Mode 2 gives taunt 3 for a hero whose base is not AS and taunt 2 for one whose base is.
    // Other modes pass through unchanged.
    hero.Setint_tuant_type(mode == kHeavyWeaponMode && !m_control.IsFelmiraBaseTypeAS() ? mode + 1
                                                                                        : mode);
  }
  hero.Taunt();
  for (IHeroCompanion* companion : m_control.Companions()) companion->OnOwnerTaunt();
  return true;
}

bool HeroLife::CanTaunt() const {
  if (Flow().IsGameResultCutting() || AcBattleController::IsTutorial()) return false;
  // The tests below depend on the player's own input and state, so copies on other devices accept
  // the taunt without them.
  if (!IsLocal()) return true;
  if (m_latches.IsSpecialLatched() || m_latches.m_trgDashSkillJump || m_latches.IsCardRequested())
    return false;
  return m_control.State().CanSkill() && !Hero().IsSkillAttacking() && !Hero().IsDashSkillJumping();
}

void HeroLife::ActionTaunt() {
  if (Hero().TrigChangeStateTag()) m_latches.m_trgTaunt = false;
}

void HeroLife::SetDeadWait(bool deadWait, int userId) {
  // If user 7 set the hold, a release by user 9 is ignored. A new hold is accepted from anyone,
  // replaces the holder and restarts the 3 seconds.
  if (!deadWait && userId != m_deadWaitUserId) return;
  m_deadWait = deadWait;
  m_deadWaitUserId = deadWait ? userId : 0;
  m_deadWaitTimer = kDeadWaitTime;
}

void HeroLife::SyncDeadWait(bool deadWait) {
  // Snapshot holds are kept under user id 0, so a later snapshot can release them through the same
  // id test.
  if (!IsLocal()) SetDeadWait(deadWait, 0);
}

void HeroLife::UpdateDeadWait() {
  if (!m_deadWait) return;
  // Not on the body's own clock, which all but stops during the hold.
  m_deadWaitTimer -= AcGameTimer::Game().deltaTime();
  // A hold that nobody releases ends by itself here.
  m_deadWait = m_deadWaitTimer > 0;
}

// Sets flag and body together, whereas SyncDeadState sets only the flag and leaves the body to
// ResolveDeath.
void HeroLife::SetDeadState(bool isDead) {
  m_syncDead = isDead;
  Hero().SetAlive(!isDead);
}

bool HeroLife::ResolveDeath() {
  AcBattleHero& hero = Hero();
  if (hero.IsDead() != m_syncDead) {
    // Asked before SetAlive below, while the body still shows that it was dead and is now coming
    // back.
    if (hero.IsDead()) AcBattleFxHeroDeathVoxel::Revive(m_control.UserId());
    hero.SetAlive(!m_syncDead);
  }
  if (hero.IsDead()) return true;
  // A copy on another device does not conclude death from its HP; it waits for the synchronised
  // flag.
  if (!IsLocal() || !hero.IsHpZero()) return false;
  // With frozen time or a hold the death is only reserved, and the method returns false. A later
  // call, once both are over, lets the hero die.
  if (!AcBattleTimeScaleManager::IsFreezeTime() && !m_deadWait) return true;
  ReserveDeath();
  return false;
}

void HeroLife::ReserveDeath() {
  Hero().SetDeadReserve(true);
  m_syncDeadReserve = true;
  const auto* turret = m_control.Traits().carriesTurret
                           ? m_control.GetComponent<AcBattleSkillTurretHelper>()
                           : nullptr;
  if (turret && turret->GetHeroSkillRange()) turret->GetHeroSkillRange()->SetTurretFireStop(true);
}

void HeroLife::ActionDead() {
  const AcBattleHero& hero = Hero();
  if (hero.IsDeading() && EnterState()) BeginDying();
  m_RespawnTimer += AcGameTimer::Game().deltaTime();
  // With the rebirth buff, a hero already in the waiting pose does not sit out the respawn time.
  const bool isReborn = hero.IsEnableRebirthBuff() && hero.IsDeadWaiting();
  if (!isReborn && m_RespawnTimer < TunableOf({"HR_RESPAWN_TIME", 1})) return;
  m_latches.m_specialSkillEndTimer = 0;
  // Asks again on each call until Respawn has set the latch.
  if (IsLocal() && !m_latches.m_trgRespawn)
    AcBattleController::NotifyRespawnPlayer(m_control, false);
}

void HeroLife::BeginDying() {
  m_RespawnTimer = 0;
  // Must come before the reset below, because the report reads the last damage.
  if (IsLocal()) ReportDeath();
  m_control.Damage().GetLastDamage().Reset();
  m_control.Contacts().LeaveAllBuffDebuffArea();
  m_latches.DropPreparations();
  HeroTargeting& targeting = m_control.Targeting();
  targeting.SetHideTargetUIFlag(HideTargetUIFlag::Dead);
  targeting.Release();
  targeting.SetSkillTargetObj(nullptr, true);
}

void HeroLife::ReportDeath() {
  // A hero can die without a hero as attacker; the message then carries hero id 0.
  const LastDamage last = m_control.Damage().GetLastDamage();
  const auto damage = AcNetworkUtility::CreateMltDamage(last.atk_param, &Hero(), last.is_weak,
                                                        Hero().IsMuteki(true));
  const Ref<AcBattleHeroControl> attacker = AcBattleController::GetHeroOf(last.atk_param.owner);
  AcNetworkController::SendActionDead(damage, m_control.UserId(), EventHeaderOf(m_control),
                                      attacker ? attacker->HeroId() : 0);
  AcBattleController::NotifyDeadPlayer(m_control, last.atk_param, last.is_weak);
}

void HeroLife::Dead() {
  SetDeadState(true);
  Hero().ClearPersonalBuffDebuff();
  m_control.Forces().LeaveBelts();
  m_control.Actions().RemoveHeroRelatedEffects();
}

bool HeroLife::IsDeadDelay() const {
  return !IsLocal() && m_control.Traits().ridesRocket && Hero().IsSpecialAttaking();
}

void HeroLife::DelayDead(const AttackParam& attack, bool isWeak) {
  // Ends an earlier wait first, so that one death is not notified twice.
  StopDelayDead();
  m_delayedDeath = m_control.StartRoutine(AwaitDelayedDeath(attack, isWeak));
}

void HeroLife::StopDelayDead() { m_delayedDeath.Stop(); }

// The attack is taken by value because the routine outlives the call that started it; a reference
// could dangle by the time the wait ends.
Routine HeroLife::AwaitDelayedDeath(AttackParam attack, bool isWeak) {
  co_await Until([this] { return !IsDeadDelay(); });
  AcBattleController::NotifyDeadPlayer(m_control, attack, isWeak);
}

void HeroLife::Respawn(Vec3 position, Quat rotation) {
  // Latch and flag change even during the result cut; only the move and the reset of the body are
  // left out then.
  m_latches.m_trgRespawn = true;
  SetDeadState(false);
  if (Flow().IsGameResultCutting()) return;
  AcBattleHero& hero = Hero();
  m_control.Warp(position, rotation, false);
  hero.ResetDamage();
  // A new generation marks a new life, which lets attacks meant for the old one be told apart. It
  // stops at the largest int instead of overflowing.
  if (hero.GenerateCount() < std::numeric_limits<int>::max())
    hero.SetGenerateCount(hero.GenerateCount() + 1);
  hero.SetDeadReserve(false);
  hero.SetMuteki(true);
  m_syncDeadReserve = false;
  m_control.Targeting().ResetHideTargetUIFlag(HideTargetUIFlag::Dead);
  // The exchange runs only for heroes that swap weapons, and only a timer that was still on brings
  // the base weapon back.
  if (m_control.Traits().swapsWeapons &&
      std::exchange(m_latches.m_isEnableSpecialSkillTimer, false)) {
    m_control.Passive().ExecPassiveSkill(
        {m_control.IsFelmiraBaseTypeAS() ? kRifleEntry : kShotgunEntry});
  }
}

void HeroLife::GameWin(int rank) {
  AcBattleHero& hero = Hero();
  // A winner may be dead at this moment and has to stand up for the result.
  SetDeadState(false);
  hero.ChangeModelLayer(LayerId::Default);
  hero.ResetDamage();
  hero.GameWin(rank, m_latches.otherWinAnimation);
  m_winGameRank = rank;
  // Lets ActionGameWin place the hero once more; LeaveState does the same when the state ends.
  m_isResetResultPosition = false;
  for (IHeroCompanion* companion : m_control.Companions()) companion->OnOwnerGameWin(rank);
}

void HeroLife::ActionGameWin() {
  EnterState();
  if (std::exchange(m_isResetResultPosition, true)) return;
  // Set before the warp, so that synchronised positions do not pull the hero away from the result
  // point. If there is no such point, the hero stays where it is.
  m_control.Marks().IgnorePositionSync = true;
  if (const Ref<SceneObject> point =
          AcBattleController::GetResultPoint(Hero().GroupId(), m_winGameRank)) {
    m_control.Warp(point->Position(), point->Rotation(), true);
  }
}

void HeroLife::GameLose() {
  m_control.Object().SetActive(false);
  for (IHeroCompanion* companion : m_control.Companions()) companion->OnOwnerGameLose();
}

}  // namespace varnex

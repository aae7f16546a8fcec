/*
 * Works out what a hero's active buffs and debuffs do to it, from healing and damage ticks to time
 * scale, invisibility and berserk steering. ApplyBuffDebuff first resets the latches that entries
 * may set, runs each enabled entry through Apply, and writes the shared results, gathered in a
 * Tally, to the hero after the loop. As these start afresh on each call, such an effect ends by
 * itself once its entry no longer applies. Damage is sent to the hero as attacks, while healing
 * adds HP at once.
 */
#include "battle/hero/skill/hero_buffs.h"

#include "battle/actions/hero_action_continue_damage_and_heal.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/hero_look.h"
#include "battle/hero/motion/hero_forces.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/battle_hero_effect.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/presentation/hero_face_texture_controller.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_utility.h"
#include "battle/stage/walk_distance.h"
#include "engine/base/random.h"
#include "engine/nav/nav_types.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/rows/sound_rows.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using AcBattleUtility::IsContinuityBuffDebuffApplyTiming;
using battle::ATK_ATTR;

// The time scale of a hero whose death is held back.
constexpr float kDeadWaitScale = 0.01f;
constexpr int kLaughterVoices = 98;
// Compared with the entry's LastTime, so the laughter waits until the buff has lasted this long.
constexpr float kLaughterDelay = 4;
// A berserk hero that has stood this long steps aside for as long.
constexpr float kBerserkPatience = 0.7f;
constexpr float kBerserkSideStep = 3;
constexpr float kNavSampleRadius = 3;

// The interval of the damage ticks, and of the heals other than SKILL_AROUND_PARMANENT_HEAL, which
// brings its own.
float TickSeconds() { return TunableOf({"HR_SKILL_PARAM", 1}); }

// A null target counts as valid, so callers have to test for prey separately, as DriveBerserk does
// with hasPrey. An invisible target never is, nor is an AT_CG00 hero while IsHeroActionAfter
// holds.
bool IsValidBersekModeTarget(AcBattleObject* target) {
  if (!target) return true;
  if (target->IsInvisible()) return false;
  const Ref<AcBattleHeroControl> control = AcBattleController::GetHeroOf(target);
  return !control || control->HeroId() != MASTER_HERO_ID::AT_CG00 ||
         !control->Hero()->IsHeroActionAfter();
}

// The factor that lets a hero move at the battle's usual speed while time stands still.
float FrozenTimeCompensation() {
  const float current = AcBattleTimeScaleManager::GetCurrentTimeScale();
  const float usual =
      AcBattleTimeScaleManager::CustomSpeedRatio() * AcBattleTimeScaleManager::ReplaySpeedRatio();
  // With a usual speed of 1 and a current scale of 0.1 the factor is 10, and the two multiply back
  // to 1. A clock at zero can't be made up for, so it gives 0 instead of dividing by zero.
  return current > 0 ? usual / current : 0;
}

}  // namespace

void HeroBuffs::ApplyBuffDebuff() {
  AcBattleHero& hero = Hero();
  // The list is rebuilt on each call: Apply may add to it, and the plain 0 is appended after the
  // loop. Without the clearing it would grow from call to call.
  m_control.Attack().HitEffects().clear();
  m_latches.m_isForcedIdle = false;
  m_latches.m_isInvalidMove = false;
  m_latches.dashSkillJumpForce = 0;
  m_latches.dashSkillJumpEnabled = false;

  // The HP before any entry has run, against which HealOverTime later judges whether a heal has
  // raised it.
  Tally tally{.hpAtStart = hero.Hp()};
  const BuffDebuffList entries = StrongestEntries();
  // Runs backward, so the scaling entries that StrongestEntries puts first are applied last. The
  // list is separate from the hero's own, so an entry that removes itself does not upset the loop,
  // and the flag is read again in case an earlier entry switched a later one off.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if ((*entry)->IsEnable) Apply(**entry, tally);
  }

  // Laugh switches voices on just before it starts its own line; this mutes the hero's voice again
  // for as long as it laughs.
  m_control.Effect()->SetVoiceEnable(!tally.isLaughing);
  // Multiplies whatever the entries gave: a hero slowed to 0.5 drops to 0.005 while its death is
  // held back.
  if (m_control.Life().GetDeadWait() && hero.Hp() <= 0) tally.timeScale *= kDeadWaitScale;
  if (hero.localTimeScale() != tally.timeScale) hero.ChangeLocalTimeScale(tally.timeScale);
  hero.SetAttackSpeed(
      AcBattleUtility::CalcBuffDebuffParam(1, entries, EBuffDebuffPotencyType::AttackSpeed));
  UpdateInvisibility(tally.hides);
  hero.SetDavazoroStun(tally.isRocketStunned);
  // The effects of a normal hit belong to no skill.
  m_control.Attack().HitEffects().push_back(0);
  m_control.SetNonControllableAI(tally.isBerserk);
  m_latches.isIKEnabledOverrideForFreezeTime = !tally.movesInFrozenTime;
  m_control.Look().UpdateIKEnabled();
}

// The enabled entries, of each category only the strongest; those that scale come first.
BuffDebuffList HeroBuffs::StrongestEntries() const {
  BuffDebuffList scaling;
  BuffDebuffList others;
  for (const BuffDebuffPtr& entry : Hero().GetBuffDebuffList()) {
    if (!entry->IsEnable) continue;
    const bool scales = AcBattleUtility::IsBuffDebuffAffectScale(entry->EffectId());
    AcBattleUtility::AddParamListIgnoreSourceType(entry, scales ? scaling : others);
  }
  scaling.insert(scaling.end(), others.begin(), others.end());
  return scaling;
}

// Acts on a single entry. Results that several entries can share are combined, not overwritten:
// time scales of 0.5 and 0.8 multiply to 0.4, the dash jump takes the largest force, and a flag
// such as `hides` stays set once raised.
void HeroBuffs::Apply(Entry& entry, Tally& tally) {
  AcBattleHero& hero = Hero();
  switch (entry.EffectId()) {
    case SKILL_LIFE:
    case SKILL_SET_LIFE:
    case SKILL_AROUND_PARMANENT_HEAL:
    case SKILL_REMOTE_HEAL_OVER_TIME: HealOverTime(entry, tally.hpAtStart); break;
    case SKILL_UP_TIME:
    case SKILL_DOWN_TIME:
    case SKILL_SET_DOWN_TIME:
    case SKILL_SET_UP_TIME: tally.timeScale *= entry.Param(); break;
    case SKILL_DAMAGE_OVER_TIME:
    case SKILL_SET_DAMAGE_OVER_TIME:
    case SKILL_SELF_PARMANENT_DAMAGE:
    case SKILL_DAMAGE_OVER_TIME_SUICIDE: DamageOverTime(entry); break;
    case SKILL_ADD_SKILLPOW:
      if (!m_control.BattlePlayer()->CanAddSkillGauge()) break;
      m_control.BattlePlayer()->SetExternalSkillGuageIncreasingRatio(entry.Param1());
      break;
    case SKILL_FREEZE: RevealFrozenBody(); break;
    case SKILL_DASH_JUMP:
      m_latches.dashSkillJumpForce = std::max(m_latches.dashSkillJumpForce, entry.Param2());
      m_latches.dashSkillJumpEnabled = true;
      break;
    case SKILL_INVISIBILITY_WHEN_DASHING: tally.hides = true; break;
    case SKILL_DAVAZORO_STUN:
      m_latches.m_isForcedIdle = true;
      m_control.Marks().DavazoroSpecialKill = true;
      if (const auto& face = m_control.BattlePlayer()->HeroFaceTextureController()) {
        face->EmitDamage(0);
      }
      tally.isRocketStunned = true;
      break;
    case SKILL_MOVE_INVALID_DEBUFF: Restrain(); break;
    case SKILL_BALLOON_FLY_DEAD:
      if (!hero.IsStanDebuff()) m_latches.m_isForcedIdle = true;
      // Rising above this world height is fatal even before the entry ends. EndRising sends the
      // same kind of attack on removal.
      if (hero.Position().y > entry.Param2()) QueueFatalAttack(entry);
      break;
    case SKILL_HERO_LATE_HP_SET:
      // A single delayed strike: nothing happens until the timing check on Param1 passes, then the
      // attack goes out and the entry removes itself. The attack has to be sent first, because it
      // is read from the entry.
      if (!IsContinuityBuffDebuffApplyTiming(entry, entry.Param1())) break;
      QueuePreparedAttack(entry);
      hero.RemoveBuffDebuff(entry.SkillRecordId(), entry.EffectId(), entry.UserId);
      break;
    case SKILL_HERO_MODE_CHANGE_ONI: tally.isBerserk |= DriveBerserk(entry); break;
    case SKILL_DASH_ATTACK_NODEFENCE_BUFF:
      if (m_control.HeroId() != MASTER_HERO_ID::SI00 || entry.LastTime <= kLaughterDelay) break;
      tally.isLaughing = Laugh();
      break;
    case SKILL_HERO_FREEZE_TIME: EndSkillWithFreeze(); break;
    case SKILL_HERO_FREEZE_TIME_MOVE:
      // Worked out anew on each call, because the battle's time scale can change while the entry
      // lasts.
      entry.RawParam = FrozenTimeCompensation();
      tally.timeScale *= entry.RawParam;
      tally.movesInFrozenTime = true;
      break;
    default: break;
  }
}

// Param is a share of the maximum HP, so 1000 HP and 0.25 make 250 a tick.
int HeroBuffs::HealOfATick(const AcBattleObject& holder, const Entry& entry) {
  return ToInt(static_cast<float>(holder.MaxHp()) * entry.Param());
}

void HeroBuffs::HealOverTime(Entry& entry, int hpAtStart) {
  AcBattleHero& hero = Hero();
  const bool isOwn = entry.UserId == m_control.UserId();
  float interval = TickSeconds();
  if (entry.EffectId() == SKILL_AROUND_PARMANENT_HEAL) {
    // The giver heals itself at the interval in Param4, and everyone else at the one in Param3.
    interval = isOwn ? entry.Param4() : entry.Param3();
  }
  if (hero.IsDeading() || hero.IsDeadReserve()) return;
  if (!IsContinuityBuffDebuffApplyTiming(entry, interval)) return;

  const Ref<AcBattleHeroControl> giver = Flow().GetPlayerHero(entry.UserId);
  // At full health this passive goes on ticking, but with the flag that marks the heal as having
  // no damage effect.
  const bool isQuiet = isOwn && entry.SkillRecordId() == HR_PASSIVE15 && hero.Hp() >= hero.MaxHp();
  AttackParam heal;
  if (giver) heal.owner = heal.sender = giver->Hero();
  heal.power = HealOfATick(hero, entry);
  heal.attr = isQuiet ? ATK_ATTR::HEAL | ATK_ATTR::NO_DAMAGE_EFFECT : ATK_ATTR::HEAL;
  // The score counts what AddHp reports as added, not the full power of the tick.
  const int added = hero.AddHp(heal.power);
  m_control.BattlePlayer()->OnDamage(heal, added, false, hero.Hp());

  // The entry is marked even when its giver is not found, so a later tick can't pass for the
  // first.
  const bool isFirst = !std::exchange(entry.IsApplied, true);
  if (!giver) return;
  AcBattlePlayerScore& score = *giver->BattlePlayer()->BattlePlayerScore();
  score.AddHeal(added);
  const bool isFromArea =
      entry.BuffArea == EBuffDebuffArea::Land || entry.BuffArea == EBuffDebuffArea::Obj;
  const bool isCard =
      entry.ParamLink && entry.ParamLink->SkillType() == AcSkillParamGrowth::Type::Card;
  // A card's heal counts once per entry, on its first tick. It must come from a land or object
  // area, and the HP must stand above its value at the start of this pass.
  if (isFirst && isFromArea && isCard && hero.Hp() > hpAtStart) score.AddCardHealCount(1);
}

void HeroBuffs::DamageOverTime(const Entry& entry) {
  if (entry.EffectId() == SKILL_SELF_PARMANENT_DAMAGE) {
    const auto drains = m_control.Actions().ActionsOf<AcHeroActionContinueDamageAndHeal>();
    // The hero's own drain pauses while an action of this class is under way.
    if (std::ranges::any_of(drains, &AcHeroAction::IsStarted)) return;
  }
  if (IsContinuityBuffDebuffApplyTiming(entry, TickSeconds())) QueuePreparedAttack(entry);
}

void HeroBuffs::QueuePreparedAttack(const Entry& entry) {
  // A tick that falls within the rocket stun sends nothing.
  if (Hero().IsDavazoroStun()) return;
  // Works on a copy, so the entry's prepared attack stays as it was for the next tick. Only the
  // hit position is worked out now, since sender and hero may have moved.
  AttackParam attack = entry.additionalAttackParam;
  attack.hit_pos = attack.sender ? AcBattleUtility::CalcAttackHitPosition(*attack.sender, Hero())
                                 : Hero().GetHitPosition();
  Hero().SendAttack(attack);
}

// Keeps the entry's prepared attack but raises its power to the maximum HP. Unlike
// QueuePreparedAttack it also goes out during a rocket stun.
void HeroBuffs::QueueFatalAttack(const Entry& entry) {
  AttackParam attack = entry.additionalAttackParam;
  attack.power = Hero().MaxHp();
  Hero().SendAttack(attack);
}

// One hero's released action shrinks its body away, and must not leave it so in the ice.
void HeroBuffs::RevealFrozenBody() {
  if (m_control.HeroId() != MASTER_HERO_ID::DK00 || !Hero().IsHeroActionAfter()) return;
  Hero().HeroAnimation()->SetBoneScale("Character1_Hips", kOne);
}

// Clears forces and input on every pass. The m_isInvalidMove latch is reset at the start of
// ApplyBuffDebuff, so the hero can move again as soon as the entry is gone.
void HeroBuffs::Restrain() {
  m_control.Forces().StopAll();
  m_latches.m_moveDir = kZero;
  m_latches.m_isInputMove = false;
  m_latches.m_isInputDash = false;
  m_latches.m_isInvalidMove = true;
}

void HeroBuffs::EndSkillWithFreeze() {
  const bool goesOn =
      AcBattleTimeScaleManager::IsInFreezeActionTime() && AcBattleController::IsGameRunning();
  if (goesOn || Hero().IsSpecialAttackEnding()) return;
  // The skill is ended through its own end timer, enabled here with no time left on it.
  m_latches.m_specialSkillEndTimer = 0;
  m_latches.m_isEnableSpecialSkillTimer = true;
}

// True while the laughter plays.
bool HeroBuffs::Laugh() {
  const AcBattleHero& hero = Hero();
  AcBattleHeroEffect& effect = *m_control.Effect();
  const int userId = m_control.UserId();
  if (hero.IsLargeDamage() || hero.IsUpperDamage() || hero.IsDeading() || hero.IsStanDebuff() ||
      hero.IsFreezeDebuff() || AcBattleTimeScaleManager::IsFreezeTime()) {
    // A hard hit, dying, stun or frozen time cuts the laughter short, and the false result lets
    // normal voices return.
    effect.StopVoice(userId, kLaughterVoices);
    return false;
  }
  if (effect.IsPlayVoice(userId, kLaughterVoices)) return true;
  // The previous laughing pass left the voice muted, so it has to be switched on before a new line
  // is sent.
  effect.SetVoiceEnable(true);
  m_korvLastLaughter = AcBattleUtility::GetVoiceRecordRandom(m_control.BattlePlayer(),
                                                             kLaughterVoices, m_korvLastLaughter);
  if (!m_korvLastLaughter) return false;
  m_control.SendVoice(HeroVoiceCue{.name = m_korvLastLaughter->file, .groupId = kLaughterVoices});
  return true;
}

// The wish to hide counts only on the device that owns the hero. Elsewhere `hides` is ignored and
// the separate remote mark decides.
void HeroBuffs::UpdateInvisibility(bool hides) {
  HeroMarks& marks = m_control.Marks();
  // In frozen time the local mark keeps its last value.
  if (IsLocal() && !AcBattleTimeScaleManager::IsFreezeTime()) {
    marks.IsLocalInvisible = hides && !Hero().IsFreezeDebuff() && !m_latches.m_AIGroundMoveStopping;
  }
  // The end of the game clears both marks, so no hero stays hidden after it.
  if (Flow().IsGameEnded()) {
    marks.IsLocalInvisible = false;
    marks.IsRemoteInvisible = false;
  }
  Hero().SetInvisible(IsLocal() ? marks.IsLocalInvisible : marks.IsRemoteInvisible);
}

// True if it has taken the hero out of its player's hands for this frame.
bool HeroBuffs::DriveBerserk(const Entry& entry) {
  const AcBattleHero& hero = Hero();
  std::vector<float>& effects = m_control.Attack().HitEffects();
  // Added before the local test, so that copies of the hero on other devices carry the effect as
  // well.
  effects.insert(effects.end(), {SKILL_DESTROY_BUFF, 0, entry.Param4(), 0, 0});
  if (!IsLocal() || hero.IsHpZero()) return false;

  AcBattleObject* target = m_control.TargetObj();
  const bool hasPrey = target && target->Hp() > 0;
  // The order of the branches matters. A side step runs out first, then idling before living prey
  // builds up to the next step, and only after that is a lost or invalid target replaced. In any
  // other case the present target stands.
  if (berserkRandomMoveTime >= 0) {
    berserkRandomMoveTime -= AcGameTimer::Game().deltaTime();
  } else if (hero.IsIdle() && hasPrey) {
    berserkIdleTime += AcGameTimer::Game().deltaTime();
    if (berserkIdleTime > kBerserkPatience) StepAside();
  } else if (!IsValidBersekModeTarget(target) || (!hero.IsAttacking() && !hasPrey)) {
    // Lets go of the target at once, although a new one is sought only when the search clock runs
    // out; Param3 sets the wait between searches.
    m_control.SetTarget(hero.Position(), nullptr);
    berserkFindTargetTime -= hero.deltaTime();
    if (berserkFindTargetTime <= 0) {
      FindBerserkTarget();
      berserkFindTargetTime = entry.Param3();
    }
  }
  return true;
}

void HeroBuffs::StepAside() {
  berserkIdleTime = 0;
  // Until this runs out, DriveBerserk leaves the chosen spot alone, so the step has time to play
  // out.
  berserkRandomMoveTime = kBerserkPatience;
  // An even chance of going 3 to the right or 3 to the left.
  const float step = Random::Value() > 0.5f ? kBerserkSideStep : -kBerserkSideStep;
  m_control.SetTarget(Hero().Position() + Hero().Object().Right() * step, nullptr);
}

// Picks the living, unhidden enemy with the shortest way over the navigation mesh, so one that is
// close in a straight line but behind a wall can lose to another.
void HeroBuffs::FindBerserkTarget() {
  AcBattleHero* nearest = nullptr;
  float shortest = kInfinity;
  NavPath path;
  for (const AcBattleHeroControl* other : Flow().GetAllPlayer()) {
    AcBattleHero* prey = other ? other->Hero().Get() : nullptr;
    if (!prey || prey->GroupId() == Hero().GroupId() || prey->IsHpZero() || prey->IsHide())
      continue;
    float distance = 0;
    // The validity test comes first and spares the path search for prey that would be refused
    // anyway. Prey without a path is passed over.
    const bool isReachable =
        IsValidBersekModeTarget(prey) &&
        AcAIUtility::TryGetDistanceByNavMesh(Hero().Position(), prey->Position(), path, distance,
                                             m_control.GetAgentAreaMask(), false, kNavSampleRadius);
    if (!isReachable || distance >= shortest) continue;
    nearest = prey;
    shortest = distance;
  }
  // With nobody in reach the hero keeps the empty target that DriveBerserk has just set, and waits
  // for the next search.
  if (nearest) m_control.SetTarget(nearest->Position(), nearest);
}

}  // namespace varnex

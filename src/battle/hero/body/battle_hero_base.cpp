/*
 * Turns what is asked of a hero into animator flags, triggers and layer weights, and answers
 * questions about the animator's state. Requests gather in one set of move flags, which
 * SendMoveFlags writes out as a whole, while a forced motion waits until RememberState starts it.
 * The queries here that read the animator directly give a neutral answer when there is none. The
 * flinch after a hit runs beside this as a routine that fades its own layer in and out.
 */
#include "battle/hero/body/battle_hero_base.h"

#include "core/scene/scene_extensions.h"
#include "engine/anim/animator.h"
#include "masterdata/records/vocabulary/card_kinds.h"

namespace varnex {
namespace {

using Base = AcBattleHeroBase;

// Ties a card's skill state to the animator state that plays it and to the name of its clip. The
// search takes the first match, so a second row for the same skill state would not be found.
struct SkillMotion {
  int skillState;
  int stateHash;
  std::string_view clipName;
};

// A skill state without a row has an empty clip name and can't be forced. A new row also makes its
// clip count as a skill attack in IsSkillAttackAnimationClipName.
constexpr SkillMotion kSkillMotions[] = {
    {MASTER_CARD_ID::STATE_FRONTATTACK00, Base::Skill_FrontAttack00Hash, "skill_front_attack00"},
    {MASTER_CARD_ID::STATE_FRONTATTACK01, Base::Skill_FrontAttack01Hash, "skill_front_attack01"},
    {MASTER_CARD_ID::STATE_AREAATTACK, Base::Skill_AreaAttackHash, "skill_area_attack00"},
    {MASTER_CARD_ID::STATE_LONGATTACK, Base::Skill_LongAttackHash, "skill_long_attack00"},
    {MASTER_CARD_ID::STATE_TELEPORT, Base::Skill_TeleportHash, "skill_teleport00"},
    {MASTER_CARD_ID::STATE_TELEPORT_ATTACK, Base::Skill_TeleportAttackHash,
     "skill_teleport_attack00"},
    {MASTER_CARD_ID::STATE_SUPPORT, Base::Skill_SupportHash, "skill_support00"},
    {MASTER_CARD_ID::STATE_GUARD, Base::Skill_GuardHash, "skill_guard00"},
    {MASTER_CARD_ID::STATE_SET, Base::Skill_SetHash, "skill_set00"},
};

// The weight of the damage layer, and its change in a second.
constexpr float kFlinchStartWeight = 0.0001f;
// The flinch comes up almost at once and fades slowly. In a frame of 0.02 seconds the weight rises
// by up to 1, so a single step fills it, while the fall from 1 to 0 takes 0.4 seconds.
constexpr float kFlinchRise = 50;
constexpr float kFlinchFall = 2.5f;

const SkillMotion* FindSkillMotion(int skillState) {
  const SkillMotion* found = std::ranges::find(kSkillMotions, skillState, &SkillMotion::skillState);
  return found == std::end(kSkillMotions) ? nullptr : found;
}

}  // namespace

// The view points at a string literal in the table, so the caller may keep it.
std::string_view AcBattleHeroBase::GetAnimationClipNameFromSkillState(int skillState) {
  const SkillMotion* motion = FindSkillMotion(skillState);
  return motion ? motion->clipName : "";
}

bool AcBattleHeroBase::IsSkillAttackAnimationClipName(std::string_view clipName) {
  return std::ranges::count(kSkillMotions, clipName, &SkillMotion::clipName) > 0;
}

void AcBattleHeroBase::AttachAnimator(Animator* found) {
  SetAnimator(found);
  // Set even when no animator was found. IsReady asks for both, so the body then stays unready.
  m_isAttached = true;
  if (!found) return;
  // Negative when the model has no such layer. IsDamaging and SetDamageWeight check for that, so
  // the hero then takes hits without a visible flinch.
  m_damageLayerIndex = found->LayerIndex("Damage Layer");
  const int lookAtLayer = found->LayerIndex("LookAt Layer");
  if (lookAtLayer >= 0) found->SetLayerWeight(lookAtLayer, 1);
}

bool AcBattleHeroBase::IsReady() const { return m_isAttached && animator(); }

StateInfo AcBattleHeroBase::State() const {
  return animator() ? animator()->NewestState() : StateInfo{};
}

int AcBattleHeroBase::GetStateHash() const {
  return animator() ? animator()->NewestStateName() : 0;
}

int AcBattleHeroBase::GetStateTagHash() const {
  return animator() ? animator()->NewestStateTag() : 0;
}

bool AcBattleHeroBase::IsInTransition() const { return animator() && animator()->IsInTransition(); }

// Holds as long as the flinch's layer has any weight, its fade included. A hit that starts no
// flinch, such as one with NO_DAMAGE_EFFECT, does not count.
bool AcBattleHeroBase::IsDamaging() const {
  return animator() && m_damageLayerIndex >= 0 &&
         animator()->LayerWeight(m_damageLayerIndex) > kSmallestFloat;
}

std::string AcBattleHeroBase::GetCurrentClipName() const {
  return animator() ? AnimatorExtension::GetMostWeightedClipName(*animator()) : "";
}

bool AcBattleHeroBase::GetAnimatorEnabled() const { return animator() && animator()->IsEnabled(); }

float AcBattleHeroBase::GetAnimatorFloatVariable(int hash) const {
  return animator() ? animator()->GetFloat(hash) : 0;
}

void AcBattleHeroBase::SetAnimatorFloatVariable(int hash, float value) {
  if (animator()) animator()->SetFloat(hash, value);
}

bool AcBattleHeroBase::IsDashingAll() const {
  return IsName(DashHash) || IsName(DashJumpHash) || IsName(DashLandingHash) || IsName(DashAirHash);
}

bool AcBattleHeroBase::HasDash() const { return animator() && animator()->HasState(DashHash); }

bool AcBattleHeroBase::IsAnyAttacking() const {
  return IsAttacking() || IsDashAttacking() || IsSkillAttacking() || IsSpecialAttaking();
}

bool AcBattleHeroBase::IsSpecialAttackFelmiraAirDropGetting() const {
  return IsName(SpecialSkill00Hash) || IsName(SpecialSkill01Hash);
}

bool AcBattleHeroBase::IsTeleporting() const {
  return IsName(Skill_TeleportHash) || IsName(Skill_TeleportAttackHash);
}

bool AcBattleHeroBase::IsGameStartWait() const {
  return IsName(GameStartHash) || IsName(GameStart_EventHash);
}

bool AcBattleHeroBase::IsGameStartEvent() const {
  return IsName(GameStart_EventHash) || IsName(GameStart_Event_BackHash);
}

// Resets the set before handing it out, so a new request replaces the last one instead of adding
// to it. Further flags of the same request have to go through m_moveParam, because a second call
// would wipe the first flag.
MoveParam& AcBattleHeroBase::Flags() {
  m_moveParam.ResetState();
  return m_moveParam;
}

void AcBattleHeroBase::Move(bool isDash, bool isWall) {
  Flags().isMove = true;
  m_moveParam.isDash = isDash;
  m_moveParam.isWall = isWall;
}

void AcBattleHeroBase::Attack(int type) {
  Flags().isAttack = true;
  Setparam_attack_type(type);
}

void AcBattleHeroBase::DashAttack() {
  // Move resets the flags, so the attack flag has to follow it; set before, it would be lost.
  Move(true, false);
  m_moveParam.isAttack = true;
  trg_dash_attack();
}

void AcBattleHeroBase::SpecialDashAttack() {
  Move(true, false);
  m_moveParam.isAttack = true;
  trg_special_dash_attack();
}

void AcBattleHeroBase::GameStartEvent(bool isFront) {
  isFront ? trg_ganestart_event() : trg_gamestart_event_back();
}

// The other animation exists for the first rank alone. A rank beyond the second, such as 4, plays
// the motion for the third.
void AcBattleHeroBase::GameWin(int rank, bool otherWinAnimation) {
  if (rank == 1) {
    otherWinAnimation ? trg_gamewin1st_other() : trg_gamewin1st();
  } else {
    rank == 2 ? trg_gamewin2nd() : trg_gamewin3rd();
  }
}

void AcBattleHeroBase::Skill(int skillType, int skillStartType) {
  trg_skill();
  Setparam_skill_type(skillType);
  Setparam_skill_event_type(skillStartType);
}

// Starts nothing yet: the motion waits for RememberState, and a later request before then takes
// its place. On false, with no row for the type or no animator, nothing has been changed.
bool AcBattleHeroBase::ForceSkill(int skillType, float transitionDuration) {
  const SkillMotion* motion = FindSkillMotion(skillType);
  if (!motion || !animator()) return false;
  m_forcedMotion = {motion->stateHash, transitionDuration};
  Setparam_skill_type(skillType);
  Setparam_skill_event_type(0);
  return true;
}

void AcBattleHeroBase::CutToRespawn() {
  // Called for its reset alone, so that no flag of the fallen hero is sent on into the respawn.
  Flags();
  // A duration of 0 makes this a cut and not a blend.
  m_forcedMotion = {RespawnHash, 0};
}

void AcBattleHeroBase::LandCapture() {
  trg_capture();
  // An animator trigger stays set until a transition uses it, so an outcome left over from an
  // earlier capture could end this one at once.
  Resettrg_capture_fail();
  Resettrg_capture_success();
}

void AcBattleHeroBase::HeroActionAfter() {
  trg_hero_action_after();
  isHeroActionAfterTriggered = true;
}

// Writes the flags that are off as well as those that are on. This is how a flag dropped by a
// reset gets back to false in the animator.
void AcBattleHeroBase::SendMoveFlags(bool isGrounded) {
  Setbool_attack(m_moveParam.isAttack);
  Setbool_stan(m_moveParam.isStan);
  Setbool_down(m_moveParam.isDown);
  Setbool_dead(m_moveParam.isDead);
  Setbool_heroskill_jd(m_moveParam.isRebirth);
  Setbool_move(m_moveParam.isMove);
  Setbool_dash(m_moveParam.isDash);
  Setbool_touch_wall(m_moveParam.isWall);
  Setbool_gamestart(m_moveParam.isGameStart);
  // Comes from the ground check and not from the requested flags, so a reset of those does not
  // touch it.
  Setbool_air(!isGrounded);
  Setbool_forced_idle(m_moveParam.isForcedIdle);
}

void AcBattleHeroBase::RememberState() {
  m_preStateHash = GetStateHash();
  m_preStateTagHash = GetStateTagHash();
  m_isPreInTransition = IsInTransition();
  // Only now, so that the controller sees the state change in its next update as it sees any
  // other: the tag changes between one card and the next, and from the fallen pose to the respawn.
  if (const auto forced = std::exchange(m_forcedMotion, std::nullopt)) {
    // The request was emptied as it was taken, so it starts once. The animator is not checked
    // here, because the body's update gets this far only when it is ready.
    animator()->CrossFade(forced->stateHash, forced->seconds);
  }
}

void AcBattleHeroBase::PlayDamage(const Vec3& from, const Vec3&, battle::ATK_ATTR atkAttr) {
  // Leaves before the running flinch is stopped, so a hit without an effect does not cut short an
  // earlier one.
  if (HasAny(atkAttr, battle::ATK_ATTR::NO_DAMAGE_EFFECT) || IsFreezeDebuff()) return;
  Setbool_damage_up(HasAny(atkAttr, battle::ATK_ATTR::DAMAGE_UPPER));
  Setbool_damage_down(HasAny(atkAttr, battle::ATK_ATTR::DAMAGE_LOWER));
  // Two routines would write different weights to the same layer, so the old one has to end before
  // the new one starts.
  m_damageMotion.Stop();
  m_damageMotion = StartRoutine(StatePlayDamage(from));
}

void AcBattleHeroBase::StopDamageMotion() {
  m_damageMotion.Stop();
  // A stopped routine never reaches its own last line, so the weight has to be taken back to zero
  // here.
  SetDamageWeight(0);
}

// Takes the point by value because the routine outlives the call that starts it; a reference could
// point at nothing after the first wait.
Routine AcBattleHeroBase::StatePlayDamage(Vec3 from) {
  // The height is removed first, so a blow from above counts only by its horizontal direction.
  const Vec3 direction = Normalize(WithY(from - Position(), 0));
  const Vec3 forward = Object().Forward();
  // Makes the angle a signed share of a half turn. A hit from straight ahead gives 0, one from the
  // side 0.5 or -0.5, and one from almost behind comes close to 1 or -1.
  Setdir_damage(Sign(Cross(forward, direction).y) * Angle(forward, direction) / 180);
  trg_damage();

  float weight = kFlinchStartWeight;
  while (weight < 1) {
    SetDamageWeight(weight);
    // Capped at 1, which ends this loop before the full weight is written. The loop below writes
    // it first, after the wait.
    weight = std::min(weight + kFlinchRise * deltaTime(), 1.0f);
    co_await NextFrame();
  }
  while (weight > kSmallestFloat) {
    SetDamageWeight(weight);
    // This can step below zero, but the loop's check then fails before the value is written, and
    // the last line sets a plain 0.
    weight -= kFlinchFall * deltaTime();
    co_await NextFrame();
  }
  SetDamageWeight(0);
}

void AcBattleHeroBase::SetDamageWeight(float weight) {
  if (animator() && m_damageLayerIndex >= 0) animator()->SetLayerWeight(m_damageLayerIndex, weight);
}

}  // namespace varnex

#pragma once

#include <optional>

#include "battle/hero/body/animator_holder.h"
#include "battle/hero/body/hero_animator_names.h"
#include "battle/rules/object/battle_object.h"
#include "battle/rules/object/motion_params.h"
#include "core/time/lc_wait_ready.h"
#include "engine/anim/state_info.h"

namespace varnex {

// What the bodies of heroes and companions share: the vocabulary of their animation graph, the
// questions that are asked of it and the requests that are made to it. During a transition the
// answers are about the state being entered. Without an animator, reads give zero and writes are
// dropped.
class AcBattleHeroBase : public AcBattleObject, public LiIsReady, public IAnimatorHolder {
 public:
  // `IdleHash`, `trg_jumpHash`...
#define VARNEX_HASH(name) static constexpr int32_t name##Hash = AnimHash(#name);
  VARNEX_HERO_FLOATS(VARNEX_HASH)
  VARNEX_HERO_INTS(VARNEX_HASH)
  VARNEX_HERO_BOOLS(VARNEX_HASH)
  VARNEX_HERO_TRIGGERS(VARNEX_HASH)
  VARNEX_HERO_STATES(VARNEX_HASH)
#undef VARNEX_HASH

  // `bool_air()` and `Setbool_air(true)`; `trg_jump()` and `Resettrg_jump()`.
#define VARNEX_VALUE(Type, name)                                                        \
  Type name() const { return static_cast<Type>(GetAnimatorFloatVariable(name##Hash)); } \
  void Set##name(Type value) { SetAnimatorFloatVariable(name##Hash, static_cast<float>(value)); }
#define VARNEX_FLOAT(name) VARNEX_VALUE(float, name)
#define VARNEX_INT(name) VARNEX_VALUE(int, name)
#define VARNEX_BOOL(name) VARNEX_VALUE(bool, name)
#define VARNEX_TRIGGER(name)                               \
  void name() { SetAnimatorFloatVariable(name##Hash, 1); } \
  void Reset##name() { SetAnimatorFloatVariable(name##Hash, 0); }
  VARNEX_HERO_FLOATS(VARNEX_FLOAT)
  VARNEX_HERO_INTS(VARNEX_INT)
  VARNEX_HERO_BOOLS(VARNEX_BOOL)
  VARNEX_HERO_TRIGGERS(VARNEX_TRIGGER)
#undef VARNEX_TRIGGER
#undef VARNEX_BOOL
#undef VARNEX_INT
#undef VARNEX_FLOAT
#undef VARNEX_VALUE

  virtual Vec3 Speed() const { return kZero; }

  bool IsReady() const override;
  int GroupId() const override { return AcBattleObject::GroupId(); }
  int GroupColorId() const override { return AcBattleObject::GroupColorId(); }
  int GetStateHash() const override;
  int GetStateTagHash() const override;
  // The flinch on the damage layer shows.
  bool IsDamaging() const override;
  std::string GetCurrentClipName() const override;
  bool GetAnimatorEnabled() const override;

  float GetAnimatorFloatVariable(int hash) const;
  void SetAnimatorFloatVariable(int hash, float value);
  // The whole part counts the loops.
  float GetAnimatonNormalizedTime() const { return State().normalizedTime; }
  bool IsName(int hash) const { return GetStateHash() == hash; }
  bool IsTag(int hash) const { return GetStateTagHash() == hash; }

  // Changes since the body's last update.
  int GetPreStateHash() const { return m_preStateHash; }
  int GetPreStateTagHash() const { return m_preStateTagHash; }
  bool IsChangeState() const { return !m_isPreInTransition && IsInTransition(); }
  bool TrigChangeState() const { return !IsName(m_preStateHash) || IsChangeState(); }
  bool TrigChangeStateTag() const { return !IsTag(m_preStateTagHash); }

  // Getting about
  bool IsIdle() const { return IsTag(IdleHash); }
  bool IsMoving() const { return IsTag(MoveHash); }
  bool IsDashing() const { return IsTag(DashHash); }
  bool IsDashingAll() const;
  bool HasDash() const;
  bool IsDashSkillJumping() const { return IsTag(DashSkillJumpHash); }
  bool IsJump() const { return IsTag(JumpHash); }
  bool IsDashJump() const { return IsTag(DashJumpHash); }
  bool IsAir() const { return IsTag(AirHash); }
  bool IsLanding() const { return IsTag(LandingHash); }

  // Attacks and skills
  bool IsAttacking() const { return IsTag(AttackHash); }
  bool IsDashAttacking() const { return IsTag(DashAttackHash); }
  bool IsSkillAttacking() const { return IsTag(SkillHash); }
  bool IsSpecialAttaking() const { return IsTag(SpecialSkillHash); }
  bool IsPreSpecialAttaking() const { return m_preStateTagHash == SpecialSkillHash; }
  bool IsAnyAttacking() const;
  bool IsSpecialAttackEnding() const { return IsTag(SpecialSkill_EndHash); }
  bool IsSpecialAttackFelmiraAirDropGetting() const;
  bool IsTeleporting() const;
  bool IsHeroAction() const { return IsTag(HeroActionHash); }
  bool IsPreHeroAction() const { return m_preStateTagHash == HeroActionHash; }
  bool IsHeroActionAfter() const { return IsTag(HeroActionAfterHash); }
  bool IsPreHeroActionAfter() const { return m_preStateTagHash == HeroActionAfterHash; }
  bool IsHeroActionAfterEnd() const { return IsName(HeroActionAfterEndHash); }

  // Capturing
  bool IsLandCaptureStart() const { return IsName(Capture_StartHash); }
  bool IsLandCaptureLoopStart() const { return IsName(Capture_LoopStartHash); }
  bool IsLandCapturing() const { return IsTag(CaptureHash); }
  bool IsLandCaptureLooping() const { return IsName(Capture_LoopHash); }
  bool IsLandCaptureFastLooping() const { return IsName(Capture_Loop_FastHash); }
  bool IsLandCaptureSuccess() const { return IsName(Capture_SuccessHash); }
  bool IsLandCaptureFailed() const { return IsTag(Capture_FailHash); }

  // Reactions, death and ceremony
  bool IsHpZero() const { return Hp() < 1; }
  bool IsRespawning() const { return IsTag(RespawnHash); }
  bool IsDashDamaging() const { return IsTag(DashDamageHash); }
  bool IsDowning() const { return IsTag(DownHash); }
  bool IsDeading() const { return IsTag(DeadHash); }
  bool IsDeadWaiting() const { return IsName(DeadWaitingHash); }
  bool IsStan() const { return IsTag(StanHash); }
  bool IsLargeDamage() const { return IsTag(LargeDamageHash); }
  bool IsMidDamage() const { return IsTag(MidDamageHash); }
  bool IsUpperDamage() const { return IsTag(UpperDamageHash); }
  bool IsTaunting() const { return IsName(TauntHash) || IsTag(TauntHash); }
  bool IsGameWin1st() const { return IsName(GameWin1stHash); }
  bool IsGameStartWait() const;
  bool IsGameStartEvent() const;

  // Triggers that no transition has taken yet
  bool IsLargeDamageTrigger() const { return IsPending(trg_large_damageHash); }
  bool IsMidDamageTrigger() const { return IsPending(trg_mid_damageHash); }
  bool IsUpperDamageTrigger() const { return IsPending(trg_upper_damageHash); }
  bool IsHeroActionAfterTrigger() const { return IsPending(trg_hero_action_afterHash); }
  bool IsSpecialTrigger() const { return IsPending(trg_sp_skillHash); }

  // Requests that replace the move flags, which reach the animator with the body's next update.
  void WaitStart() { Flags().isGameStart = !IsGameStartEvent(); }
  void Idle() { Flags(); }
  void ForcedIdle() { Flags().isForcedIdle = true; }
  void Move(bool isDash, bool isWall);
  void Attack(int type);
  void DashAttack();
  void SpecialDashAttack();
  void Stan() { Flags().isStan = true; }
  void Down() { Flags().isDown = true; }
  void Dead() { Flags().isDead = true; }
  void Rebirth() { Flags().isRebirth = true; }

  // Requests that reach the animator at once
  void GameStartEvent(bool isFront);
  void GameWin(int rank, bool otherWinAnimation);
  void BackStep() { trg_back_step(); }
  void Jump() { trg_jump(); }
  void CancelJump() { Resettrg_jump(); }
  void DashSkillJump() { trg_dash_skilljump(); }
  void Taunt() { trg_taunt(); }
  void CancelTaunt() { Resettrg_taunt(); }
  void MidiumDamage() { trg_mid_damage(); }
  void CancelMediumDamage() { Resettrg_mid_damage(); }
  void LargeDamage() { trg_large_damage(); }
  void CancelLargeDamage() { Resettrg_large_damage(); }
  void UpperDamage() { trg_upper_damage(); }
  void CancelUpperDamage() { Resettrg_upper_damage(); }
  void DashDamage() { trg_dash_damage(); }
  void Skill(int skillType, int skillStartType);
  void CancelSkill() { Resettrg_skill(); }
  // Blends into the motion after the body's next update. False for a state that has none.
  bool ForceSkill(int skillType, float transitionDuration);
  void Special() { trg_sp_skill(); }
  void EndSpecial() { trg_sp_skill_end(); }
  void SetSpecialSkillIntParam(int value) { Setint_sp_skill_param(value); }
  void LandCapture();
  void CancelLandCapture() { Resettrg_capture(); }
  void LandCapturing(bool isFast) { Setbool_capture_fast(isFast); }
  void LandCaptureSuccess() { trg_capture_success(); }
  void LandCaptureFailed() { trg_capture_fail(); }
  void HeroAction(bool value) { Setbool_hero_action(value); }
  void HeroActionAfter();
  // HeroActionAfter was called in this frame.
  bool IsHeroActionAfterTriggered() const { return isHeroActionAfterTriggered; }
  void Respawn() { trg_respawn(); }
  void ResetRespawn() { Resettrg_respawn(); }
  // Alive again: the motion cuts from the fallen pose to the respawn with the body's next update,
  // and the change is seen by the controller as that of any state.
  void CutToRespawn();

  // The flinch, turned away from `from`.
  void PlayDamage(const Vec3& from, const Vec3& hitPos, battle::ATK_ATTR atkAttr);
  void StopDamageMotion();

  // The motions of card skills. The lookup gives an empty name for a state that has none.
  static std::string_view GetAnimationClipNameFromSkillState(int skillState);
  static bool IsSkillAttackAnimationClipName(std::string_view clipName);

  void OnLateUpdate() override { isHeroActionAfterTriggered = false; }

 protected:
  // Takes the animator and finds its damage and look-at layers.
  void AttachAnimator(Animator* found);
  bool IsInTransition() const;
  // The last steps of a body's update.
  void SendMoveFlags(bool isGrounded);
  void RememberState();

  MoveParam m_moveParam;

 private:
  struct ForcedMotion {
    int stateHash;
    float seconds;
  };

  StateInfo State() const;
  bool IsPending(int trigger) const { return GetAnimatorFloatVariable(trigger) != 0; }
  // The move flags, cleared.
  MoveParam& Flags();
  Routine StatePlayDamage(Vec3 from);
  void SetDamageWeight(float weight);

  bool m_isAttached = false;
  int m_damageLayerIndex = -1;
  int m_preStateHash = 0;
  int m_preStateTagHash = 0;
  bool m_isPreInTransition = false;
  bool isHeroActionAfterTriggered = false;
  std::optional<ForcedMotion> m_forcedMotion;
  RoutineHandle m_damageMotion;
};

}  // namespace varnex

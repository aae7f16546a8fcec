#pragma once

#include <deque>

#include "engine/base/math.h"

namespace varnex {

// The base form of the hero Felmira.
enum class FelmiraType { AS, SG };

// The requests and flags through which the units of one hero's controller talk to each other.
// A `m_trg` flag is a request whose animator state has not been entered yet.
struct HeroLatches {
  static constexpr int kNoSlot = -1;

  bool IsCardRequested() const { return m_requestCardSlot >= 0; }
  bool IsCardQueued() const { return !m_reservedExecCardSlotQueue.empty(); }
  bool IsSpecialLatched() const { return m_trgSpecialAttack || m_trgSpecialAttackEnd; }
  bool HasStickInput() const { return m_isInputMove || m_isInputDash; }

  void DropPreparations() {
    m_prepareCardSlot = kNoSlot;
    m_prePrepareCardSlot = kNoSlot;
    m_prepareSpecialSkill = false;
  }

  // The stick
  Vec3 m_moveDir = kZero;
  Vec3 m_dashDir = kForward;
  bool m_isInputMove = false;
  bool m_isInputDash = false;
  bool m_hasDash = false;
  bool m_isHeroActionEnabled = false;
  bool IsHeroActionForceCancelForAI = false;
  float m_dashingTimer = 0;
  float m_hidingTimer = 0;

  // Requests
  bool m_trgSpecialAttack = false;
  bool m_trgSpecialAttackEnd = false;
  bool m_trgLandCapture = false;
  bool m_trgLandCaptureFailed = false;
  bool m_trgBackStep = false;
  bool m_trgDashAttaking = false;
  bool m_trgDashSkillJump = false;
  bool m_trgTaunt = false;
  bool m_trgRespawn = false;
  bool m_trgLargeDamage = false;
  // m_trgLargeDamage was raised in this very frame.
  bool m_trgLargeDamageTrigger = false;
  bool m_trigSkillJumpAttack = false;

  // Normal attacks
  bool m_isAttacking = false;
  bool m_isAttackRigid = false;

  // Cards are aimed, then requested or queued, then executed.
  int m_prepareCardSlot = kNoSlot;
  int m_prePrepareCardSlot = kNoSlot;
  int m_requestCardSlot = kNoSlot;
  std::deque<int> m_reservedExecCardSlotQueue;
  int m_execCardSlot = kNoSlot;
  bool m_canSkillCancel = false;
  bool m_isTargetObjLock = false;

  // The hero skill
  bool m_prepareSpecialSkill = false;
  bool m_isEnableSpecialSkillTimer = false;
  float m_specialSkillEndTimer = 0;
  bool otherWinAnimation = false;

  // What buffs and passives impose
  bool m_isForcedIdle = false;
  bool m_isInvalidMove = false;
  bool m_isAttackEnable = true;
  bool dashSkillJumpEnabled = false;
  float dashSkillJumpForce = 0;
  float hidingTimeThresholdOffset = 0;
  bool isIKEnabledOverrideForFreezeTime = false;
  FelmiraType m_baseFelmiraType = FelmiraType::AS;

  // Movement
  bool m_isOutOfArea = false;
  bool m_ignoreBeltConveyor = false;
  bool m_isTransportDamage = false;
  bool m_ignorePullAndPushOneFrameOnWarp = false;
  bool m_AIGroundMoveStopping = false;
};

// What the rest of the battle notes on a hero. The controller mostly just keeps these.
struct HeroMarks {
  // Snapshots
  bool IsNeedSyncNow = false;
  bool IsSendSyncHeroBuff = false;
  bool IsRequiredSyncSkillTargetObj = false;
  bool IsReceivedFirstSync = true;
  bool IsReceivedFirstSyncBuff = true;
  bool IsReceivedFirstAction = false;
  bool IsRemoteJump = false;
  bool IsRemoteInvisible = false;
  bool IsLocalInvisible = false;
  bool IsOnBeltConveyor = false;
  bool IgnorePositionSync = false;
  bool IgnorePositionSyncWarp = false;
  int TargetGenerateCount = 0;
  int DashAttackCount = 0;

  // Skills
  bool IgnoreDischarge = false;
  // False after a revival in place.
  bool IsRespawnByDead = true;
  bool DavazoroSpecialKill = false;
  Vec3 DavazoroHSHitOwnerPoint = kZero;
  bool FelmiraAirDropGetting = false;
};

}  // namespace varnex

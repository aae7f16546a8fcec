#pragma once

#include "battle/hero/hero_unit.h"
#include "battle/rules/object/battle_object_buff_debuff.h"

namespace varnex {

struct AcMasterDataHeroCameraRecord;
struct AcMasterDataHeroMoveRecord;
struct AcMasterDataHeroStateRecord;

// Follows the body's animator state with its master records, and answers what that state allows.
class HeroState : public HeroUnit {
 public:
  using StateRecord = Ptr<const AcMasterDataHeroStateRecord>;
  using MoveRecord = Ptr<const AcMasterDataHeroMoveRecord>;
  using CameraRecord = Ptr<const AcMasterDataHeroCameraRecord>;
  // Whether a state of this camera type moves the camera; the lounge keeps some still.
  using CameraTypeFilter = bool (*)(int cameraType);
  using HeroUnit::HeroUnit;

  void UpdateState();
  void ResetStateFlag();

  // Null until the body first reports a state.
  const StateRecord& Current() const { return m_curState; }
  const MoveRecord& GetCurrentMove() const { return m_curMove; }

  bool CanMove() const;
  bool CanAttack() const;
  bool CanSkill() const;
  // A pull can begin only where one may go on, and not in the frame of a warp.
  bool AllowsPull() const;
  bool CanPull() const;
  bool CanPush() const;
  bool CanLargeDamage() const;
  bool CanHide() const;
  bool CheckHidingThreshold() const;
  bool IsPosSyncFast() const;
  float ReceivePushRate() const;
  // Whether the body runs at least as fast as this speed with the hero's ratio and buffs.
  bool IsAsFastAs(float speed) const;

  // All of these may be null.
  CameraRecord GetCurrentCameraParam();
  // The record of the state of that name (or tag), which the hero may not have entered yet.
  CameraRecord GetStateCameraParam(int stateHash);
  CameraRecord GetFinishCameraParam();
  const CameraRecord& GetPrevCameraParam() const { return m_prevCameraRecord; }
  CameraRecord OverrideCameraParamForSkill(CameraRecord source, const BuffDebuffList& buffs);
  void SetCameraTypeFilter(CameraTypeFilter filter) { m_cameraTypeFilter = filter; }

 private:
  StateRecord FindEnteredState() const;
  void ApplyMove(const AcMasterDataHeroMoveRecord& move) const;
  void ApplyToBody(const AcMasterDataHeroStateRecord& state) const;
  void ApplyCamera();
  CameraRecord FindCamera(int id);
  CameraRecord FixedBehindHero(const AcMasterDataHeroCameraRecord& source);
  void _resetTrgLargeDamage();
  void ResetDash();
  void ResetSkills();
  void AbandonPlans();

  CameraTypeFilter m_cameraTypeFilter = nullptr;
  StateRecord m_prevState;
  StateRecord m_curState;
  MoveRecord m_curMove;
  int m_prevStateTagHashUpdateState = 0;
  int m_curStateTagHashUpdateState = 0;
  Ptr<AcMasterDataHeroCameraRecord> m_cameraParamCache;
  CameraRecord m_prevCameraRecord;
  CameraRecord m_curCameraRecord;
};

}  // namespace varnex

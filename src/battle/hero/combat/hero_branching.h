#pragma once

#include "battle/hero/hero_unit.h"

namespace varnex {

// Decides in each frame what the body should do, and runs the handler of the state that it is in.
class HeroBranching : public HeroUnit {
 public:
  using HeroUnit::HeroUnit;

  void CheckActionBranch();
  void UpdateAction(float deltaTime);
  void BackStep();

  // Ages the link between the manual hero and the enemy that it looks at.
  void UpdateNearObject();
  void StopDashEffect() { SetDashEmission(false); }

 private:
  // Each of these returns true if it has decided the frame.
  bool BranchOnReaction();
  bool BranchOnPhase();
  bool BranchOnAction();

  bool FallsInFrozenTime() const;
  bool IsStunned() const;
  bool IsSpecialSkillTimeUp() const;
  void FinishSpecialSkill();
  void StartCardSkill();
  int StartStateOf(const AcMasterDataCardSkillRecord& skill) const;
  void BranchMove();
  bool WantsDash() const;
  bool IsAtLedge() const;
  void UpdateJump(bool atLedge);
  bool WantsMove(bool atLedge);
  void UpdateDashDirection(bool startsDash);

  bool RunStateHandler(int tagHash, float deltaTime);
  void ActionMove(float deltaTime);
  void UpdateDashEffect();
  void SetDashEmission(bool on);
  void RenewNearObject();
  void DropNearObject();

  bool m_ignoreMoveAction = false;
  bool m_isPreDash = false;
  bool m_wasPreDash = false;
  int m_PrevStateTagHash = 0;
  int m_nearObjUpdateCounter = 0;
  Ref<SceneObject> m_goDashFx;
};

}  // namespace varnex

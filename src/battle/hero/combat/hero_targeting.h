#pragma once

#include "battle/hero/hero_unit.h"

namespace varnex {

class AcSkillParamGrowth;

// The reasons for hiding a hero's search ring.
enum class HideTargetUIFlag {
  None = 0,
  Remote = 1,
  Dead = 2,
  Dash = 4,
  State = 8,
  DisableAttack = 16
};

// Keeps a hero's target valid, proposes the next one, and shows both with the marker and the ring.
class HeroTargeting : public HeroUnit {
 public:
  using HeroUnit::HeroUnit;

  AcBattleObject* TargetObj() const { return m_targetObj; }
  Vec3 TargetPos() const { return m_targetPos; }
  void SetTarget(Vec3 position, AcBattleObject* object);
  // These go through the battle controller, as the player's own choice does.
  void Choose(AcBattleObject* object);
  void Release() { Choose(nullptr); }
  // These only store.
  void SetTargetObj(AcBattleObject* object);
  void SetTargetPos(Vec3 position) { m_targetPos = position; }

  void SetSkillTargetObj(AcBattleObject* object, bool isRequiredSync);

  // True if no scenery lies between the hero and the target, within the range.
  bool CheckRaycastTarget(const AcBattleObject& target, float range) const;
  // True if the target is of the kind and group that the skill is for.
  bool CheckSkillTargetMatching(const AcBattleObject& target,
                                const AcSkillParamGrowth& skill) const;

  bool IsHideTargetUIFlag() const { return m_hideTargetUIFlag != 0; }
  void SetHideTargetUIFlag(HideTargetUIFlag flag) { m_hideTargetUIFlag |= static_cast<int>(flag); }
  void ResetHideTargetUIFlag(HideTargetUIFlag flag) {
    m_hideTargetUIFlag &= ~static_cast<int>(flag);
  }

  // Once a frame
  void FollowTarget();
  void UpdateTarget();
  void UpdateTargetUI();

  void SizeAttackVolume(float radius, float offset);

  // What the card and the hero skill are aimed at, and what the last hero skill was fired at.
  Ref<AcBattleObject> SkillTargetObj;
  Ref<AcBattleObject> SpecialSkillTargetObj;
  Ref<AcBattleObject> LastSpecialSkillTargetObj;
  // Marked while there is nothing else, until the state changes.
  Ref<AcBattleObject> OtherTarget;

 private:
  void RefocusCamera();
  bool IsTargetBlocked() const;
  void UpdateManualTarget();
  bool ShouldRelease(bool hasInput) const;
  bool IsHeroTargetLost() const;
  bool IsLandTargetLost() const;
  bool IsCaptureNearlyDone() const;
  void UpdateForecast(bool hasInput);
  void DropForecast();
  AcBattleObject* SearchForecast() const;
  bool ShowsMarker() const;
  AcBattleObject* PlainMarkerTarget() const;
  void UpdateSearchRange();

  Ref<AcBattleObject> m_targetObj;
  Vec3 m_targetPos = kZero;
  Ref<AcBattleObject> m_forecastTargetObj;
  int m_forecastTargetSearchFrame = 0;
  int m_hideTargetUIFlag = 0;
  float m_searchRadius = 0;
  float m_searchOffset = 0;
};

}  // namespace varnex

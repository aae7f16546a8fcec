#pragma once

#include <array>
#include <optional>

#include "battle/hero/hero_unit.h"

namespace varnex {

class AcBattleBuffDebuffArea;
class AcStageLiveCameraSetting;

// What a hero touched in the last physics step: walls, other heroes, lands and areas.
class HeroContacts : public HeroUnit {
 public:
  using HeroUnit::HeroUnit;

  void OnTriggerEnter(Collider& other);
  void OnTriggerStay(Collider& other);
  void OnTriggerExit(Collider& other);
  void OnCollisionStay(const Collision& collision);
  void EndPhysicsStep();

  // The land of another group in whose capture area it stands.
  AcBattleObject* EnteredCapturingLand() const { return m_enteredCapturingLand; }
  bool IsInArea(const AcBattleBuffDebuffArea& area) const;
  void LeaveAllBuffDebuffArea() { m_enteredBuffDebuffArea.clear(); }
  const std::vector<Ref<AcStageLiveCameraSetting>>& EnteredLiveAreaSettingList() const {
    return m_enteredLiveAreaSettingList;
  }

  // Walls
  bool TouchesFloor() const { return !m_floorList.empty(); }
  bool IsInWall() const;
  bool CheckWallHit() const;
  std::optional<Vec3> GetWallNormal() const;
  // Takes the part that runs into a wall out of the move, and returns that wall's normal.
  std::optional<Vec3> MoveWallSlide(Vec3& move, float deltaTime);
  void RescueFromWall();
  void ResetSafePositions();
  void UpdateWallCollisionEffectDelay(float deltaTime);

  // Overlapping heroes push each other apart.
  bool IsHeroDischargeEnable() const;
  void UpdateDischargeArea();
  void MoveDischarge(Vec3& move, float deltaTime);

 private:
  void StayInAttackVolume(SceneObject& volume);
  void StayInHideArea(const SceneObject& area);
  void StayInBattleArea(Collider& area);
  void ProcessWallCollisionEffect(const Collision& collision);
  Vec3 LastResortPosition() const;

  Ref<AcBattleObject> m_enteredCapturingLand;
  std::vector<Ref<AcBattleBuffDebuffArea>> m_enteredBuffDebuffArea;
  std::vector<Ref<AcStageLiveCameraSetting>> m_enteredLiveAreaSettingList;
  std::vector<Vec3> m_wallList;
  std::vector<Vec3> m_floorList;
  Vec3 m_dischargeVec = kZero;
  bool m_isInWall = false;
  bool m_isWarpOutWall = false;
  float m_inWallTime = 0;
  // The last two places outside walls, newest first.
  std::array<Vec3, 2> m_safePositionList{};
  float timeAfterLastWallCollision = 0;
};

}  // namespace varnex

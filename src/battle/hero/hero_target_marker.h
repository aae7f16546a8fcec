#pragma once

namespace varnex {

class AcBattleHeroBase;
class AcBattleHeroReziri;
class AcBattleObject;
class SceneObject;

// The marker on the ground under a hero or its companion: the ring of its reach and an arrow to
// its target. The HUD draws it; the hero works it.
class IHeroTargetMarker {
 public:
  enum class TargetType { Normal, Skill };

  virtual ~IHeroTargetMarker() = default;

  // Binds the blob shadow that lies under the marker.
  virtual void Initialize(AcBattleHeroBase& hero) = 0;
  virtual void Initialize(AcBattleHeroReziri& companion) = 0;
  // The marker moves under the carrier's parent.
  virtual void SetPivot(AcBattleObject& carrier) = 0;
  // The line ends `radius` short of the target. Null takes the arrow away.
  virtual void SetTarget(AcBattleObject* target, float radius, TargetType type) = 0;

  virtual bool IsEnableSearchAreaUI() const = 0;
  virtual void EnableSearchAreaUI(bool enable) = 0;
  virtual void SetIsEnemyInSearchArea(bool isInside) = 0;
  virtual void SetSearchRangeUISize(float range, float offset) = 0;
  virtual float SearchRangeAreaUIRadius() const = 0;
  virtual float SearchRangeAreaUIOffset() const = 0;
};

// The arrow from a trunk that has just been hit to its owner.
class ITrunkTargetMarker {
 public:
  virtual ~ITrunkTargetMarker() = default;

  virtual void SetPivot(SceneObject& carrier) = 0;
  virtual void SetTarget(AcBattleObject* target, float radius,
                         IHeroTargetMarker::TargetType type) = 0;
  virtual void SetDisplayTime(float seconds) = 0;
};

}  // namespace varnex

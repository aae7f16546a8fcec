#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "protocol/battle_enums.h"
#include "protocol/fwd.h"

// What hero actions, skills and companions implement to take part in a hero's life.
namespace varnex {

class AcBattleObject;

// Adds state of its own to its hero's snapshots.
class ISynchronizableHeroComponent {
 public:
  virtual ~ISynchronizableHeroComponent() = default;

  virtual void PrepareSync(structure::SyncHeroInfo& info) = 0;
  virtual void ApplySync(const structure::SyncHeroInfo& info) = 0;
};

// A component on a hero's object that receives the actions the battle itself does not handle.
class IActionPacketHandler {
 public:
  virtual ~IActionPacketHandler() = default;

  virtual std::vector<battle::ACTION_ID> SupportedActionIds() const = 0;
  virtual void Handle(const battle::MltAction& action) = 0;
};

// A component of a hero's template that needs to know the hero and its costume.
class IHeroComponent {
 public:
  virtual ~IHeroComponent() = default;

  virtual void Initialize(int heroId, int variation) = 0;
};

// A component that goes along with a hero: the eagle, Reziri, a trunk, an area that follows it.
// It signs up with AcBattleHeroControl::AddCompanion and overrides what concerns it.
class IHeroCompanion {
 public:
  virtual ~IHeroCompanion() = default;

  virtual void OnOwnerGameStart(bool isFront) {}
  virtual void OnOwnerGameWin(int rank) {}
  // The owner's object has been switched off.
  virtual void OnOwnerGameLose() {}
  virtual void OnOwnerWarp(Vec3 oldPosition) {}
  // In every frame in which the owner moves freely: whether it leaps off a ledge.
  virtual void OnOwnerJump(bool jumps) {}
  virtual void OnOwnerTaunt() {}
  // The owner's hero skill has been requested; then, on its own device only, it has begun.
  virtual void OnOwnerSpecialAttack() {}
  virtual void OnOwnerSpecialAttackBegun() {}

  // Where a camera that sees through the companion's eyes looks.
  virtual std::optional<Vec3> EyeDirection() const { return std::nullopt; }
  // True while its attack on the target makes the owner's hits on it stronger.
  virtual bool IsHarrying(const AcBattleObject& target) const { return false; }
};

}  // namespace varnex

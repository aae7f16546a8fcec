#pragma once
#include <functional>

#include "battle/hero/hero_interfaces.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;

// Waits until a hero has come to a stop. The player's own device decides when; the others learn it
// from a counter in the hero's snapshots.
class AcBattleSkillMoveStopAction : public Component, public ISynchronizableHeroComponent {
 public:
  // If `onStop` returns false it is asked again in the next frame.
  void StartTimer(AcBattleHeroControl& owner, float forcedStopTime, float stopSpeed,
                  std::function<bool()> onStop);

  void PrepareSync(structure::SyncHeroInfo& info) override;
  void ApplySync(const structure::SyncHeroInfo& info) override;
  void OnUpdate() override;

 private:
  bool HasStopped() const;

  Ref<AcBattleHeroControl> m_owner;
  float m_timer = 0;
  float m_stopSpeed = 0;
  std::function<bool()> m_function;
  bool m_isRunning = false;
  bool m_syncIsRunning = true;
  // False if the next run's stop was reported before its start.
  bool m_syncIsRunningStarter = true;
  int m_stopCounter = 0;
  int m_syncStopCounter = 0;
};

// Ends the loop of a charging hero skill, and its effect, when the charge is stopped.
class AcBattleSkillMoveStopNext final : public AcBattleSkillMoveStopAction {
 public:
  void StartTimer(AcBattleHeroControl& owner, SceneObject* effect);
};

}  // namespace varnex

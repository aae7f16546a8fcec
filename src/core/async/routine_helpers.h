#pragma once

#include "core/lc_disposable.h"
#include "engine/scene/component.h"

namespace varnex {

// Calls that are put off. They end with the component's routines; seconds are game time.
namespace BehaviourExtension {

RoutineHandle CallAfterOneFrame(Component* host, std::function<void()> action);
RoutineHandle CallAfterTime(Component* host, float seconds, std::function<void()> action);

}  // namespace BehaviourExtension

// The same on a hidden object that outlives every scene, so an action must guard what it uses.
namespace AcRoutineCommon {

RoutineHandle CallWaitForOneFrame(std::function<void()> action);
RoutineHandle CallWaitForSeconds(float seconds, std::function<void()> action);
void StopRoutine(const RoutineHandle& routine);

}  // namespace AcRoutineCommon

// Runs one routine at a time on a component: starting one stops the one before.
class AcRoutineHelper : public LcDisposable {
 public:
  explicit AcRoutineHelper(Component* host) : m_hostBehaviour(host) {}

  void StartRoutine(Routine routine);
  // Forgets the routine without stopping it.
  void EndRoutine() { m_routine = {}; }

 private:
  void _onDisposeManaged() override { m_hostBehaviour = nullptr; }

  Ref<Component> m_hostBehaviour;
  RoutineHandle m_routine;
};

}  // namespace varnex

/*
 * Delays an action by wrapping it in a small routine on a component. The calls with a host use the
 * caller's component, the others a shared persistent one, and both end in CallAfterTime.
 * AcRoutineHelper instead keeps one handle and replaces the routine behind it.
 */
#include "core/async/routine_helpers.h"

#include "engine/base/global.h"
#include "engine/scene/scene.h"

namespace varnex {
namespace {

class EmptyBehaviour : public Component {};

// Created on first use, and persistent so that a scene change does not end the waiting routines.
Component* CommonHost() {
  auto& host = Global<Ref<EmptyBehaviour>>();
  if (!host) {
    SceneObject& object = SceneObject::Create("RoutineCommon");
    Scenes::MakePersistent(object);
    host = object.AddComponent<EmptyBehaviour>();
  }
  return host;
}

// A wait in seconds always lasts into the next frame.
Routine CallAfter(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  // An empty action is allowed and leaves just the wait.
  if (action) action();
}

}  // namespace

RoutineHandle BehaviourExtension::CallAfterOneFrame(Component* host, std::function<void()> action) {
  return CallAfterTime(host, 0.0f, std::move(action));
}

RoutineHandle BehaviourExtension::CallAfterTime(Component* host, float seconds,
                                                std::function<void()> action) {
  // CallAfter takes its arguments by value, so the action lives in the routine after this returns.
  return Ref(host)->StartRoutine(CallAfter(seconds, std::move(action)));
}

RoutineHandle AcRoutineCommon::CallWaitForOneFrame(std::function<void()> action) {
  return BehaviourExtension::CallAfterOneFrame(CommonHost(), std::move(action));
}

RoutineHandle AcRoutineCommon::CallWaitForSeconds(float seconds, std::function<void()> action) {
  return BehaviourExtension::CallAfterTime(CommonHost(), seconds, std::move(action));
}

void AcRoutineCommon::StopRoutine(const RoutineHandle& routine) { routine.Stop(); }

void AcRoutineHelper::StartRoutine(Routine routine) {
  // Stopped first, because the next line overwrites the only handle kept here.
  m_routine.Stop();
  m_routine = m_hostBehaviour->StartRoutine(std::move(routine));
}

}  // namespace varnex

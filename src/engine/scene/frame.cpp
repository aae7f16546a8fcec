/*
 * Runs one frame as a fixed sequence in which the modules' registered steps alternate with
 * component hooks and routines. Modules add their steps to a table by phase, and RunFrame walks
 * through the phases.
 */
#include "engine/scene/frame.h"

#include <map>

#include "engine/base/global.h"
#include "engine/base/jobs.h"
#include "engine/base/log.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/world.h"

namespace varnex {
namespace {

std::multimap<int, void (*)()>& StepsOf(FramePhase phase) {
  // Local to the function so that it exists at the first call, even when another source file
  // registers a step during static initialisation. The size relies on End being the last phase.
  // Steps of equal order run in the order they were added.
  static std::multimap<int, void (*)()> steps[static_cast<int>(FramePhase::End) + 1];
  return steps[static_cast<int>(phase)];
}

void RunPhase(FramePhase phase) {
  for (const auto& [order, step] : StepsOf(phase)) Guarded("frame step", step);
}

void RunPhysicsSteps(World& world) {
  while (Time::BeginPhysicsStep()) {
    world.RunFrameHooks(kPhysicsStepHook);
    RunPhase(FramePhase::Physics);
    RoutineRun::StepAll(Wait::Phase::AfterPhysicsStep);
    Time::EndPhysicsStep();
  }
}

}  // namespace

bool AddFrameStep(FramePhase phase, void (*step)(), int order) {
  StepsOf(phase).emplace(order, step);
  return true;
}

void RunFrame(double realSeconds) {
  World& world = World::Get();
  Time::BeginFrame(realSeconds);
  DeliverPostedActions();
  RunPhase(FramePhase::Begin);
  world.RunStartHooks();
  RunPhysicsSteps(world);
  RunPhase(FramePhase::Pointer);
  // A second pass, so that components which the physics or pointer steps brought in get OnStart
  // before this frame's OnUpdate.
  world.RunStartHooks();
  world.RunFrameHooks(kUpdateHook);
  RoutineRun::StepAll(Wait::Phase::AfterUpdate);
  RunPhase(FramePhase::Timers);
  RunPhase(FramePhase::Animation);
  world.RunFrameHooks(kLateUpdateHook);
  RunPhase(FramePhase::Late);
  RunPhase(FramePhase::Draw);
  RoutineRun::StepAll(Wait::Phase::EndOfFrame);
  RunPhase(FramePhase::End);
  world.DestroyDue();
  Guarded("scene change", Scenes::ApplyPendingLoad);
  // Stays last, after both the deferred destruction and the scene change.
  world.FreeDestroyed();
}

Lifecycle& Lifecycle::Get() { return Global<Lifecycle>(); }

}  // namespace varnex

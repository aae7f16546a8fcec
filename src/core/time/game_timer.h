#pragma once

#include "core/singleton.h"
#include "core/time/lc_timer.h"
#include "engine/base/enum.h"

namespace varnex {

// The game's clocks. GAME runs under SYSTEM, the engine's; UI and OBJ run under GAME.
VARNEX_ENUM(TIMER, SYSTEM, GAME, UI, OBJ, MAX);

// The clocks last for the whole run.
namespace AcTimer {

LiTimer& GetTimer(TIMER timer);
void Update();

// Freezes every clock's scaled time. Stops do not nest.
void StopTime();
void ResumeTime();
bool IsStopTime();

}  // namespace AcTimer

// Advances the clocks, before any other component's update.
class AcGameTimer final : public Singleton<AcGameTimer> {
 public:
  static void Describe(Schema<AcGameTimer>& schema);

  static LiTimer& System() { return AcTimer::GetTimer(TIMER::SYSTEM); }
  static LiTimer& Game() { return AcTimer::GetTimer(TIMER::GAME); }
  static LiTimer& UI() { return AcTimer::GetTimer(TIMER::UI); }
  static LiTimer& Obj() { return AcTimer::GetTimer(TIMER::OBJ); }

  static void StopTime() { AcTimer::StopTime(); }
  static void ResumeTime() { AcTimer::ResumeTime(); }
  static bool IsStopTime() { return AcTimer::IsStopTime(); }

 private:
  void OnUpdate() override { AcTimer::Update(); }
};

}  // namespace varnex

/*
 * Keeps the clocks in one global tree and advances them once per update with the engine's unscaled
 * delta. A stop is set on the root alone; the others feel it because they work out their speed
 * through their parents.
 */
#include "core/time/game_timer.h"

#include "core/update_order.h"
#include "engine/base/time.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

struct TimerTree {
  TimerTree() {
    game.SetParent(&system);
    ui.SetParent(&game);
    objects.SetParent(&game);
  }

  LcTimerSystem system;
  LcTimer game;
  LcTimer ui;
  LcTimer objects;
  // Indexed by TIMER, so the order must match the enum. at() throws for MAX.
  std::array<LiTimer*, static_cast<size_t>(TIMER::MAX)> byId{&system, &game, &ui, &objects};
};

}  // namespace

LiTimer& AcTimer::GetTimer(TIMER timer) {
  return *Global<TimerTree>().byId.at(static_cast<size_t>(timer));
}

void AcTimer::Update() {
  for (LiTimer* timer : Global<TimerTree>().byId) timer->Update(Time::UnscaledDelta());
}

void AcTimer::StopTime() { Global<TimerTree>().system.SetStopTime(true); }
void AcTimer::ResumeTime() { Global<TimerTree>().system.SetStopTime(false); }
bool AcTimer::IsStopTime() { return Global<TimerTree>().system.IsStopTime(); }

void AcGameTimer::Describe(Schema<AcGameTimer>& schema) { schema.UpdateOrder(UpdateOrder::kTimer); }
VARNEX_COMPONENT(AcGameTimer);

}  // namespace varnex

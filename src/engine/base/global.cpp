/*
 * Tears down registered globals so that they can be made anew. ResetGlobals runs the preparations,
 * destroys the globals newest first, and then runs the sweeps. Preparations and sweeps stay
 * registered for the next reset, while each destroyer is used once.
 */
#include "engine/base/global.h"

#include <map>
#include <vector>

namespace varnex {
namespace {

using Step = void (*)();

std::vector<Step>& Destroyers() {
  // Never freed, so globals can still be listed while static objects are being destroyed.
  static auto* const destroyers = new std::vector<Step>;
  return *destroyers;
}

std::multimap<int, Step>& Preparations() {
  static std::multimap<int, Step> steps;
  return steps;
}

std::vector<Step>& Sweeps() {
  static std::vector<Step> steps;
  return steps;
}

// A destructor may use a global that is already gone, which makes and lists it anew.
void DestroyGlobals() {
  while (!Destroyers().empty()) {
    const Step destroy = Destroyers().back();
    // Removed before the call, because the destructor may add new entries at the end.
    Destroyers().pop_back();
    destroy();
  }
}

}  // namespace

void detail::OnGlobalReset(void (*destroy)()) { Destroyers().push_back(destroy); }

bool BeforeGlobalReset(int order, void (*step)()) {
  Preparations().emplace(order, step);
  return true;
}

bool AfterGlobalReset(void (*step)()) {
  Sweeps().push_back(step);
  return true;
}

void ResetGlobals() {
  // Runs in ascending order, and steps of equal order run as they were registered.
  for (const auto& [order, step] : Preparations()) step();
  DestroyGlobals();
  for (const Step step : Sweeps()) step();
  // Sweeps may have made globals again, so those are destroyed too.
  DestroyGlobals();
}

}  // namespace varnex

#include "battle/rules/battle_screens.h"

#include <stdexcept>

namespace varnex {
namespace {

// Set once while the program starts, never changed after.
IBattleScreens*& Registered() {
  static IBattleScreens* screens = nullptr;
  return screens;
}

}  // namespace

IBattleScreens& BattleScreens() {
  if (!Registered()) throw std::logic_error("no battle screens are linked into the program");
  return *Registered();
}

bool RegisterBattleScreens(IBattleScreens& screens) {
  Registered() = &screens;
  return true;
}

}  // namespace varnex

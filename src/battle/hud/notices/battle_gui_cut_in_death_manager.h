/*
 * Declares a singleton whose static Play takes a battle player, and which keeps its banners in one
 * HudCutInPair described to the schema.
 */
#pragma once

#include "battle/hud/notices/battle_gui_cut_in_base.h"
#include "core/singleton.h"

namespace varnex {

class AcBattlePlayer;

// The cut-ins that tell of deaths.
class AcBattleGuiCutInDeathManager final : public Singleton<AcBattleGuiCutInDeathManager> {
 public:
  static void Describe(Schema<AcBattleGuiCutInDeathManager>& schema);

  static void Play(const Ptr<AcBattlePlayer>& player);

 private:
  HudCutInPair m_banners;
};

}  // namespace varnex

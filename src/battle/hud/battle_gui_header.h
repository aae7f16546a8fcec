#pragma once

#include "battle/hud/hud_bar.h"
#include "core/singleton.h"

namespace varnex {

// The top bar. The operations give false without one, or while it is not ready.
class AcBattleGuiHeader final : public Singleton<AcBattleGuiHeader> {
 public:
  static void Describe(Schema<AcBattleGuiHeader>& schema);

  static bool SlideIn();
  static bool SlideOut();
  static bool EndBattle();
  static bool Rematch();

  void OnStart() override { m_bar.Start(SlideIn); }
  void OnUpdate() override;

 private:
  HudBar m_bar;
  HudTopOffset m_offset;
  bool m_isIn = false;
};

}  // namespace varnex

#pragma once

#include "core/singleton.h"

namespace varnex {

class AcBattleHeroControl;

// The bottom bar with the deck.
// TODO(battle/hud): the bar.
class AcBattleGuiFooter final : public Singleton<AcBattleGuiFooter> {
 public:
  static constexpr int SLIDE_OUT_TYPE_SCENE = 2;
  static constexpr int SLIDE_OUT_TYPE_CAMERA = 4;

  static void SlideIn(int slideType) {}
  static void SlideOut(bool skipAiCheck, int slideType) {}
  static bool IsSlideOut() { return false; }
  static void SetDeckOwner(const Ref<AcBattleHeroControl>& hero) {}
};

}  // namespace varnex

#pragma once

#include "battle/hud/hud_bar.h"
#include "core/singleton.h"

namespace varnex {

class AcBattleHeroControl;

// The bottom bar with the deck. It slides out for any of several reasons, and back in once none is
// left. The slides give false if the bar does not start to move; the reasons change all the same.
class AcBattleGuiFooter final : public Singleton<AcBattleGuiFooter> {
 public:
  enum SLIDE_OUT_TYPE {
    SLIDE_OUT_TYPE_NONE = 0,
    SLIDE_OUT_TYPE_SCENE = 2,
    SLIDE_OUT_TYPE_CAMERA = 4,
    SLIDE_OUT_TYPE_STUN = 8
  };

  static void Describe(Schema<AcBattleGuiFooter>& schema);

  static bool SlideIn(int reasons);
  // With `skipAiCheck` the stick is hidden too; otherwise it follows the auto-play switch.
  static bool SlideOut(bool skipAiCheck, int reasons);
  static bool IsSlideOut();
  // The hero whose stun takes the bar away.
  static void SetDeckOwner(const Ref<AcBattleHeroControl>& hero);
  static bool EndBattle();
  static bool Rematch();

  void AddSlideOutType(int reasons) { m_slideOutType |= reasons; }
  void RemoveSlideOutType(int reasons) { m_slideOutType &= ~reasons; }
  bool IsSlideOutType(int reasons) const { return (m_slideOutType & reasons) != 0; }
  bool IsSlideOutTypeAllClear() const { return m_slideOutType == SLIDE_OUT_TYPE_NONE; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  enum class ESlideState { None, SlideIn, SlideOut };

  bool BeginSlide(ESlideState direction);
  void FollowStun();

  HudBar m_bar;
  HudBottomOffset m_offset;
  Ref<AcBattleHeroControl> m_deckOwner;
  int m_slideOutType = SLIDE_OUT_TYPE_NONE;
  // The slide under way, or else the last one.
  ESlideState m_slideState = ESlideState::None;
};

}  // namespace varnex

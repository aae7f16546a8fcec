/*
 * Shows a large digit each time the battle timer reaches a new, lower second, and answers whether
 * a screen rectangle meets the digits' area. OnUpdate sets the text and starts two tween lists;
 * the callbacks hooked up in OnStart send the ping-pong list back and hide the digit at the end.
 * While enabled, the component is registered in a global reference, through which
 * MeetsTheLastSecondsDigits finds it.
 */
#include "battle/hud/notices/battle_gui_game_call_countdown_manager.h"

#include "assets/ui/tween_list.h"
#include "battle/hud/hud_helpers.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "core/game_enums.h"
#include "core/update_order.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/geometry.h"
#include "engine/base/global.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

// Counts the last seconds down in large digits.
class AcBattleGuiGameCallCountdownManager final : public Component {
 public:
  static void Describe(Schema<AcBattleGuiGameCallCountdownManager>& schema);

  // The one that counts now, if any.
  static Ref<AcBattleGuiGameCallCountdownManager>& Counting() {
    return Global<Ref<AcBattleGuiGameCallCountdownManager>>();
  }
  // Round every digit, whether one shows or not: what would lie there stays clear of the digits
  // from the first to the last, rather than come and go with each.
  Rect DigitsBox() const {
    // Where no area is set, the rectangle of the component's own object is used.
    return UiRect::Of(m_digitsArea ? *m_digitsArea : Object()).ScreenRect();
  }

 private:
  void OnEnable() override { Counting() = Ref(this); }
  void OnDisable() override {
    // Cleared only if it still points here, so that disabling an old component after a new one was
    // enabled does not unregister the new one.
    if (Counting().Get() == this) Counting() = nullptr;
  }

  void OnStart() override {
    if (!m_tweenList.empty())
      m_tweenList.back()->Finished().Subscribe(this, [this] { ShowDigit(false); });
    if (m_twPingPongList.empty()) return;
    m_twPingPongList.back()->Finished().Subscribe(this, [this] {
      // Only the end of the forward run starts the way back. Without this test the end of the
      // backward run would start it again, over and over.
      if (m_twPingPongList.front()->Direction() == TweenDirection::Forward)
        AcGameUtility::PlayTweenListBegining(m_twPingPongList, false);
    });
  }

  void OnUpdate() override {
    const int seconds = CeilToInt(Flow().GameTimer());
    // m_dispTime is the last second shown and only goes down, so each digit starts its tweens
    // once. With the default of 10, a timer of 9.4 rounds up to 10 and is passed over; at 9.0 the
    // digit 9 appears, and it stays current until 8.0 gives 8.
    if (seconds <= 0 || seconds >= m_dispTime) return;
    m_dispTime = seconds;
    m_txtTime->SetText(std::to_string(seconds));
    ShowDigit(true);
    AcGameUtility::PlayTweenListBegining(m_tweenList, true);
    AcGameUtility::PlayTweenListBegining(m_twPingPongList, true);
  }

  void ShowDigit(bool isShown) const {
    for (const Tween* tween : m_tweenList) HudHelpers::Show(tween, isShown);
    for (const Tween* tween : m_twPingPongList) HudHelpers::Show(tween, isShown);
  }

  TweenList m_tweenList;
  TweenList m_twPingPongList;
  Ref<UiText> m_txtTime;
  Ref<SceneObject> m_digitsArea;
  int m_dispTime = 10;
};

}  // namespace

bool MeetsTheLastSecondsDigits(const Rect& screenRect) {
  const AcBattleGuiGameCallCountdownManager* countdown =
      AcBattleGuiGameCallCountdownManager::Counting().Get();
  return countdown && countdown->DigitsBox().Overlaps(screenRect);
}

void AcBattleGuiGameCallCountdownManager::Describe(
    Schema<AcBattleGuiGameCallCountdownManager>& schema) {
  schema.VARNEX_FIELD(m_tweenList);
  schema.VARNEX_FIELD(m_twPingPongList);
  schema.VARNEX_FIELD(m_txtTime).Required();
  schema.VARNEX_FIELD(m_digitsArea);
  schema.VARNEX_FIELD(m_dispTime);
  schema.UpdateOrder(UpdateOrder::kClockDisplay);
}
VARNEX_COMPONENT(AcBattleGuiGameCallCountdownManager);

}  // namespace varnex

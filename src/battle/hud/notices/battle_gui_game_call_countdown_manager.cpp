#include "assets/ui/tween_list.h"
#include "battle/hud/hud_helpers.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "core/game_enums.h"
#include "core/update_order.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

// Counts the last seconds down in large digits.
class AcBattleGuiGameCallCountdownManager final : public Component {
 public:
  static void Describe(Schema<AcBattleGuiGameCallCountdownManager>& schema);

 private:
  void OnStart() override {
    if (!m_tweenList.empty())
      m_tweenList.back()->Finished().Subscribe(this, [this] { ShowDigit(false); });
    if (m_twPingPongList.empty()) return;
    m_twPingPongList.back()->Finished().Subscribe(this, [this] {
      if (m_twPingPongList.front()->Direction() == TweenDirection::Forward)
        AcGameUtility::PlayTweenListBegining(m_twPingPongList, false);
    });
  }

  void OnUpdate() override {
    const int seconds = CeilToInt(Flow().GameTimer());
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
  int m_dispTime = 10;
};

}  // namespace

void AcBattleGuiGameCallCountdownManager::Describe(
    Schema<AcBattleGuiGameCallCountdownManager>& schema) {
  schema.VARNEX_FIELD(m_tweenList);
  schema.VARNEX_FIELD(m_twPingPongList);
  schema.VARNEX_FIELD(m_txtTime).Required();
  schema.VARNEX_FIELD(m_dispTime);
  schema.UpdateOrder(UpdateOrder::kClockDisplay);
}
VARNEX_COMPONENT(AcBattleGuiGameCallCountdownManager);

}  // namespace varnex

#pragma once

#include "battle/results/battle_gui_result_calls.h"

namespace varnex {

class Tween;
class UiText;

// The window that ends a single battle. A failed challenge can be tried again from it.
class AcBattleGuiChallengeResult final : public AcBattleGuiResultChallenge {
 public:
  static void Describe(Schema<AcBattleGuiChallengeResult>& schema);

  // Only the first choice counts.
  void Close();
  void Retry();

  void OnUpdate() override;

 private:
  void _onStart() override;
  void FadeOutThen(std::function<void()> action);
  // The lands that each team held when the battle ended, and what failed the challenge.
  void ShowTheEnd();

  Ref<SceneObject> m_btnRetry;
  Ref<UiText> m_txtLands;
  Ref<UiText> m_txtReason;
  Ref<Tween> m_twAlpha;
  bool m_bSelected = false;
};

}  // namespace varnex

#pragma once

#include "assets/ui/tween_target.h"
#include "assets/ui/ui_tween_group.h"
#include "battle/players/battle_result_exp.h"
#include "core/math/lc_interpolate.h"
#include "core/singleton.h"

namespace varnex {

class ResultPanel;
class UiImage;
class UiText;

// Fills a level gauge bonus by bonus. No server sends bonuses, so it draws samples, and the result
// sequence leaves it out.
class AcBattleGuiResultPlayerInfo final : public Singleton<AcBattleGuiResultPlayerInfo> {
 public:
  static void Describe(Schema<AcBattleGuiResultPlayerInfo>& schema);

  // All give false without an instance.
  static bool IsReadyStartSequence();
  static bool IsComplete();
  static bool Open();
  static bool Rematch();

  // Skips the filling, or closes the panel after it.
  void OnButtonNext();

 private:
  void Show(int64_t startExp);
  Routine Fill(std::vector<AcBattleResultExpDetail> bonuses, int64_t startExp);
  Routine ShowDescription(int bonusId);
  void ShowExp(double exp);
  void EndFill();

  Ref<ResultPanel> m_panel;
  Ref<UiText> m_txtPlayerLevel;
  Ref<UiText> m_txtExp;
  Ref<UiText> m_txtNextButton;
  Ref<UiText> m_txtDescription;
  Ref<UiImage> m_imgExpGauge;
  AcTweenTarget m_twTargetLevelUp;
  AcUiTweenGroup m_twLevelUp;
  Ref<Tween> m_twDescription;
  AcTweenTarget m_twtgtButtonNav;
  LcInterpolate::EaseType m_easeGaugeUp = LcInterpolate::EaseType::EaseOutCubic;
  float m_durationGaugeUp = 1;

  bool m_isWaitingForTurn = true;
  int m_elapsedLevel = 0;
  int64_t m_goalExp = 0;
  RoutineHandle m_fill;
};

}  // namespace varnex

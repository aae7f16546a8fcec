#pragma once

#include "battle/results/result_widgets.h"
#include "core/math/lc_interpolate.h"
#include "core/singleton.h"

namespace varnex {

class ResultPanel;
class UiRadar;
class UiText;

// Sets the player's four battle points against the battle's averages.
class AcBattleGuiResultRadarGraph final : public Singleton<AcBattleGuiResultRadarGraph> {
 public:
  static void Describe(Schema<AcBattleGuiResultRadarGraph>& schema);
  static void Open();
  static bool IsComplete();
  // The average lies half way out, and one and a half times it at the edge.
  static float AxisValue(int point, float average, float minValue);

  void OnButtonNext();
  void OnButtonGoMain() { OnButtonNext(); }
  void OnButtonRematch();
  void OnUpdate() override;

 private:
  void Show(const AcBattlePlayer& player);
  Routine GrowTo(std::vector<float> targets);

  Ref<ResultPanel> m_panel;
  Ref<UiImage> m_imgHero;
  Ref<UiText> m_txtBattlePoint;
  Ref<UiText> m_txtBattlePointAverage;
  Ref<UiRadar> m_radarGraph;
  Ref<UiText> m_txtPtBase;
  Ref<UiText> m_txtPtKill;
  Ref<UiText> m_txtPtSupport;
  Ref<UiText> m_txtPtGood;
  ResultWidgets::Objects m_goCustomBattleButtonList;
  ResultWidgets::Objects m_goNormalBattleButtonList;
  float m_delay = 0.5f;
  float m_duration = 0.5f;
  LcInterpolate::EaseType m_easeType = LcInterpolate::EaseType::EaseInOutQuad;
  float m_minValue = 0.1f;

  bool m_hasGrown = false;
};

}  // namespace varnex

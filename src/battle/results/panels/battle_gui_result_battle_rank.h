/*
 * Declares the panel that counts battle points, reached through static calls on its single
 * instance. A caller uses Open once and then polls IsComplete, which also covers the case where
 * there was nothing to show. Between frames the state of the count lives in m_shownRank and
 * m_gauge.
 */
#pragma once

#include "assets/ui/ui_tween_group.h"
#include "battle/results/result_widgets.h"
#include "core/math/lc_interpolate.h"
#include "core/singleton.h"
#include "protocol/fwd.h"

namespace varnex {

class ResultPanel;
class UiText;

// Counts the battle points of a ranked battle round a gauge, from rank to rank.
class AcBattleGuiResultBattleRank final : public Singleton<AcBattleGuiResultBattleRank> {
 public:
  static void Describe(Schema<AcBattleGuiResultBattleRank>& schema);
  static void Open();
  static bool IsOpen();
  static bool IsComplete();

  void OnButtonNext();
  void OnUpdate() override;

 private:
  // Indexes the gauges, flashes, effects and rank tweens alike, so each of those lists must hold
  // its entry for gains first.
  enum ERankUpDownIndex { kUp, kDown };

  // The points that a rank spans. What the season table lacks is 0.
  struct AcBattlePointInfo {
    AcBattlePointInfo() = default;
    explicit AcBattlePointInfo(int rank);
    int SectionPoint() const { return RankUpPoint - RankDownPoint; }
    float RatioOf(int total) const;

    int BattleRank;
    int RankUpPoint;
    int RankDownPoint;
  };

  void Show(const message::ResFinishBattle& result);
  Routine CountPoints(int before, int after);
  void FollowRank(int total, bool isGain);
  void ShowLetter(std::optional<ERankUpDownIndex> change);
  void ShowPoints(int total) const;
  void ShowWarning(int total) const;

  Ref<ResultPanel> m_panel;
  Ref<UiText> m_txtBattlePoint;
  Ref<UiText> m_txtAddBattlePoint;
  // For gains, and for losses.
  std::array<Ref<UiImage>, 2> m_imgRankPontCircleList;
  ResultWidgets::ObjectPair m_goRankFlashList;
  ResultWidgets::ObjectPair m_goRankEffectList;
  std::vector<Ref<UiImage>> m_imgRankAlphabetList;
  AcUiTweenGroupList m_twgrpListRankUpDown;
  Ref<SceneObject> m_goRankDownWarning;
  float m_gaugeAnimationDelay = 0.3f;
  float m_gaugeAnimationDuration = 1;
  LcInterpolate::EaseType m_gaugeEaseType = LcInterpolate::EaseType::EaseOutCirc;
  bool m_dbgIsWin = true;

  // The braces zero the three ints, which have no initialisers of their own.
  AcBattlePointInfo m_shownRank{};
  // One of the two circles, chosen in Show by the sign of the change and unset until then.
  Ref<UiImage> m_gauge;
  bool m_isSkipped = false;
};

}  // namespace varnex

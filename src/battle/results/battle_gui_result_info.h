#pragma once

#include "assets/ui/tween_target.h"
#include "assets/ui/ui_tween_group.h"
#include "battle/results/result_widgets.h"
#include "core/singleton.h"

namespace varnex {

class AcBattleGuiResultInfoPlayer;
class ResultPanel;
class UiButton;
class UiText;

// The scoreboard that closes a battle. Its second view gives out follows and marks, which are sent
// when it closes.
class AcBattleGuiResultInfo final : public Singleton<AcBattleGuiResultInfo> {
 public:
  static void Describe(Schema<AcBattleGuiResultInfo>& schema);

  // These give false without an instance.
  static bool OpenResult();
  static bool Close();
  static bool IsOpen();
  static void CheckOverflowFollow();

  void OnClickNext();
  void OnClickExit();
  void OnClickLikeIt();
  void OnClickFollow();
  void OnButtonAutoReplay();
  void OnButtonReplayAgain();

  void OnCreate() override;
  void OnUpdate() override;

 private:
  using Row = AcBattleGuiResultInfoPlayer;
  enum class EResultViewState { Score, Honor };

  void Open();
  void PutOwnTeamFirst() const;
  void FillTeam(int groupId, size_t firstRow);
  void OpenHonorView();
  void CloseWindow(bool skipsTweens);
  bool AnyRow(bool (Row::*test)() const) const;
  // Also shows or hides the notice.
  bool AllowsFollows();

  bool NeedsHonorRequest() const;
  Routine SendHonors();
  Routine StartSequenceWhenClosed();
  Routine LeaveTo(std::string scene, bool showsTips);

  Routine CountDownToNextReplay();
  // True once per window, and only while there is a replay.
  bool ClaimReplay();
  void LeaveReplayTo(const std::string& scene);

  Ref<ResultPanel> m_panel;
  std::vector<Ref<Row>> m_resultInfoPlayerList;
  Ref<UiButton> m_btnResultNext;
  Ref<UiButton> m_btnResultLikeIt;
  Ref<UiButton> m_btnResultExit;
  Ref<UiButton> m_btnResultFollow;
  ResultWidgets::Objects m_goWinLoseDrawList;
  ResultWidgets::ObjectPair m_goGroupSideList;
  Ref<UiText> m_txtTime;
  AcTweenTarget m_twtgtFollowLimit;
  AcUiTweenGroup m_twgrpFollowLimit;
  Ref<SceneObject> m_goSubTitle;
  Ref<SceneObject> m_goReplayWindow;
  Ref<UiImage> m_imgAutoReplayDelay;
  float m_autoReplayDelay = 7;

  EResultViewState m_resultViewState = EResultViewState::Score;
  RoutineHandle m_honorRequest;
  RoutineHandle m_autoReplay;
  bool m_execAutoReplay = false;
  bool m_isOverFollowLimit = false;
};

}  // namespace varnex

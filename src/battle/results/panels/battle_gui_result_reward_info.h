#pragma once

#include "assets/ui/tween_target.h"
#include "assets/ui/ui_tween_group.h"
#include "battle/results/panels/battle_gui_result_reward_detail.h"
#include "core/singleton.h"
#include "core/state/lc_state_table_task.h"
#include "engine/base/event.h"

namespace varnex {

class Prefab;
class ResultPanel;
class UiImage;
class UiText;
struct AcMasterDataRewardRecord;

// One mission, whose gauge counts up once the panel is open.
class AcBattleGuiResultRewardCell final : public Component {
 public:
  enum class EProgressState { None, WaitStart, Running, Complete, Skip };

  static void Describe(Schema<AcBattleGuiResultRewardCell>& schema);

  void OnCreate() override;
  void SetInfo(const AcBattleGuiResultRewardDetail& detail);
  // The running count jumps to its end.
  void Skip();
  bool IsComplete() const { return m_progressState == EProgressState::Complete; }
  // Raised once, when the mission is met; from within SetInfo for one met before the battle.
  Event<>& OnMissionGet() { return m_missionGet; }

 private:
  void ShowHeader(int recordType) const;
  void ShowReward(const Ptr<const AcMasterDataRewardRecord>& reward) const;
  void ShowProgress(float value, float goal) const;
  void TellMet();
  Routine CountUp(float from, float to, float goal);

  Ref<SceneObject> m_goTitle;
  Ref<UiText> m_txtMissionType;
  Ref<UiImage> m_imgMissionType;
  Ref<UiText> m_txtMissionTerm;
  Ref<UiText> m_txtMissionTitle;
  Ref<UiText> m_txtDetail;
  Ref<SceneObject> m_goGauge;
  Ref<UiImage> m_imgGauge;
  Ref<UiText> m_txtValue;
  Ref<UiImage> m_uimgRewardIcon;
  Ref<UiImage> m_imgRewardRarity;
  Ref<UiText> m_txtRewardInfo;
  Ref<SceneObject> m_goTimeLimit;
  Ref<UiText> m_txtTimeLimist;
  AcTweenTarget m_twtgtGet;
  AcUiTweenGroup m_twgrpGet;

  Event<> m_missionGet;
  bool m_wasMet = false;
  EProgressState m_progressState = EProgressState::None;
};

// The last result panel: the missions that the battle advanced. It takes its turn only once the
// mission texts are there.
class AcBattleGuiResultRewardInfo final : public Singleton<AcBattleGuiResultRewardInfo> {
 public:
  static constexpr const char* RESOURCE_PATH_REWARD_CELL = "Battle/UI/ResultRewardCell";

  enum class EState { Exception, Empty, Setup, WaitMyTurn, Running, EndMyTurn, Ignore };
  enum class EEvent { Rematch, EndSetup, StartMyTurn, EndMyTurn };

  static void Describe(Schema<AcBattleGuiResultRewardInfo>& schema);
  // All give false without an instance.
  static bool IsReadyStartSequence();
  static bool IsComplete();
  // Starts the panel's turn; false, and nothing done, before the mission texts are there.
  static bool Open();
  // Also true without an instance.
  static bool IsOpen();

  void OnButtonHome() { Finish(false); }
  void OnButtonRematch() { Finish(true); }
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void BuildStateTable();
  void StartOpening();
  void AddCells(const Ptr<Prefab>& cell);
  void ScrollToTop() const;
  void Finish(bool wantsRematch);

  Ref<ResultPanel> m_panel;
  Ref<SceneObject> m_tfContentsRoot;
  Ref<SceneObject> m_goNoMission;
  // Offered outside tournaments only.
  Ref<SceneObject> m_goRematch;

  LcStateTableTask<EState, EEvent> m_stateTableTask{EState::Exception, EState::Ignore};
  bool m_hasStateTable = false;
  std::vector<AcBattleGuiResultRewardDetail> m_details;
  std::vector<Ref<AcBattleGuiResultRewardCell>> m_rewardCellList;
  bool m_hasPlayedClearSound = false;
};

}  // namespace varnex

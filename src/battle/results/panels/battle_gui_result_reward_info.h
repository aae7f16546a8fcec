#pragma once

#include "assets/ui/tween_target.h"
#include "assets/ui/ui_tween_group.h"
#include "core/singleton.h"
#include "engine/base/event.h"

namespace varnex {

class ResultPanel;
class UiImage;
class UiText;
struct AcBattleGuiResultRewardDetail;
struct AcMasterDataRewardRecord;

// One mission, whose gauge counts up once the panel is open.
class AcBattleGuiResultRewardCell final : public Component {
 public:
  static void Describe(Schema<AcBattleGuiResultRewardCell>& schema);

  void SetInfo(const AcBattleGuiResultRewardDetail& detail);
  void Skip() { m_isSkipped = true; }
  bool IsComplete() const { return !m_count.IsRunning(); }
  // Raised from within SetInfo for a mission that was achieved before.
  Event<>& OnMissionGet() { return m_missionGet; }

 private:
  void ShowHeader(int recordType) const;
  void ShowReward(const Ptr<const AcMasterDataRewardRecord>& reward) const;
  void ShowProgress(float value, float goal) const;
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
  RoutineHandle m_count;
  bool m_isSkipped = false;
};

// The last result panel: the missions that the battle advanced.
class AcBattleGuiResultRewardInfo final : public Singleton<AcBattleGuiResultRewardInfo> {
 public:
  static constexpr const char* RESOURCE_PATH_REWARD_CELL = "Battle/UI/ResultRewardCell";

  static void Describe(Schema<AcBattleGuiResultRewardInfo>& schema);
  // Opens once the mission texts are there. If they fail to load it is complete instead.
  static void Open();
  static bool IsOpen();
  static bool IsComplete();

  void OnButtonHome() { Finish(false); }
  void OnButtonRematch() { Finish(true); }
  void OnUpdate() override;

 private:
  Routine LoadAndOpen();
  void AddCell(const SceneObject& original, const AcBattleGuiResultRewardDetail& detail);
  void Finish(bool wantsRematch);

  Ref<ResultPanel> m_panel;
  Ref<SceneObject> m_tfContentsRoot;
  Ref<SceneObject> m_goNoMission;
  // Offered outside tournaments only.
  Ref<SceneObject> m_goRematch;

  bool m_isComplete = false;
  bool m_hasPlayedClearSound = false;
};

}  // namespace varnex

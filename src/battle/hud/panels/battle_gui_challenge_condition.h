#pragma once

#include "assets/ui/ui_tween_group.h"
#include "engine/scene/component.h"

namespace varnex {

class UiText;
struct AcMasterDataSingleChallengeRecord;

// Shows a single battle's challenge, and for a counted one how far it has come.
class AcBattleGuiChallengeCondition : public Component {
 public:
  static void Describe(Schema<AcBattleGuiChallengeCondition>& schema);

  void Setup(const Ptr<const AcMasterDataSingleChallengeRecord>& challenge);
  int GetProgress() const { return m_progress; }
  // Ignored while no number is shown.
  void SetProgress(int progress);
  bool IsNeedDispCond() const;
  bool IsChallengeComplete() const { return m_bComplete || !IsNeedDispCond(); }
  void SetChallengeComplete();
  void SetEnableDiagonals(bool isEnabled);

  void OnCreate() override;

 private:
  Ref<SceneObject> m_goRoot;
  Ref<SceneObject> m_goRuleCond;
  Ref<UiText> m_txtChallenge;
  Ref<UiText> m_txtProgress;
  Ref<UiText> m_txtSlash;
  Ref<UiText> m_txtNeed;
  AcUiTweenGroup m_animComp;
  std::vector<Ref<SceneObject>> m_objCompList;
  int m_ruleId = 0;
  int m_progress = 0;
  bool m_bComplete = false;
};

}  // namespace varnex

#pragma once

#include <vector>

#include "core/singleton.h"

namespace varnex {

class UiButton;
struct AcMasterDataHeroRecord;
class UiText;

// A developer's board: one page names a hero's parameters, the next lists their grown values.
class AcGuiParamCheckBoard final : public Singleton<AcGuiParamCheckBoard> {
 public:
  static void Describe(Schema<AcGuiParamCheckBoard>& schema);

  // A step past either end changes nothing.
  static void ViewPageNext();
  static void ViewPagePrev();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void TurnPage(int step);
  void StepLevel(int step);
  // A held level button steps again and again.
  void RepeatWhileHeld();
  Routine StateShowLevel();
  void ShowMinMax(const AcMasterDataHeroRecord& hero);
  void ShowGrown(const Ptr<const AcMasterDataHeroRecord>& hero);

  std::vector<Ref<SceneObject>> m_goPageList;
  Ref<UiText> m_txtHeroParamVarName;
  Ref<UiText> m_txtHeroParamMinMax;
  Ref<UiText> m_txtHeroLevel;
  Ref<UiText> m_txtHeroParamLevel;
  Ref<UiText> m_txtLevelUpDownLevel;
  Ref<UiButton> m_btnLevelUp;
  Ref<UiButton> m_btnLevelDown;
  int m_heroId = 0;
  int m_currentPageIndex = 0;
  int m_heroLevel = 1;
  float m_heldSeconds = 0;
};

}  // namespace varnex

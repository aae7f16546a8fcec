#pragma once

#include <vector>

#include "core/singleton.h"

namespace varnex {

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

 private:
  void TurnPage(int step);
  void StepLevel(int step);
  Routine StateShowLevel();

  std::vector<Ref<SceneObject>> m_goPageList;
  Ref<UiText> m_txtHeroParamVarName;
  Ref<UiText> m_txtHeroLevel;
  Ref<UiText> m_txtHeroParamLevel;
  Ref<UiText> m_txtLevelUpDownLevel;
  int m_heroId = 0;
  int m_currentPageIndex = 0;
  int m_heroLevel = 1;
};

}  // namespace varnex

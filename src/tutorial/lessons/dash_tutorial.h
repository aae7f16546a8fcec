#pragma once

#include "tutorial/battle_tutorial_base.h"

namespace varnex {

// A lesson that only puts the hero at its start mark, with the lands away; no chain plays it yet.
class AcBattleDashTutorial final : public AcBattleTutorialBase {
 public:
  static void Describe(Schema<AcBattleDashTutorial>& schema);

  Observable<> SetupTutorial() { return RunStep(StateSetup(), onSetupCompleteSubject); }

 private:
  Routine StateSetup();

  Ref<SceneObject> m_transPlayerPosition;
  ResultSubject<> onSetupCompleteSubject;
};

}  // namespace varnex

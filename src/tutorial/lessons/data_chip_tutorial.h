#pragma once

#include "tutorial/battle_tutorial_base.h"
#include "tutorial/lessons/lesson_kit.h"

namespace varnex {

class AcTutorialProgressBar;

// The last lesson: a short timed battle, won by the clock or by every land, and its first chip.
class AcBattleDataChipTutorial final : public AcBattleTeamTutorialBase {
 public:
  static void Describe(Schema<AcBattleDataChipTutorial>& schema);

  Observable<> SetupTutorial();
  // A bar, when given, counts the lands that the team holds out of all.
  Observable<> WaitBattleEnd(Ref<AcTutorialProgressBar> aProgress = nullptr);
  Observable<> WaitShowDataChip();

 private:
  Routine StateSetup();
  Routine StateWaitBattleEnd(Ref<AcTutorialProgressBar> aProgress);
  Routine StateWaitDispDataChip();

  float m_restGameTime = 60;
  ResultSubject<> onSetupCompleteSubject;
  ResultSubject<> onWaitBattleEndSubject;
  ResultSubject<> onWaitShowDataChipSubject;
  // From the set-up until the hero walks away from them.
  LessonKit::WaitingEnemies m_waitingEnemies;
};

}  // namespace varnex

#pragma once

#include "tutorial/battle_tutorial_base.h"
#include "tutorial/lessons/lesson_kit.h"

namespace varnex {

// The last lesson: a short timed battle, won by the clock or by every land, and its first chip.
class AcBattleDataChipTutorial final : public AcBattleTeamTutorialBase {
 public:
  static void Describe(Schema<AcBattleDataChipTutorial>& schema);

  Observable<> SetupTutorial();
  Observable<> WaitBattleEnd();
  Observable<> WaitShowDataChip();

 private:
  Routine StateSetup();
  Routine StateWaitBattleEnd();
  Routine StateWaitDispDataChip();

  float m_restGameTime = 60;
  ResultSubject<> onSetupCompleteSubject;
  ResultSubject<> onWaitBattleEndSubject;
  ResultSubject<> onWaitShowDataChipSubject;
  // From the set-up until the hero walks away from them.
  LessonKit::WaitingEnemies m_waitingEnemies;
};

}  // namespace varnex

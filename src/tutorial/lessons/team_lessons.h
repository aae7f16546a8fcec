#pragma once

#include "tutorial/battle_tutorial_base.h"

namespace varnex {

// Lesson 60: the two teams in view, then the battle runs.
class AcBattleTeamTutorial final : public AcBattleTeamTutorialBase {
 public:
  static void Describe(Schema<AcBattleTeamTutorial>& schema);

  Observable<> SetupTutorial();
  Observable<> StartBattle();
  static void ResetPlayerPosition();

 private:
  Routine StateSetup();
  Routine StateStartBattle();

  CameraParam m_teamViewParam;
  ResultSubject<> m_onSetup;
  ResultSubject<> m_onStartBattle;
};

// Lesson 70: the battle runs until the hero's level rises.
class AcBattleLvUpTutorial final : public AcBattleTeamTutorialBase {
 public:
  static void Describe(Schema<AcBattleLvUpTutorial>& schema);

  Observable<> SetupTutorial();
  Observable<> WaitLvUp();

 private:
  Routine StateWaitLvUp();

  ResultSubject<> onSetupCompleteSubject;
  ResultSubject<> onWaitLvUpSubject;
};

// Lesson 80: the card of the first slot, used on an enemy close in front.
class AcBattleSkillTutorial final : public AcBattleTeamTutorialBase {
 public:
  static void Describe(Schema<AcBattleSkillTutorial>& schema);

  Observable<> SetupTutorial();
  Observable<> WaitMoveCloseEnemy();
  Observable<> WaitInputSkill();
  Observable<> WaitExecSkill();

 private:
  Routine StateWaitMoveCloseEnemy();
  Routine StateWaitInputSkill();
  Routine StateWaitExecSkill();

  float m_enemyCloseDist = 5;
  ResultSubject<> onSetupCompleteSubject;
  ResultSubject<> onWaitMoveCloseEnemy;
  ResultSubject<> onWaitInputSkill;
  ResultSubject<> onWaitExecSkill;
};

// Lesson 90: the hero skill, once the team holds enough areas.
class AcBattleSpAttackTutorial final : public AcBattleTeamTutorialBase {
 public:
  static void Describe(Schema<AcBattleSpAttackTutorial>& schema);

  Observable<> SetupTutorial();
  Observable<> WaitBattle();
  Observable<> FillSkillGaugeMax();
  Observable<> WaitInputSkill();
  Observable<> WaitExecSkill();

 private:
  Routine StateSetup();
  Routine StateWaitBattle();
  Routine StateFillSkillGaugeMax();
  Routine StateWaitInputSkill();
  Routine StateWaitExecSkill();

  bool m_isUseTutorialBeginTime = true;
  float m_tutorialBeginTime = 60;
  bool m_isUseLandCaptureCount = true;
  int m_tutorialBeginLandCaptureCount = 4;
  float m_gaugeUpSpeed = 500;
  ResultSubject<> onSetupCompleteSubject;
  ResultSubject<> onWaitBattle;
  ResultSubject<> onFillSkillGaugeMax;
  ResultSubject<> onWaitInputSkill;
  ResultSubject<> onWaitExecSkill;
};

}  // namespace varnex

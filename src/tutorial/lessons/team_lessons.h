#pragma once

#include "tutorial/battle_tutorial_base.h"
#include "tutorial/lessons/lesson_kit.h"

namespace varnex {

class AcTutorialProgressBar;

// Lesson 60: the two teams in view, then the battle runs.
class AcBattleTeamTutorial final : public AcBattleTeamTutorialBase {
 public:
  static void Describe(Schema<AcBattleTeamTutorial>& schema);
  static constexpr const char* kTemplateName = "Tutorial/TeamTutorial";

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
  // A bar, when given, shows the hero's level against the one that the lesson waits for.
  Observable<> WaitLvUp(Ref<AcTutorialProgressBar> aProgress = nullptr);

 private:
  Routine StateWaitLvUp(Ref<AcTutorialProgressBar> aProgress);

  ResultSubject<> onSetupCompleteSubject;
  ResultSubject<> onWaitLvUpSubject;
};

// A team lesson in which the player uses a skill that a window asks for: a step for the use, and
// one for the skill to play out.
class AcBattleSkillUseTutorialBase : public AcBattleTeamTutorialBase {
 public:
  Observable<> WaitInputSkill() { return RunStep(StateWaitInputSkill(), onWaitInputSkill); }
  Observable<> WaitExecSkill() { return RunStep(StateWaitExecSkill(), onWaitExecSkill); }

 protected:
  virtual Routine StateWaitInputSkill() = 0;
  virtual Routine StateWaitExecSkill() = 0;

  // Whether the hero has been asked for the skill, or can take it now.
  using HeroQuery = bool (*)(const AcBattleHeroControl& hero);
  // Waits under the stop until the hero is asked for the skill. A blow taken as the lesson last
  // looked at the hero may throw it, and a hero on autoplay may begin a dash attack or a card's
  // skill then or under the stop; the stop holds it there, and a hero held so takes no skill, so
  // that the lesson could never end: while it cannot take the skill, the battle runs on under the
  // box, the hero unhurt and the others in `heldWhileRun`, if given, held where they stand, and it
  // stops again, the others set `room` clear of the hero, once it can.
  static Routine WaitForTheInputUnderTheStop(Ref<AcBattleHeroControl> hero, HeroQuery isAsked,
                                             HeroQuery canTake, float room,
                                             LessonKit::WaitingEnemies* heldWhileRun);

 private:
  ResultSubject<> onWaitInputSkill;
  ResultSubject<> onWaitExecSkill;
};

// Lesson 80: the card of the first slot, used on an enemy close in front.
class AcBattleSkillTutorial final : public AcBattleSkillUseTutorialBase {
 public:
  static void Describe(Schema<AcBattleSkillTutorial>& schema);

  Observable<> SetupTutorial();
  Observable<> WaitMoveCloseEnemy();

 private:
  Routine StateSetup();
  Routine StateWaitMoveCloseEnemy();
  Routine StateWaitInputSkill() override;
  Routine StateWaitExecSkill() override;

  float m_enemyCloseDist = 5;
  ResultSubject<> onSetupCompleteSubject;
  ResultSubject<> onWaitMoveCloseEnemy;
  // From the set-up until an enemy is close in front; then every other hero, while the battle runs
  // on under the card's box.
  LessonKit::WaitingEnemies m_waitingEnemies;
};

// Lesson 90: the hero skill, once the team holds enough areas.
class AcBattleSpAttackTutorial final : public AcBattleSkillUseTutorialBase {
 public:
  static void Describe(Schema<AcBattleSpAttackTutorial>& schema);

  Observable<> SetupTutorial();
  // A bar, when given, counts the areas that the team holds towards the number the lesson waits
  // for.
  Observable<> WaitBattle(Ref<AcTutorialProgressBar> aProgress = nullptr);
  Observable<> FillSkillGaugeMax();
  // Whether the lesson waits for the team to hold areas, and for how many.
  bool WaitsForLands() const { return m_isUseLandCaptureCount; }
  int LandsToHold() const { return m_tutorialBeginLandCaptureCount; }

 private:
  Routine StateSetup();
  Routine StateWaitBattle(Ref<AcTutorialProgressBar> aProgress);
  Routine StateFillSkillGaugeMax();
  Routine StateWaitInputSkill() override;
  Routine StateWaitExecSkill() override;

  bool m_isUseTutorialBeginTime = true;
  float m_tutorialBeginTime = 60;
  bool m_isUseLandCaptureCount = true;
  int m_tutorialBeginLandCaptureCount = 4;
  float m_gaugeUpSpeed = 500;
  ResultSubject<> onSetupCompleteSubject;
  ResultSubject<> onWaitBattle;
  ResultSubject<> onFillSkillGaugeMax;
  // From the set-up until the hero walks away from them, or the lands are held; then from the
  // skill's button until the skill is over.
  LessonKit::WaitingEnemies m_waitingEnemies;
};

}  // namespace varnex

/*
 * Declares the attack lesson: each public step pairs a State routine with its own ResultSubject
 * through RunStep, and the tutorial manager awaits those signals in turn. The set-up brings in the
 * dummy itself, the approach runs until the hero attacks, and the later steps rely on that same
 * dummy.
 */
#pragma once

#include <array>

#include "tutorial/battle_tutorial_base.h"
#include "tutorial/lessons/lesson_kit.h"

namespace varnex {

class AcTutorialGuide;

// The second lesson: the hero walks up to a dummy enemy, attacks it by itself, and brings it down.
class AcBattleAttackTutorial final : public AcBattleTutorialBase,
                                     private LessonKit::DummyEnemyHolder {
 public:
  static void Describe(Schema<AcBattleAttackTutorial>& schema);
  static constexpr const char* kTemplateName = "Tutorial/AttackTutorial";

  // On the template: loads the dummy's hero, which the set-up makes behind the white.
  void Prepare() const;

  Observable<> SetupTutorial();
  Observable<> CreateDummyEnemy();
  Observable<> StartAttack(Ref<AcTutorialProgressBar> progress);
  Observable<> WaitDestroy(Ref<AcTutorialProgressBar> progress);
  Observable<> EndTutorial();
  // StateSetup waits for this same flag before it opens the screen.
  bool CanSkip() override { return m_canSkip; }

  void SetGuideCacheStick(Ref<AcTutorialGuide> guide) { m_guideCacheStick = std::move(guide); }
  void SetUITweenerCache(Ref<AlphaTween> tween) { m_uiTweener = std::move(tween); }
  void SetUIAttackArea(Ref<UiImage> image) { m_imageAttackArea = std::move(image); }
  void StopBlink() { LessonKit::StopBlink(m_uiTweener, m_imageAttackArea); }

  // A lesson can be destroyed before the chain reaches its own StopBlink, so the blink is ended
  // here too.
  void OnDestroy() override {
    AcBattleTutorialBase::OnDestroy();
    StopBlink();
  }

 private:
  Routine StateSetup();
  Routine StateCreateDummyEnemy();
  Routine StateStartAttack(Ref<AcTutorialProgressBar> progress);
  Routine StateWaitDestroy(Ref<AcTutorialProgressBar> progress);
  Routine StateEnd();
  // Negative once the enemy is within reach, and 0 without an enemy or hero; StateStartAttack
  // clamps it before filling the bar.
  float Gap() const;
  float BeyondSwing() const;
  // Acts only with the stick let go, while the two Keep methods act only with it held, so they
  // never steer against each other.
  void StepIntoSwing() const;
  void KeepOutOfTheDummy() const;
  void KeepTheDummyInReach() const;
  void FaceTheDummy();

  Ref<SceneObject> m_transPlayerPosition;
  Ref<SceneObject> m_transEnemyPosition;
  int m_enemyHeroId = 50;
  int m_enemyCostumeId = 0;
  std::array<int, 4> m_enemyCardIds{10, 20, 30, 40};
  ResultSubject<> m_onSetup;
  ResultSubject<> m_onEnemy;
  ResultSubject<> m_onApproach;
  ResultSubject<> m_onDefeat;
  ResultSubject<> m_onEnd;
  Ref<AcTutorialGuide> m_guideCacheStick;
  Ref<AlphaTween> m_uiTweener;
  Ref<UiImage> m_imageAttackArea;
  // Kept between frames, so a turn once begun goes on past the in-view angle until the hero faces
  // the dummy.
  bool m_isTurningToTheDummy = false;
};

}  // namespace varnex

#pragma once

#include <functional>
#include <map>
#include <stdexcept>

#include "core/singleton.h"
#include "engine/reactive/observable.h"
#include "protocol/structure/tutorial.h"

namespace varnex {

class AcTutorialTouchBlock;
class AcTutorialWindow;
class Prefab;

enum class TutorialWindowType { Full, Top, Mid, Bot, Banner };

// The tutorial's director. It keeps the list of finished tutorials in step with the server, plays
// one on request, and owns the canvas and templates of their widgets. It outlives the scenes.
// Every observable here acts when it is subscribed.
class AcTutorialManager final : public CreatableSingleton<AcTutorialManager> {
 public:
  enum class TemplateType { Guide, TouchBlock, Tap, LongPress, Swipe, Drag, GuideCircle };

  // Ends a step chain early. The chain itself turns it into success.
  struct TutorialSkipException : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  static constexpr const char* RootTemplateName = "Tutorial/TutorialUIRoot";
  static constexpr const char* TUTORIAL_CARD_GACHA_RESULT_CARD_ID_SAVE_KEY =
      "TUTORIAL_CARD_GACHA_RESULT_CARD_ID";
  static constexpr float GuideSizeSmall = 0.8f;
  static constexpr float GuideSizeNormal = 1.0f;
  static constexpr float GuideSizeBig = 1.6f;

  static bool IsFinished(structure::TutorialId id);
  // Both replace the game status's list by the server's.
  static Observable<> GetTutorialProgress();
  static Observable<> UpdateTutorialProgress(std::vector<structure::TutorialId> ids);

  // An id without a step chain ends at once, and is not recorded.
  Observable<> PlayTutorialAsObservable(structure::TutorialId tutorialId, bool skipIfPlayed = true,
                                        bool isUpdateProgress = true);
  // Plays the home tours that the player has not finished, with the main UI switched off.
  void PlayAllHomeTutorial();

  // Whether the home screens take touches. Outside the scene "Main" these do nothing.
  static void DisableMainUI() { SetMainUIEnabled(false); }
  static void EnableMainUI() { SetMainUIEnabled(true); }

  // Each template is loaded once in a run; the canvas is made once in a scene.
  Observable<Ptr<Prefab>> GetWindowTemplateAsObservable(TutorialWindowType type);
  Observable<Ptr<Prefab>> GetTemplateAsObservable(TemplateType type);
  Observable<> CreateCanvasObjectAsObservable();

  // These give a new widget on that canvas, which appears in the next frame.
  Observable<Ref<AcTutorialWindow>> ShowWindowAsObservable(TutorialWindowType type,
                                                           std::string bodyText,
                                                           bool registerButtonClose);
  Observable<Ref<AcTutorialTouchBlock>> ShowTouchBlockAsObservable();

  void OnCreate() override;

  // What the battle's skip button runs.
  std::function<void()> SkipBattleTutorial = [] {};

 private:
  static void SetMainUIEnabled(bool isEnabled);
  Observable<Ptr<Prefab>> LoadTemplate(const std::string& name);
  Observable<Ref<SceneObject>> ShowWidget(const Observable<Ptr<Prefab>>& original);
  Routine Play(structure::TutorialId tutorialId, bool isUpdateProgress);
  Routine PlayHomeTours();

  // The step chains.
  using Chain = Routine (AcTutorialManager::*)();
  static Chain ChainOf(structure::TutorialId id);
  Routine PlayHome00PushNotificationTutorial();
  Routine PlayHome99EndTutorial();

  std::map<std::string, Observable<Ptr<Prefab>>> templates;
  Ref<SceneObject> rootObject;
  Ref<SceneObject> canvasObject;
  Subscription m_homeTours;
};

}  // namespace varnex

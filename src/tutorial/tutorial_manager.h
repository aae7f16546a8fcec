#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include "core/singleton.h"
#include "engine/reactive/observe.h"
#include "masterdata/records/text_id.h"
#include "protocol/structure/tutorial.h"

namespace varnex {

class AcBattleSkillUseTutorialBase;
class AcTutorialGuide;
class AcTutorialTouchBlock;
class AcTutorialUIObject;
class AcTutorialWindow;
class Prefab;
class Texture;
class UiButton;
class UiImage;
class UiRect;
namespace Main::Sns {
class TimeRewardComponent;
}  // namespace Main::Sns
class HeroGachaSequence;
namespace Main::Account::DeckEdit {
class CardList;
}  // namespace Main::Account::DeckEdit
namespace Main::Common {
class SwipeButton;
}  // namespace Main::Common
namespace Main::Vavuze::CardGacha {
class CardInfoView;
}  // namespace Main::Vavuze::CardGacha

enum class TutorialWindowType { Full, Top, Mid, Bot, Banner };

// The tutorial's director. It keeps the list of finished tutorials in step with the server, plays
// one on request, and owns the canvas and templates of their widgets. It outlives the scenes.
// Every observable here acts when it is subscribed. Each tutorial is a chain of steps, a member
// that the lesson's or tour's own file defines.
class AcTutorialManager final : public CreatableSingleton<AcTutorialManager> {
 public:
  enum class TemplateType { Guide, TouchBlock, Tap, LongPress, Swipe, Drag, GuideCircle };

  // Ends a step chain early. The chain itself turns it into success.
  struct TutorialSkipException : std::runtime_error {
    TutorialSkipException() : std::runtime_error("tutorial skipped") {}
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

  // Each gives a new widget on that canvas, still hidden: it appears in the next frame.
  Observable<Ref<AcTutorialWindow>> ShowWindowAsObservable(TutorialWindowType type,
                                                           bool registerButtonClose);
  Observable<Ref<AcTutorialWindow>> ShowWindowAsObservable(TutorialWindowType type,
                                                           std::string bodyText,
                                                           bool registerButtonClose);
  Observable<Ref<AcTutorialWindow>> ShowWindowAsObservable(TutorialWindowType type,
                                                           std::string headerText,
                                                           Ptr<Texture> bodySprite,
                                                           bool registerButtonClose);
  Observable<Ref<AcTutorialWindow>> ShowWindowAsObservable(
      TutorialWindowType type, std::string headerText, std::string bodyText,
      Ptr<Texture> bodySprite, bool registerButtonClose, bool backButtonAsClose);
  Observable<Ref<AcTutorialWindow>> ShowBannerWindowAsObservable(std::string webBannerUrl,
                                                                 bool registerButtonClose);
  Observable<Ref<AcTutorialGuide>> ShowGuideAsObservable();
  Observable<Ref<AcTutorialGuide>> ShowGuideCircleAsObservable();
  Observable<Ref<AcTutorialTouchBlock>> ShowTouchBlockAsObservable();
  Observable<Ref<AcTutorialUIObject>> ShowTapAsObservable();
  Observable<Ref<AcTutorialUIObject>> ShowLongPressAsObservable();
  Observable<Ref<AcTutorialUIObject>> ShowSwipeAsObservable();
  Observable<Ref<AcTutorialUIObject>> ShowDragAsObservable();
  static void SetActiveFalseAndTrueNextFrame(SceneObject& object);

  // The player taps (or holds) one control while the touch block keeps every other touch away.
  // The step leaves the block over the control for the chain's next step.
  Observable<> ShowGuideAndWaitForTap(Ref<UiButton> button, Ref<AcTutorialTouchBlock> touchBlock,
                                      float guideSize, Observable<> afterTapObservable = {},
                                      bool reverseTapScaleY = false);
  Observable<> ShowGuideAndWaitForLongPress(Ref<UiButton> button,
                                            Ref<AcTutorialTouchBlock> touchBlock,
                                            Observable<> onLongPressed, float guideSize,
                                            Observable<> afterTapObservable = {});
  Observable<> WaitForTap(Ref<UiButton> button, Ref<AcTutorialTouchBlock> touchBlock,
                          float guideSize, Observable<> afterTapObservable = {},
                          bool reverseTapScaleY = false);
  Observable<> WaitForLongPress(Ref<UiButton> button, Ref<AcTutorialTouchBlock> touchBlock,
                                Observable<> onLongPressed, float guideSize,
                                Observable<> afterTapObservable = {});

  // Lookups by the exact path of an active object.
  template <class T>
  static T* GetComponentFromObjectName(const std::string& path) {
    const SceneObject* object = SceneObject::Find(path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  template <class T>
  static T* GetComponentFromChildOfObjectAt(const std::string& path, int index);
  // These look once a frame, for as long as they are subscribed.
  template <class T>
  static Observable<Ref<T>> GetComponentFromObjectNameAsObservable(std::string path);
  template <class T>
  static Observable<Ref<T>> GetComponentFromObjectNameAsObservable(
      std::string path, std::function<T*(SceneObject&)> selector);

  // In the battle, at once.
  static UiImage* GetStickSceneObject();
  // The stick's range, or while the stick takes no input and hides it, the area it fills.
  static UiRect* GetStickRect();
  static UiRect* GetLandNameImage();
  static UiImage* GetAttackAreaImage();
  static UiRect* GetPlayerLevelTrans();
  // The player's own name plate over its hero.
  static UiRect* GetPlayerNameTrans();

  // On the home screens, waiting for them.
  static Observable<Ref<UiButton>> GetTimeRewardButton();
  static Observable<Ref<Main::Sns::TimeRewardComponent>> GetTimeRewardComponent();
  static Observable<Ref<UiButton>> GetFirstCardInDeckAsObservable();
  static Observable<Ref<UiButton>> GetCurrentSelectedCardReinforceButton();
  // Two names for one lookup.
  static Observable<Ref<Main::Vavuze::CardGacha::CardInfoView>> GetCardInfoViewAsObservable();
  static Observable<Ref<Main::Vavuze::CardGacha::CardInfoView>> GetCardInfoView();
  static Observable<Ref<UiButton>> GetCardLevelUpButtonAsObservable();
  static Observable<Ref<Main::Account::DeckEdit::CardList>> GetDeckCardListAsObservable();
  static Observable<Ref<UiButton>> GetCurrentSelectedCardChangeButton();
  static Observable<Ref<UiButton>> GetCardButtonInCardListAsObservable(int cardId);
  // Scrolls the card list to the row of the card, without selecting it.
  static Observable<> ScrollToCardAsObservable(int cardId);
  static Observable<Ref<UiButton>> GetCardButtonInCardChangeWindowAtAsObservable(int index);
  static Observable<Ref<UiButton>> GetApplyButtonInCardChangeWindowAsObservable();
  static Observable<Ref<UiButton>> GetTutorialCardGachaButtonAsObservable(int gachaId);
  static Observable<Ref<UiButton>> GetTutorialHeroGachaButtonAsObservable(int gachaId);
  static Observable<Ref<UiButton>> GetChangeGachaToHeroButtonAsObservable();
  static Observable<Ref<Main::Common::SwipeButton>> GetCardGachaSwipeButtonAsObservable();
  static Observable<Ref<UiButton>> GetCardGachaResultNextButtonAsObservable();
  static Observable<Ref<UiButton>> GetCardGachaResultCloseButtonAsObservable();
  static Observable<Ref<UiButton>> GetHeroGachaScreenButtonAsObservable();
  static Observable<Ref<UiButton>> GetHeroGachResultBackButtonAsObservable();
  static Observable<Ref<UiButton>> GetHeroMedalResultCloseButtonAsObservable();
  static Observable<Ref<UiButton>> GetHeroButtonAndScrollInHeroListPanel(int heroId);

  // Whether the player may still draw the tutorial's gacha: it is on sale and was never drawn.
  static Observable<bool> IsCardGachaAvailable(int gachaId);
  static Observable<bool> IsHeroGachaAvailable(int gachaId);
  // The tutorial's card gacha (parameter 1) or hero gacha (parameter 2) of the tunable
  // TUTORIAL_GACHA_ID.
  static std::optional<int> TutorialGachaId(int param);
  static Observable<Ref<UiButton>> GetChipRewardCloseButtonAsObservable();
  static Observable<Ref<UiImage>> GetChipRewardPrimeLockImageAsObservable();
  static Observable<Ref<UiButton>> GetHomeFooterButtonAsObservable();
  static Observable<Ref<UiButton>> GetCardFooterButtonAsObservable();
  static Observable<Ref<UiButton>> GetGachaFooterButtonAsObservable();
  static Observable<Ref<UiButton>> GetHeroFooterButton();
  static Observable<Ref<UiButton>> GetCloseCommonButtonAsObservable();

  void OnCreate() override;

  // What the battle's skip button runs.
  std::function<void()> SkipBattleTutorial = [] {};

 private:
  static void SetMainUIEnabled(bool isEnabled);
  Observable<Ptr<Prefab>> LoadTemplate(const std::string& name);
  Observable<Ref<SceneObject>> ShowWidget(const Observable<Ptr<Prefab>>& original);
  template <class T>
  Observable<Ref<T>> ShowWidgetOf(TemplateType type);
  Observable<Ref<AcTutorialWindow>> ShowWindow(TutorialWindowType type, bool registerButtonClose,
                                               std::function<void(AcTutorialWindow&)> fill);
  Routine Play(structure::TutorialId tutorialId, bool isUpdateProgress);
  Routine PlayHomeTours();
  Routine WaitStep(Ref<UiButton> button, Ref<AcTutorialTouchBlock> touchBlock, Observable<> pressed,
                   TemplateType hint, bool hasGuide, float guideSize,
                   Observable<> afterTapObservable, bool reverseTapScaleY);

  // What the lesson chains share: the lesson's template placed in the battle, once the last
  // lesson is gone, and its windows, which the player closes.
  static Observable<Ref<SceneObject>> PlaceLesson(std::string templateName);
  static Observable<Ptr<Texture>> LoadPicture(std::string name);
  Observable<Ref<AcTutorialWindow>> ShowLessonWindow(TutorialWindowType type, std::string header,
                                                     TextKey body, Ptr<Texture> picture = nullptr,
                                                     bool backKeyCloses = false);
  Routine ReadLessonWindow(TutorialWindowType type, std::string header, TextKey body,
                           Ptr<Texture> picture = nullptr, bool backKeyCloses = false);
  // Pages read one after another, each shown once the last has closed.
  Routine ReadLessonWindows(TutorialWindowType type, std::string header,
                            std::vector<TextKey> bodies);
  // A window that only the lesson's task closes; its bar shows how far the task has come.
  Observable<Ref<AcTutorialWindow>> ShowTaskWindow(TutorialWindowType type, std::string header,
                                                   TextKey body);
  Observable<Ref<AcTutorialWindow>> ShowTaskWindow(TutorialWindowType type, std::string header,
                                                   std::string body);
  // A guide on a part of the battle's screen, found once the guide is up, over the undimmed
  // battle.
  Observable<Ref<AcTutorialGuide>> ShowLessonGuide(UiRect* (*target)(),
                                                   bool isRectUICameraNull = false);
  // The start of a lesson's chain: its template placed and the lesson on it set up
  // (tutorial/lessons/lesson_chain.h).
  template <class Lesson>
  Routine SetUpLesson(std::string templateName, Ref<Lesson>& lesson);
  // Loads the next lesson's template while this lesson plays, and what the lesson on it brings
  // into the battle: the white cover between the two then hides only their placing.
  template <class Lesson>
  void PrepareLesson(std::string templateName);
  // A lesson's last page: a picture under a title, which the back key also closes.
  Routine ReadPictureWindow(std::string picture, std::string title, TextKey body);
  // The player uses a skill that a window asks for, and only that use closes it: time, frozen
  // under the window, runs for the skill and stops again once it is over and the window has gone.
  Routine UseSkillUnderWindow(Ref<AcBattleSkillUseTutorialBase> lesson, std::string header,
                              TextKey body);

  // The step chains.
  using Chain = Routine (AcTutorialManager::*)();
  Chain ChainOf(structure::TutorialId id) const;

  // Battle lessons
  Routine PlayBattleMoveTutorial();
  Routine PlayBattleAttackTutorial();
  Routine PlayBattleLandTutorial();
  Routine PlayBattleCaptureTutorial();
  Routine PlayBattleTeamTutorial();
  Routine PlayBattleLvUpTutorial();
  Routine PlayBattleSkillTutorial();
  Routine PlayBattleSpAttackTutorial();
  Routine PlayBattleDataChipTutorial();
  Routine PlayBattle2ndDataChipTutorial();
  Routine PlayDataChipLesson(bool isFirstPlay);
  // Window lessons
  Routine PlayDashAttackTutorial();
  Routine PlayAttrAttackTutorial();
  Routine PlaySpecialGaugeTutorial();
  Routine PlayWindowLesson(std::string headerString, std::vector<TextKey> bodies);
  // Home tours
  // A window of the tours, which the player closes with a tap.
  Observable<> ReadTourWindow(TextKey body, TutorialWindowType type = TutorialWindowType::Mid);
  Routine PlayHome00PushNotificationTutorial();
  Routine PlayHome01ChipTutorial();
  Routine PlayHome02CardLevelUpTutorial();
  Routine PlayCardLevelUpTour();
  Routine PlayHome03CardGachaTutorial();
  Routine PlayCardGachaTour(std::optional<int> gachaId);
  Routine SwipeTheCard(Ref<AcTutorialTouchBlock> touchBlock);
  Routine DrawnCardAtRest();
  Routine PlayHome04DeckTutorial();
  Routine PlayDeckTour(std::optional<int> cardId);
  Routine PickTheSlot(Ref<UiButton> slot, Ref<AcTutorialTouchBlock> touchBlock);
  Routine ApplyTheChange(Ref<AcTutorialTouchBlock> touchBlock);
  Routine ReadUnderTheDeck(TextKey body);
  Routine PlayHome05HeroGachaTutorial();
  Routine PlayHeroGachaTour(std::optional<int> gachaId, Ref<HeroGachaSequence> sequence,
                            bool skipSetting);
  Routine OpenTheCapsule(Ref<AcTutorialTouchBlock> touchBlock);
  Routine LeaveTheHeroResult(Ref<AcTutorialTouchBlock> touchBlock);
  Routine PlayHome99EndTutorial();
  // Feature tutorials
  Routine PlayHomeBattleArenaTutorial();
  Routine PlayHomeChallengeBattleTutorial();
  Routine PlayHomePresentBoxTutorial();
  Routine PlayHomeMissionTutorial();
  Routine PlayHomeHeroTicketTutorial();
  Routine PlayHomeLimitBrakeTutorial();
  // Until the card detail's limit-break effect has played; at once without one.
  Observable<> WaitCardBreakEffect();
  Routine PlayHomeHeroCustomTutorial();
  Routine PlayHomeCompetitionTutorial();
  Routine PlayHomeBattl2On2Tutorial();
  Routine PlayHomeHeroRankingTutorial();
  Routine PlayFeatureWindow(TextKey header, TextKey body, bool hasPicture, TextKey picture);

  std::map<std::string, Observable<Ptr<Prefab>>> templates;
  Ref<SceneObject> rootObject;
  Ref<SceneObject> canvasObject;
  Subscription m_homeTours;
};

template <class T>
T* AcTutorialManager::GetComponentFromChildOfObjectAt(const std::string& path, int index) {
  const SceneObject* object = SceneObject::Find(path);
  if (!object) return nullptr;
  int count = 0;
  for (SceneObject* child : object->Children()) {
    T* part = child->IsActive() ? child->GetComponent<T>() : nullptr;
    if (part && count++ == index) return part;
  }
  return nullptr;
}

template <class T>
Observable<Ref<T>> AcTutorialManager::GetComponentFromObjectNameAsObservable(std::string path) {
  return GetComponentFromObjectNameAsObservable<T>(
      std::move(path), [](SceneObject& object) { return object.GetComponent<T>(); });
}

template <class T>
Observable<Ref<T>> AcTutorialManager::GetComponentFromObjectNameAsObservable(
    std::string path, std::function<T*(SceneObject&)> selector) {
  return Observe::EveryUpdate()
      .StartWith(0)
      .Select([path, selector](int) -> Ref<T> {
        SceneObject* object = SceneObject::Find(path);
        return object ? Ref<T>(selector(*object)) : Ref<T>();
      })
      .Where([](const Ref<T>& found) { return static_cast<bool>(found); })
      .Take(1);
}

}  // namespace varnex

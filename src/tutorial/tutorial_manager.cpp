/*
 * Plays tutorials by id and builds the widgets they show. A play request does nothing until it is
 * subscribed; it then loads the master data and texts, runs the step chain that ChainOf picks and
 * sends the id to the server, whose answer replaces the finished list in AcGameStatus. A widget
 * request first makes sure of the root and canvas, then instantiates the widget's template under
 * that canvas and hides it until the next frame. Template loads are kept by name in one map, which
 * the root, the windows and the other widgets share.
 */
#include "tutorial/tutorial_manager.h"

#include "app/game_status.h"
#include "assets/observable_resources.h"
#include "common/tutorial_director.h"
#include "data/observable_master_data.h"
#include "engine/base/log.h"
#include "engine/prefab/prefab.h"
#include "engine/reactive/scene_observables.h"
#include "engine/ui/canvas.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/world/hero_face_clearance.h"
#include "protocol/message/tutorial.h"
#include "protocol/serializer.h"
#include "tutorial/battle_tutorial_base.h"
#include "tutorial/widgets/tutorial_guide.h"
#include "tutorial/widgets/tutorial_touch_block.h"
#include "tutorial/widgets/tutorial_ui_object.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

using Network::WebSocket::ObservableSocket;
using structure::TutorialId;

// By TutorialWindowType and by TemplateType.
constexpr std::array kWindowTemplates = {
    "Tutorial/TutorialWindowFull", "Tutorial/TutorialWindowTop", "Tutorial/TutorialWindowMid",
    "Tutorial/TutorialWindowBot", "Tutorial/TutorialWindowBanner"};
// The enum's value is the index, so both must change together: Drag is 5 and gives
// TutorialGestureDrag, GuideCircle is 6 and gives TutorialGuideCircle.
constexpr std::array kWidgetTemplates = {
    "Tutorial/TutorialGuide",        "Tutorial/TutorialTouchBlock",
    "Tutorial/TutorialGestureTap",   "Tutorial/TutorialGestureLongPress",
    "Tutorial/TutorialGestureSwipe", "Tutorial/TutorialGestureDrag",
    "Tutorial/TutorialGuideCircle"};

// Serves both the reading and the writing of progress, since either answer carries the list that
// replaces the local one. Nothing is merged: an id missing from the answer is no longer finished
// here.
template <class Request>
Observable<> ExchangeProgress(Request request) {
  using Answer = Ptr<packet::Rpc::ResponseOf<Request>>;
  return ObservableSocket::Request(std::move(request))
      .Do([](const Answer& answer) {
        // Thrown before the assignment, so a wrong answer reaches the subscriber as an error and
        // the old list stays as it was.
        if (!answer) throw WireError("the answer to the tutorials' progress is another command's");
        AcGameStatus::Instance()->tutorials = answer->tutorialId;
      })
      .AsUnit();
}

// Looks the manager up at the time of the call, so that filling the table below during static
// initialisation does not need an instance.
Observable<> PlayTutorial(TutorialId id, bool skipIfPlayed, bool isUpdateProgress) {
  return AcTutorialManager::Instance()->PlayTutorialAsObservable(id, skipIfPlayed,
                                                                 isUpdateProgress);
}

// What the home and the battle ask of the tutorial.
const bool kRegistered = RegisterTutorialDirector({
    .hasFinished = AcTutorialManager::IsFinished,
    .loadProgress = AcTutorialManager::GetTutorialProgress,
    .play = PlayTutorial,
    .playHomeTours = [] { AcTutorialManager::Instance()->PlayAllHomeTutorial(); },
    .skipBattle = [] { AcTutorialManager::Instance()->SkipBattleTutorial(); },
    .isTeachingBattle = AcBattleTutorialBase::IsValid,
    .isShowingWindow = AcTutorialWindow::IsAnyShown,
});

}  // namespace

void AcTutorialManager::OnCreate() {
  CreatableSingleton::OnCreate();
  Object().SetName("TutorialManager");
}

// The list holds plain integers, hence the cast. An empty list means that nothing is finished, and
// an id listed twice counts the same as once.
bool AcTutorialManager::IsFinished(TutorialId id) {
  return std::ranges::count(AcGameStatus::Instance()->tutorials, static_cast<int>(id)) > 0;
}

Observable<> AcTutorialManager::GetTutorialProgress() {
  // Defer builds a new request for each subscription, so subscribing again asks the server again.
  return Observe::Defer([] { return ExchangeProgress(message::ReqGetTutorial()); });
}

Observable<> AcTutorialManager::UpdateTutorialProgress(std::vector<TutorialId> ids) {
  return Observe::Defer([ids = std::move(ids)] {
    // Read on subscription, not when the observable is made. An empty ids also passes all_of and
    // sends nothing. If just one id is new, all are sent: with 3 finished and {3, 4} given, the
    // request holds both 3 and 4.
    if (std::ranges::all_of(ids, IsFinished)) return Observe::Return();
    message::ReqSetTutorial request;
    for (const TutorialId id : ids) request.tutorialId.push_back(static_cast<int>(id));
    return ExchangeProgress(std::move(request));
  });
}

Observable<> AcTutorialManager::PlayTutorialAsObservable(TutorialId tutorialId, bool skipIfPlayed,
                                                         bool isUpdateProgress) {
  return Observe::Defer([=, this] {
    // Also checked on subscription, so an observable made early still sees progress that arrived
    // in the meantime.
    if (skipIfPlayed && IsFinished(tutorialId)) return Observe::Return();
    return Observe::FromRoutine([=, this] { return Play(tutorialId, isUpdateProgress); });
  });
}

Routine AcTutorialManager::Play(TutorialId tutorialId, bool isUpdateProgress) {
  using Main::CacheData::ObservableMasterData;
  // Chains read texts from the tables without waiting, as ReadTourWindow does with GetText, so
  // both loads must be done before the first step.
  co_await Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataAll>(),
                                ObservableMasterData::LoadText(TEXT_GROUP_INDEX::TUTORIAL));
  // Picked before the progress update below, because for the data chip ChainOf depends on whether
  // the id is already finished.
  const Chain chain = ChainOf(tutorialId);
  if (!chain) co_return;
  // Only a skip is turned into a normal end. Any other exception leaves this routine before the
  // update, so the tutorial stays unfinished and can be played again.
  try {
    co_await (this->*chain)();
  } catch (const TutorialSkipException& skip) {
    LogDebug("tutorial {} ends early: {}", static_cast<int>(tutorialId), skip.what());
  }
  // Reached after a full run and after a skip alike, so a skipped tutorial is recorded as finished
  // too.
  if (isUpdateProgress) co_await UpdateTutorialProgress({tutorialId});
}

AcTutorialManager::Chain AcTutorialManager::ChainOf(TutorialId id) const {
  using enum TutorialId;
  using M = AcTutorialManager;
  // Built once, on the first call. The entries are member pointers without an object; Play applies
  // them to this.
  static const std::map<TutorialId, Chain> kChains = {
      {TUTORIAL_ID_MOVE, &M::PlayBattleMoveTutorial},
      {TUTORIAL_ID_ATTACK, &M::PlayBattleAttackTutorial},
      {TUTORIAL_ID_LAND, &M::PlayBattleLandTutorial},
      {TUTORIAL_ID_CAPTURE, &M::PlayBattleCaptureTutorial},
      {TUTORIAL_ID_TEAM, &M::PlayBattleTeamTutorial},
      {TUTORIAL_ID_LVUP, &M::PlayBattleLvUpTutorial},
      {TUTORIAL_ID_SKILL, &M::PlayBattleSkillTutorial},
      {TUTORIAL_ID_SPATTACK, &M::PlayBattleSpAttackTutorial},
      {TUTORIAL_ID_DASHATTACK, &M::PlayDashAttackTutorial},
      {TUTORIAL_ID_ATTRATTACK, &M::PlayAttrAttackTutorial},
      {TUTORIAL_ID_SPECIALATTACK, &M::PlaySpecialGaugeTutorial},
      {TUTORIAL_ID_HOME_00_PUSH_NOTIFICATION, &M::PlayHome00PushNotificationTutorial},
      {TUTORIAL_ID_HOME_01_CHIP, &M::PlayHome01ChipTutorial},
      {TUTORIAL_ID_HOME_02_CARD_LEVEL_UP, &M::PlayHome02CardLevelUpTutorial},
      {TUTORIAL_ID_HOME_03_CARD_GACHA, &M::PlayHome03CardGachaTutorial},
      {TUTORIAL_ID_HOME_04_DECK, &M::PlayHome04DeckTutorial},
      {TUTORIAL_ID_HOME_05_HERO_GACHA, &M::PlayHome05HeroGachaTutorial},
      {TUTORIAL_ID_HOME_99_COMPLETE, &M::PlayHome99EndTutorial},
      {TUTORIAL_ID_HOME_BATTLE_ARENA, &M::PlayHomeBattleArenaTutorial},
      {TUTORIAL_ID_HOME_CHALLENGE_BATTLE, &M::PlayHomeChallengeBattleTutorial},
      {TUTORIAL_ID_HOME_PRESENT_BOX, &M::PlayHomePresentBoxTutorial},
      {TUTORIAL_ID_HOME_MISSION, &M::PlayHomeMissionTutorial},
      {TUTORIAL_ID_HOME_HERO_TICKET, &M::PlayHomeHeroTicketTutorial},
      {TUTORIAL_ID_HOME_LIMIT_BREAK, &M::PlayHomeLimitBrakeTutorial},
      {TUTORIAL_ID_HOME_HERO_CUSTOM, &M::PlayHomeHeroCustomTutorial},
      {TUTORIAL_ID_HOME_COMPETITION, &M::PlayHomeCompetitionTutorial},
      {TUTORIAL_ID_HOME_BATTLE_2ON2, &M::PlayHomeBattl2On2Tutorial},
      {TUTORIAL_ID_HOME_HERO_RANKING_RECENT, &M::PlayHomeHeroRankingTutorial},
  };
  // Kept out of the map because this id has two chains. With skipIfPlayed true,
  // PlayTutorialAsObservable already ends a finished id, so the second chain needs a call with it
  // false.
  if (id == TUTORIAL_ID_DATACHIP) {
    return IsFinished(id) ? &M::PlayBattle2ndDataChipTutorial : &M::PlayBattleDataChipTutorial;
  }
  const auto found = kChains.find(id);
  return found == kChains.end() ? nullptr : found->second;
}

// No count is kept here: one EnableMainUI undoes however many DisableMainUI calls came before it.
// PlayHome99EndTutorial relies on this when it enables the screens while PlayHomeTours is still
// running.
void AcTutorialManager::SetMainUIEnabled(bool isEnabled) {
  // The path must match the names in the scene letter for letter; if nothing is found, the call
  // passes without an error.
  if (const SceneObject* screens = SceneObject::Find("MainUIRoot/Centor")) {
    screens->RequireComponent<UiCanvas>().SetTakesPointer(isEnabled);
  }
}

Observable<Ptr<Prefab>> AcTutorialManager::LoadTemplate(const std::string& name) {
  // A new name gets an empty entry, which the test below takes as not yet requested. The reference
  // makes the assignment fill the map's own entry.
  Observable<Ptr<Prefab>>& load = templates[name];
  if (!load) load = ObservableResources::LoadAsset<Prefab>(name).ShareLast(this);
  return load;
}

Observable<Ptr<Prefab>> AcTutorialManager::GetWindowTemplateAsObservable(TutorialWindowType type) {
  // at() throws std::out_of_range for a window type that has no entry in the array, instead of
  // reading past its end.
  return LoadTemplate(kWindowTemplates.at(static_cast<size_t>(type)));
}

Observable<Ptr<Prefab>> AcTutorialManager::GetTemplateAsObservable(TemplateType type) {
  return LoadTemplate(kWidgetTemplates.at(static_cast<size_t>(type)));
}

Observable<> AcTutorialManager::CreateCanvasObjectAsObservable() {
  const auto create = [this](const Ptr<Prefab>& root) {
    // This runs for every widget shown, because the shared load delivers the root template each
    // time, and the test keeps a second root from being made. Once the root is gone, with its
    // scene or through PlayHomeTours after an error, the next widget makes a new one.
    if (canvasObject) return;
    rootObject = Instantiate(root->Root());
    rootObject->SetName("TutorialUIRoot");
    canvasObject = rootObject->FindChild("Canvas");
  };
  return LoadTemplate(RootTemplateName).Do(create).AsUnit();
}

Observable<Ref<SceneObject>> AcTutorialManager::ShowWidget(
    const Observable<Ptr<Prefab>>& original) {
  // The order matters: canvasObject is set by the first part, and the Select below uses it as the
  // parent. Each subscription makes another widget.
  return CreateCanvasObjectAsObservable().SelectMany(original).Select(
      [this](const Ptr<Prefab>& prefab) {
        // Turns an absent template into an error for the subscriber, before the prefab is
        // dereferenced.
        if (!prefab) throw std::runtime_error("a tutorial template is missing");
        return Ref(&Instantiate(prefab->Root(), canvasObject.Get()));
      });
}

void AcTutorialManager::SetActiveFalseAndTrueNextFrame(SceneObject& object) {
  object.SetActive(false);
  // The subscription is tied to the object and the lambda holds a Ref, since a widget may be
  // closed or destroyed before the next frame comes.
  Observe::NextFrame().Subscribe(&object, [widget = Ref(&object)] {
    if (widget) widget->SetActive(true);
  });
}

// The compiler does not check that T fits the type: the template chosen by type has to carry a T
// component. Defined here and not in the header, so only this source file can instantiate it.
template <class T>
Observable<Ref<T>> AcTutorialManager::ShowWidgetOf(TemplateType type) {
  // The layout places the widget: its root fills the canvas, and its parts follow their targets.
  return ShowWidget(GetTemplateAsObservable(type)).Select([](const Ref<SceneObject>& made) {
    SetActiveFalseAndTrueNextFrame(*made);
    return Ref<T>(made->RequireComponent<T>());
  });
}

Observable<Ref<AcTutorialGuide>> AcTutorialManager::ShowGuideAsObservable() {
  return ShowWidgetOf<AcTutorialGuide>(TemplateType::Guide);
}

Observable<Ref<AcTutorialGuide>> AcTutorialManager::ShowGuideCircleAsObservable() {
  return ShowWidgetOf<AcTutorialGuide>(TemplateType::GuideCircle);
}

Observable<Ref<AcTutorialTouchBlock>> AcTutorialManager::ShowTouchBlockAsObservable() {
  return ShowWidgetOf<AcTutorialTouchBlock>(TemplateType::TouchBlock);
}

// The tap, long press, swipe and drag hints differ in their template alone and share one component
// type.
Observable<Ref<AcTutorialUIObject>> AcTutorialManager::ShowTapAsObservable() {
  return ShowWidgetOf<AcTutorialUIObject>(TemplateType::Tap);
}

Observable<Ref<AcTutorialUIObject>> AcTutorialManager::ShowLongPressAsObservable() {
  return ShowWidgetOf<AcTutorialUIObject>(TemplateType::LongPress);
}

Observable<Ref<AcTutorialUIObject>> AcTutorialManager::ShowSwipeAsObservable() {
  return ShowWidgetOf<AcTutorialUIObject>(TemplateType::Swipe);
}

Observable<Ref<AcTutorialUIObject>> AcTutorialManager::ShowDragAsObservable() {
  return ShowWidgetOf<AcTutorialUIObject>(TemplateType::Drag);
}

// All window overloads end here and differ only in fill, which puts in the content. Type and fill
// are captured by value, because the lambda runs after the template has loaded, when the caller's
// arguments may be gone.
Observable<Ref<AcTutorialWindow>> AcTutorialManager::ShowWindow(
    TutorialWindowType type, bool registerButtonClose,
    std::function<void(AcTutorialWindow&)> fill) {
  return ShowWidget(GetWindowTemplateAsObservable(type))
      .Select([type, registerButtonClose, fill = std::move(fill)](const Ref<SceneObject>& made) {
        const Ref<AcTutorialWindow> window = made->RequireComponent<AcTutorialWindow>();
        // Without this the button is not wired here, and the caller has to see to the closing, as
        // with a window that ends with a lesson's task.
        if (registerButtonClose) window->RegisterCloseToButton();
        // Comes before fill, so that the template's own placeholder content is not shown before
        // the real content is in.
        SetActiveFalseAndTrueNextFrame(*made);
        // The overload without content passes an empty function, and calling that would throw
        // std::bad_function_call.
        if (fill) fill(*window);
        // Mid alone is handed on, as the window that stands in the middle of the screen; the other
        // four types are not.
        if (type == TutorialWindowType::Mid) Main::World::HeroFaceClearance::Keep(*made);
        return window;
      });
}

Observable<Ref<AcTutorialWindow>> AcTutorialManager::ShowWindowAsObservable(
    TutorialWindowType type, bool registerButtonClose) {
  // Nothing is filled in, so the caller sets the content on the window it receives.
  return ShowWindow(type, registerButtonClose, {});
}

// The overloads take two, three, four or six arguments, and the meaning of the first string
// depends on that: with three arguments it is the body, with four or six the header.
Observable<Ref<AcTutorialWindow>> AcTutorialManager::ShowWindowAsObservable(
    TutorialWindowType type, std::string bodyText, bool registerButtonClose) {
  return ShowWindow(type, registerButtonClose, [bodyText](AcTutorialWindow& window) {
    window.SetBodyText(bodyText);
    window.SetBodyImage(nullptr);
  });
}

Observable<Ref<AcTutorialWindow>> AcTutorialManager::ShowWindowAsObservable(
    TutorialWindowType type, std::string headerText, Ptr<Texture> bodySprite,
    bool registerButtonClose) {
  return ShowWindow(type, registerButtonClose, [headerText, bodySprite](AcTutorialWindow& window) {
    // The header is a key that SystemTextMaster turns into words once the window is made, whereas
    // a body text is shown as given.
    window.SetHeaderText(SystemTextMaster::Word(headerText));
    window.SetBodyImage(bodySprite);
  });
}

Observable<Ref<AcTutorialWindow>> AcTutorialManager::ShowWindowAsObservable(
    TutorialWindowType type, std::string headerText, std::string bodyText, Ptr<Texture> bodySprite,
    bool registerButtonClose, bool backButtonAsClose) {
  // Copies every argument, as the fill may run long after this call has returned.
  return ShowWindow(type, registerButtonClose, [=](AcTutorialWindow& window) {
    window.SetHeaderText(SystemTextMaster::Word(headerText));
    window.SetBodyText(bodyText);
    window.SetBodyImage(bodySprite);
    // Set for both values and independent of registerButtonClose: a window may close by the back
    // key, by its button, by both or by neither.
    window.SetBackButtonAsClose(backButtonAsClose);
  });
}

Observable<Ref<AcTutorialWindow>> AcTutorialManager::ShowBannerWindowAsObservable(
    std::string webBannerUrl, bool registerButtonClose) {
  // The type is fixed to Banner, so the address always meets the template made for it, entry 4 of
  // kWindowTemplates.
  return ShowWindow(TutorialWindowType::Banner, registerButtonClose,
                    [webBannerUrl](AcTutorialWindow& window) { window.SetWebImage(webBannerUrl); });
}

}  // namespace varnex

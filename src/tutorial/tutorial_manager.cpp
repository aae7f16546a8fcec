#include "tutorial/tutorial_manager.h"

#include "app/game_status.h"
#include "assets/observable_resources.h"
#include "data/observable_master_data.h"
#include "engine/prefab/prefab.h"
#include "engine/reactive/scene_observables.h"
#include "engine/ui/canvas.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "protocol/message/tutorial.h"
#include "tutorial/widgets/tutorial_touch_block.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

using Network::WebSocket::ObservableSocket;
using structure::TutorialId;

// By TutorialWindowType and by TemplateType.
constexpr std::array kWindowTemplates = {
    "Tutorial/TutorialWindowFull", "Tutorial/TutorialWindowTop", "Tutorial/TutorialWindowMid",
    "Tutorial/TutorialWindowBot", "Tutorial/TutorialWindowBanner"};
constexpr std::array kWidgetTemplates = {
    "Tutorial/TutorialGuide",        "Tutorial/TutorialTouchBlock",
    "Tutorial/TutorialGestureTap",   "Tutorial/TutorialGestureLongPress",
    "Tutorial/TutorialGestureSwipe", "Tutorial/TutorialGestureDrag",
    "Tutorial/TutorialGuideCircle"};

template <class Request>
Observable<> ExchangeProgress(Request request) {
  using Answer = Ptr<packet::Rpc::ResponseOf<Request>>;
  return ObservableSocket::Request(std::move(request))
      .Do([](const Answer& answer) { AcGameStatus::Instance()->tutorials = answer->tutorialId; })
      .AsUnit();
}

}  // namespace

void AcTutorialManager::OnCreate() {
  CreatableSingleton::OnCreate();
  Object().SetName("TutorialManager");
}

bool AcTutorialManager::IsFinished(TutorialId id) {
  return std::ranges::count(AcGameStatus::Instance()->tutorials, static_cast<int>(id)) > 0;
}

Observable<> AcTutorialManager::GetTutorialProgress() {
  return Observe::Defer([] { return ExchangeProgress(message::ReqGetTutorial()); });
}

Observable<> AcTutorialManager::UpdateTutorialProgress(std::vector<TutorialId> ids) {
  return Observe::Defer([ids = std::move(ids)] {
    if (std::ranges::all_of(ids, IsFinished)) return Observe::Return();
    message::ReqSetTutorial request;
    for (const TutorialId id : ids) request.tutorialId.push_back(static_cast<int>(id));
    return ExchangeProgress(std::move(request));
  });
}

Observable<> AcTutorialManager::PlayTutorialAsObservable(TutorialId tutorialId, bool skipIfPlayed,
                                                         bool isUpdateProgress) {
  return Observe::Defer([=, this] {
    if (skipIfPlayed && IsFinished(tutorialId)) return Observe::Return();
    return Observe::FromRoutine([=, this] { return Play(tutorialId, isUpdateProgress); });
  });
}

Routine AcTutorialManager::Play(TutorialId tutorialId, bool isUpdateProgress) {
  using Main::CacheData::ObservableMasterData;
  co_await Observe::WhenAllDone(ObservableMasterData::Load<AcMasterDataAll>(),
                                ObservableMasterData::LoadText(TEXT_GROUP_INDEX::TUTORIAL));
  const Chain chain = ChainOf(tutorialId);
  if (!chain) co_return;
  co_await (this->*chain)();
  if (isUpdateProgress) co_await UpdateTutorialProgress({tutorialId});
}

// TODO(tutorial): the battle lessons, the tours 2002 to 2006 and the feature tutorials. The data
// chip lesson has a second chain for a player who has finished it.
AcTutorialManager::Chain AcTutorialManager::ChainOf(TutorialId id) {
  using enum TutorialId;
  switch (id) {
    case TUTORIAL_ID_HOME_00_PUSH_NOTIFICATION:
      return &AcTutorialManager::PlayHome00PushNotificationTutorial;
    case TUTORIAL_ID_HOME_99_COMPLETE: return &AcTutorialManager::PlayHome99EndTutorial;
    default: return nullptr;
  }
}

void AcTutorialManager::SetMainUIEnabled(bool isEnabled) {
  if (const SceneObject* screens = SceneObject::Find("MainUIRoot/Centor")) {
    screens->RequireComponent<UiCanvas>().SetTakesPointer(isEnabled);
  }
}

Observable<Ptr<Prefab>> AcTutorialManager::LoadTemplate(const std::string& name) {
  Observable<Ptr<Prefab>>& load = templates[name];
  if (!load) load = ObservableResources::LoadAsset<Prefab>(name).ShareLast(this);
  return load;
}

Observable<Ptr<Prefab>> AcTutorialManager::GetWindowTemplateAsObservable(TutorialWindowType type) {
  return LoadTemplate(kWindowTemplates.at(static_cast<size_t>(type)));
}

Observable<Ptr<Prefab>> AcTutorialManager::GetTemplateAsObservable(TemplateType type) {
  return LoadTemplate(kWidgetTemplates.at(static_cast<size_t>(type)));
}

Observable<> AcTutorialManager::CreateCanvasObjectAsObservable() {
  const auto create = [this](const Ptr<Prefab>& root) {
    if (canvasObject) return;
    rootObject = Instantiate(root->Root());
    rootObject->SetName("TutorialUIRoot");
    canvasObject = rootObject->FindChild("Canvas");
  };
  return LoadTemplate(RootTemplateName).Do(create).AsUnit();
}

Observable<Ref<SceneObject>> AcTutorialManager::ShowWidget(
    const Observable<Ptr<Prefab>>& original) {
  return CreateCanvasObjectAsObservable().SelectMany(original).Select(
      [this](const Ptr<Prefab>& prefab) {
        const Ref<SceneObject> widget = Instantiate(prefab->Root(), canvasObject);
        widget->SetActive(false);
        Observe::NextFrame().Subscribe(widget.Get(), [widget] { widget->SetActive(true); });
        return widget;
      });
}

Observable<Ref<AcTutorialWindow>> AcTutorialManager::ShowWindowAsObservable(
    TutorialWindowType type, std::string bodyText, bool registerButtonClose) {
  return ShowWidget(GetWindowTemplateAsObservable(type)).Select([=](const Ref<SceneObject>& made) {
    const Ref<AcTutorialWindow> window = made->RequireComponent<AcTutorialWindow>();
    if (registerButtonClose) window->RegisterCloseToButton();
    window->SetBodyText(bodyText);
    return window;
  });
}

Observable<Ref<AcTutorialTouchBlock>> AcTutorialManager::ShowTouchBlockAsObservable() {
  return ShowWidget(GetTemplateAsObservable(TemplateType::TouchBlock))
      .Select([](const Ref<SceneObject>& made) {
        return Ref(made->RequireComponent<AcTutorialTouchBlock>());
      });
}

}  // namespace varnex

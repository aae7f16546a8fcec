/*
 * Runs a cover over the screen and loads scenes behind it. A scene request stores its name and
 * starts the closing transition; when that ends, OnTransitionComplete takes the name, emits the
 * close event and loads the scene. A request made while the screen is covered or closing skips the
 * wait and goes straight to that step. m_state tells callers where the cover stands, while isOpen
 * holds the direction of the latest transition or jump. A stored scene name blocks uncovering
 * until it has been taken.
 */
#include "app/scene_manager.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "core/time/game_timer.h"
#include "engine/base/global.h"
#include "engine/reactive/observe.h"
#include "engine/render/effects/screen_transition.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcSceneManager::Describe(Schema<AcSceneManager>& schema) {
  schema.VARNEX_FIELD(m_texTransitionPattern);
  schema.VARNEX_FIELD(m_matTransitionMode);
  schema.VARNEX_FIELD(transition).Required();
  schema.VARNEX_FIELD(m_transitionCanvas).Required();
}
VARNEX_COMPONENT(AcSceneManager);

void AcSceneManager::OnCreate() {
  // An instance that fails the check does not subscribe, so it does not react to the end of a
  // transition.
  if (!CheckInstance() || !transition) return;
  transition->Completed().Subscribe(this, [this] { OnTransitionComplete(); });
}

void AcSceneManager::ChangeSceneWithCloseTransition(const std::string& sceneName, bool isShowTips) {
  // Stored before the branch, because OnTransitionComplete reads it from the member. A second
  // request made before the cover has closed replaces the first.
  m_requestNextSceneName = sceneName;
  if (IsCoveredOrCovering()) {
    OnTransitionComplete();
    return;
  }
  SetTransitionId(Simple);
  // The search includes inactive objects, so tips that are currently hidden are found too.
  if (auto* tips = isShowTips ? FindComponent<ILoadingTips>(Inactive::Include) : nullptr) {
    tips->ShowLoadingTips();
  }
  PlayCloseTransition();
}

void AcSceneManager::ChangeSceneWithCloseTransitionBlack(const std::string& sceneName) {
  ChangeSceneBehind(sceneName, kBlack);
}

void AcSceneManager::ChangeSceneWithCloseTransitionWhite(const std::string& sceneName) {
  ChangeSceneBehind(sceneName, kWhite);
}

void AcSceneManager::ChangeSceneBehind(const std::string& sceneName, Color color) {
  // A cover that is already closed or closing keeps its colour, so it does not change in view of
  // the player.
  if (!IsCoveredOrCovering()) SetColor(color);
  ChangeSceneWithCloseTransition(sceneName);
}

// An opening that is still running does not block this: the state is then OPENING, and the cover
// turns back to closing.
void AcSceneManager::PlayCloseTransition() {
  if (transition && !IsCoveredOrCovering()) Play(false);
}

// An uncover asked for while the cover closes for a scene change would strand that change, and
// the old scene would stay behind whatever blocks were raised for it. The next scene uncovers.
void AcSceneManager::PlayOpenTransition(bool ignoreTimeScale) {
  if (!transition || !IsCoveredOrCovering() || IsChangingScene()) return;
  transition->SetIgnoresTimeScale(ignoreTimeScale);
  Play(true);
}

void AcSceneManager::Play(bool open) {
  m_transitionCanvas->SetActive(true);
  // A stopped battle clock would otherwise keep the cover, and with it the scene change, waiting.
  if (!open) transition->SetIgnoresTimeScale(true);
  // The values are openness as in SetOpenness, where 0 is covered and 1 is open: opening runs from
  // 0 to 1, closing from 1 to 0.
  transition->SetCurve(open ? Curve::Linear(0, 0, 1, 1) : Curve::Linear(0, 1, 1, 0));
  transition->Play();
  // The completion signal carries no direction, so OnTransitionComplete relies on this flag to
  // know which transition has ended.
  isOpen = open;
  m_state = open ? EState::OPENING : EState::CLOSING;
}

Observable<Unit> AcSceneManager::WhenState(EState state) {
  // Tests the state and not the completion event, so a screen that is already in the wanted state
  // satisfies it even though no transition was started.
  return Observe::When([self = Ref(*this), state] { return self->m_state == state; });
}

Observable<Unit> AcSceneManager::PlayOpenTransitionAsObservable() {
  PlayOpenTransition();
  return WhenState(EState::OPEN);
}

Observable<Unit> AcSceneManager::PlayCloseTransitionAsObservable() {
  PlayCloseTransition();
  return WhenState(EState::CLOSE);
}

Observable<Unit> AcSceneManager::PlayCloseTransitionBlackAsObservable() {
  // Applied even if the screen is already covered, unlike in ChangeSceneBehind.
  SetColor(kBlack);
  return PlayCloseTransitionAsObservable();
}

Observable<Unit> AcSceneManager::PlayCloseTransitionWhiteAsObservable() {
  SetColor(kWhite);
  return PlayCloseTransitionAsObservable();
}

void AcSceneManager::SetStateBlackOut() {
  if (!transition) return;
  m_transitionCanvas->SetActive(true);
  transition->SetOpenness(0);
  isOpen = false;
  m_state = EState::CLOSE;
  // The jump has cut off the transition whose end a scene change was waiting for.
  if (!m_requestNextSceneName.empty()) OnTransitionComplete();
}

void AcSceneManager::SetStateBlackOutWithColor(Color color) {
  // The colour goes first, since the jump to black-out can load a waiting scene at once.
  SetColor(color);
  SetStateBlackOut();
}

void AcSceneManager::SetStateOpened() {
  // An inactive canvas means that there is no cover to remove. A pending scene change also refuses
  // the jump, as it does in PlayOpenTransition.
  if (!transition || !m_transitionCanvas->IsActiveSelf() || IsChangingScene()) return;
  transition->SetOpenness(1);
  isOpen = true;
  m_state = EState::OPEN;
  m_transitionCanvas->SetActive(false);
}

bool AcSceneManager::IsLobbyScene() { return Scenes::Active().Name() == AcSceneNameDefine::Lobby; }

Color AcSceneManager::CoverColor() const { return transition ? transition->GetColor() : kBlack; }

void AcSceneManager::SetColor(Color color) {
  if (transition) transition->SetColor(color);
}

void AcSceneManager::SetTransitionType(ETransitionType type) {
  // A negative value becomes a very large index here, so the single upper check rejects it as
  // well.
  const auto index = static_cast<size_t>(type);
  if (!transition || index >= m_matTransitionMode.size()) return;
  m_transitionType = type;
  transition->SetMaterial(m_matTransitionMode[index]);
}

void AcSceneManager::SetTransitionId(int id) {
  // The id is signed, so it is compared with std::ssize and needs its own check for negative
  // values. A rejected id leaves m_transitionId as it was.
  if (!transition || id < 0 || id >= std::ssize(m_texTransitionPattern)) return;
  m_transitionId = id;
  transition->SetPattern(m_texTransitionPattern[id]);
}

void AcSceneManager::SetTransitionDefault() {
  SetTransitionType(ETransitionType::Fade);
  SetTransitionId(Simple);
}

void AcSceneManager::SetDuration(float seconds) {
  if (transition) transition->SetDuration(seconds);
}

void AcSceneManager::OnTransitionComplete() {
  if (isOpen) {
    m_state = EState::OPEN;
    // Hidden first, since a handler may start the next transition.
    m_transitionCanvas->SetActive(false);
    OnTransitionCompleteOpen.Emit();
    return;
  }
  m_state = EState::CLOSE;
  // Emptied before the event goes out, so handlers find IsChangingScene() false, and a further
  // completion does not load the same scene again.
  const std::string sceneName = std::exchange(m_requestNextSceneName, {});
  OnTransitionCompleteClose.Emit();
  if (!sceneName.empty()) LoadScene(sceneName);
}

void AcSceneManager::LoadScene(const std::string& sceneName) {
  // Time scale is reset so that a clock stopped or slowed in the old scene does not carry over
  // into the next.
  if (AcGameTimer::IsValid()) AcGameTimer::System().SetTimeScale(1);
  // Must be read before the load, while the old scene is still the active one.
  m_prevScene = Scenes::Active().Name();
  LcAssetBundleLoaderEx::Instance().ClearMemoryCache();
  // The hook is optional: an unset one is skipped. It runs before the load, so the old scene's
  // handlers are gone by the time the new scene comes in.
  if (const auto& drop = Global<SceneLoadHooks>().dropSceneCallbacks) drop();
  Scenes::Load(sceneName);
}

}  // namespace varnex

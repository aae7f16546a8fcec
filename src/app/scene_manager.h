#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/scene_name_define.h"
#include "core/singleton.h"
#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/reactive/unit.h"

namespace varnex {

class Material;
class ScreenTransition;
class Texture;
template <class T>
class Observable;

// Implemented by the component that shows advice while a battle loads.
class ILoadingTips {
 public:
  virtual ~ILoadingTips() = default;
  virtual void ShowLoadingTips() = 0;
};

// What a scene load asks of the services above the shell, as Global<SceneLoadHooks>().
struct SceneLoadHooks {
  // Drops the battle transport's answer handlers of the scene that goes, so that none is called
  // after it. The server connection sets it.
  std::function<void()> dropSceneCallbacks;
};

// Changes scenes behind a cover. The new scene starts covered, and uncovers itself when ready.
class AcSceneManager final : public Singleton<AcSceneManager> {
 public:
  enum class EState { CLOSE, OPENING, OPEN, CLOSING };
  enum class ETransitionType { Fade, Dot };
  enum ETransitionId { Simple, Strip };

  static void Describe(Schema<AcSceneManager>& schema);

  // While the screen is covered or being covered, the scene loads at once. The last request wins.
  void ChangeSceneWithCloseTransition(const std::string& sceneName, bool isShowTips = false);
  void ChangeSceneWithCloseTransitionBlack(const std::string& sceneName);
  void ChangeSceneWithCloseTransitionWhite(const std::string& sceneName);

  void PlayCloseTransition();
  // Neither opening does anything while the cover closes for a scene change: the next scene
  // uncovers itself.
  void PlayOpenTransition(bool ignoreTimeScale = false);
  // These start at once, and emit when the screen is fully open or covered.
  Observable<Unit> PlayOpenTransitionAsObservable();
  Observable<Unit> PlayCloseTransitionAsObservable();
  Observable<Unit> PlayCloseTransitionBlackAsObservable();
  Observable<Unit> PlayCloseTransitionWhiteAsObservable();

  // Without animation.
  void SetStateBlackOut();
  void SetStateBlackOutWithColor(Color color);
  void SetStateOpened();

  bool IsOpened() const { return m_state == EState::OPEN; }
  bool IsClosed() const { return m_state == EState::CLOSE; }
  bool IsClosing() const { return m_state == EState::CLOSING; }
  // The colour that the cover closes to, and stays for the next transitions.
  Color CoverColor() const;
  static bool IsLobbyScene();
  const std::string& GetPrevSceneName() const { return m_prevScene; }

  // A type or id that is not configured is ignored.
  ETransitionType TransitionType() const { return m_transitionType; }
  void SetTransitionType(ETransitionType type);
  int TransitionId() const { return m_transitionId; }
  void SetTransitionId(int id);
  void SetTransitionDefault();
  void SetDuration(float seconds);

  void OnCreate() override;
  void OnStart() override { SetTransitionDefault(); }

  Event<> OnTransitionCompleteOpen;
  Event<> OnTransitionCompleteClose;

 private:
  void SetColor(Color color);
  void ChangeSceneBehind(const std::string& sceneName, Color color);
  bool IsCoveredOrCovering() const { return IsClosed() || IsClosing(); }
  // A close transition runs whose end loads a scene.
  bool IsChangingScene() const { return !m_requestNextSceneName.empty(); }
  Observable<Unit> WhenState(EState state);
  void Play(bool open);
  void OnTransitionComplete();
  void LoadScene(const std::string& sceneName);

  std::vector<Ptr<Texture>> m_texTransitionPattern;
  std::vector<Ptr<Material>> m_matTransitionMode;
  Ref<ScreenTransition> transition;
  Ref<SceneObject> m_transitionCanvas;
  ETransitionType m_transitionType = ETransitionType::Fade;
  int m_transitionId = -1;
  bool isOpen = false;
  std::string m_prevScene;
  std::string m_requestNextSceneName;
  EState m_state = EState::OPEN;
};

}  // namespace varnex

#pragma once

#include <functional>
#include <vector>

#include "app/config_param.h"
#include "assets/ui/tween_target.h"
#include "assets/ui/ui_tween_group.h"
#include "core/singleton.h"
#include "engine/reactive/subject.h"

namespace varnex {

class AcConfigMenuContentBase;

// The settings menu of the home, the battle and the lobby. It slides in over the screen, tells
// its rows when it opens and closes, saves the settings when it closes, and carries the way out of
// a battle or the lobby. The static operations do nothing without one in the scene.
class AcConfigMenueWindow final : public Singleton<AcConfigMenueWindow>,
                                  public AcConfigParam::IEventReceiver {
 public:
  enum class EWidgetState { Close, Opening, Open, Closing };

  static void Describe(Schema<AcConfigMenueWindow>& schema);

  static void Open();
  static void Close();
  static bool IsOpen();
  static void RegistOnExitCallback(std::function<void()> aCb);
  // Never emits without a window.
  static Observable<Unit> OnExitAsObservable();
  static Observable<Unit> OnOpenAsObservable();

  void OnClose() { _close(); }
  void OnExit();
  // Whether the profile row takes its newer layout.
  static bool IsNewLayout();
  void OnQualityLevelChanged(int aLevel) override;

  EWidgetState WidgetState() const { return m_widgetState; }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void _open();
  void _close();
  void _onTweenEnd();
  void _applyProfileLayout();

  AcTweenTargetList m_twtgtList;
  AcUiTweenGroup m_twgrpOpenClose;
  Ref<SceneObject> m_menuContentProfileOld;
  Ref<SceneObject> m_menuContentProfileNew;
  Subject<Unit> onOpenObservable;
  Subject<Unit> onExitObservable;
  EWidgetState m_widgetState = EWidgetState::Close;
  std::vector<Ref<AcConfigMenuContentBase>> m_contentList;
  std::vector<std::function<void()>> m_cbOnExitList;
};

}  // namespace varnex

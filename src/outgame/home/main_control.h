#pragma once

#include "core/app.h"
#include "core/singleton.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/main_view_if.h"

namespace varnex {
class BlockInput;
}  // namespace varnex

namespace varnex::Main {

class MainUrlSchemeController;
class PlayerInfo;
class ProfileControl;
class SignInChain;
namespace Util {
class HomeUtil;
}  // namespace Util
namespace Windows {
class InMenuHtmlWindow;
class SimpleHtmlWindow;
}  // namespace Windows
namespace World {
class HeroManager;
}  // namespace World

// The controller of the scene "Main": it signs in, builds the home and knows the scene's parts.
class MainControl final : public Singleton<MainControl>, public IMainSceneCamera {
 public:
  using View = Ref<Common::MainContentView>;

  static void Describe(Schema<MainControl>& schema);

  const Ref<Camera>& MainCamera() const { return mainCamera; }
  Camera* MainSceneMainCamera() const override { return mainCamera; }
  // The home tab's holder of its views and panels.
  const Ref<Common::MainViewIF>& SNSViewControl() const { return sNSViewControl; }
  const Ref<Windows::InMenuHtmlWindow>& InMenuHtmlWindow() const { return inMenuHtmlWindow; }
  const Ref<Windows::SimpleHtmlWindow>& SimpleHtmlWindow() const { return simpleHtmlWindow; }
  // The overlay through which a new player passes.
  const Ref<Common::MainViewIF>& SignUpControl() const { return signUpControl; }
  const Ref<World::HeroManager>& HeroManager() const { return heroManager; }
  const Ref<Util::HomeUtil>& HomeUtil() const { return homeUtil; }
  const Ptr<MainUrlSchemeController>& UrlSchemeController() const { return urlSchemeController; }
  Ref<Main::PlayerInfo> PlayerInfo() const;

  // Whether the view stack or the connection blocks input.
  bool IsBlocking() const;
  bool isVisibleMain() const;
  // Whether the home view is current or stacked.
  bool IsTopViewHome() const;

  // Enter the sign-in chain at authentication, and at the login of a known account.
  void LoginRequest(const std::string& sno);
  void Login(int userId);
  void QLMLogout(std::function<void()> onLogoutFinished);
  // The two ends of that chain.
  void ShowMainInit();
  void ChangeTutorialScene(bool updateTutorialState, bool skipIfPlayed);

  // Switches to a tab's top view, unless the current view has no way back.
  void OnClickFotterButton(Common::MainContentView* topView);

  // Kept for older callers: each warns, then asks the component that now does the job.
  void OnClickBackButton();
  void ForwardView(Common::MainContentView* nextView, bool stack);
  void BackwardView(int skip);
  void BackwardView();
  void ShowContentView(Common::MainContentView* nextView);
  void ShowContentViewNoStack(Common::MainContentView* nextView);
  void SetBlocking(bool b);
  void SetBlockByTween(float blocktime);
  void ShowWindowMode(bool windowmode, bool hideBottom, bool hideCurrentView);
  void HideWaitingDialog();
  // Signs out of the platform, for developers.
  void QLMLogoutTest();
  void ShowRematch() {}
  void OpenBattleFromInvite() {}

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void init();
  void FollowLifecycle();
  Routine BuildHome();
  Routine StartTutorialBattle(bool updateTutorialState, bool skipIfPlayed);

  Ref<Camera> mainCamera;
  Ref<BlockInput> blockingBySocket;
  Ref<ProfileControl> profileControl;
  Ref<Common::MainViewIF> sNSViewControl;
  Ref<Common::MainViewIF> signUpControl;
  Ref<Windows::SimpleHtmlWindow> simpleHtmlWindow;
  Ref<Windows::InMenuHtmlWindow> inMenuHtmlWindow;
  Ref<World::HeroManager> heroManager;
  Ref<Util::HomeUtil> homeUtil;
  // Stands in for the home until that is built.
  Ref<SceneObject> m_title;

  Ref<SignInChain> m_signIn;
  Ptr<MainUrlSchemeController> urlSchemeController;
  bool m_IsLoadSaveData = false;
};

}  // namespace varnex::Main

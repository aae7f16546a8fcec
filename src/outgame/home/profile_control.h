#pragma once

#include "core/singleton.h"
#include "outgame/home/main_view_if.h"
#include "outgame/home/player_info.h"

namespace varnex {
class Tween;
class UiButton;
}  // namespace varnex

namespace varnex::Main {

// The header of the main scene, and the number that support asks for when a sign-in goes wrong.
class ProfileControl final : public Singleton<ProfileControl>, public Common::MainViewIF {
 public:
  static void Describe(Schema<ProfileControl>& schema);

  const Ref<Main::PlayerInfo>& PlayerInfo() const { return playerInfo; }
  bool IsVisible() const { return isVisible; }
  void BeforeInit() override;
  void SetVisible(bool visible) override;
  void ShowTrackingNumber();
  // Also saves the user's number for the next launch.
  void HideTrackingNumber();

  void OnStart() override;

 private:
  Ref<SceneObject> notificationBar;
  Ref<Tween> tweener;
  Ref<Main::PlayerInfo> playerInfo;
  Ref<UiButton> menuButton;
  Ref<UiText> txtTrackingNumber;
  bool isVisible = false;
};

}  // namespace varnex::Main

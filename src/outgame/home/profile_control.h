#pragma once

#include "core/singleton.h"
#include "engine/base/geometry.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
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

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  // Where the number stands on the screen's anchors.
  struct Place {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Insets margin;
    Vec2 position;
    LayoutKind kind;
  };

  static Place PlaceOf(SceneObject& object);
  void PlaceTrackingNumber();
  static bool BarLeavesBannerRoom();

  Ref<SceneObject> notificationBar;
  Ref<Tween> tweener;
  Ref<Main::PlayerInfo> playerInfo;
  Ref<UiButton> menuButton;
  Ref<UiText> txtTrackingNumber;
  // Where the number stands while the bar shows, clear of the bar and of the footer's tabs.
  Ref<SceneObject> trackingNumberUnderBar;
  // Where it stands instead while the bar leaves the top of the screen to the system's banners.
  Ref<SceneObject> trackingNumberInBannerRoom;
  Place m_trackingNumberAlone{};
  bool m_inBannerRoom = false;
  bool isVisible = false;
};

}  // namespace varnex::Main

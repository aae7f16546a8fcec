#pragma once

#include "app/settings/config_menu_content.h"

namespace varnex {

class AcConfigMenueWindow;
class AcConfigMenuContentEnable;
class UiButton;
class UiText;

// The lounge's rows of the settings menu. They open the lounge's views and windows, or tell
// them through the message broker; none speaks to a server itself.

// Shows the host's rows only to the lounge's current host, at each opening.
class AcConfigMenuLobbyController final : public LcBehaviour {
 public:
  static void Describe(Schema<AcConfigMenuLobbyController>& schema);

 protected:
  void _onAwake() override;

 private:
  void RefreshHostOnly();

  std::vector<Ref<AcConfigMenuContentEnable>> m_contentEnableList;
  bool m_isCollected = false;
};

// The lounge's password, in a lounge of a player's own; the host changes it.
class AcConfigMenuLobbyPasswordController final : public LcBehaviour {
 public:
  static void Describe(Schema<AcConfigMenuLobbyPasswordController>& schema);

  void Show();
  static bool CanChange();

 protected:
  void _onAwake() override;

 private:
  Ref<UiText> password;
  Ref<UiButton> changeButton;
};

// A row whose button opens one of the lounge's views or windows.
class AcConfigMenuLobbyOpenController : public LcBehaviour {
 public:
  static void Describe(Schema<AcConfigMenuLobbyOpenController>& schema);

  virtual void Show() = 0;

 protected:
  void _onStart() override;

 private:
  Ref<UiButton> btnOpen;
};

class AcConfigMenuLobbyBGMSelectController final : public AcConfigMenuLobbyOpenController {
 public:
  static void Describe(Schema<AcConfigMenuLobbyBGMSelectController>& schema);
  void Show() override;
};

// Shown in a lounge of a player's own only.
class AcConfigMenuLobbyMemberInviteController final : public AcConfigMenuLobbyOpenController {
 public:
  static void Describe(Schema<AcConfigMenuLobbyMemberInviteController>& schema);
  void Show() override;

 protected:
  void _onAwake() override;
};

class AcConfigMenuLobbyMemberListController final : public AcConfigMenuLobbyOpenController {
 public:
  static void Describe(Schema<AcConfigMenuLobbyMemberListController>& schema);
  void Show() override;
};

class AcConfigMenuLobbyMemberKickController final : public AcConfigMenuLobbyOpenController {
 public:
  static void Describe(Schema<AcConfigMenuLobbyMemberKickController>& schema);
  void Show() override;
};

class AcConfigMenuLobbyTransferHostController final : public AcConfigMenuLobbyOpenController {
 public:
  static void Describe(Schema<AcConfigMenuLobbyTransferHostController>& schema);
  void Show() override;
};

// Leaves the lounge through the menu's own way out.
class AcConfigMenuLobbyExitRoomController final : public LcBehaviour {
 public:
  static void Describe(Schema<AcConfigMenuLobbyExitRoomController>& schema);

 protected:
  void _onStart() override;

 private:
  Ref<AcConfigMenueWindow> configMenu;
  Ref<UiButton> btnExit;
};

// Shows or hides every name plate; the choice lasts the scene.
class AcConfigMenuLobbyDisplayName final : public AcConfigMenuContentBase {
 public:
  static void Describe(Schema<AcConfigMenuLobbyDisplayName>& schema);

  void OnSwitch();

 protected:
  void _onStart() override;

 private:
  void Refresh();

  Ref<UiText> m_txtValue;
  bool m_isDisplayName = true;
};

// Switches the player's outline between the two team colours.
class AcConfigMenuLobbyChangeOutlineColor final : public AcConfigMenuContentBase {
 public:
  static void Describe(Schema<AcConfigMenuLobbyChangeOutlineColor>& schema);

  void OnSwitch();
};

}  // namespace varnex

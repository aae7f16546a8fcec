#pragma once

#include <functional>

#include "lobby/ui/members/member_list_view.h"
#include "outgame/home/base_window.h"

namespace varnex::Lobby::Windows {

struct LobbyConfirmMemberKickArgument {
  Ptr<common::LobbyPlayer> TargetUser;
  std::function<void()> OnKick;
};

// Asks the host to confirm a member's kick, and sends it.
class LobbyConfirmMemberKick final
    : public Main::Windows::BaseWindow<LobbyConfirmMemberKickArgument> {
 public:
  using Argument = LobbyConfirmMemberKickArgument;
  using User = LobbyMemberFace;

  static void Describe(Schema<LobbyConfirmMemberKick>& schema);

  void RequestKick();

 private:
  void OnWindowStart() override;
  void BeforeOpen(const Argument& shown) override;

  Ref<UiButton> submitButton;
  User targetUser;
  std::function<void()> onKick;
};

struct LobbyConfirmTransferHostArgument {
  Ptr<common::LobbyPlayer> TargetUser;
};

// Asks the host to confirm handing the role to a member, and sends it.
class LobbyConfirmTransferHost final
    : public Main::Windows::BaseWindow<LobbyConfirmTransferHostArgument> {
 public:
  using Argument = LobbyConfirmTransferHostArgument;
  using User = LobbyMemberFace;

  static void Describe(Schema<LobbyConfirmTransferHost>& schema);

  void RequestTransferHost();

 private:
  void OnWindowStart() override;
  void BeforeOpen(const Argument& shown) override;

  Ref<UiButton> submitButton;
  User currentHost;
  User targetUser;
};

}  // namespace varnex::Lobby::Windows

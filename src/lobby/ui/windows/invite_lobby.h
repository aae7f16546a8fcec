#pragma once

#include "outgame/home/base_window.h"
#include "outgame/windows/invite_battle_room.h"

namespace varnex::Main::Util {
class CorrectedInputField;
}

namespace varnex::Lobby::Windows {

struct InviteLobbyArgument {
  std::string Message;
};

// An invitation to the lounge, sent to the follow timeline or posted to one of the player's
// guilds.
class InviteLobby final : public Main::Windows::BaseWindow<InviteLobbyArgument> {
 public:
  using Argument = InviteLobbyArgument;

  static void Describe(Schema<InviteLobby>& schema);

  bool CheckInputText();
  void InvokeInviteChatRoom();
  void ShowGuildConfirmSelectPost();
  bool IsValidate() const;

 private:
  void OnWindowStart() override;
  void BeforeOpen(const Argument& shown) override;

  Ref<Main::Util::CorrectedInputField> inputField;
  Ref<UiButton> submitTimelineButton;
  Ref<UiButton> submitGuildButton;
  // The block that the guild choice raised, which the guild picker takes over.
  Main::Windows::HeldViewBlock m_block;
};

}  // namespace varnex::Lobby::Windows

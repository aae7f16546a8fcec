#pragma once

#include "engine/reactive/observable.h"
#include "outgame/home/base_window.h"
#include "protocol/fwd.h"

namespace varnex::Lobby::Windows {

// Asks a member who stepped into another member's custom room gate whether to play, to watch, or
// to step out again, and joins the room on the game server.
class AcLobbyGuiSelectBattleJoinType final
    : public Main::Windows::BaseWindow<Ptr<common::LobbyPlayerStatusInfo>> {
 public:
  static void Describe(Schema<AcLobbyGuiSelectBattleJoinType>& schema);

 private:
  void OnWindowStart() override;
  void JoinBattle();
  void JoinAudience();
  void LeaveGate();
  void Failed(const StreamError& error);
  void LeaveAdapter();

  Ref<UiButton> m_btnJoinBattle;
  Ref<UiButton> m_btnJoinAudience;
  Ref<UiButton> m_btnClose;
};

}  // namespace varnex::Lobby::Windows

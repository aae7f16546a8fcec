#pragma once

#include <functional>

#include "outgame/home/main_content_view.h"
#include "protocol/common/lobby_status.h"
#include "protocol/fwd.h"
#include "protocol/structure/matching.h"

namespace varnex {
class UiButton;
class UiImage;
}  // namespace varnex

namespace varnex::Main::Battle {
class EnjoyMatchButtonController;
class RankMatchButtonController;
}  // namespace varnex::Main::Battle

namespace varnex {

// What the holder of a gate opens there: a lounge of its own, a rank, enjoy or two-on-two arena
// room, or a custom battle room through the battle menu's stage and rule screens. Each made room
// is told to the lounge in a system line. Going back runs the opener's cancel action.
class AcLobbyGuiAdapterMenu final : public Main::Common::MainContentView {
 public:
  static void Describe(Schema<AcLobbyGuiAdapterMenu>& schema);

  void Ready(int adapterId, std::function<void()> onCancel);
  common::LobbyAdapterType LastSelectedAdapterType() const { return m_lastSelectedAdapterType; }
  void CreateCustomRoom();
  void LeaveAdapter() {}

  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnActive(bool active) override;
  void OnStart() override;

 private:
  void OnClickLobbyCustom();
  void CreateArenaRoom(structure::ArenaType arenaType, bool isTwoOnTwo);
  void OnCreatedArenaRoom(structure::ArenaType arenaType, bool isTwoOnTwo,
                          const message::ResCreateArenaRoom& answer);
  void OnCreatedLounge(const message::ReqCreateChatRoom& request);
  void OnClickBattleCustom();
  Observable<bool> RequestCustomRoom();
  void Announce(const char* textKey);
  void Created();

  Ref<UiButton> m_btnLobbyCustom;
  Ref<UiImage> m_imgLobbyCustom;
  Ref<Main::Battle::RankMatchButtonController> m_RankMatchButtonController;
  Ref<Main::Battle::EnjoyMatchButtonController> m_EnjoyMatchButtonController;
  Ref<Main::Battle::EnjoyMatchButtonController> m_TwoOnTwoButtonController;
  Ref<UiButton> m_btnBattleCustom;
  common::LobbyAdapterType m_lastSelectedAdapterType =
      common::LobbyAdapterType::LOBBY_ADAPTER_TYPE_UNKNOWN;
  int m_adapterId = 0;
  std::function<void()> m_onCancelCallback;
};

// The regulation list that a new custom room is sent, made from the saved one: copies, so that
// what the room switches off stays on in the saved list.
Ptr<common::BattleRegulationList> LobbyCustomRoomRegulations(
    const Ptr<common::BattleRegulationList>& saved);

}  // namespace varnex

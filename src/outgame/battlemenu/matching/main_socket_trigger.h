#pragma once

#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex::Network::WebSocket {
class ObservableSocketTrigger;
}  // namespace varnex::Network::WebSocket

namespace varnex::Main {

// Turns a found rank or enjoy match into a battle, whatever view is current: it announces the
// battle to the game server, writes the room into the game status and opens the battle scene.
class MainSocketTrigger final : public Component {
 public:
  static void Describe(Schema<MainSocketTrigger>& schema);

  // Readies the game status for the battle of a found match, and gives the request that announces
  // it to the game server for the arena `sourceId` that the player chose. A match is fought by its
  // enjoy arena's rules alone, or by none, and its battle scores are fetched afresh. The lobby's
  // gates start their matches' battles with it too.
  static message::ReqPrepareBattle PrepareBattle(const message::PshRankMatch& push, int sourceId);

  void OnCreate() override;

 private:
  void OnRankMatch(const Ptr<message::PshRankMatch>& push);
  void EnterBattle(const message::PshRankMatch& push, const message::ReqPrepareBattle& request);

  Ref<Network::WebSocket::ObservableSocketTrigger> socketTrigger;
};

}  // namespace varnex::Main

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

  // What a match writes into the event rules, for the battle type of the push.
  static common::BattleType PrepareRules(const message::PshRankMatch& push);

  void OnCreate() override;

 private:
  void OnRankMatch(const Ptr<message::PshRankMatch>& push);
  void EnterBattle(const message::PshRankMatch& push, const message::ReqPrepareBattle& request);

  Ref<Network::WebSocket::ObservableSocketTrigger> socketTrigger;
};

}  // namespace varnex::Main

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/game_status.h"
#include "engine/base/ptr.h"
#include "engine/reactive/observable.h"
#include "net/server/observable_socket.h"
#include "protocol/common/regulation.h"
#include "protocol/fwd.h"

namespace varnex::Main::Util {
class ToggleButton;
}  // namespace varnex::Main::Util

// What the arena and the custom room share.
namespace varnex::Main::Battle::Rooms {

// What a request to play in a room carries about the device and the battle server's replies.
struct Measurement {
  float connectionScore = 0;
  Ptr<structure::PingScoreInfo> pingScore;
  float deviceScore = 0;
};

// Pings the battle server, showing the loading mark meanwhile, and reads the device score. Fails
// with ERROR_BAD_PING_SCORE when the measurement is on and nothing came back.
Observable<Measurement> Measure();
// Measures, then sends the request with the three scores stamped into it.
template <class Message>
Network::WebSocket::ObservableSocket::Answer<Message> SendMeasured(Message request) {
  return Measure().SelectMany([request = std::move(request)](const Measurement& measured) {
    Message sent = request;
    sent.connectionScore = measured.connectionScore;
    sent.pingScore = measured.pingScore;
    sent.deviceScore = measured.deviceScore;
    return Network::WebSocket::ObservableSocket::Request(std::move(sent));
  });
}
// The last four digits, with leading zeros.
std::string RoomNumberText(int roomId);
// The switch that covers the room number: the choice lasts the run, for every room.
void ShowCover(Util::ToggleButton& cover);
void OnCoverChanged(Util::ToggleButton& cover, bool isOn);
// The enjoy arena's rules, with the broken ones marked, in the regulation window.
void ShowArenaBrokenRules(int arenaId,
                          std::vector<common::BattleRegulation::RegulationType> broken);
// The battle room that the push of a match or of a room's battle names; the teams, the audience,
// the kind of battle and its event are each caller's own.
template <class Push>
AcGameStatus::BattleRoom BattleRoomOf(const Push& push, std::string battleId) {
  return {.battleId = std::move(battleId),
          .stageId = push.stageId,
          .bgmId = push.bgmId,
          .serverId = push.battleServer ? push.battleServer->serverId : 0,
          .hostId = push.hostId};
}

// The room was closed by another member or by a lost connection: no dialog of its own, back to
// the tab's top view.
void GiveUpRoom();

}  // namespace varnex::Main::Battle::Rooms

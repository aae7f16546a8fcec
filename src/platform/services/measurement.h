#pragma once

#include <string>
#include <utility>

#include "app/game_status.h"
#include "engine/base/ptr.h"
#include "engine/reactive/observable.h"
#include "net/server/observable_socket.h"
#include "protocol/fwd.h"

// What a request to play in a room carries, and the room that the push of its battle names: the
// Battle tab's rooms, the tournaments and the lobby send and read them alike.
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

}  // namespace varnex::Main::Battle::Rooms

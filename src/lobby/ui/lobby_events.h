#pragma once

#include <vector>

#include "core/async/reactive_message.h"
#include "engine/base/ptr.h"
#include "protocol/fwd.h"

// What the lounge's screens and world tell each other through the message broker. A receiver
// reads the values while the message is delivered.
namespace varnex::Lobby::AcLobbyEvents {

// The host asks to change the lounge's password; the password controller opens the pad.
struct RequestChangePassword : ReactiveMessage<RequestChangePassword> {};

// A batch of member statuses has been stored; the gates and the gate panel look again.
struct UpdatePlayerStatuses
    : ReactiveMessage<UpdatePlayerStatuses, std::vector<Ptr<common::LobbyPlayerStatusInfo>>> {
  const std::vector<Ptr<common::LobbyPlayerStatusInfo>>& Infos() const { return Param<0>(); }
};

// A free-text line was sent (true) or its cooldown ran out (false).
struct UpdateChatSendRestrict : ReactiveMessage<UpdateChatSendRestrict, bool> {
  bool IsRestrict() const { return Param<0>(); }
};

// A stamp or a fixed phrase was sent (true) or their cooldown ran out (false).
struct UpdateStampAndFixPhraseSendRestrict
    : ReactiveMessage<UpdateStampAndFixPhraseSendRestrict, bool> {
  bool IsRestrict() const { return Param<0>(); }
};

}  // namespace varnex::Lobby::AcLobbyEvents

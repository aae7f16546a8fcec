#include "lobby/ui/panels/send_cooldown.h"

#include "engine/reactive/message_broker.h"
#include "lobby/ui/lobby_events.h"
#include "lobby/ui/lobby_gui_controller.h"

namespace varnex {

void FollowSendCooldown(Owner* owner, std::function<void(bool isRestrict)> apply) {
  using Restrict = Lobby::AcLobbyEvents::UpdateStampAndFixPhraseSendRestrict;
  // The panel may first open while a cooldown runs.
  apply(AcLobbyGuiController::IsValid() &&
        AcLobbyGuiController::Instance()->IsRestrictedSendingStampAndFixedPhrese());
  MessageBroker::Default().Receive<Restrict>().Subscribe(
      owner, [apply](const Restrict& message) { apply(message.IsRestrict()); });
}

}  // namespace varnex

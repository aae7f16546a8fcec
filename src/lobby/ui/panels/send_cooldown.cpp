#include "lobby/ui/panels/send_cooldown.h"

#include "engine/reactive/message_broker.h"
#include "engine/ui/controls/button.h"
#include "lobby/ui/lobby_events.h"
#include "lobby/ui/lobby_gui_controller.h"
#include "lobby/ui/panels/lobby_gui_fix_phrase_list.h"
#include "lobby/ui/panels/lobby_gui_stamp_list.h"

namespace varnex {

void FollowSendCooldown(Owner* owner, std::function<void(bool isRestrict)> apply) {
  using Restrict = Lobby::AcLobbyEvents::UpdateStampAndFixPhraseSendRestrict;
  // The panel may first open while a cooldown runs.
  apply(AcLobbyGuiController::IsValid() &&
        AcLobbyGuiController::Instance()->IsRestrictedSendingStampAndFixedPhrese());
  MessageBroker::Default().Receive<Restrict>().Subscribe(
      owner, [apply](const Restrict& message) { apply(message.IsRestrict()); });
}

template <class Item>
void SendCooldownRow<Item>::OnStart() {
  UiListRow::OnStart();
  m_btnRoot->Clicked().Subscribe(this, [this] { Send(); });
}

template <class Item>
void SendCooldownRow<Item>::SetData(const Item& item) {
  m_btnRoot->SetInteractable(!item.IsRestrict);
  Show(item);
}

template <class Item>
bool SendCooldownRow<Item>::IsInteractable() const {
  return m_btnRoot->IsInteractable();
}

template class SendCooldownRow<AcLobbyGuiFixPhraseItem>;
template class SendCooldownRow<AcLobbyGuiStampItem>;

}  // namespace varnex

#include "outgame/battlemenu/rooms/custom_room_view.h"

#include "app/scene_manager.h"
#include "app/scene_name_define.h"
#include "engine/scene/schema.h"
#include "net/server/observable_socket_trigger.h"
#include "protocol/message/custom_room.h"

namespace varnex::Main::Battle::Custom {

using message::PshCustomRoom;

void CustomRoomView::OnStart() {
  auto& trigger = Object().AddComponent<Network::WebSocket::ObservableSocketTrigger>();
  trigger.OnCustomRoomAsObservable().Subscribe(
      this, [this](const Ptr<PshCustomRoom>& push) { OnCustomRoom(*push); });
}

void CustomRoomView::OnCustomRoom(const PshCustomRoom& push) {
  if (push.type == PshCustomRoom::EventType::EVENT_DELETE_FOR_MAINTENANCE) {
    AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main);
  }
}

VARNEX_COMPONENT(CustomRoomView);

}  // namespace varnex::Main::Battle::Custom

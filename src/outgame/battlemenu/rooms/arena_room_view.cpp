#include "outgame/battlemenu/rooms/arena_room_view.h"

#include "app/scene_manager.h"
#include "app/scene_name_define.h"
#include "engine/scene/schema.h"
#include "net/server/observable_socket_trigger.h"
#include "protocol/message/arena_room.h"

namespace varnex::Main::Battle::Rank {

using message::PshArenaRoom;

void ArenaRoomView::OnStart() {
  auto& trigger = Object().AddComponent<Network::WebSocket::ObservableSocketTrigger>();
  trigger.OnArenaRoomAsObservable().Subscribe(
      this, [this](const Ptr<PshArenaRoom>& push) { OnArenaRoom(*push); });
}

void ArenaRoomView::OnArenaRoom(const PshArenaRoom& push) {
  if (push.type == PshArenaRoom::EventType::EVENT_DELETE_FOR_MAINTENANCE) {
    AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main);
  }
}

VARNEX_COMPONENT(ArenaRoomView);

}  // namespace varnex::Main::Battle::Rank

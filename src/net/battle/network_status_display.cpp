// The developer's display of the battle transport.

#include <fmt/format.h>

#include "app/game_status.h"
#include "engine/base/enum.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/text/text.h"
#include "net/battle/network_controller.h"

namespace varnex {
namespace {

// The battle transport and the battle room, a line for each part that is switched on. A part that
// has nothing to show is greyed.
class DebugDispNetwokStatus final : public Component {
 public:
  static void Describe(Schema<DebugDispNetwokStatus>& schema) {
    schema.VARNEX_FIELD(m_Text);
    schema.VARNEX_FIELD(m_DisableColorCode);
    schema.VARNEX_FIELD(IsShowNetworkManager);
    schema.VARNEX_FIELD(IsShowPeer);
    schema.VARNEX_FIELD(IsShowHeartbeat);
    schema.VARNEX_FIELD(IsShowBattleManager);
    schema.VARNEX_FIELD(IsShowRoom);
  }

  // One flag is enough; neither the text nor the colour counts.
  bool IsShow() const {
    return IsShowNetworkManager || IsShowPeer || IsShowHeartbeat || IsShowBattleManager ||
           IsShowRoom;
  }

 private:
  void OnStart() override {
    // A text assigned through the schema is kept; the lookup fills only an empty reference.
    if (!m_Text) m_Text = GetComponent<UiText>();
  }
  void OnDisable() override {
    // Without this the last status would stay on screen, as OnUpdate no longer replaces it.
    if (m_Text) m_Text->SetText("");
  }

  void OnUpdate() override {
    if (!m_Text) return;
    namespace Net = AcNetworkController;
    const bool isOnline = Net::IsOnline();
    const AcGameStatus& status = *AcGameStatus::Instance();
    std::vector<std::string> lines;
    // Lines appear in the order of the calls. One that is not live is wrapped in a colour tag, as
    // in <color=grey>Room: -</color>. The text is built before isShown is tested, so each argument
    // must be valid even for a part that is switched off.
    const auto add = [&](bool isShown, bool isLive, std::string line) {
      if (!isShown) return;
      lines.push_back(isLive ? line
                             : fmt::format("<color={}>{}</color>", m_DisableColorCode, line));
    };
    // Printed in array order: messages sent, their bytes, messages received, their bytes.
    const std::array<int64_t, 4> udp = Net::UdpInfo();
    add(IsShowNetworkManager, isOnline,
        fmt::format("Relay: {} {}, sent {} ({} B), received {} ({} B)", RoleName(),
                    isOnline ? Net::GetRoomId() : "-", udp[0], udp[1], udp[2], udp[3]));
    std::vector<std::string> peers;
    for (const int id : Net::RealPlayerIds()) peers.push_back(std::to_string(id));
    add(IsShowPeer, !peers.empty(), "Peers: " + (peers.empty() ? "-" : Join(peers, ", ")));
    add(IsShowHeartbeat, isOnline,
        fmt::format("Heard {:.1f} s ago{}", Net::GetHeartbeatTimer(),
                    Net::IsHeartbeatOver() ? ", timed out" : ""));
    // The mode is read from the status itself, so it is still shown, greyed, when there is no
    // room.
    add(IsShowBattleManager, status.battleRoom != nullptr, "Mode: " + EnumName(status.battleMode));
    const auto& room = status.battleRoom;
    // The room is tested again inside the argument because the text is formatted even when there
    // is none.
    add(IsShowRoom, room != nullptr,
        room ? fmt::format("Room {}: stage {}, host {}, server {}", room->battleId, room->stageId,
                           room->hostId, room->serverId)
             : "Room: -");
    // Replaces the whole text every frame; with no part switched on there are no lines to join.
    m_Text->SetText(Join(lines, "\n"));
  }

  static const char* RoleName() {
    // Tested first, so a host that has lost its connection reads as offline.
    if (!AcNetworkController::IsOnline()) return "offline";
    if (AcNetworkController::IsHostUser()) return "host";
    return "client";
  }

  Ref<UiText> m_Text;
  // Put into the colour tag as it is, so it has to be a value the text markup knows.
  std::string m_DisableColorCode = "grey";
  bool IsShowNetworkManager = false;
  bool IsShowPeer = false;
  bool IsShowHeartbeat = false;
  bool IsShowBattleManager = false;
  bool IsShowRoom = false;
};
VARNEX_COMPONENT(DebugDispNetwokStatus);

}  // namespace
}  // namespace varnex

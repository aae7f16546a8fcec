#pragma once

#include <array>

#include "engine/scene/component.h"

namespace varnex {
class UiComboBox;
class UiText;
}  // namespace varnex

namespace varnex::Network::WebSocket {

// The network debug panel: addresses, traffic counters, a server picker and the connection's log.
class ClientDebug final : public Component {
 public:
  static void Describe(Schema<ClientDebug>& schema);

  // Toggles the panel. Its values are those of the moment it is shown.
  void SetVisible();

  void OnCreate() override;

 private:
  using Counters = std::array<Ref<UiText>, 4>;

  void SetValues();
  void SelectServer(const std::string& hostAndPort);
  void ShowLog();
  void ClearLog();
  void CloseLog();
  void DestroyLogRows();

  Ref<UiComboBox> iplist;
  Ref<SceneObject> logPanel;
  Ref<UiText> logMessageTemplate;
  Ref<UiText> cliVer;
  Ref<UiText> SrvVer;
  Ref<UiText> url;
  Ref<UiText> udp;
  Ref<UiText> sno;
  Ref<UiText> userId;
  // Frames and bytes sent, then frames and bytes received.
  Counters tcpCounters;
  Counters udpCounters;
  std::vector<Ref<SceneObject>> loglist;
};

}  // namespace varnex::Network::WebSocket

#include "net/server/ui/client_debug.h"

#include <fmt/format.h>

#include "app/game_status.h"
#include "engine/base/date_time.h"
#include "engine/base/settings.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "net/battle/network_controller.h"
#include "net/server/observable_socket.h"

namespace varnex::Network::WebSocket {
namespace {

std::string AddressWithPort(int port) {
  const std::string address = AcGameStatus::Instance()->ServerAddress();
  return fmt::format("{}:{}", address.empty() ? "0.0.0.0" : address, port);
}

void Show(const std::array<Ref<UiText>, 4>& labels, const std::array<int64_t, 4>& counts) {
  for (size_t i = 0; i < labels.size(); ++i) labels[i]->SetText(std::to_string(counts[i]));
}

}  // namespace

void ClientDebug::OnCreate() {
  for (const std::string& server :
       Split(Settings::Text("development_servers"), ',', EmptyParts::Drop)) {
    iplist->List().AddOption(Trim(server));
  }
  iplist->Selected().Subscribe(this, [this](int index, const std::string& server) {
    if (index >= 0) SelectServer(server);
  });
}

void ClientDebug::SetVisible() {
  Object().SetActive(!Object().IsActiveSelf());
  if (Object().IsActiveSelf()) SetValues();
}

void ClientDebug::SetValues() {
  const AcGameStatus& status = *AcGameStatus::Instance();
  iplist->Field().SetTextSilently(AddressWithPort(status.WebSocketPort));
  cliVer->SetText(DateTime::Now().ToString("MM-dd HH:mm:ss"));
  // The revision that the last login reported; 0 before one.
  SrvVer->SetText(std::to_string(status.ServerRevision));
  url->SetText(ObservableSocket::GetUrl());
  udp->SetText(AddressWithPort(status.GameServerPort));
  sno->SetText(status.userSno);
  userId->SetText(std::to_string(status.userId));
  Show(tcpCounters, ObservableSocket::PacketInfo());
  Show(udpCounters, AcNetworkController::UdpInfo());
}

void ClientDebug::SelectServer(const std::string& hostAndPort) {
  const std::vector<std::string> parts = Split(hostAndPort, ':');
  const std::optional<int> port = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
  if (!port) return;
  AcGameStatus::Instance()->HostName = parts[0];
  AcGameStatus::Instance()->WebSocketPort = *port;
  ObservableSocket::Close();
}

void ClientDebug::ShowLog() {
  for (const std::string& line : ObservableSocket::LogMessage()) {
    UiText& row = Instantiate(*logMessageTemplate, logMessageTemplate->Object().Parent());
    row.SetText(line);
    row.Object().SetAsFirstSibling();
    row.Object().SetActive(true);
    loglist.emplace_back(row.Object());
  }
  logPanel->SetActive(true);
}

void ClientDebug::ClearLog() {
  DestroyLogRows();
  ObservableSocket::ClearLogMessage();
}

void ClientDebug::CloseLog() {
  DestroyLogRows();
  logPanel->SetActive(false);
}

void ClientDebug::DestroyLogRows() {
  for (const Ref<SceneObject>& row : std::exchange(loglist, {})) Destroy(row);
}

void ClientDebug::Describe(Schema<ClientDebug>& schema) {
  schema.VARNEX_FIELD(iplist).Required();
  schema.VARNEX_FIELD(logPanel).Required();
  schema.VARNEX_FIELD(logMessageTemplate).Required();
  schema.VARNEX_FIELD(cliVer).Required();
  schema.VARNEX_FIELD(SrvVer).Required();
  schema.VARNEX_FIELD(url).Required();
  schema.VARNEX_FIELD(udp).Required();
  schema.VARNEX_FIELD(sno).Required();
  schema.VARNEX_FIELD(userId).Required();
  schema.VARNEX_FIELD(tcpCounters).Required();
  schema.VARNEX_FIELD(udpCounters).Required();
  schema.VARNEX_OPERATION(SetVisible);
  schema.VARNEX_OPERATION(ShowLog);
  schema.VARNEX_OPERATION(ClearLog);
  schema.VARNEX_OPERATION(CloseLog);
}
VARNEX_COMPONENT(ClientDebug);

}  // namespace varnex::Network::WebSocket

/*
 * Connects the game server's client to the asset loader, the scene loading and the battle network.
 * On creation the manager starts the client and fills the hooks of those services with plain
 * functions and lambdas, through which they then send requests, find the relay or show the loading
 * state. When the program quits, both the game client and the lobby client are destroyed.
 */
#include "app/game_status.h"
#include "app/scene_manager.h"
#include "assets/asset_loader_hooks.h"
#include "core/app.h"
#include "core/lc_utility_platform.h"
#include "engine/reactive/observe.h"
#include "engine/scene/frame.h"
#include "engine/scene/schema.h"
#include "net/battle/battle_network_context.h"
#include "net/battle/network_controller.h"
#include "net/server/observable_lobby_socket.h"
#include "net/server/observable_socket.h"
#include "net/server/pipeline/game_pipeline.h"
#include "net/server/ui/observable_socket_ui.h"
#include "protocol/message/report.h"
#include "protocol/message/sign_in.h"

namespace varnex::Network::WebSocket {
namespace {

Observable<std::string> RequestManifestCrc() {
  const auto answered =
      ObservableSocket::Request(
          message::ReqGetManifestCrc{.platformType = LcUtility::GetPlatformTypeByRuntimePlatform(),
                                     .version = AcGameStatus::Instance()->GetVersion()})
          .Select(
              [](const Ptr<message::ResGetManifestCrc>& answer) { return answer->manifestCrc; });
  // The loader outlives every scene, and would wait for ever for a request that was dropped.
  const auto dropped =
      Observe::FromEvent(Global<GamePipeline>().cleared)
          .SelectMany(Observe::Throw<std::string>(std::runtime_error("The request was dropped.")));
  // Whichever speaks first wins: the answer gives its crc, while a clearing of the requests fails
  // the stream instead of leaving it silent.
  return Observe::Race(answered, dropped);
}

// The battle transport reaches the relay at the game server's host, by the ports of the status.
void ConnectBattleTransport(BattleNetworkContext& context) {
  context.appVersion = AcVersion::Text();
  // Looked up at each call rather than stored, so a changed address is used from the next call on.
  context.serverAddress = [] { return AcGameStatus::Instance()->ServerAddress(); };
  context.relayPort = [](int battleServerId) {
    const AcGameStatus& status = *AcGameStatus::Instance();
    // Id 0 gives GameServerPort; any other, such as 3, gives BattleServerPort.
    return battleServerId == 0 ? status.GameServerPort : status.BattleServerPort;
  };
}

template <class Report>
void SendReport(const Ptr<Report>& report) {
  // The answer is ignored; the request is queued even without a subscriber.
  ObservableSocket::Request(report);
}

}  // namespace

// Lends the game server's connection to the other services, and ends both clients with the program.
class ObservableSocketManager final : public Singleton<ObservableSocketManager> {
 public:
  void OnCreate() override {
    // An instance that fails the check stops here, so it neither starts the client again nor adds
    // another subscriber to quitting.
    if (!CheckInstance()) return;
    ObservableSocket::Init();
    Global<AssetLoaderHooks>().requestManifestCrc = RequestManifestCrc;
    Global<AssetLoaderHooks>().sendResourceStatus = SendReport<message::ReqRecordResourceStatus>;
    BattleNetworkContext& battle = Global<BattleNetworkContext>();
    ConnectBattleTransport(battle);
    Global<SceneLoadHooks>().dropSceneCallbacks = AcNetworkController::ClearCallbacks;
    battle.showLoading = ObservableSocketUI::Loading;
    battle.sendArrivalTimeReport = SendReport<message::ReqSendPacketArrivalTimeReport>;
    Lifecycle::Get().quitting.Subscribe(this, [] {
      ObservableSocket::Destroy();
      ObservableLobbySocket::Destroy();
    });
  }
};
VARNEX_COMPONENT(ObservableSocketManager);

}  // namespace varnex::Network::WebSocket

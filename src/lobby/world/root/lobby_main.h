#pragma once

#include "core/singleton.h"
#include "protocol/fwd.h"

namespace varnex {

class AcLobbyController;
class AcLobbyFactory;
class AcLobbyHeroControl;
class AcLobbyPlayerManager;
class AcLobbyPlayerStatusManager;
class AcLobbyPushManager;
class AcLobbyStageManager;

// Links the lobby's managers, and knows the local hero, its member record and whether the lobby
// runs. While it does not, the heartbeat is quiet and queued member statuses wait.
class AcLobbyMain final : public Singleton<AcLobbyMain> {
 public:
  static void Describe(Schema<AcLobbyMain>& schema);

  // Once, when the local hero stands in the lounge.
  void Init(AcLobbyHeroControl& hero);

  const Ref<AcLobbyController>& LobbyControllerLink() const { return m_lobbyController; }
  const Ref<AcLobbyPlayerManager>& LobbyPlayerManagerLink() const { return m_lobbyPlayerManager; }
  const Ref<AcLobbyFactory>& LobbyFactoryLink() const { return m_lobbyFactory; }
  const Ref<AcLobbyPushManager>& LobbyPushManagerLink() const { return m_pushManager; }
  const Ref<AcLobbyStageManager>& LobbyStageManagerLink() const { return m_stageManager; }
  const Ref<AcLobbyPlayerStatusManager>& LobbyPlayerStatusManagerLink() const {
    return m_playerStatusManager;
  }
  const Ref<AcLobbyHeroControl>& OwnerHero() const { return m_ownerHero; }
  const Ptr<common::LobbyPlayer>& OwnerLobbyPlayer() const { return m_ownerLobbyPlayer; }

  bool IsReadyLobbySystem = false;

 private:
  Ref<AcLobbyController> m_lobbyController;
  Ref<AcLobbyPlayerManager> m_lobbyPlayerManager;
  Ref<AcLobbyFactory> m_lobbyFactory;
  Ref<AcLobbyPushManager> m_pushManager;
  Ref<AcLobbyStageManager> m_stageManager;
  Ref<AcLobbyPlayerStatusManager> m_playerStatusManager;
  Ref<AcLobbyHeroControl> m_ownerHero;
  Ptr<common::LobbyPlayer> m_ownerLobbyPlayer;
};

}  // namespace varnex

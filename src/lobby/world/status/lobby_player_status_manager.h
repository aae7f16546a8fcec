#pragma once

#include "core/singleton.h"
#include "engine/reactive/observable.h"
#include "protocol/fwd.h"

namespace varnex {

class AcLobbyHeroControl;

// Follows every member's state in the lounge and at its gates, from the lobby server's status
// pushes and the answers to the gate requests, up to the start of a battle.
class AcLobbyPlayerStatusManager final : public Singleton<AcLobbyPlayerStatusManager> {
 public:
  static void Describe(Schema<AcLobbyPlayerStatusManager>& schema) {}

  void Init(AcLobbyHeroControl& hero);
  void SetExistsMemberInfo(const std::vector<Ptr<common::LobbyPlayer>>& members);
  void UpdateTempLeavePlayerList(const Ptr<common::LobbyPlayer>& member);
  const std::vector<Ptr<common::LobbyPlayer>>& GetTempLeavePlayerList() const {
    return m_tempLeavePlayerList;
  }
  void RemoveTempLeavePlayerList(int userId);
  // Leaves the gate's battle room and, with `isLeaveChatRoom`, the lounge too.
  Observable<Unit> LeaveMatchingRoomAsObservable(bool isLeaveChatRoom);

  void OnUpdate() override;

 private:
  void OnReceiveUpdatePlayerStatusList(const std::vector<Ptr<common::LobbyPlayerStatusInfo>>& list);
  void OnReceiveUpdatePlayerStatus(const Ptr<common::LobbyPlayerStatusInfo>& record);
  void UpdateStatusLeave(const common::LobbyPlayerStatusInfo& record, bool isOwn);
  void UpdateStatusKicked(const common::LobbyPlayerStatusInfo& record, bool isOwn);
  bool IsOwn(int userId) const;

  Ref<AcLobbyHeroControl> m_ownerHero;
  std::vector<Ptr<common::LobbyPlayer>> m_tempLeavePlayerList;
};

}  // namespace varnex

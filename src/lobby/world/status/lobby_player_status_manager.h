#pragma once

#include <functional>

#include "core/singleton.h"
#include "engine/reactive/observable.h"
#include "engine/scene/routine.h"
#include "protocol/common/lobby_status.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattlePlayer;
class AcLobbyAdapter;
class AcLobbyGuiAdapterInfoManager;
class AcLobbyHeroControl;

// Follows every member's state in the lounge and at its gates, from the lobby server's status
// pushes and the answers to the gate requests, and drives the gate's game-server room from the
// game server's room pushes up to the start of a battle.
class AcLobbyPlayerStatusManager final : public Singleton<AcLobbyPlayerStatusManager> {
 public:
  // The last entry asked for, kept to ask again when the gate's host goes.
  struct AdapterRequestParam {
    void SetData(AcLobbyAdapter* adapter, Ptr<AcBattlePlayer> player,
                 common::LobbyAdapterStatus status);
    void Clear();
    bool IsValid() const;

    Ref<AcLobbyAdapter> Adapter;
    Ptr<AcBattlePlayer> BattlePlayer;
    common::LobbyAdapterStatus LobbyAdapterStatus{};
  };
  using StatusList = std::vector<Ptr<common::LobbyPlayerStatusInfo>>;

  static void Describe(Schema<AcLobbyPlayerStatusManager>& schema) {}

  void Init(AcLobbyHeroControl& hero);
  bool IsWaitCustomBattleStart = false;
  bool IsFailedEnterAdapter = false;

  void EnterAdapter(AcLobbyAdapter* adapter, Ptr<AcBattlePlayer> player,
                    common::LobbyAdapterStatus status, bool isForce);
  void LeaveAdapter(int adapterId, bool isLeaveChatRoom, std::function<void()> onLeft);
  // Empty texts stand for the default title and message.
  void LeaveAdapterDisplayDialog(int adapterId, bool isLeaveChatRoom, const std::string& title,
                                 const std::string& message);
  void FixAdapter(int adapterId, common::LobbyAdapterType type, int64_t createRoomId,
                  int64_t serverId, int capacity, common::LobbyAdapterJoinType joinType,
                  const std::string& createRoomName);
  // Leaves the gate's room on the game server and, with `isLeaveChatRoom`, the rank queue too.
  // Emits once; when every attempt fails the lounge reloads and it never emits.
  Observable<Unit> LeaveMatchingRoomAsObservable(bool isLeaveChatRoom);

  void SetExistsMemberInfo(const std::vector<Ptr<common::LobbyPlayer>>& members);
  void UpdateTempLeavePlayerList(const Ptr<common::LobbyPlayer>& member);
  const std::vector<Ptr<common::LobbyPlayer>>& GetTempLeavePlayerList() const {
    return m_tempLeavePlayerList;
  }
  void RemoveTempLeavePlayerList(int userId);

  // The own member record and its current status; null before Init.
  Ptr<common::LobbyPlayer> OwnLobbyPlayer() const;
  Ptr<common::LobbyPlayerStatusInfo> OwnStatus() const;
  bool IsEntering() const { return m_enterAdapterRoutine.IsRunning(); }
  bool IsLeaving() const { return m_leaveAdapterRoutine.IsRunning(); }

  void OnUpdate() override;

  // Applies a batch of records, then tells the gates and panels. The answers of the gate
  // requests come here too.
  void OnReceiveUpdatePlayerStatusList(const StatusList& list);
  void OnReceiveUpdateArenaRoom(const Ptr<message::PshArenaRoom>& push);
  void OnReceiveUpdateRankMatch(const Ptr<message::PshRankMatch>& push);
  void OnReceiveUpdateCustomRoom(const Ptr<message::PshCustomRoom>& push);

 private:
  void UpdateTempLeavePlayerListFrom(const StatusList& list);
  void OnReceiveUpdatePlayerStatus(const Ptr<common::LobbyPlayerStatusInfo>& record);
  void UpdateStatusAdapterNone(const common::LobbyPlayerStatusInfo& current,
                               const common::LobbyPlayerStatusInfo& record, bool isOwn);
  void UpdateStatusAdapterReserve(const common::LobbyPlayerStatusInfo& record, bool isOwn);
  void UpdateStatusAdapterJoin(const common::LobbyPlayerStatusInfo& current,
                               const Ptr<common::LobbyPlayerStatusInfo>& record, bool isOwn);
  void UpdateStatusAdapterComplete(const common::LobbyPlayerStatusInfo& record, bool isOwn);
  void UpdateStatusLeave(const common::LobbyPlayerStatusInfo& record, bool isOwn);
  void UpdateStatusKicked(const common::LobbyPlayerStatusInfo& record, bool isOwn);
  bool CanEnterAdapter(common::LobbyAdapterStatus requested) const;
  bool IsOwn(int userId) const;
  int OwnUserId() const;
  int OwnAdapterId() const;

  Routine StepEnterAdapter(Ref<AcLobbyAdapter> adapter, Ptr<AcBattlePlayer> player,
                           common::LobbyAdapterStatus status, bool isForce);
  Routine StepLeaveAdapter(int adapterId, bool isLeaveChatRoom);

  // The game-server side of a gate.
  // What the arena and custom room pushes share: the room deleted by someone else or for
  // maintenance, and the gate's panel, which hears of every push. `onEvent` takes the other
  // events, with the local player's status, gate and whether it hosts.
  template <class Push, class OnEvent>
  void OnReceiveRoomPush(const Ptr<Push>& push,
                         void (AcLobbyGuiAdapterInfoManager::*updatePanel)(const Ptr<Push>&),
                         OnEvent onEvent);
  void JoinArenaRoom(Ptr<common::LobbyPlayerStatusInfo> record);
  void OnJoinMatchingArenaRoom(const message::PshArenaRoom& push);
  void ShowWaitingRankMatch();
  void StartRankMatchBattle(Ptr<message::PshRankMatch> push);
  void StartCustomRoomBattle(Ptr<message::PshCustomRoom> push);
  void ReportJoinType(common::LobbyAdapterJoinType joinType);

  Ref<AcLobbyHeroControl> m_ownerHero;
  std::vector<Ptr<common::LobbyPlayer>> m_tempLeavePlayerList;
  RoutineHandle m_enterAdapterRoutine;
  RoutineHandle m_leaveAdapterRoutine;
  std::function<void()> m_leaveAdapterCallback;
  AdapterRequestParam m_lastRequestAdapterParam;
};

}  // namespace varnex

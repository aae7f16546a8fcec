#pragma once

#include <set>

#include "battle/flow/relay/relay_battle_manager.h"
#include "protocol/common/lobby_room.h"

namespace varnex {

class AcLobbyHeroControl;
struct AcBattleObjectBuffDebuff;

// The manager of the lounge: an endless battle without clock, countdown or end. It joins the
// lounge on the lobby server, loads its stage, makes the own hero, joins the lounge's datagram
// room, and then makes the members' heroes one after the other. Each device speaks for its own
// hero; the datagram room's host keeps the shared objects in step.
class AcBattleManagerLobby final : public AcRelayBattleManager {
 public:
  using LobbyHeroCallback = std::function<void(AcLobbyHeroControl*)>;

  static constexpr int kJoinRequestRepeats = 10;

  static void Describe(Schema<AcBattleManagerLobby>& schema) {}

  void ChangeBgm(int bgmId);
  int64_t StartRoomUnixTime() const;
  void LeavePlayer(int userId);
  void ResetMovableObjSyncInterval() { m_syncMovableTimer = 0; }
  bool AddSkillRangeObject(AcBattleSkillRange* object) override;
  // How many times the lounge was joined again.
  int ReJoinCount() const { return m_reJoinCount; }
  // The lobby motions played on the members' heroes, by member.
  const std::map<int, int>& PlayedMotions() const { return m_playedMotions; }
  // The one buff of a snapshot, or null for all but the lounge's few kinds.
  static Ptr<structure::BattleBuffParam> _createBattleBuffParam(
      const AcBattleObjectBuffDebuff& entry);
  static bool _isEnableBuffTypeInLounge(const AcBattleObjectBuffDebuff& entry);

  using AcRelayBattleManager::CreateHero;
  // The lobby's hero: one at a time, never two for one member.
  Routine CreateHero(Ptr<common::LobbyPlayer> member, EUserType userType,
                     LobbyHeroCallback onCreated, LobbyHeroCallback onBeforeLoading = {});
  Routine StateCreatePlayers(std::vector<Ptr<common::LobbyPlayer>> members);
  // What the lobby socket says after it joined the lounge again by itself, or failed to.
  void _onNotifySync(const Ptr<lobbypacket::LobbyPacket>& packet);

  // Datagram handlers
  void OnUdpActionCallback(int userId, const lobbybattle::UdpAction& action);
  void OnUdpMltSyncHeroCallback(int userId, const lobbybattle::UdpMltSyncHero& message);
  void OnUdpMltCreateSkillObjectCallback(int userId,
                                         const lobbybattle::UdpMltCreateSkillObject& message);
  void OnUdpMltSyncSkillObjectCallback(int userId,
                                       const lobbybattle::UdpMltSyncSkillObject& message);
  void OnUdpMltSyncMovableObjectCallback(int userId,
                                         const lobbybattle::UdpMltSyncMovableObject& message);
  void OnUdpResJoinChatRoomCallback(int userId, const lobbybattle::UdpResJoinChatRoom& message);
  void OnUdpChangeHostCallback(int userId, const lobbybattle::UdpChangeHost& message);
  void OnUdpGameLostCallback(int userId, const lobbybattle::UdpGameLost& message);
  void OnUdpNotJoinedCallback(int userId, const lobbybattle::UdpNotJoined& message);
  void OnAddPlayerCallback(const Ptr<structure::Player>& player) override;

 protected:
  void _onStart() override;
  void _onUpdate() override;
  void _onDestroy() override;
  void InitPlayerSyncParam() override;
  Routine StateSetupStage(Ptr<structure::GameRule> rule, std::vector<HeroCostume> heroes) override;
  void _onReceiveFirstSync(AcBattleHeroControl& control, const Vec3& position) override;
  AcBattleObject* GetMovableObject(int id) const override;
  bool _hasRoomForBuff(const AcBattleHero& body, const AcBattleObjectBuffDebuff& made,
                       const AcSkillParamGrowth& skill, int ownerId) const override;

 private:
  // lobby_start.cpp
  void BindHandlers();
  void InitParam();
  Routine StateStartLobby();
  Routine _createPlayer(Ptr<common::LobbyPlayer> member);
  Routine _sendUdpReqJoinChatRoom(int userId);
  void _initReceivedPacket(AcBattleHeroControl& control);
  void DrainAddedPlayers();
  void NoticeHighRank(const Ptr<common::LobbyPlayer>& member, bool isBanner);
  bool IsCreatingOrWaiting(int userId) const;

  // lobby_sync.cpp
  void UpdatePlayerSync(float deltaTime);
  Ptr<structure::SyncHeroInfo> _createSyncHeroInfo(AcBattleHeroControl* control) const;
  void SyncLobbyHero(AcBattleHeroControl& control, const structure::SyncHeroInfo& info);

  // lobby_handlers.cpp
  void UpdateMovableObject(float deltaTime);
  bool IsUsableSender(int userId) const;

  // lobby_rejoin.cpp
  Routine _reJoinChatRoom();
  Routine _reJoinChatRoomAfterProc(Ptr<lobbymessage::ResJoinChatRoom> answer);

  std::vector<int> m_heroCreatingUserIdList;
  // Creations that wait for their turn, and those called off by a leave before they ended.
  std::vector<int> m_heroWaitingUserIdList;
  std::set<int> m_cancelledUserIds;
  Ptr<common::StageInfo> m_stageInfo;
  bool m_isReturnedUdpJoinChatRoom = false;
  float m_syncMovableTimer = 0;
  float m_syncMovableInterval = 0.3f;
  bool m_isDuringReJoin = false;
  // The lounge is being entered again from the start, so a rejoin under way is left unfinished.
  bool m_isReEntering = false;
  int m_reJoinCount = 0;
  std::map<int, int> m_playedMotions;
  Ptr<common::LobbyPlayer> m_myLobbyPlayer;
  std::vector<Subscription> m_udpBindings;
};

}  // namespace varnex

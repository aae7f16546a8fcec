#pragma once

#include "app/game_status.h"
#include "battle/flow/relay/relay_battle_manager.h"

namespace varnex {

class CommonDialog;
class CommonDialogProgressBar;
struct AcBattleObjectBuffDebuff;

// A battle played in a room of the relay. One device, the host, keeps the clock and drives the
// bots and whoever has dropped out; every device sends snapshots of the heroes that it drives.
class AcBattleManager final : public AcRelayBattleManager {
 public:
  static constexpr float SEND_SCORESYNC_INTERVAL = 5.0f;
  static constexpr int SYNC_HERO_PLAYER_BUFF_LIMIT = 8;
  static constexpr int SYNC_HERO_BUFF_LIMIT = 20;
  static constexpr int SEND_SYNC_HERO_BUFF_CPU_NUM = 2;

  // Joins the room, builds or fetches the rule, makes the heroes and runs the start. The entry of
  // whatever has matched a room: it changes nothing else.
  void StartBattleFromLobby(const AcGameStatus::BattleRoom& room);

  float InputPenaltyTimer() const override { return m_inputPenaltyTimer; }
  float InputPenaltyLength() const override { return m_inputPenaltyLength; }
  static void PackBuffInfo(std::vector<Ptr<battle::MltSyncHeroBuff>>& messages,
                           const Ptr<structure::SyncHeroBuffInfo>& info);
  // The record of one buff, or null for one that never travels. The lounge sends a few through it.
  static Ptr<structure::BattleBuffParam> _createBattleBuffParam(
      const AcBattleObjectBuffDebuff& entry);
  void SetInputPenalty(float seconds);
  void ResetInputPenalty();

  // Host changes, take-overs and returns
  void OnPshChangeHostCallback(const battle::PshChangeHost& push);
  void OnPshPlayerTimeOut(const battle::PshPlayerTimeOut& push);
  void OnPshTimeOut(const battle::PshTimeOut& push);
  void OnReqPlayerReturn(int userId, const battle::ReqPlayerReturn& request);
  void OnResPlayerReturn(const battle::ResPlayerReturn& answer);
  void OnRelogin(int hostId);
  void ChangeHost(int newHostId);
  void StartPlayerReturn(int hostId);
  // The relay's receipts, which need nothing more; a lost room shows through IsGameLost.
  void OnResAltPlayerCallback(const battle::ResAltPlayer&) {}
  void OnResChangeHostCompleteCallback(const battle::ResChangeHostComplete&) {}
  void OnPshGameLostCallback(const battle::PshGameLost&) {}
  void OnPshRequestSyncHeroCallback(const battle::PshRequestSyncHero& push);
  void OnPshRequestSyncGameCallback(const battle::PshRequestSyncGame& push);

 private:
  void _onStart() override;
  void _onUpdate() override;
  void _onDestroy() override;
  void InitPlayerSyncParam() override;
  void OnApplicationPause(bool paused) override;
  void BindOnlineHandlers();

  // The start
  Routine StateBattleFromLobby(AcGameStatus::BattleRoom room);
  Routine StateCheckLoadTimeOut();
  Routine StateWaitForRule();
  void BuildGameRule(const AcGameStatus::BattleRoom& room);
  Routine StatePlayStart(Ptr<TopHeroes> heroes);
  void ShowLoadTimeOut();

  // The frame
  void UpdateBattle(float deltaTime);
  void UpdateBattleSync(float deltaTime);
  void EndOnHost(int winnerGroupId);
  void RunNetworkChecks();

  // Snapshots
  void UpdatePlayerSync(float deltaTime);
  // The buffs go in buff snapshots instead when `withoutBuffs` is set or it drives several heroes.
  void SendHeroSnapshot(int syncSkillObjCount, AcBattleHeroControl* forced, bool withoutBuffs);
  void SendBuffSnapshot(AcBattleHeroControl* forced);
  void SendSkillObjectSnapshot(int syncSkillObjCount);
  void SendScoreSnapshot(bool isFinal = false);
  void FinishScores();
  Routine StateSendFinalState();
  AcBattleHeroControl* ForcedOtherHero() const;
  Ptr<structure::SyncHeroInfo> _createSyncHeroInfo(AcBattleHeroControl* control,
                                                   bool isSendSyncHeroBuff, float elapsedTime);
  Ptr<structure::SyncHeroBuffInfo> _createSyncHeroBuffInfo(AcBattleHeroControl* control);
  void _createSyncHeroBuffInfoSub(AcBattleHeroControl* control);

  // Host changes and returns
  Routine StateChangeHost(battle::PshChangeHost push);
  Routine StateReqPlayerReturn(int hostId);
  Routine StateRequestSyncHero();
  void _sendResPlayerReturn(AcBattleHeroControl& hero);
  void DriveAsCpu(AcBattleHeroControl& hero);
  void DriveAsRemote(AcBattleHeroControl& hero);
  void ReleaseCpuHeroes();

  // Penalties and losses
  void CheckStall();
  void StartStallPenalty();
  void StartForcedExit();
  void OpenPenaltyDialog();
  Routine StateWaitPenaltyEnd(Ref<CommonDialog> dialog);
  Routine StateSelfHit();
  Routine StateStun(Ref<CommonDialogProgressBar> bar);
  void StartNetworkTimeOut();
  Routine StateWaitNetwork(Ref<CommonDialog> dialog);
  void StartGameLost(bool clearsSuspendMark);
  Routine StateGameLost(Ref<CommonDialog> dialog);
  bool IsPenaltyVoid() const;
  bool IsGameRunning() const;

  float m_sendBuffTimer = -0.1f;
  float m_sendScoreSyncTimer = 0;
  bool m_isGameLost = false;
  bool m_isNetworkTimeOut = false;
  int m_suspendCount = 0;
  int m_shortSuspendCount = 0;
  // Whether the stall check runs; the tunable BATTLE_STALL_CHECK can turn it off.
  bool m_isEnableOverLoadSuspendCheck = true;
  float m_WaitNetworkElapsedTime = 0;
  double m_suspendTimer = 0;
  float m_inputPenaltyTimer = 0;
  float m_inputPenaltyLength = 0;
  double m_updateIntervalTime = 0;
  int m_longUpdateIntervalCount = 0;
  std::vector<Ptr<battle::MltSyncHeroBuff>> m_listSyncHeroBuffInfo;

  bool m_isCheckLongUpdateInterval = false;
  bool m_isInLongUpdate = false;
  bool m_isTryJoinAfterBattleStart = false;
  bool m_isJoinAnswered = false;
  bool m_needsRelogin = false;
  double m_LastSendReadyPacket = 0;
  RoutineHandle m_changeHost;
  bool m_isFinalStateSent = false;
};

}  // namespace varnex

#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/config_param.h"
#include "battle/flow/battle_statistics.h"
#include "battle/flow/hero_roster.h"
#include "battle/players/user_type.h"
#include "battle/rules/battle_flow.h"
#include "protocol/fwd.h"
#include "protocol/structure/play_mode.h"

namespace varnex {

class AcBattleHero;
class AcBattleHeroControl;
class AcBattleObject;
class AcBattleSkillRange;
struct SoundBgmRow;

// What the managers of all battle modes share: the heroes, the rule and the game state, the steps
// of the start, and the end. A scene has one, and the game reaches it through AcBattleController.
class AcBattleManagerBase : public Component,
                            public IBattleFlow,
                            public AcConfigParam::IEventReceiver {
 public:
  using HeroList = std::vector<Ref<AcBattleHeroControl>>;
  using HeroCallback = std::function<void(AcBattleHeroControl*)>;

  struct HeroCostume {
    bool operator==(const HeroCostume&) const = default;

    int heroId = 0;
    int costumeNo = 0;
  };

  // The state of the game
  bool IsSyncedGame() const override { return m_syncGame != nullptr; }
  bool IsGameStarted() const override;
  bool IsGameEnded() const override;
  // The seconds left.
  float GameTimer() const override;
  float CountdownTimer() const { return m_countdown; }
  bool IsCountdown() const override { return m_isCountdown; }
  bool IsTeamAppearance() const override { return m_isTeamAppearance; }
  bool Is2on2Battle() const override { return m_is2on2; }
  bool IsReceivedGameEnd() const override { return m_isReceivedGameEnd; }
  bool IsGameResultCutting() const override { return m_isResultCutting; }
  bool IsGameResultCutEnd() const override { return m_isResultCutEnd; }
  bool IsGameExit() const override { return m_isExitBattle; }
  bool CanProcessPacket() const { return m_isLoadingCompleted; }
  int FirstLandCaptureGroup() const override;
  // The first group stays.
  void SetFirstLandCaptureGroup(int groupId) override;

  // The room and its rule
  bool IsPlayVersus() const override { return m_playMode == structure::PlayMode::PLAY_MODE_VERSUS; }
  bool IsPlayCoop() const override { return m_playMode == structure::PlayMode::PLAY_MODE_COOP; }
  static int UserId();
  bool IsServerHost() const override { return m_RoomHostId == UserId(); }
  bool IsServerClient() const override { return !IsServerHost(); }
  const Ptr<structure::GameRule>& GameRule() const override { return m_gameRule; }
  int RuleId() const;
  const Ptr<const SoundBgmRow>& BgmRecord() const override { return m_bgmRecordLink; }
  float TimeAfterConquered() const override { return m_timeAfterConquered; }
  float GetLandCaptureRatio() const override { return m_landCaptureRatio; }
  bool BlockResetLargeDamageTrigger() const override { return m_blockResetLargeDamageTrigger; }
  bool FixHeroAnimationEventChangeState() const override {
    return m_fixHeroAnimationEventChangeState;
  }
  const std::vector<int>& ReadyPlayerId() const { return m_ReadyPlayerId; }
  // The other humans that have not reported ready.
  int GetPrepareWaitPlayerNum() const override;
  bool CheckAllPlayerReady() const { return GetPrepareWaitPlayerNum() <= 0; }

  // Heroes and objects. A hero is listed once it is completely loaded.
  const HeroList& AllPlayerList() const { return m_allPlayerList.Heroes(); }
  const HeroList& GetAllPlayer() const override { return m_allPlayerList.Heroes(); }
  HeroList GetPlayersByGroupId(int groupId) const override;
  AcBattleHeroControl* GetPlayerHero(int userId) const override;
  AcBattleHeroControl* GetPlayerHero(const SceneObject& object) const override;
  AcBattleHero* GetLastKillPlayer(int userId) const override;
  void SetLastKillPlayer(int killedUserId, int killerUserId) override;
  AcBattleObject* GetTargetObject(const Ptr<structure::Target>& target) const override;
  AcBattleObject* GetTargetObject(battle::TARGET_TYPE type, int id) const override;
  bool AddSkillRangeObject(AcBattleSkillRange* object) override;
  bool RemoveSkillRangeObject(AcBattleSkillRange* object) override;
  bool RemoveSkillRangeObject(int objectId) override;
  AcBattleSkillRange* GetSkillRangeObject(int objectId) const override;
  void SetGraphicLevel(int qualityLevel);
  void OnQualityLevelChanged(int qualityLevel) override { SetGraphicLevel(qualityLevel); }

  // Making participants. A callback is not called for a hero that could not be made.
  Routine CreateHero(Ptr<structure::Player> player, EUserType userType, HeroCallback onCreated,
                     HeroCallback onBeforeLoading = {});
  virtual Routine CreateHero(Ptr<structure::Player> player, EUserType userType,
                             std::string aiFileName, int aiLevel, HeroCallback onCreated,
                             HeroCallback onBeforeLoading = {});
  // All of a team but the own user, one after the other.
  Routine StateCreatePlayers(int ownUserId, std::vector<Ptr<structure::Player>> players);
  // These return at once; see IsCreatingHeroes.
  void AddBotPlayer(int botId, int teamId, int teamIndex);
  void AddFriendCpuPlayer(const structure::FriendDeckInfo& friendDeck, int teamId, int teamIndex);
  bool IsCreatingHeroes() const { return m_heroesUnderWay > 0; }
  virtual void OnAddPlayerCallback(const Ptr<structure::Player>& player);
  void OnRemovePlayerCallback(int userId);

  // Statistics
  const BattleStatistics& Statistics() const { return m_statistics; }
  int killCountMyTeam() const override { return m_statistics.myTeamKills.Total(); }
  int killCountOtherTeam() const override { return m_statistics.otherTeamKills.Total(); }
  int killCountMyTeam(DEATH_REASON reason) const { return m_statistics.myTeamKills.Of(reason); }
  int killCountOtherTeam(DEATH_REASON reason) const {
    return m_statistics.otherTeamKills.Of(reason);
  }
  void AddKillCount(DEATH_REASON reason) override;
  void AddKillCountMyTeam(DEATH_REASON reason) override { m_statistics.myTeamKills.Add(reason); }
  void AddKillCountOtherTeam(DEATH_REASON reason) override {
    m_statistics.otherTeamKills.Add(reason);
  }
  void AddSpSkillUseCount() override { ++m_statistics.spSkillUseCount; }
  void AddAttackCount() override { ++m_statistics.attackCount; }
  void AddDashAttackCount() override { ++m_statistics.attackDash; }
  void AddAdvantageAttackCount() override { ++m_statistics.attackAdvantage; }
  void AddHeroActionCount() override { ++m_statistics.heroActionCount; }
  void AddChangeAttributeCount(EAttributeType attribute) override;
  void AddLandExpand(float size) override { m_statistics.landExtend += size; }
  void AddLandCaptureCount(int count) override { m_statistics.landCaptureCount += count; }

  // The end. Over the relay the host repeats it, and the others their acknowledgement, until the
  // relay confirms.
  void StartSendGameEnd(int winnerGroup) override;
  void OnPshGameEndCallback(const battle::PshGameEnd& push);
  void OnPshAllReceivedGameEndCallback(const battle::PshAllReceivedGameEnd& push);
  virtual void OnResReceivedGameEndCallback(const battle::ResReceivedGameEnd& answer);
  // Lets the result presentation begin.
  void IncreaseResultStep() override { m_isIncreaseResultStep = true; }

  // What the modes differ in
  bool NeedReportResult() const override { return true; }
  std::string RuleText() const override { return {}; }
  bool IsChallengeSuccess() const override { return false; }
  void CloseChallengeStart() override {}
  float InputPenaltyTimer() const override { return 0; }
  float InputPenaltyLength() const override { return 0; }
  void RequestPlayerSync() override {}

  void OnCreate() final;
  void OnStart() final;
  void OnUpdate() final { _onUpdate(); }
  void OnDestroy() final { _onDestroy(); }

 protected:
  virtual void _onAwake() {}
  // Three frames after the start hook.
  virtual void _onStart() {}
  virtual void _onUpdate() {}
  // Resets the custom, event and tournament rule sets.
  virtual void _onDestroy();
  virtual void OnApplicationPause(bool paused);
  virtual void OnApplicationQuit();
  virtual void InitPlayerSyncParam() {}
  // Only the lobby has such objects.
  virtual AcBattleObject* GetMovableObject(int id) const { return nullptr; }
  virtual void _onReceiveFirstSync(AcBattleHeroControl& control, const Vec3& position);

  // Steps of a start
  Routine WaitForSystem();
  void InitMasterDataParam();
  // `heroes` lend their music when the rule's may not be played.
  virtual Routine StateSetupStage(Ptr<structure::GameRule> rule, std::vector<HeroCostume> heroes);
  // The own user as first of the blue team, without a hero.
  static Ptr<structure::Player> CreateOwnPlayerInfo(Ptr<structure::BattleDeckInfo> deck);
  // A copy of the user's record of that hero, or a new one with that costume.
  static Ptr<structure::HeroInfo> CopyOwnHeroInfo(int heroId, int costumeNo);
  // Makes it m_player, lists it, and aims the special light.
  Routine StateCreateOwnHero(Ptr<structure::Player> player);
  // Lists another hero. A CPU hero starts to think; a remote one waits for its first snapshots.
  void RegisterOtherHero(AcBattleHeroControl& control);
  void SortOtherPlayers();
  // From the stage view to play: the banner goes, fog and light change, the names show.
  static void AdaptSceneForPlay();
  // Leaves through the white cover when the settings menu asks to.
  void ExitOnMenuRequest(std::string sceneName, bool returnToLobby);

  // Steps of an end
  void _onPshGameEnd(int winnerGroupId);
  // Ends the game on the device that decides it. Over the relay, 0 means "count the lands".
  void DecideGameEnd(int winnerGroupId);
  Routine StateGameResult();

  structure::PlayMode m_playMode = structure::PlayMode::PLAY_MODE_NONE;
  std::string m_BattleId;
  int m_RoomHostId = 0;
  Ptr<structure::GameRule> m_gameRule;
  Ptr<structure::SyncGame> m_syncGame;
  float m_timeAfterConquered = 0;
  float m_landCaptureRatio = 1;
  Ptr<const SoundBgmRow> m_bgmRecordLink;

  Ref<AcBattleHeroControl> m_player;
  HeroRoster<AcBattleHeroControl> m_allPlayerList;
  HeroList m_listOtherPlayer;
  // Those that this device's AI drives.
  HeroList m_cpuPlayers;
  int m_cpuCount = 0;
  std::vector<int> m_ReadyPlayerId;
  std::vector<Ref<AcBattleSkillRange>> m_listSkillRangeObject;
  BattleStatistics m_statistics;

  bool m_is2on2 = false;
  bool m_isLoadingCompleted = false;
  bool m_isTeamAppearance = false;
  bool m_isCountdown = false;
  float m_countdown = 0;
  bool m_isExitBattle = false;
  bool m_isReceivedGameEnd = false;
  bool m_isIncreaseResultStep = false;
  bool m_isResultCutting = false;
  bool m_isResultCutEnd = false;

 private:
  Routine StateStart();
  Ptr<structure::Player> CreateCpuPlayerInfo(int teamId, int teamIndex);
  void StartCpuHero(Ptr<structure::Player> player, std::string aiFileName, int aiLevel);
  Routine StateSendGameEnd(int winnerGroup);
  Routine StateSendReceivedGameEnd();
  HeroList CollectWinners() const;
  void StandDownHeroes();

  std::map<int, int> m_lastKillPlayer;
  int m_heroesUnderWay = 0;
  RoutineHandle m_crSendGameEnd;
  bool m_blockResetLargeDamageTrigger = false;
  bool m_fixHeroAnimationEventChangeState = false;
};

}  // namespace varnex

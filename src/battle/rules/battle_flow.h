#pragma once

#include <string>
#include <vector>

#include "app/game_status.h"
#include "battle/rules/battle_types.h"
#include "engine/base/ptr.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattleHero;
class AcBattleSkillRange;
class SceneObject;
struct SoundBgmRow;

// What the rules ask of the manager of the battle's mode, which stands above them in flow/ and
// carries the game's state, its heroes and its statistics.
class IBattleFlow {
 public:
  using DEATH_REASON = battle::DEATH_REASON;

  virtual ~IBattleFlow() = default;

  // The state of the game
  virtual bool IsSyncedGame() const = 0;
  virtual bool IsGameStarted() const = 0;
  virtual bool IsGameEnded() const = 0;
  // The seconds left.
  virtual float GameTimer() const = 0;
  virtual bool IsCountdown() const = 0;
  virtual bool IsTeamAppearance() const = 0;
  virtual bool Is2on2Battle() const = 0;
  virtual bool IsReceivedGameEnd() const = 0;
  virtual bool IsGameResultCutting() const = 0;
  virtual bool IsGameResultCutEnd() const = 0;
  virtual bool IsGameExit() const = 0;
  virtual int FirstLandCaptureGroup() const = 0;
  // The first group stays.
  virtual void SetFirstLandCaptureGroup(int groupId) = 0;

  // The room and its rule
  virtual bool IsPlayVersus() const = 0;
  virtual bool IsPlayCoop() const = 0;
  virtual bool IsServerHost() const = 0;
  virtual bool IsServerClient() const = 0;
  virtual const Ptr<structure::GameRule>& GameRule() const = 0;
  virtual const Ptr<const SoundBgmRow>& BgmRecord() const = 0;
  virtual float TimeAfterConquered() const = 0;
  virtual float GetLandCaptureRatio() const = 0;
  virtual bool BlockResetLargeDamageTrigger() const = 0;
  virtual bool FixHeroAnimationEventChangeState() const = 0;
  // The other humans that have not reported ready.
  virtual int GetPrepareWaitPlayerNum() const = 0;

  // Heroes and objects. A hero is listed once it is completely loaded.
  virtual const HeroControlList& GetAllPlayer() const = 0;
  virtual HeroControlList GetPlayersByGroupId(int groupId) const = 0;
  virtual AcBattleHeroControl* GetPlayerHero(int userId) const = 0;
  virtual AcBattleHeroControl* GetPlayerHero(const SceneObject& object) const = 0;
  virtual AcBattleHero* GetLastKillPlayer(int userId) const = 0;
  virtual void SetLastKillPlayer(int killedUserId, int killerUserId) = 0;
  virtual AcBattleObject* GetTargetObject(const Ptr<structure::Target>& target) const = 0;
  virtual AcBattleObject* GetTargetObject(battle::TARGET_TYPE type, int id) const = 0;
  virtual bool AddSkillRangeObject(AcBattleSkillRange* object) = 0;
  virtual bool RemoveSkillRangeObject(AcBattleSkillRange* object) = 0;
  virtual bool RemoveSkillRangeObject(int objectId) = 0;
  virtual AcBattleSkillRange* GetSkillRangeObject(int objectId) const = 0;

  // Statistics. The kills of the local player's team, and of the other.
  virtual int killCountMyTeam() const = 0;
  virtual int killCountOtherTeam() const = 0;
  virtual void AddKillCount(DEATH_REASON reason) = 0;
  virtual void AddKillCountMyTeam(DEATH_REASON reason) = 0;
  virtual void AddKillCountOtherTeam(DEATH_REASON reason) = 0;
  virtual void AddSpSkillUseCount() = 0;
  virtual void AddAttackCount() = 0;
  virtual void AddDashAttackCount() = 0;
  virtual void AddAdvantageAttackCount() = 0;
  virtual void AddHeroActionCount() = 0;
  virtual void AddChangeAttributeCount(EAttributeType attribute) = 0;
  virtual void AddLandExpand(float size) = 0;
  virtual void AddLandCaptureCount(int count) = 0;

  // The end
  virtual void StartSendGameEnd(int winnerGroup) = 0;
  // Lets the result presentation begin.
  virtual void IncreaseResultStep() = 0;

  // What the modes differ in
  virtual bool NeedReportResult() const = 0;
  virtual std::string RuleText() const = 0;
  virtual bool IsChallengeSuccess() const = 0;
  virtual void CloseChallengeStart() = 0;
  virtual float InputPenaltyTimer() const = 0;
  virtual float InputPenaltyLength() const = 0;
  virtual void RequestPlayerSync() = 0;
};

// The manager that the battle scene made for the mode of the game status; null without one.
Ref<IBattleFlow> ModeManager();
// The manager of the mode or, while there is none, a flow that answers as no battle does: nothing
// started, ended or listed, no time and no figures, and a capture ratio of 1; it does nothing.
IBattleFlow& Flow();
void SetModeManager(const Ref<IBattleFlow>& manager);

// Whether the game status names that mode of battle.
bool IsBattleMode(AcGameStatus::EBattleMode mode);
// A replay, an AR replay or a spectated battle: one that is watched rather than played.
bool IsWatchedBattle();
// A replay or an AR replay: a recording played back, which a spectated battle is not.
bool IsReplayPlayback();

}  // namespace varnex

#include "battle/rules/battle_flow.h"

#include "battle/rules/battle_controller.h"
#include "engine/base/global.h"

namespace varnex {
namespace {

template <class T>
const T& Empty() {
  // Built on the first call and kept, one object for each T. The getters that return a reference
  // need such a lasting object, as a local one would be gone before the caller read it.
  static const T empty;
  return empty;
}

// The answers outside a battle, and while its scene has no controller or mode yet.
class NoBattle final : public IBattleFlow {
 public:
  bool IsSyncedGame() const override { return false; }
  bool IsGameStarted() const override { return false; }
  bool IsGameEnded() const override { return false; }
  float GameTimer() const override { return 0; }
  bool IsCountdown() const override { return false; }
  bool IsTeamAppearance() const override { return false; }
  bool Is2on2Battle() const override { return false; }
  bool IsReceivedGameEnd() const override { return false; }
  bool IsGameResultCutting() const override { return false; }
  bool IsGameResultCutEnd() const override { return false; }
  bool IsGameExit() const override { return false; }
  int FirstLandCaptureGroup() const override { return 0; }
  // Drops the group, so FirstLandCaptureGroup() still gives 0 after a call.
  void SetFirstLandCaptureGroup(int) override {}
  bool IsPlayVersus() const override { return false; }
  bool IsPlayCoop() const override { return false; }
  bool IsServerHost() const override { return false; }
  bool IsServerClient() const override { return false; }
  const Ptr<structure::GameRule>& GameRule() const override {
    return Empty<Ptr<structure::GameRule>>();
  }
  const Ptr<const SoundBgmRow>& BgmRecord() const override {
    return Empty<Ptr<const SoundBgmRow>>();
  }
  float TimeAfterConquered() const override { return 0; }
  float GetLandCaptureRatio() const override { return 1; }
  bool BlockResetLargeDamageTrigger() const override { return false; }
  // The one yes-or-no answer here that is true.
  bool FixHeroAnimationEventChangeState() const override { return true; }
  int GetPrepareWaitPlayerNum() const override { return 0; }
  const HeroControlList& GetAllPlayer() const override { return Empty<HeroControlList>(); }
  // Returned by value, so a fresh empty list will do where GetAllPlayer() needs the shared one.
  HeroControlList GetPlayersByGroupId(int) const override { return {}; }
  AcBattleHeroControl* GetPlayerHero(int) const override { return nullptr; }
  AcBattleHeroControl* GetPlayerHero(const SceneObject&) const override { return nullptr; }
  AcBattleHero* GetLastKillPlayer(int) const override { return nullptr; }
  void SetLastKillPlayer(int, int) override {}
  AcBattleObject* GetTargetObject(const Ptr<structure::Target>&) const override { return nullptr; }
  AcBattleObject* GetTargetObject(battle::TARGET_TYPE, int) const override { return nullptr; }
  // False, as the object is not kept: GetSkillRangeObject() finds nothing afterwards, and both
  // removals answer false too.
  bool AddSkillRangeObject(AcBattleSkillRange*) override { return false; }
  bool RemoveSkillRangeObject(AcBattleSkillRange*) override { return false; }
  bool RemoveSkillRangeObject(int) override { return false; }
  AcBattleSkillRange* GetSkillRangeObject(int) const override { return nullptr; }
  int killCountMyTeam() const override { return 0; }
  int killCountOtherTeam() const override { return 0; }
  void AddKillCount(DEATH_REASON) override {}
  void AddKillCountMyTeam(DEATH_REASON) override {}
  void AddKillCountOtherTeam(DEATH_REASON) override {}
  void AddSpSkillUseCount() override {}
  void AddAttackCount() override {}
  void AddDashAttackCount() override {}
  void AddAdvantageAttackCount() override {}
  void AddHeroActionCount() override {}
  void AddChangeAttributeCount(EAttributeType) override {}
  void AddLandExpand(float) override {}
  void AddLandCaptureCount(int) override {}
  void StartSendGameEnd(int) override {}
  void IncreaseResultStep() override {}
  bool NeedReportResult() const override { return false; }
  std::string RuleText() const override { return {}; }
  bool IsChallengeSuccess() const override { return false; }
  void CloseChallengeStart() override {}
  float InputPenaltyTimer() const override { return 0; }
  float InputPenaltyLength() const override { return 0; }
  void RequestPlayerSync() override {}
};

}  // namespace

Ref<IBattleFlow> ModeManager() { return Global<Ref<IBattleFlow>>(); }

// An empty reference clears the slot, after which ModeManager() gives null.
void SetModeManager(const Ref<IBattleFlow>& manager) { Global<Ref<IBattleFlow>>() = manager; }

IBattleFlow& Flow() {
  static NoBattle noBattle;
  IBattleFlow* manager = AcBattleController::BattleManager();
  return manager ? *manager : noBattle;
}

bool IsBattleMode(AcGameStatus::EBattleMode mode) {
  // The order matters: IsValid() comes first, so Instance() is not reached without a status.
  return AcGameStatus::IsValid() && AcGameStatus::Instance()->battleMode == mode;
}

// Most heroes' code asks this many times a frame: the mode is read once, from the registered
// status itself, which is what IsValid() tests and Instance() then gives without a search.
bool IsWatchedBattle() {
  const AcGameStatus* status = Global<detail::SingletonSlot<AcGameStatus>>().instance.Get();
  if (!status) return false;
  using EBattleMode = AcGameStatus::EBattleMode;
  const EBattleMode mode = status->battleMode;
  // Spectate fails the first comparison and passes the second, so it counts as watched, while
  // IsReplayPlayback() answers false for it.
  return mode == EBattleMode::Replay || mode == EBattleMode::Spectate ||
         mode == EBattleMode::ARReplay;
}

bool IsReplayPlayback() {
  return IsBattleMode(AcGameStatus::EBattleMode::Replay) ||
         IsBattleMode(AcGameStatus::EBattleMode::ARReplay);
}

}  // namespace varnex

#pragma once

#include "battle/flow/battle_manager_base.h"

namespace varnex {

struct AcMasterDataSingleChallengeRecord;

// One challenge of a hero's board: an offline battle against bots, with a condition to meet besides
// winning. It starts when the player closes the challenge panel.
class AcBattleManagerSingle final : public AcBattleManagerBase {
 public:
  void StartSingleBattle(int heroId, int costumeId, int challengeNo);

  bool NeedReportResult() const override { return m_reportResult; }
  std::string RuleText() const override;
  bool IsChallengeSuccess() const override { return m_isChallengeSuccess; }
  void CloseChallengeStart() override;
  void OnAddPlayerCallback(const Ptr<structure::Player>& player) override;

  // The panel is open, and the game waits for it to be closed.
  bool IsWaitingForStart() const { return m_isPanelOpened && !IsGameStarted(); }
  int getChallengeProgress() const;

 private:
  void _onStart() override;
  void _onUpdate() override;
  void _onDestroy() override;

  Routine StateSingleBattle(int heroId, int costumeId, int challengeNo);
  void CreateRule(int heroId, int costumeId);
  void AddSupport();
  void AddEnemies();
  Routine StateOpenChallenge();

  void initializeChallengeCond();
  void MeasureDistance();
  void UpdateChallengeProgress();
  bool isCompleteChallengeCond(int progress) const;
  void CheckBattleEndCondition();

  bool m_reportResult = true;
  Ptr<const AcMasterDataSingleChallengeRecord> m_mdBoardChallenge;
  bool m_isPanelOpened = false;
  bool m_isChallengeSuccess = false;
  Vec3 m_prevPosition = kZero;
};

}  // namespace varnex

/*
 * Keeps one player's battle counters and turns them into four kinds of battle points, whose sum is
 * the battle score. Changes to the score's inputs go through Add or a copied record, and both drop
 * the cached score, which BattleScore works out again when next asked. Deaths live in a list of
 * records apart from the counters and do not enter the score. Freezing stops the counters and the
 * death list, but not a copied record.
 */
#include "battle/players/battle_player_score.h"

#include <cmath>

#include "masterdata/master_data_utility.h"

namespace varnex {
namespace {

float Real(int count) { return static_cast<float>(count); }

// A peer may send any counts, so sums wrap around.
int WrappingSum(int a, int b) {
  // Signed overflow is undefined in C++, while unsigned arithmetic wraps: the largest int plus 1
  // becomes the smallest.
  return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

}  // namespace

void AcBattlePlayerScore::Add(int& counter, int amount) {
  if (m_isFrozen) return;
  counter = WrappingSum(counter, amount);
  m_battleScore.reset();
}

void AcBattlePlayerScore::Add(float& counter, float amount) {
  if (m_isFrozen) return;
  counter += amount;
  m_battleScore.reset();
}

void AcBattlePlayerScore::UpdateContinuousKillMax(int count) {
  if (m_isFrozen) return;
  // The cached score stays, because no battle point is computed from this maximum.
  m_counts.continuousKillMax = std::max(m_counts.continuousKillMax, count);
}

void AcBattlePlayerScore::AddDeathInfo(int attackerUserId, battle::DEATH_REASON reason) {
  if (m_isFrozen) return;
  m_deathRecordList.emplace_back(attackerUserId, reason);
}

// Points into the list, so a later AddDeathInfo or Rematch can leave the pointer dangling.
const AcBattleDeathRecord* AcBattlePlayerScore::GetLastDeathRecord() const {
  return m_deathRecordList.empty() ? nullptr : &m_deathRecordList.back();
}

int AcBattlePlayerScore::BattleScore() const {
  // Filled in from a const method, hence the mutable member; even reading the score may write to
  // the object.
  if (!m_battleScore) {
    m_battleScore = WrappingSum(WrappingSum(GetBattlePointBaseCapture(), GetBattlePointKill()),
                                WrappingSum(GetBattlePointAssist(), GetBattlePointGood()));
  }
  return *m_battleScore;
}

int AcBattlePlayerScore::GetBattlePointBaseCapture() const {
  return ToInt(AcMasterDataUtility::GetBattlePointBaseCapture(Real(CaptureCount())));
}

int AcBattlePlayerScore::GetBattlePointKill() const {
  return ToInt(AcMasterDataUtility::GetBattlePointKill(Real(KillCount()), Real(KillAssistCount())));
}

int AcBattlePlayerScore::GetBattlePointAssist() const {
  return ToInt(AcMasterDataUtility::GetBattlePointAssist(Real(AssistCount()), Real(CardHealCount()),
                                                         Real(ActionHealCount()),
                                                         Real(HeroSkillHealCount())));
}

int AcBattlePlayerScore::GetBattlePointGood() const {
  // Only whole seconds of area time count: 12.9 seconds enter as 12.
  return ToInt(AcMasterDataUtility::GetBattlePointGood(
      Real(CardSkillCount()), Real(SpecialSkillCount()), std::floor(ExpandingAreaTimeSeconds())));
}

Ptr<common::BattleScore> AcBattlePlayerScore::ToBattleScoreStructure() const {
  const auto record = MakePtr<common::BattleScore>(m_counts);
  // The copied counters may hold a death count and score taken from a received record, so both are
  // replaced by this object's own.
  record->deathCount = DeathCount();
  record->battleScore = BattleScore();
  return record;
}

void AcBattlePlayerScore::CopyFromBattleScoreStructure(const common::BattleScore& record) {
  // Must be read before the counters are overwritten. With 5 here and 3 in the record, 5 remains.
  const int ownMaximum = ContinuousKillMax();
  m_counts = record;
  m_counts.timeSeconds = 0;
  m_counts.battleRank = 0;
  m_counts.heroId = 0;
  m_counts.unknownFields = {};
  m_counts.continuousKillMax = std::max(m_counts.continuousKillMax, ownMaximum);
  m_battleScore.reset();
}

bool AcBattlePlayerScore::Rematch() {
  // Saved first because the assignment below clears everything, including the death records, the
  // part seconds, the cached score and the freeze, so counting can start again.
  const common::BattleScore before = m_counts;
  *this = {};
  m_counts.continuousKillMax = before.continuousKillMax;
  m_counts.cardHealCount = before.cardHealCount;
  m_counts.actionHealCount = before.actionHealCount;
  m_counts.heroSkillHealCount = before.heroSkillHealCount;
  return true;
}

}  // namespace varnex

#pragma once

#include <optional>
#include <vector>

#include "engine/base/ptr.h"
#include "protocol/battle_enums.h"
#include "protocol/common/battle_score.h"
#include "protocol/fwd.h"

namespace varnex {

// How a hero died once. The attacker is 0 when no player killed it.
class AcBattleDeathRecord {
 public:
  AcBattleDeathRecord(int attackerUserId, battle::DEATH_REASON reason)
      : m_attackerUserId(attackerUserId), m_deathReason(reason) {}

  int AttackerUserId() const { return m_attackerUserId; }
  battle::DEATH_REASON DeathReason() const { return m_deathReason; }

 private:
  int m_attackerUserId;
  battle::DEATH_REASON m_deathReason;
};

// Everything that is counted of one player's battle, and the battle score that follows from it.
class AcBattlePlayerScore {
 public:
  int KillCount() const { return m_counts.killCount; }
  int AssistCount() const { return m_counts.assistCount; }
  int CaptureCount() const { return m_counts.captureCount; }
  int KillAssistCount() const { return m_counts.killAssistCount; }
  int SentDamage() const { return m_counts.sentDamage; }
  int SentDamageRaw() const { return m_counts.sentDamageRaw; }
  int ReceivedDamage() const { return m_counts.receivedDamage; }
  int ReceivedDamageRaw() const { return m_counts.receivedDamageRaw; }
  int Heal() const { return m_counts.heal; }
  int CardSkillCount() const { return m_counts.cardSkillCount; }
  int SpecialSkillCount() const { return m_counts.specialSkillCount; }
  int ChangeAttrCount() const { return m_counts.changeAttrCount; }
  int HeroActionCount() const { return m_counts.heroActionCount; }
  int CardHealCount() const { return m_counts.cardHealCount; }
  int ActionHealCount() const { return m_counts.actionHealCount; }
  int HeroSkillHealCount() const { return m_counts.heroSkillHealCount; }
  float MovingDistance() const { return m_counts.movingDistance; }
  float MovingDistanceRaw() const { return m_counts.movingDistanceRaw; }
  float ExpandingAreaTimeSeconds() const { return m_counts.expandingAreaTimeSeconds; }
  float StayLandAreaTimeSeconds() const { return m_counts.stayLandAreaTime; }
  float StayRespawnAreaTimeSeconds() const { return m_counts.stayRespawnAreaTime; }
  int ContinuousKillMax() const { return m_counts.continuousKillMax; }

  void AddKillCount(int n) { Add(m_counts.killCount, n); }
  void AddAssistCount(int n) { Add(m_counts.assistCount, n); }
  void AddCaptureCount(int n) { Add(m_counts.captureCount, n); }
  void AddKillAssistCount(int n) { Add(m_counts.killAssistCount, n); }
  void AddSentDamage(int n) { Add(m_counts.sentDamage, n); }
  void AddSentDamageRaw(int n) { Add(m_counts.sentDamageRaw, n); }
  void AddReceivedDamage(int n) { Add(m_counts.receivedDamage, n); }
  void AddReceivedDamageRaw(int n) { Add(m_counts.receivedDamageRaw, n); }
  void AddHeal(int n) { Add(m_counts.heal, n); }
  void AddCardSkillCount(int n) { Add(m_counts.cardSkillCount, n); }
  void AddSpecialSkillCount(int n) { Add(m_counts.specialSkillCount, n); }
  void AddChangeAttrCount(int n) { Add(m_counts.changeAttrCount, n); }
  void AddHeroActionCount(int n) { Add(m_counts.heroActionCount, n); }
  void AddCardHealCount(int n) { Add(m_counts.cardHealCount, n); }
  void AddActionHealCount(int n) { Add(m_counts.actionHealCount, n); }
  void AddHeroSkillHealCount(int n) { Add(m_counts.heroSkillHealCount, n); }
  void AddMovingDistance(float x) { Add(m_counts.movingDistance, x); }
  void AddMovingDistanceRaw(float x) { Add(m_counts.movingDistanceRaw, x); }
  void AddExpandingAreaTimeSeconds(float x) { Add(m_counts.expandingAreaTimeSeconds, x); }
  void AddStayLandAreaTimeSeconds(float x) { Add(m_counts.stayLandAreaTime, x); }
  void AddStayRespawnAreaTimeSeconds(float x) { Add(m_counts.stayRespawnAreaTime, x); }
  void UpdateContinuousKillMax(int count);

  // Deaths are counted by their records.
  void AddDeathInfo(int attackerUserId, battle::DEATH_REASON reason);
  int DeathCount() const { return static_cast<int>(m_deathRecordList.size()); }
  const std::vector<AcBattleDeathRecord>& DeathRecordList() const { return m_deathRecordList; }
  const AcBattleDeathRecord* GetLastDeathRecord() const;

  // The sum of the four battle points.
  int BattleScore() const;
  int GetBattlePointBaseCapture() const;
  int GetBattlePointKill() const;
  int GetBattlePointAssist() const;
  int GetBattlePointGood() const;

  Ptr<common::BattleScore> ToBattleScoreStructure() const;
  // Takes all but the deaths; the continuous-kill maximum only rises.
  void CopyFromBattleScoreStructure(const common::BattleScore& record);
  // The continuous-kill maximum and the three heal counts survive it.
  bool Rematch();
  // Once the game has ended nothing more counts, so that a late message changes no result. Only a
  // copied record still changes the counts.
  void Freeze() { m_isFrozen = true; }

  // Seconds that have not yet added up to a whole one.
  float ExpandingAreaTimeSecondsTemp = 0;
  float StayLandAreaTimeSecondsTemp = 0;
  float StayRespawnAreaTimeSecondsTemp = 0;

 private:
  void Add(int& counter, int amount);
  void Add(float& counter, float amount);

  common::BattleScore m_counts;
  std::vector<AcBattleDeathRecord> m_deathRecordList;
  // Absent after every change.
  mutable std::optional<int> m_battleScore;
  bool m_isFrozen = false;
};

}  // namespace varnex

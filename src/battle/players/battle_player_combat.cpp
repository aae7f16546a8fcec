// What damage, deaths and kills mean for a player's score, its team and the screen.

#include "app/audio/audio_manager.h"
#include "app/audio/audio_voice.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/combat_notices.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/hero_face_texture_controller.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/queries/teams.h"
#include "core/app.h"
#include "engine/render/camera.h"
#include "masterdata/records/vocabulary/general_ids.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

using battle::ATK_ATTR;
using battle::ATK_ATTR_2;
using battle::DEATH_REASON;

// The count must match exactly, so a voice marks the moment a streak reaches 2, 3, 5, 10 or 15,
// and a streak of 4 or 16 is silent.
constexpr std::pair<int, EAudioVoice> kContinuousKillVoices[] = {
    {2, EAudioVoice::vo_sys_battle_enemy_death10},  {3, EAudioVoice::vo_sys_battle_enemy_death20},
    {5, EAudioVoice::vo_sys_battle_enemy_death30},  {10, EAudioVoice::vo_sys_battle_enemy_death40},
    {15, EAudioVoice::vo_sys_battle_enemy_death50},
};

Ptr<AcBattlePlayer> PlayerOf(int userId) {
  return AcBattlePlayerManager::GetBattlePlayerByUserId(userId);
}

// 0 unless a hero attacked: a giant's or a land's id can equal a bot's.
int AttackerUserIdOf(const AttackParam& attack) {
  const bool isHero = attack.owner && attack.owner->Type() == battle::TARGET_TYPE::PLAYER;
  return isHero ? attack.owner->Id() : 0;
}

// The order of the tests is the order of precedence. Without an attacking hero the titan flags
// decide, body before stamp, and otherwise the given reason stands. With one, a fall, a penalty
// and a self-inflicted death override the given reason, which in turn overrides the kind of
// attack. For example, if hero 7 kills hero 9 with SPECIAL and SKILL both set and NONE given, the
// result is SPECIAL_ATTACK; with FALL set as well it is FALL_HELL.
DEATH_REASON ReasonOfDeath(const AttackParam& attack, int victimId, DEATH_REASON given) {
  const int attackerId = AttackerUserIdOf(attack);
  if (attackerId == 0) {
    if (attack.HasAttr(ATK_ATTR_2::TITANBODY)) return DEATH_REASON::TITAN_BODY;
    return attack.HasAttr(ATK_ATTR_2::TITANSTAMP) ? DEATH_REASON::TITAN_STAMP : given;
  }
  if (attack.HasAttr(ATK_ATTR::FALL)) return DEATH_REASON::FALL_HELL;
  if (attack.HasAttr(ATK_ATTR::SUSPEND_PENALTY)) return DEATH_REASON::SUSPEND_PENALTY;
  if (attackerId == victimId) return DEATH_REASON::SUICIDE_ATTACK;
  if (given != DEATH_REASON::NONE) return given;
  if (attack.HasAttr(ATK_ATTR::SPECIAL)) return DEATH_REASON::SPECIAL_ATTACK;
  if (attack.HasAttr(ATK_ATTR::SKILL)) return DEATH_REASON::SKILL_ATTACK;
  if (attack.HasAttr(ATK_ATTR::SUICIDE)) return DEATH_REASON::SUICIDE_ATTACK;
  return DEATH_REASON::NORMAL_ATTACK;
}

// Without a main camera nothing is near. The comparison is strict, so a limit of 0 lets nothing
// through either.
bool IsNearCamera(const Vec3& position) {
  const Camera* camera = App::MainCamera();
  return camera && Distance(camera->Object().Position(), position) <
                       AskNotice<DamageViewDistanceWatching>(0.0f);
}

void PayAssist(int userId) {
  if (const auto player = PlayerOf(userId)) player->BattlePlayerScore()->AddAssistCount(1);
}

}  // namespace

// False means that the player could not take the hit because it is not set up or has no hero
// control. A hit on a hero already at 0 HP is ignored but still answers true.
bool AcBattlePlayer::OnDamage(const AttackParam& attack, int damage, bool isWeak, int hpBefore) {
  if (!IsValid() || !m_heroControlLink) return false;
  if (hpBefore <= 0) return true;
  const int attackerId = AttackerUserIdOf(attack);
  // The flag hides only the presentation. The attacker is still recorded below and can earn an
  // assist.
  if (!attack.HasAttr(ATK_ATTR::NO_DAMAGE_EFFECT))
    PresentDamage(attack, attackerId, damage, isWeak);
  // Heals stop here, so a healer does not enter the attacker list and the face shows no pain.
  if (attack.HasAttr(ATK_ATTR::HEAL)) return true;

  if (m_heroFaceTextureController) m_heroFaceTextureController->EmitDamage(0);
  // An id goes in once, so a hero that hit five times still earns one kill assist.
  if (std::ranges::count(m_attackerUserIdList, attackerId) == 0) {
    m_attackerUserIdList.push_back(attackerId);
  }
  return true;
}

// In an AR replay distance alone decides. Otherwise hits on or by this device's own player show a
// number, except for its own hero skill. That skill and the hits between others show one only in a
// replay or while spectating, and then near the camera. In a live battle an ally's hit on an enemy
// therefore shows none.
bool AcBattlePlayer::ShowsDamageNumber(const AttackParam& attack, int attackerId) const {
  if (AcBattleController::IsARReplay()) return IsNearCamera(attack.hit_pos);
  const bool isOwnAttack = attackerId == AcBattlePlayerManager::GetBattlePlayerOwnerUserId();
  const bool isOwnHeroSkill = isOwnAttack && attack.HasAttr(ATK_ATTR::SPECIAL);
  if (!isOwnHeroSkill && (IsOwner() || isOwnAttack)) return true;
  return AcBattleController::IsReplayOrSpectate() && IsNearCamera(attack.hit_pos);
}

void AcBattlePlayer::PresentDamage(const AttackParam& attack, int attackerId, int damage,
                                   bool isWeak) {
  SceneObject& hero = m_heroControlLink->Object();
  const bool isHeal = attack.HasAttr(ATK_ATTR::HEAL);
  // A heal shows what it healed: one that found the hero whole shows no number.
  if (ShowsDamageNumber(attack, attackerId) && !(isHeal && damage <= 0)) {
    const auto power = static_cast<float>(attack.power);
    const Ptr<AcBattlePlayer> attacker = PlayerOf(attackerId);
    // The attacker's total attack is the yardstick for the shown number. Without an attacking
    // player the attack's own power stands in, so both figures are equal.
    const float basePower = attacker ? attacker->BattleHeroReal()->TotalAttack() : power;
    RaiseNotice<DamageShown>(&hero, damage, power, basePower, isWeak, IsOwner(), true, isHeal,
                             false, kZero);
  }
  if (isHeal) {
    const char* effect = attack.HasAttr(ATK_ATTR_2::MINI_HEAL_EFFECT) ? "fx_heal_01" : "fx_heal";
    AcBattleFactory::Instance()->CreateEffect(effect, kZero, kNoRotation, kOne, 1, &hero, true);
    RaiseNotice<AllyHealed>(Self());
  }
  if (IsOwner() && attackerId != 0) RaiseNotice<OwnHeroHitBy>(attackerId);
}

// Settles the reason first, because the death record, the assists and the levels all depend on it.
// The score is complete and the attacker list empty before HeroDied goes out, so listeners see the
// finished result; levels are handed out last.
DEATH_REASON AcBattlePlayer::OnDeath(const AttackParam& attack, bool isWeak, DEATH_REASON reason) {
  if (!IsValid() || !IsHeroControllerLinked()) return DEATH_REASON::NONE;
  const int attackerId = AttackerUserIdOf(attack);
  reason = ReasonOfDeath(attack, m_id, reason);
  if (reason != DEATH_REASON::NONE) Death(attackerId, reason);

  if (IsOwner() && !AcBattleController::IsReplayOrSpectate() &&
      !m_heroLink->IsEnableRebirthBuff()) {
    RaiseNotice<OwnHeroKilled>(attack, isWeak);
  }
  // Has to run before the list is cleared, since the list names those who earn kill assists.
  _payDeathScore(attackerId, reason);
  m_attackerUserIdList.clear();
  RaiseNotice<HeroDied>(Self());
  AcBattlePlayerManager::KillPlayer(attackerId, m_id, reason);
  return reason;
}

bool AcBattlePlayer::Death(int attackerUserId, DEATH_REASON reason) {
  if (!IsValid()) return false;
  m_battlePlayerScore->AddDeathInfo(attackerUserId, reason);
  m_continuousKillCount = 0;
  return true;
}

// Pays three groups: others who damaged the hero, those whose buffs the killer carries, and those
// whose debuffs the victim carries. If 3, 5 and 8 did damage and 5 struck last, 3 and 8 get a kill
// assist, while 5 is credited in KillPlayer.
void AcBattlePlayer::_payDeathScore(int lastHitterId, DEATH_REASON reason) {
  if (lastHitterId == 0 || m_attackerUserIdList.empty()) return;
  for (const int attackerId : m_attackerUserIdList) {
    const Ptr<AcBattlePlayer> helper = attackerId == lastHitterId ? nullptr : PlayerOf(attackerId);
    if (helper) helper->BattlePlayerScore()->AddKillAssistCount(1);
  }

  const Ptr<AcBattlePlayer> killer = PlayerOf(lastHitterId);
  // Relies on the order in which DEATH_REASON is declared: only values before FALL_HELL pay the
  // killer's buff givers. Inserting or moving values there changes who is paid.
  if (killer && reason < DEATH_REASON::FALL_HELL) {
    for (const BuffDebuffPtr& entry : killer->HeroLink()->GetBuffDebuffList()) {
      const bool isBuff = entry->BuffOrDebuff == EBuffOrDebuff::Buff;
      if (isBuff && entry->UserId != lastHitterId) PayAssist(entry->UserId);
    }
  }

  // One assist is paid per debuff, so a helper with two of them on the victim gets two. The victim
  // itself and the last hitter are left out.
  for (const BuffDebuffPtr& entry : m_heroLink->GetBuffDebuffList()) {
    if (entry->BuffOrDebuff != EBuffOrDebuff::Debuff) continue;
    if (entry->UserId == m_id || entry->UserId == lastHitterId) continue;
    // Only this one skill has to be enabled to count. Other debuffs pay even when they are
    // disabled.
    const bool isDormant =
        !entry->IsEnable && entry->SkillRecordId() == MASTER_CARD_ID::HR_ACTION37;
    if (!isDormant) PayAssist(entry->UserId);
  }
}

// The team's level goes up before the heal, so the heal is worked out from the maximum HP as it
// stands after the level-up.
bool AcBattlePlayer::KillPlayer() {
  if (!IsValid()) return false;
  AcBattlePlayerManager::AddHeroLevelForGroup(m_groupId, 1);
  m_battlePlayerScore->AddKillCount(1);
  if (m_heroControlLink) m_heroControlLink->SendVoice(MASTER_SOUND_ID::VO_KILL_ENEMY);
  _updateContinuousKill();
  if (IsHeroControllerLinked()) HealForKill();
  return true;
}

void AcBattlePlayer::_updateContinuousKill() {
  // A remote human's count comes with its snapshots.
  if (IsOwner() || IsCpu()) ++m_continuousKillCount;
  if (!IsOwner()) return;
  m_battlePlayerScore->UpdateContinuousKillMax(m_continuousKillCount);
  for (const auto& [count, voice] : kContinuousKillVoices) {
    if (count == m_continuousKillCount)
      AcAudioManager::PlaySystemVoice(AcAudioVoice::GetText(voice));
  }
}

void AcBattlePlayer::HealForKill() {
  const BuffDebuffList entries = m_heroLink->GetBuffDebuffList();
  for (const BuffDebuffPtr& entry : entries) {
    if (!entry->IsEnable || entry->EffectId() != MASTER_CARD_ID::SKILL_HEAL_EACH_KILL) continue;
    AttackParam heal;
    heal.attr = ATK_ATTR::HEAL;
    // Param is a fraction of the maximum HP: 2000 HP and a Param of 0.25 heal 500.
    heal.power = ToInt(static_cast<float>(m_heroLink->MaxHp()) * entry->Param());
    heal.owner = m_heroLink;
    heal.sender = m_heroLink;
    // The heal travels as an attack with the hero as both owner and sender. Several matching buffs
    // send one heal apiece.
    AcBattleController::NotifyAttack(m_heroControlLink, m_heroLink, heal);
  }
}

// Groups other than red and blue have no opposing team to reward, so they are turned away. For a
// red player each blue member gains the level.
bool AcBattlePlayer::SuicidePlayer() {
  if (!IsValid() || !AcBattleUtility::IsGroupIdRedOrBlue(m_groupId)) return false;
  return AcBattlePlayerManager::AddHeroLevelForGroup(AcBattleUtility::GetEnemyGroupId(m_groupId),
                                                     1);
}

bool AcBattlePlayer::CaptureLand() {
  if (IsValid()) m_battlePlayerScore->AddCaptureCount(1);
  return IsValid();
}

const AcBattleDeathRecord* AcBattlePlayer::GetLastDeathRecord() const {
  return m_battlePlayerScore->GetLastDeathRecord();
}

// 0 stands for no death yet and also for a death without an attacking hero, which is recorded with
// attacker id 0.
int AcBattlePlayer::GetLastKilledUserId() const {
  const AcBattleDeathRecord* record = GetLastDeathRecord();
  return record ? record->AttackerUserId() : 0;
}

}  // namespace varnex

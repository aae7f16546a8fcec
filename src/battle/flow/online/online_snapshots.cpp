// The snapshots that a device sends of the heroes, buffs and skill objects that it drives.

#include "battle/flow/online/battle_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/combat/hero_capture.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/hero_interfaces.h"
#include "battle/hero/hero_object_ids.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/motion/hero_input.h"
#include "battle/hero/motion/hero_remote_sync.h"
#include "battle/hero/skill/hero_damage.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_score.h"
#include "battle/players/battle_player_skill_gauge.h"
#include "battle/rules/battle_controller.h"
#include "battle/skills/battle_network_utility.h"
#include "battle/skills/heroes/battle_skill_super_neet.h"
#include "battle/skills/range/battle_skill_range.h"
#include "net/battle/network_controller.h"
#include "protocol/battle/game.h"
#include "protocol/battle/sync.h"
#include "protocol/structure/skill_object.h"
#include "protocol/structure/sync_hero.h"

namespace varnex {
namespace {

// Packs the state of the heroes that this device drives into messages for the other devices:
// heroes, buffs, skill objects and scores. UpdatePlayerSync decides in each frame what is due and
// calls the Send methods, which collect records from the _create methods. Heroes go before buffs,
// because building a hero's info decides through IsSendSyncHeroBuff whether its buffs are still
// owed. The position timer leads, and the timers for buffs and skill objects are set relative to
// it, which spreads the messages over time.
constexpr int kNeetHeroId = 100;
constexpr int kCardSlots = 4;
constexpr float kBuffDelay = 0.1f;
constexpr float kSkillObjectDelay = 0.2f;

bool IsLocal(const AcBattleHeroControl* control) { return control && control->IsLocalPlayer(); }

}  // namespace

// Null when no user is forced or known, and also for a CPU hero: SendHeroSnapshot adds
// m_cpuPlayers anyway, so returning one here would put it into the message twice.
AcBattleHeroControl* AcBattleManager::ForcedOtherHero() const {
  if (m_forceSendSyncHeroUserId == 0) return nullptr;
  for (AcBattleHeroControl* cpu : m_cpuPlayers) {
    if (cpu && cpu->UserId() == m_forceSendSyncHeroUserId) return nullptr;
  }
  for (AcBattleHeroControl* other : m_listOtherPlayer) {
    if (other && other->UserId() == m_forceSendSyncHeroUserId) return other;
  }
  return nullptr;
}

// Before loading is done and after the battle is over, nothing is sent and the timers stand still.
void AcBattleManager::UpdatePlayerSync(float deltaTime) {
  if (!m_player || !m_isLoadingCompleted || AcBattleController::IsGameLost() || m_isExitBattle ||
      IsGameEnded()) {
    return;
  }
  m_sendPositionTimer += deltaTime;
  m_sendBuffTimer += deltaTime;
  m_sendSkillObjTimer += deltaTime;
  const int ownedObjects = CountOwnedSkillObjects();

  const SyncRequests requests = TakeSyncRequests();
  const float interval = requests.fast ? SendPositionIntervalFast() : SendPositionInterval();
  AcBattleHeroControl* forced = ForcedOtherHero();
  const bool isForced = m_forceSendSyncHeroUserId != 0;
  // A forced user is sent at once, whatever the timers say, while requests.now counts just when
  // m_isEnableSyncPositionNow is set. The forced branch also sends the buffs, which sets their
  // timer back, so the check below does not send them again in this frame.
  if (isForced || (m_isEnableSyncPositionNow && requests.now) || m_sendPositionTimer >= interval) {
    SendHeroSnapshot(ownedObjects, forced, false);
    if (isForced) SendBuffSnapshot(forced);
  }
  if (m_sendBuffTimer >= interval) SendBuffSnapshot(forced);
  if (m_sendSkillObjTimer >= interval) SendSkillObjectSnapshot(ownedObjects);
  // Cleared after the sends, since SendHeroSnapshot still reads it to count the heroes.
  m_forceSendSyncHeroUserId = 0;

  m_sendScoreSyncTimer += deltaTime;
  if (m_sendScoreSyncTimer >= SEND_SCORESYNC_INTERVAL) {
    SendScoreSnapshot();
    m_sendScoreSyncTimer = 0;
  }
}

void AcBattleManager::SendHeroSnapshot(int syncSkillObjCount, AcBattleHeroControl* forced,
                                       bool withoutBuffs) {
  battle::MltSyncHero message{.syncSkillObjCount = syncSkillObjCount};
  // The player's own hero is not counted. With one CPU hero the count is 1 and the buffs travel
  // inside the hero infos; with two, or with one and a forced user, it is 2 and they go in
  // messages of their own.
  const int heroCount = static_cast<int>(m_cpuPlayers.size()) + (m_forceSendSyncHeroUserId ? 1 : 0);
  const bool buffsApart = withoutBuffs || heroCount > 1;
  const auto add = [&](AcBattleHeroControl* control) {
    // Null comes back for a hero that another device drives, so even a forced hero goes out just
    // from the device that drives it.
    if (auto info = _createSyncHeroInfo(control, buffsApart, m_sendPositionTimer)) {
      message.heroes.push_back(std::move(info));
    }
  };
  add(m_player);
  for (AcBattleHeroControl* cpu : m_cpuPlayers) add(cpu);
  if (forced) add(forced);
  AcNetworkController::SendMltSyncHero(message, UserId());
  // Reset after the infos are built, since each carries the timer's value as its elapsedTime.
  m_sendPositionTimer = 0;
}

// Covers the heroes that the last hero snapshot flagged. Building an info clears the flag, so a
// second call without a new hero snapshot sends nothing.
void AcBattleManager::SendBuffSnapshot(AcBattleHeroControl* forced) {
  m_listSyncHeroBuffInfo.clear();
  _createSyncHeroBuffInfoSub(m_player);
  for (AcBattleHeroControl* cpu : m_cpuPlayers) _createSyncHeroBuffInfoSub(cpu);
  if (forced) _createSyncHeroBuffInfoSub(forced);
  for (const Ptr<battle::MltSyncHeroBuff>& message : m_listSyncHeroBuffInfo) {
    if (!message->heroBuffs.empty()) AcNetworkController::SendMltSyncHeroBuff(*message, UserId());
  }
  // Keeps the buffs 0.1 s behind the heroes. At an interval of 0.5 s, with heroes sent at 1.0 s,
  // the buffs go at 1.1 s; the position timer is then 0.1, this timer becomes 0, and the next
  // buffs go at 1.6 s, after the heroes at 1.5 s.
  m_sendBuffTimer = m_sendPositionTimer - kBuffDelay;
}

// With no owned objects there is no message, but the timer is still set back, or this would run
// again in the next frame. The owner ids name the local heroes even if none of the listed objects
// is theirs.
void AcBattleManager::SendSkillObjectSnapshot(int syncSkillObjCount) {
  if (syncSkillObjCount > 0) {
    battle::MltSyncSkillObject message;
    if (IsLocal(m_player)) message.ownerUserIds.push_back(UserId());
    for (AcBattleHeroControl* other : m_listOtherPlayer) {
      if (IsLocal(other)) message.ownerUserIds.push_back(other->UserId());
    }
    for (AcBattleSkillRange* object : m_listSkillRangeObject) {
      if (!object || !object->IsLocalPlayer() || object->Id() == 0) continue;
      if (auto record = _createSyncSkillObjInfo(object)) message.objs.push_back(std::move(record));
    }
    AcNetworkController::SendMltSyncSkillObject(message, UserId());
  }
  m_sendSkillObjTimer = m_sendPositionTimer - kSkillObjectDelay;
}

void AcBattleManager::SendScoreSnapshot(bool isFinal) {
  if (!m_player || !m_player->BattlePlayer()) return;
  std::vector<Ptr<structure::BattleScoreInfo>> cpuScores;
  // A CPU hero without a player or a score is left out, and the rest are still sent.
  for (AcBattleHeroControl* cpu : m_cpuPlayers) {
    const auto* player = cpu ? cpu->BattlePlayer().get() : nullptr;
    if (!player || !player->BattlePlayerScore()) continue;
    cpuScores.push_back(MakePtr<structure::BattleScoreInfo>(structure::BattleScoreInfo{
        .userId = cpu->UserId(), .score = player->BattlePlayerScore()->ToBattleScoreStructure()}));
  }
  AcNetworkController::SendMltBattleScoreSync(
      m_player->BattlePlayer()->BattlePlayerScore()->ToBattleScoreStructure(), cpuScores, isFinal);
}

// The others stop taking hits and snapshots at their own end, which may come before or after this
// device's: whatever its heroes went through in between would be missing there. So the heroes'
// state as it stands at the end is sent a few times, since each may be lost. The buffs stay out:
// the end clears them. The final scores go out once, guaranteed (FinishScores).
Routine AcBattleManager::StateSendFinalState() {
  constexpr int kRepeats = 3;
  for (int send = 0; send < kRepeats; ++send) {
    // No forced hero, and the buffs kept apart: each info carries a buffDebuffCount of -1, and no
    // buff message follows from here.
    SendHeroSnapshot(CountOwnedSkillObjects(), nullptr, true);
    co_await Seconds(1);
  }
}

// Not a plain read: it empties the owner's stick buffer and sets or clears IsSendSyncHeroBuff, so
// an info that is built has to be sent or that input is lost. A true isSendSyncHeroBuff keeps the
// buffs out of this info.
Ptr<structure::SyncHeroInfo> AcBattleManager::_createSyncHeroInfo(AcBattleHeroControl* control,
                                                                  bool isSendSyncHeroBuff,
                                                                  float elapsedTime) {
  using AcNetworkUtility::ConvertVectorToPosition;
  using AcNetworkUtility::CreateTargetId;
  if (!IsLocal(control)) return nullptr;
  AcBattleHero& hero = *control->Hero();
  AcBattlePlayer& player = *control->BattlePlayer();
  auto info = MakePtr<structure::SyncHeroInfo>();
  info->pos = ConvertVectorToPosition(hero.Position());
  info->target = ConvertVectorToPosition(control->TargetPos());
  info->targetGenerateCount = control->Marks().TargetGenerateCount;
  info->generateCount = hero.GenerateCount();
  info->isDash = control->IsInputDash();
  info->id = CreateTargetId(control->TargetObj());
  info->rotY = ToEuler(hero.Object().Rotation()).y;
  info->skill_target = control->Marks().IsRequiredSyncSkillTargetObj
                           ? CreateTargetId(control->Targeting().SkillTargetObj.Get())
                           : CreateTargetId(nullptr);
  info->isHeroAction = hero.IsHeroAction();
  info->attack_target = CreateTargetId(control->Attack().AttackTargetObj());
  info->dashAttackCount = control->Marks().DashAttackCount;
  info->skillIndex = control->Skills().RemoteSkillIndex();
  info->isCatchWall = control->Remote().IsCatchWall();
  const Vec3 speed = hero.Speed();
  info->speed =
      MakePtr<structure::Speed>(structure::Speed{.x = speed.x, .y = speed.y, .z = speed.z});
  info->elapsedTime = elapsedTime;
  // Just the owner's hero has stick input to send. Emptying the buffer after the copy keeps the
  // same input from going out twice.
  if (player.UserType() == EUserType::Owner) {
    for (const Ptr<structure::Stick>& stick : control->Input().StickInputBuffer()) {
      info->inputList.push_back(stick);
    }
    control->Input().ResetInputBuffer();
  }
  info->hp = hero.Hp();
  info->equipSlot = player.GetCurrentEquipCardSlotNo();
  info->skillGauge = player.BattlePlayerSkillGauge()->CurrentValue();
  info->userId = control->UserId();
  info->continuousKillCount = player.ContinuousKillCount();
  info->isJump = hero.IsJump() || hero.IsDashJump();
  info->isDead = control->IsDead();
  info->isOnBeltConveyor = control->Marks().IsOnBeltConveyor;
  info->skillSequenceNo = control->ObjectIds().GetSkillSequenceNo();
  info->lastKillerId = CreateTargetId(GetLastKillPlayer(control->UserId()));
  info->isDeadReserve = control->IsDeadReserve();
  info->isDeadWait = control->Life().GetDeadWait();
  info->isInvisible = control->Marks().IsLocalInvisible;
  info->comboCount = control->Damage().ComboCount();
  info->comboTimer = control->Damage().ComboTimer();

  const BuffDebuffList& entries = hero.GetBuffDebuffList();
  // A count of -1 says that the buffs are not in this info, as opposed to 0 for a hero without
  // any. A list of exactly SYNC_HERO_PLAYER_BUFF_LIMIT entries still fits.
  if (std::ssize(entries) > SYNC_HERO_PLAYER_BUFF_LIMIT || isSendSyncHeroBuff) {
    control->Marks().IsSendSyncHeroBuff = true;
    info->buffDebuffCount = -1;
  } else {
    info->buffDebuffCount = hero.BuffDebufCount();
    for (const BuffDebuffPtr& entry : entries) {
      if (auto record = entry ? _createBattleBuffParam(*entry) : nullptr) {
        info->buffList.push_back(std::move(record));
      }
    }
    control->Marks().IsSendSyncHeroBuff = false;
  }
  // Runs after the common fields are filled, so a component finds them set and can add to or
  // change them.
  for (ISynchronizableHeroComponent* component : control->SynchronizableHeroComponents()) {
    component->PrepareSync(*info);
  }
  if (control->HeroId() == kNeetHeroId) {
    const auto* neet = hero.GetComponent<AcBattleSkillSuperNeet>();
    info->neetLevel = neet ? neet->GetNeetLevel() : 0;
  }
  for (int slot = 0; slot < kCardSlots; ++slot) {
    info->cardSlotCoolTime.push_back(player.GetCooldownTime(slot));
  }
  // Outside a capture, or when its preparation failed, both fields keep their defaults.
  if (hero.IsLandCapturing() && !control->IsPrepareCaptureFailed()) {
    info->captureLandId = control->Capture().captureLandId();
    info->captureLandGuardingCount = control->Capture().captureLandGuardingCount();
  }
  return info;
}

Ptr<structure::SyncHeroBuffInfo> AcBattleManager::_createSyncHeroBuffInfo(
    AcBattleHeroControl* control) {
  if (!IsLocal(control) || !control->Marks().IsSendSyncHeroBuff) return nullptr;
  const AcBattleHero& hero = *control->Hero();
  auto info = MakePtr<structure::SyncHeroBuffInfo>(structure::SyncHeroBuffInfo{
      .userId = control->UserId(), .buffDebuffCount = hero.BuffDebufCount()});
  for (const BuffDebuffPtr& entry : hero.GetBuffDebuffList()) {
    if (auto record = entry ? _createBattleBuffParam(*entry) : nullptr) {
      info->buffList.push_back(std::move(record));
    }
  }
  // The buffs are no longer owed. Left set, the flag would send the same list with each buff
  // snapshot until a hero snapshot cleared it.
  control->Marks().IsSendSyncHeroBuff = false;
  return info;
}

void AcBattleManager::_createSyncHeroBuffInfoSub(AcBattleHeroControl* control) {
  if (const Ptr<structure::SyncHeroBuffInfo> info = _createSyncHeroBuffInfo(control)) {
    PackBuffInfo(m_listSyncHeroBuffInfo, info);
  }
}

// A message is closed before it would reach the limit; a large info opens one of its own, and may
// leave an empty one behind, which is not sent.
void AcBattleManager::PackBuffInfo(std::vector<Ptr<battle::MltSyncHeroBuff>>& messages,
                                   const Ptr<structure::SyncHeroBuffInfo>& info) {
  if (messages.empty()) messages.push_back(MakePtr<battle::MltSyncHeroBuff>());
  // Counts buffs, not heroes, and just in the last message. If the limit were 50 and 30 were held,
  // an info with 19 would join them at 49, while one with 20 would reach 50 and open a new
  // message. An info is not split.
  int held = 0;
  for (const auto& heroBuffs : messages.back()->heroBuffs) {
    held += static_cast<int>(heroBuffs->buffList.size());
  }
  if (held + std::ssize(info->buffList) >= SYNC_HERO_BUFF_LIMIT) {
    messages.push_back(MakePtr<battle::MltSyncHeroBuff>());
  }
  messages.back()->heroBuffs.push_back(info);
}

Ptr<structure::BattleBuffParam> AcBattleManager::_createBattleBuffParam(
    const AcBattleObjectBuffDebuff& entry) {
  // Entries without an id or with a LinkArea are left out, so the list sent can be shorter than
  // the hero's own.
  if (entry.Id == 0 || entry.LinkArea) return nullptr;
  auto record = MakePtr<structure::BattleBuffParam>(structure::BattleBuffParam{
      .id = entry.Id,
      .lastTime = entry.LastTime,
      .outsideDelay = entry.OutsideDelay,
      .isEnable = entry.IsEnable,
      .userId = entry.UserId,
      .area = AcNetworkUtility::ConvertBuffAreaType(entry.BuffArea),
      .skillType = entry.SkillParam.skillType,
      .param = entry.RawParam,
      .param1 = entry.SkillParam.param1,
      .param2 = entry.SkillParam.param2,
      .param3 = entry.SkillParam.param3,
      .param4 = entry.SkillParam.param4,
      .sourceType = static_cast<int>(entry.sourceType),
  });
  if (entry.ParamLink) {
    record->skillParam = AcNetworkUtility::ConvertSkillParam(entry.UserId, *entry.ParamLink);
  }
  // An attack with neither owner nor sender counts as not set, and the field stays null.
  if (entry.additionalAttackParam.owner || entry.additionalAttackParam.sender) {
    record->additionalAttackParam =
        AcNetworkUtility::ConvertAttackParam(entry.additionalAttackParam);
  }
  return record;
}

}  // namespace varnex

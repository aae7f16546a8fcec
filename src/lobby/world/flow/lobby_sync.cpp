// The snapshots of the own hero, and how the members' snapshots move their heroes.

#include "battle/flow/online/battle_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_interfaces.h"
#include "battle/hero/hero_object_ids.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/motion/hero_input.h"
#include "battle/hero/motion/hero_remote_sync.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/object/battle_object_buff_debuff.h"
#include "battle/skills/battle_network_utility.h"
#include "battle/skills/range/battle_skill_range.h"
#include "lobby/world/flow/battle_manager_lobby.h"
#include "lobby/world/heroes/lobby_extension_method.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/lobby_network_utility.h"
#include "lobby/world/stage/lobby_team_color_changer.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "net/lobby/lobby_network_controller.h"
#include "protocol/lobbybattle/sync.h"
#include "protocol/structure/skill_object.h"
#include "protocol/structure/sync_hero.h"

namespace varnex {
namespace {

// Sends the own hero's state and its skill objects at a timed pace, and applies what the other
// members send. UpdatePlayerSync runs each frame on two timers, one for the hero snapshot and one
// for the skill objects, while AddSkillRangeObject announces a new local object at once. Incoming
// hero snapshots pass through OnUdpMltSyncHeroCallback to SyncLobbyHero, which writes them to the
// member's hero. The object count in each hero snapshot ties the two streams together: at zero,
// the receiver deletes the sender's objects.
constexpr float kSkillObjectDelay = 0.2f;

// Accepts null, so list entries and m_player can be passed unchecked.
bool IsLocal(const AcBattleHeroControl* control) { return control && control->IsLocalPlayer(); }

Vec3 PositionOf(const Ptr<structure::Position>& position) {
  // A position absent from the message reads as the origin.
  return position ? Vec3(position->x, position->y, position->z) : kZero;
}

}  // namespace

void AcBattleManagerLobby::UpdatePlayerSync(float deltaTime) {
  // m_isLoadingCompleted is set once the datagram room has accepted the player. The timers stand
  // still while any of these conditions holds.
  if (!m_player || !m_isLoadingCompleted || AcBattleController::IsGameLost() || m_isExitBattle ||
      IsGameEnded()) {
    return;
  }
  m_sendSkillObjTimer += deltaTime;
  m_sendPositionTimer += deltaTime;
  // Counted before the hero message because it travels in it; the same count decides below whether
  // an object message is needed.
  const int ownedObjects = CountOwnedSkillObjects();
  const SyncRequests requests = TakeSyncRequests();
  const float interval = requests.fast ? SendPositionIntervalFast() : SendPositionInterval();

  const auto* ownHero = dynamic_cast<const AcLobbyHeroControl*>(m_player.Get());
  const bool isOnJet = ownHero && ownHero->IsMoveJet();
  // On the jet no hero snapshot goes out, but the timer keeps running, so one is due at once after
  // a ride longer than the interval. Otherwise a request for an immediate snapshot counts only
  // while m_isEnableSyncPositionNow allows it.
  if (!isOnJet &&
      ((m_isEnableSyncPositionNow && requests.now) || m_sendPositionTimer >= interval)) {
    lobbybattle::UdpMltSyncHero message{.syncSkillObjCount = ownedObjects};
    if (auto info = _createSyncHeroInfo(m_player)) message.heroInfo.push_back(std::move(info));
    AcLobbyNetworkController::SendUdpMltSyncHero(message, m_player->UserId());
    m_sendPositionTimer = 0;
  }
  if (m_sendSkillObjTimer >= interval) {
    // With no objects there is nothing to send here; the zero in the hero snapshot tells the
    // others to remove what they still show.
    if (ownedObjects > 0) {
      lobbybattle::UdpMltSyncSkillObject message;
      if (IsLocal(m_player)) message.ownerUserIds.push_back(m_player->UserId());
      for (AcBattleHeroControl* other : m_listOtherPlayer) {
        if (IsLocal(other)) message.ownerUserIds.push_back(other->UserId());
      }
      for (AcBattleSkillRange* object : m_listSkillRangeObject) {
        // Objects driven by other members, and those whose id is still 0, are left out.
        if (!object || !object->IsLocalPlayer() || object->Id() == 0) continue;
        if (auto record = AcLobbyNetworkUtility::CreateSyncSkillObjInfo(object)) {
          message.objs.push_back(std::move(record));
        }
      }
      AcLobbyNetworkController::SendUdpMltSyncSkillObject(message, m_player->UserId());
    }
    // Keeps the object messages 0.2 seconds behind the hero's. With an interval of 0.5, a frame
    // that sends both sets this timer to -0.2, so the next objects go out at 0.7. The position
    // timer, reset at 0.5, then reads 0.2, and this one restarts from 0, due again at 1.2 against
    // the hero's 1.0.
    m_sendSkillObjTimer = m_sendPositionTimer - kSkillObjectDelay;
  }
}

// Only what the lounge plays travels: no health, gauge, cards or captures.
Ptr<structure::SyncHeroInfo> AcBattleManagerLobby::_createSyncHeroInfo(
    AcBattleHeroControl* control) const {
  using AcNetworkUtility::ConvertVectorToPosition;
  using AcNetworkUtility::CreateTargetId;
  // Null for a hero that is not driven here; the caller then sends the message without an entry.
  if (!IsLocal(control)) return nullptr;
  AcBattleHero& hero = *control->Hero();
  auto info = MakePtr<structure::SyncHeroInfo>();
  info->pos = ConvertVectorToPosition(hero.Position());
  info->target = ConvertVectorToPosition(control->TargetPos());
  info->isDash = control->IsInputDash();
  info->id = CreateTargetId(control->TargetObj());
  info->rotY = ToEuler(hero.Object().Rotation()).y;
  info->isHeroAction = hero.IsHeroAction();
  // Building a snapshot uses up the owner's buffered stick input: the samples are copied and the
  // buffer is reset, so each travels once. Call this only for a snapshot that is really sent, or
  // the movement in between is lost to the others.
  if (control->BattlePlayer() && control->BattlePlayer()->UserType() == EUserType::Owner) {
    for (const Ptr<structure::Stick>& stick : control->Input().StickInputBuffer()) {
      info->inputList.push_back(stick);
    }
    control->Input().ResetInputBuffer();
  }
  info->userId = control->UserId();
  info->groupColorId = hero.GroupColorId();
  info->isJump = hero.IsJump() || hero.IsDashJump();
  info->skillSequenceNo = control->ObjectIds().GetSkillSequenceNo();
  info->isInvisible = control->Marks().IsLocalInvisible;
  info->isCatchWall = control->Remote().IsCatchWall();
  // Taken from the hero as it is, not lowered for entries the filter below drops, so it must not
  // be read as the length of buffList.
  info->buffDebuffCount = hero.BuffDebufCount();
  for (const BuffDebuffPtr& entry : hero.GetBuffDebuffList()) {
    if (auto record = entry ? _createBattleBuffParam(*entry) : nullptr) {
      info->buffList.push_back(std::move(record));
    }
  }
  // The components add their own fields last, and ApplySync reads them back on the receiving side.
  for (ISynchronizableHeroComponent* component : control->SynchronizableHeroComponents()) {
    component->PrepareSync(*info);
  }
  return info;
}

// The lounge shows only the mode changes that alter how a hero looks; every other buff stays home.
bool AcBattleManagerLobby::_isEnableBuffTypeInLounge(const AcBattleObjectBuffDebuff& entry) {
  const int skillType = entry.SkillParam.skillType;
  return skillType == MASTER_CARD_ID::SKILL_MODE_CHANGE_NH_SG ||
         skillType == MASTER_CARD_ID::SKILL_MODE_CHANGE_NH_AS;
}

Ptr<structure::BattleBuffParam> AcBattleManagerLobby::_createBattleBuffParam(
    const AcBattleObjectBuffDebuff& entry) {
  if (!_isEnableBuffTypeInLounge(entry)) return nullptr;
  return AcBattleManager::_createBattleBuffParam(entry);
}

// A member's snapshot tells only of the kinds that a lounge device sends, and of those no more than
// the battle's bound leaves.
bool AcBattleManagerLobby::_hasRoomForBuff(const AcBattleHero& body,
                                           const AcBattleObjectBuffDebuff& made,
                                           const AcSkillParamGrowth& skill, int ownerId) const {
  return _isEnableBuffTypeInLounge(made) &&
         AcRelayBattleManager::_hasRoomForBuff(body, made, skill, ownerId);
}

// Only the sender's own hero moves; a snapshot that names another is a member speaking for
// someone it does not drive.
void AcBattleManagerLobby::OnUdpMltSyncHeroCallback(int userId,
                                                    const lobbybattle::UdpMltSyncHero& message) {
  // The own hero is driven locally; applying its snapshot would pull it back to an older position.
  if (m_player && userId == m_player->UserId()) return;
  std::vector<int> owners;
  for (const Ptr<structure::SyncHeroInfo>& info : message.heroInfo) {
    if (!info || info->userId != userId) continue;
    if (AcBattleHeroControl* control = GetPlayerHero(info->userId)) SyncLobbyHero(*control, *info);
    // Listed even when the member has no hero here yet, so its leftover skill objects can still be
    // removed.
    owners.push_back(info->userId);
  }
  if (message.syncSkillObjCount == 0 && !owners.empty()) _deleteSyncSkillObj(owners, {});
}

void AcBattleManagerLobby::SyncLobbyHero(AcBattleHeroControl& control,
                                         const structure::SyncHeroInfo& info) {
  // True when an earlier snapshot has already been taken in. It is read up front, before the
  // first-sync handling below.
  const bool wasFirst = control.Marks().IsReceivedFirstSync;
  const bool ended = IsGameEnded();
  AcBattleHero& body = *control.Hero();
  if (!ended) {
    control.SetTarget(PositionOf(info.target), GetTargetObject(info.id));
    control.SetIsInputDash(info.isDash);
  }
  // A hero still in its start wait takes no position, rotation or stick input; the marks, colour
  // and buffs further down are applied all the same.
  if (!body.IsGameStartWait() && !ended) {
    if (!wasFirst) _onReceiveFirstSync(control, PositionOf(info.pos));
    control.Remote().SetRemotePos(PositionOf(info.pos), kZero, -1);
    control.Remote().SetRemoteRot(info.rotY);
    if (!info.inputList.empty()) MergeStickInput(control, info.inputList);
  }
  const auto* lobbyHero = dynamic_cast<const AcLobbyHeroControl*>(&control);
  if (lobbyHero && !lobbyHero->IsSimpleDisplay()) control.SyncHeroActionEnabled(info.isHeroAction);
  // Snapshots arrive continually, so the recolouring runs only when the group really differs.
  if (body.GroupColorId() != info.groupColorId) {
    body.SetGroupColorId(info.groupColorId);
    AcLobbyTeamColorChanger::ChangeTeamColor(static_cast<EGroupId>(info.groupColorId),
                                             control.UserId());
  }
  control.Marks().IsRemoteJump = info.isJump;
  control.Marks().IsRemoteInvisible = info.isInvisible;
  control.Remote().SetSyncCatchWall(info.isCatchWall);
  // A negative count means the snapshot says nothing about buffs. Zero still goes through, so that
  // a hero whose buffs have ended can be brought in line.
  if (info.buffDebuffCount >= 0) _syncHeroBuff(control, info.buffDebuffCount, info.buffList);
  for (ISynchronizableHeroComponent* component : control.SynchronizableHeroComponents()) {
    component->ApplySync(info);
  }
  // Numbers of zero or below are ignored and leave the local sequence as it is.
  if (info.skillSequenceNo > 0) control.ObjectIds().SyncSkillSequenceNo(info.skillSequenceNo);
}

// The shared handling comes first; the lounge hero is told only after it.
void AcBattleManagerLobby::_onReceiveFirstSync(AcBattleHeroControl& control, const Vec3& position) {
  AcRelayBattleManager::_onReceiveFirstSync(control, position);
  if (auto* lobbyHero = dynamic_cast<AcLobbyHeroControl*>(&control)) {
    lobbyHero->OnReceiveFirstSync();
  }
}

// False means null or already listed, and nothing is changed. True means the object was added,
// whether or not it was announced to the others.
bool AcBattleManagerLobby::AddSkillRangeObject(AcBattleSkillRange* object) {
  if (!object ||
      std::ranges::find(m_listSkillRangeObject, object) != m_listSkillRangeObject.end()) {
    return false;
  }
  m_listSkillRangeObject.emplace_back(object);
  // Objects of other members are listed too, but only the device that drives an object announces
  // it, and a replay or spectated game announces none.
  if (AcBattleController::IsReplayOrSpectate() || !object->IsLocalPlayer() || !m_player)
    return true;
  if (auto record = AcLobbyNetworkUtility::CreateSyncSkillObjInfo(object)) {
    AcLobbyNetworkController::SendUdpMltCreateSkillObject({.obj = std::move(record)},
                                                          m_player->UserId());
  }
  return true;
}

}  // namespace varnex

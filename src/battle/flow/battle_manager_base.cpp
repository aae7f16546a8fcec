/*
 * Carries the part of a battle scene that the modes share: its start, the game state, and the
 * look-up of heroes, targets and skill ranges. OnCreate subscribes to pausing and quitting before
 * it calls the mode's _onAwake; OnStart blacks out the screen and starts a routine that ends in
 * the mode's _onStart. Questions about the game read m_syncGame and answer false or 0 while it is
 * null. Look-ups can return null, so callers must check the result.
 */
#include "battle/flow/battle_manager_base.h"

#include "app/audio/audio_manager.h"
#include "app/game_status.h"
#include "app/scene_manager.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/rules/battle_controller.h"
#include "battle/skills/range/battle_skill_range.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/stage_relay_point.h"
#include "engine/base/log.h"
#include "engine/scene/asset_unloading.h"
#include "engine/scene/frame.h"
#include "masterdata/hero/hero_table.h"
#include "net/battle/network_controller.h"
#include "platform/services/local_notification_schedule.h"
#include "protocol/structure/geometry.h"

namespace varnex {
namespace {

constexpr int kFramesBeforeStart = 3;
constexpr const char* kBattleSounds = "game";

}  // namespace

void AcBattleManagerBase::OnCreate() {
  LcAssetBundleLoaderEx::Instance().SetDirty(false);
  Lifecycle::Get().paused.Subscribe(this, [this](bool paused) { OnApplicationPause(paused); });
  Lifecycle::Get().quitting.Subscribe(this, [this] { OnApplicationQuit(); });
  _onAwake();
}

void AcBattleManagerBase::OnStart() {
  AcSceneManager::Instance()->SetStateBlackOut();
  StartRoutine(StateStart());
}

Routine AcBattleManagerBase::StateStart() {
  co_await Frames(kFramesBeforeStart);
  // Unused assets and garbage go first, so that they do not take up memory beside the sounds
  // loaded next.
  AssetLibrary::UnloadUnused();
  CollectGarbage();
  // The load is started but not awaited, so _onStart must not assume that the hero table is
  // complete.
  AcMasterDataHero::Instance()->StartLoadAsync();
  AcAudioManager::LoadCommon();
  AcAudioManager::LoadSE(kBattleSounds);
  AcAudioManager::LoadVoice(kBattleSounds);
  _onStart();
}

// A mode that overrides this has to call it as well, or the custom rule outlasts the battle.
void AcBattleManagerBase::_onDestroy() { AcGameStatus::ResetBattleCustomRule(); }

void AcBattleManagerBase::OnApplicationPause(bool paused) {
  LogDebug("OnApplicationPause {}", paused);
  if (paused) {
    // Notifications are registered while the app is in the background and withdrawn when it
    // returns.
    AcLocalNotification::RegisterSystemLocalNotification();
  } else {
    AcLocalNotification::UnregisterSystemLocalNotification();
  }
}

void AcBattleManagerBase::OnApplicationQuit() {
  LogDebug("OnApplicationQuit");
  // Repeated here for a quit that no pause came before.
  AcLocalNotification::RegisterSystemLocalNotification();
}

// Takes both the shared start flag and this device's own loading: a game that has started still
// counts as not started here until loading is complete.
bool AcBattleManagerBase::IsGameStarted() const {
  return m_syncGame && m_syncGame->isStarted && m_isLoadingCompleted;
}

bool AcBattleManagerBase::IsGameEnded() const { return m_syncGame && m_syncGame->isEnded; }

float AcBattleManagerBase::GameTimer() const { return m_syncGame ? m_syncGame->time : 0; }

int AcBattleManagerBase::FirstLandCaptureGroup() const {
  return m_syncGame ? m_syncGame->firstLandCaptureGroupId : 0;
}

void AcBattleManagerBase::SetFirstLandCaptureGroup(int groupId) {
  // A stored 0 means that no group has captured yet. After a call with 1, a call with 2 changes
  // nothing.
  if (m_syncGame && FirstLandCaptureGroup() == 0) m_syncGame->firstLandCaptureGroupId = groupId;
}

int AcBattleManagerBase::UserId() {
  return AcGameStatus::IsValid() ? AcGameStatus::Instance()->userId : 0;
}

int AcBattleManagerBase::RuleId() const { return m_gameRule ? m_gameRule->ruleId : 0; }

int AcBattleManagerBase::GetPrepareWaitPlayerNum() const {
  // Looks up each human's id instead of subtracting list sizes, so double reports do no harm: with
  // players 1, 2 and 3 and reports 1, 1, two are still awaited.
  const auto isWaited = [&](int userId) {
    return std::ranges::count(m_ReadyPlayerId, userId) == 0;
  };
  return static_cast<int>(std::ranges::count_if(AcNetworkController::RealPlayerIds(), isWaited));
}

AcBattleManagerBase::HeroList AcBattleManagerBase::GetPlayersByGroupId(int groupId) const {
  HeroList heroes;
  for (const Ref<AcBattleHeroControl>& hero : m_allPlayerList) {
    if (hero && hero->Hero()->GroupId() == groupId) heroes.push_back(hero);
  }
  return heroes;
}

AcBattleHeroControl* AcBattleManagerBase::GetPlayerHero(int userId) const {
  return m_allPlayerList.Find(userId);
}

// Compares addresses, so the object must be the controller's own and not one of its children.
AcBattleHeroControl* AcBattleManagerBase::GetPlayerHero(const SceneObject& object) const {
  for (AcBattleHeroControl* hero : m_allPlayerList) {
    if (hero && &hero->Object() == &object) return hero;
  }
  return nullptr;
}

// The map leads from the killed user to the killer. The result is null if no kill is recorded or
// the killer is not among the listed heroes.
AcBattleHero* AcBattleManagerBase::GetLastKillPlayer(int userId) const {
  const auto found = m_lastKillPlayer.find(userId);
  const auto* killer = found == m_lastKillPlayer.end() ? nullptr : GetPlayerHero(found->second);
  return killer ? killer->Hero().Get() : nullptr;
}

void AcBattleManagerBase::SetLastKillPlayer(int killedUserId, int killerUserId) {
  // A later kill of the same user replaces the earlier one.
  m_lastKillPlayer[killedUserId] = killerUserId;
}

AcBattleObject* AcBattleManagerBase::GetTargetObject(const Ptr<structure::Target>& target) const {
  if (!target) return nullptr;
  // The type is cast unchecked; a value that the switch does not know ends in its default and
  // gives null.
  return GetTargetObject(static_cast<battle::TARGET_TYPE>(target->type), target->id);
}

// What the id means depends on the type: for PLAYER it is a user id, looked up among the listed
// heroes.
AcBattleObject* AcBattleManagerBase::GetTargetObject(battle::TARGET_TYPE type, int id) const {
  switch (type) {
    case battle::TARGET_TYPE::PLAYER: {
      const AcBattleHeroControl* hero = GetPlayerHero(id);
      return hero ? hero->Hero().Get() : nullptr;
    }
    case battle::TARGET_TYPE::LAND: return AcBattleController::GetLandPoint(id).Get();
    case battle::TARGET_TYPE::RELAYPOINT: return AcBattleController::GetRelayPoint(id).Get();
    case battle::TARGET_TYPE::TITAN: return AcBattleController::GetStageObject(type, id);
    case battle::TARGET_TYPE::MOVABLEOBJECT: return GetMovableObject(id);
    default: return nullptr;
  }
}

bool AcBattleManagerBase::AddSkillRangeObject(AcBattleSkillRange* object) {
  // Refusing null and duplicates keeps an object in the list at most once.
  if (!object || std::ranges::count(m_listSkillRangeObject, object) > 0) return false;
  m_listSkillRangeObject.emplace_back(object);
  return true;
}

bool AcBattleManagerBase::RemoveSkillRangeObject(AcBattleSkillRange* object) {
  return object && std::erase(m_listSkillRangeObject, object) > 0;
}

bool AcBattleManagerBase::RemoveSkillRangeObject(int objectId) {
  // An unknown id becomes null, which the other overload answers with false.
  return RemoveSkillRangeObject(GetSkillRangeObject(objectId));
}

AcBattleSkillRange* AcBattleManagerBase::GetSkillRangeObject(int objectId) const {
  for (AcBattleSkillRange* object : m_listSkillRangeObject) {
    if (object && object->Id() == objectId) return object;
  }
  return nullptr;
}

void AcBattleManagerBase::SetGraphicLevel(int qualityLevel) {
  // The flag tells ApplyQualityLevel whether it is given m_player, which gets true, or one of the
  // other heroes.
  for (AcBattleHeroControl* hero : m_listOtherPlayer) {
    if (hero) AcBattleFactory::ApplyQualityLevel(*hero, false, qualityLevel);
  }
  if (m_player) AcBattleFactory::ApplyQualityLevel(*m_player, true, qualityLevel);
}

void AcBattleManagerBase::AddKillCount(DEATH_REASON reason) {
  ++m_statistics.killCount;
  m_statistics.ownKills.Add(reason);
}

void AcBattleManagerBase::AddChangeAttributeCount(EAttributeType attribute) {
  // The new attribute is stored in any case, but counted only if it differs from the last: after
  // Fire, the calls Fire, Tree, Tree add 1.
  if (std::exchange(m_statistics.prevAttribute, attribute) != attribute) ++m_statistics.changeAttr;
}

}  // namespace varnex

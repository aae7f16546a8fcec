/*
 * Answers the common questions about a hero by following its links to the player record and the
 * body, teleports it, and switches its bot. Most getters dereference those links unchecked, so the
 * player and the body must be set before they are called. A teleport passes through the
 * locomotion, the body, targeting, remote sync and forces before the companions hear of it.
 * Companions and synchronizable parts are held without ownership, so both lists drop or skip
 * entries whose object has been destroyed.
 */
#include "battle/hero/battle_hero_control.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/components/ai_hooks.h"
#include "battle/hero/hero_interfaces.h"
#include "battle/hero/hero_traits.h"
#include "battle/hero/motion/hero_forces.h"
#include "battle/hero/motion/hero_locomotion.h"
#include "battle/hero/motion/hero_remote_sync.h"
#include "battle/hero/motion/steering.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "engine/nav/nav_agent.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

// Attackers lose a hero that warps farther than this.
constexpr float kWarpEscapeDistance = 1.5f;

}  // namespace

AcBattleHeroReal& AcBattleHeroControl::HeroReal() const {
  return *m_battlePlayer->BattleHeroReal();
}

// Can be called before a player is set: hero id 0 is looked up then, since HeroId() would
// dereference the missing player.
const HeroTraits& AcBattleHeroControl::Traits() const {
  return HeroTraits::Of(m_battlePlayer ? HeroId() : 0);
}

int AcBattleHeroControl::HeroId() const {
  return m_battlePlayer->PlayerInfoLink()->heroInfo->heroId;
}

int AcBattleHeroControl::PlayerIndex() const {
  return m_battlePlayer->PlayerInfoLink()->playerIndex;
}

int AcBattleHeroControl::UserId() const { return m_battlePlayer->PlayerInfoLink()->user->userId; }

// The respawn point is the player's group index, not the player index.
int AcBattleHeroControl::RespawnPointId() const {
  return m_battlePlayer->PlayerInfoLink()->groupIndex;
}

int AcBattleHeroControl::PassiveSkillId() const {
  return HeroReal().HeroPassiveParamGrowth()->RecordId();
}

SceneObject& AcBattleHeroControl::AgentTransform() const { return m_rig.m_agent->Object(); }

// Unlike AgentTransform, this works without an agent and then allows every area.
int AcBattleHeroControl::GetAgentAreaMask() const {
  return m_rig.m_agent ? m_rig.m_agent->AreaMask() : kAllNavAreas;
}

// Bots count as local along with the owner's hero. In a replay or while spectating no hero is
// local, whoever owns it.
bool AcBattleHeroControl::IsLocalPlayer() const {
  return m_battlePlayer && (m_battlePlayer->IsOwner() || m_battlePlayer->IsCpu()) &&
         !AcBattleController::IsReplayOrSpectate();
}

bool AcBattleHeroControl::IsManualPlayer() const {
  return AcBattleController::GetManualPlayer() == this;
}

bool AcBattleHeroControl::IsDead() const { return m_hero->IsDead(); }

bool AcBattleHeroControl::IsDeadReserve() const { return m_hero->IsDeadReserve(); }

bool AcBattleHeroControl::IsDavazoroStun() const { return m_hero->IsDavazoroStun(); }

bool AcBattleHeroControl::IsInCapturing() const { return m_hero->IsLandCapturing(); }

void AcBattleHeroControl::Warp(Vec3 position, bool updateTargetPosition) {
  // A NaN or infinite coordinate cancels the whole warp, before any unit has been touched.
  if (!IsFinite(position)) return;
  // Must be read before the body moves, as both the distance test and the companions need the
  // starting point.
  const Vec3 oldPosition = m_hero->Position();
  Locomotion().WarpAgent(position);
  m_hero->Warp(position);
  if (TargetObj() || updateTargetPosition) Targeting().SetTargetPos(position);
  Remote().ResetRemotePos(position);
  Forces().StopAll();
  Forces().ClearContacts();
  // The comparison is strict: a warp of exactly 1.5 keeps the attackers' target, one of 2 makes
  // them lose it.
  if (Distance(oldPosition, position) > kWarpEscapeDistance)
    AcBattleController::RemoveAllPlayerAttackTarget(m_hero);
  // Companions come last, so they find the hero at its new place and get the old one as the
  // argument.
  for (IHeroCompanion* companion : Companions()) companion->OnOwnerWarp(oldPosition);
}

void AcBattleHeroControl::Warp(Vec3 position, Quat rotation, bool updateTargetPosition) {
  Warp(position, updateTargetPosition);
  m_hero->SetRotation(rotation);
  Remote().ResetRemoteRotYDelta();
}

// Adding a known companion again moves it to the end: A, B plus A becomes B, A. Destroyed entries
// are cleared out on the same pass.
void AcBattleHeroControl::AddCompanion(IHeroCompanion& companion) {
  std::erase_if(m_companions,
                [&](const IHeroCompanion* known) { return !known || known == &companion; });
  m_companions.emplace_back(companion);
}

// Returns a copy, so a companion that is added during a callback does not disturb the loop over
// the result.
std::vector<IHeroCompanion*> AcBattleHeroControl::Companions() const {
  std::vector<IHeroCompanion*> living(m_companions.begin(), m_companions.end());
  std::erase(living, nullptr);
  return living;
}

void AcBattleHeroControl::GameStartEvent(bool isFront) {
  m_hero->GameStartEvent(isFront);
  for (IHeroCompanion* companion : Companions()) companion->OnOwnerGameStart(isFront);
}

void AcBattleHeroControl::AddSynchronizable(ISynchronizableHeroComponent& component) {
  // Has to precede the duplicate check. A new component may be given the address of a destroyed
  // one, and the stale entry would then make it look already added.
  std::erase_if(synchronizableHeroComponents, std::mem_fn(&Synchronizable::IsGone));
  if (std::ranges::count(synchronizableHeroComponents, &component, &Synchronizable::part) > 0)
    return;
  // The cast yields null for a part that is no Entity. Such an entry never counts as gone and
  // stays until RemoveSynchronizable.
  synchronizableHeroComponents.push_back({&component, dynamic_cast<Entity*>(&component)});
}

void AcBattleHeroControl::RemoveSynchronizable(const ISynchronizableHeroComponent& component) {
  std::erase_if(synchronizableHeroComponents,
                [&](const Synchronizable& known) { return known.part == &component; });
}

std::vector<ISynchronizableHeroComponent*> AcBattleHeroControl::SynchronizableHeroComponents()
    const {
  std::vector<ISynchronizableHeroComponent*> living;
  for (const Synchronizable& known : synchronizableHeroComponents) {
    if (!known.IsGone()) living.push_back(known.part);
  }
  return living;
}

// A non-controllable bot counts as enabled even when its own switch is off.
bool AcBattleHeroControl::IsEnableAI() const {
  return IsNonControllableAI() || (m_battleHeroAIBt && m_battleHeroAIBt->IsEnableAI());
}

bool AcBattleHeroControl::IsNonControllableAI() const {
  return m_battleHeroAIBt && m_battleHeroAIBt->IsNonControllableAI();
}

void AcBattleHeroControl::SetBattleHeroAI(AcBattleObjectAI& ai) { m_battleHeroAIBt = ai; }

void AcBattleHeroControl::SetIsBattleHeroAiEnable(bool enable) {
  if (m_battleHeroAIBt) m_battleHeroAIBt->SetIsEnableAI(enable);
}

void AcBattleHeroControl::SetIsScriptControllableAI(bool enable) {
  if (m_battleHeroAIBt) m_battleHeroAIBt->SetIsScriptControllableAI(enable);
}

void AcBattleHeroControl::SetNonControllableAI(bool enable) {
  // Stopping when nothing changes also spares the refresh of the input stick's visibility.
  if (!m_battleHeroAIBt || IsNonControllableAI() == enable) return;
  m_battleHeroAIBt->SetIsNonControllableAI(enable);
  AcBattleUtility::UpdateInputStickVisibleForAi();
}

void AcBattleHeroControl::SwitchIsBattleHeroAiEnable() {
  if (!m_battleHeroAIBt) return;
  // Reads the bot's own switch, because IsEnableAI() of this class is also true for any
  // non-controllable bot and would not show what to flip.
  const bool enable = !m_battleHeroAIBt->IsEnableAI();
  m_battleHeroAIBt->SetIsEnableAI(enable);
  // Switching off here also lets go of the target that the bot had chosen;
  // SetIsBattleHeroAiEnable(false) leaves it in place.
  if (!enable) Targeting().Release();
}

}  // namespace varnex

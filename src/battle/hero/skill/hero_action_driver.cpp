/*
 * Drives a hero's list of actions through hold, release and cancel. UpdateHeroAction first lets
 * FollowInput compare the m_isHeroActionEnabled latch with its last value; a falling latch ends in
 * Release or CancelHeroAction, and then the actions are updated. On a copy, SyncHeroActionEnabled
 * sets the latch from snapshots and EndHeroAction lowers it. The list itself is replaced only
 * through SetHeroAction, which first cancels and disposes of the old actions.
 */
#include "battle/hero/skill/hero_action_driver.h"

#include <algorithm>
#include <array>

#include "battle/actions/hero_action.h"
#include "battle/actions/hero_action_trunk_control.h"
#include "battle/actions/hero_real.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/hero_interfaces.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "engine/ui/text/text.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "net/battle/network_sends.h"
#include "protocol/battle/action.h"

namespace varnex {
namespace {

// A released action is aimed this far ahead.
constexpr float HeroActionTargetPositionOffestLength = 10;

}  // namespace

// The loops of this file walk a copy of the list, since an action may bring about a mode change.
HeroActionDriver::ActionList HeroActionDriver::Snapshot() const { return m_heroActions; }

// The same walk over a copy, which for a short list, as a hero's nearly always is, is held in
// place rather than in a list of its own; the copies are let go in the list's order, as a list's
// would be.
template <class Visit>
void HeroActionDriver::EachAction(Visit visit) const {
  constexpr size_t kHeldInPlace = 4;
  if (m_heroActions.size() > kHeldInPlace) {
    for (const Ptr<AcHeroAction>& action : Snapshot()) visit(*action);
    return;
  }
  std::array<Ptr<AcHeroAction>, kHeldInPlace> held;
  const size_t count = m_heroActions.size();
  std::ranges::copy(m_heroActions, held.begin());
  for (size_t i = 0; i < count; ++i) visit(*held[i]);
  // Cleared by hand because the array's own destructor would let the elements go from last to
  // first.
  for (size_t i = 0; i < count; ++i) held[i] = nullptr;
}

void HeroActionDriver::InitializeHeroAction() {
  // The flag is tested and not the list's size, since a sprinter's list is set and yet empty.
  if (m_hasList) return;
  const bool isSprinter = HeroRecord().hero_type == MASTER_HERO_ID::HERO_SPRINTER;
  SetHeroAction(isSprinter ? ActionList{} : AcHeroAction::Create(m_control));
}

void HeroActionDriver::SetHeroAction(ActionList actions) {
  DropActions();
  m_heroActions = std::move(actions);
  m_hasList = true;
  if (IsManual()) ShowActionHint();
}

void HeroActionDriver::DropActions() {
  // The member is emptied before the first Cancel, so code that runs from it finds no old actions.
  // The exchanged list keeps them alive until they are unregistered.
  for (const Ptr<AcHeroAction>& action : std::exchange(m_heroActions, {})) {
    action->Cancel();
    action->Dispose();
    const auto* synced = dynamic_cast<const ISynchronizableHeroComponent*>(action.get());
    if (synced) m_control.RemoveSynchronizable(*synced);
  }
}

void HeroActionDriver::ShowActionHint() const {
  const SceneObject* hud = SceneObject::FindWithTag("MainUIRoot");
  const SceneObject* hint =
      hud ? hud->FindChild("CanvasVarnex/Stick/OperationWindow/TextDash") : nullptr;
  UiText* label = hint ? hint->GetComponent<UiText>() : nullptr;
  const SkillRecordPtr& record = m_control.HeroReal().HeroActionParamGrowth()->SkillParamLink();
  if (label && record) label->SetText(record->Info());
}

void HeroActionDriver::ResetModeChange13() {
  Hero().Setparam_mode_change(0);
  m_control.HeroReal().HeroRealLink()->ResetMasterData();
  AdoptHeroRecords();
}

void HeroActionDriver::AdoptHeroRecords() {
  m_control.HeroReal().RecalcStatus();
  Hero().SetMaxHp(m_control.HeroReal().TotalLife());
  // SetHeroAction drops the list too, but only after its argument has been evaluated. Without this
  // call the new actions would be created while the old ones were still live and registered.
  DropActions();
  SetHeroAction(AcHeroAction::Create(m_control));
}

bool HeroActionDriver::IsHeroActionCharged() const {
  // An empty list that has been set counts as charged, because all_of is true for no elements.
  return m_hasList && std::ranges::all_of(m_heroActions, &AcHeroAction::IsChargeComplete);
}

bool HeroActionDriver::InvalidHeroAction() const {
  return std::ranges::any_of(m_heroActions, &AcHeroAction::InvalidHeroAction);
}

float HeroActionDriver::HeroActionLocalTotalElapsedTime() const {
  return m_heroActions.empty() ? 0 : m_heroActions.front()->LocalTotalElapsedTime();
}

void HeroActionDriver::ActionHeroAction(float) {
  if (m_hasList && EnterState() && m_latches.m_isHeroActionEnabled) BeginHeroAction();
}

void HeroActionDriver::BeginHeroAction() {
  m_control.Targeting().SkillTargetObj = nullptr;
  m_control.Skills().AbortSkillAll();
  m_control.Targeting().Release();
  EachAction([](AcHeroAction& action) { action.Start(); });
}

bool HeroActionDriver::IsForceCancelHeroAction() const {
  const AcBattleHero& hero = Hero();
  const bool staggers = hero.IsMidDamage() || hero.IsLargeDamage() || hero.IsUpperDamage() ||
                        hero.IsMidDamageTrigger() || hero.IsLargeDamageTrigger() ||
                        hero.IsUpperDamageTrigger();
  const bool isDisturbed = staggers || hero.IsFreezeDebuff() || hero.IsBerserkDebuff();
  // Staggers and debuffs cancel only on the owner's device; the game's end and an invalid action
  // cancel on a copy as well.
  return Flow().IsGameEnded() || (IsLocal() && isDisturbed) || InvalidHeroAction();
}

void HeroActionDriver::UpdateHeroAction(float deltaTime) {
  // Comes before the test for a list, so that changes of the latch are followed even while there
  // is none.
  FollowInput();
  if (!m_hasList) return;
  const AcBattleHero& hero = Hero();
  const bool entersRelease =
      hero.IsHeroActionAfterTrigger() && !hero.IsSkillAttacking() && !hero.IsSpecialAttaking();
  if (hero.IsHeroAction() || hero.IsHeroActionAfter() || entersRelease) {
    ProcessActionSkillTimeline();
  }
  EachAction([deltaTime](AcHeroAction& action) { action.Update(deltaTime); });

  if (!hero.TrigChangeStateTag() || !hero.IsPreHeroAction()) return;
  const bool isWatchedToTheEnd = AcBattleController::IsReplayOrSpectate() && Flow().IsGameEnded();
  // On entering the state before the action, a local hero with the latch up has its actions
  // cancelled. A copy is cancelled here only in a replay or while spectating, once the game has
  // ended.
  if (IsLocal() ? m_latches.m_isHeroActionEnabled : isWatchedToTheEnd) CancelHeroAction();
}

void HeroActionDriver::FollowInput() {
  const bool isForced = IsForceCancelHeroAction();
  // Lowering the latch before it is compared turns a forced cancel into an ordinary change from
  // held to let go. The body and the trunks are then told in this same call.
  if (isForced) m_latches.m_isHeroActionEnabled = false;
  const bool isHeld = m_latches.m_isHeroActionEnabled;
  if (std::exchange(m_isHeroActionEnabledLast, isHeld) == isHeld) return;

  Hero().HeroAction(isHeld);
  for (const auto& trunks : ActionsOf<AcHeroActionTrunkControl>()) trunks->HeroAction(isHeld);
  if (isHeld) return;
  // Only a local hero that let go unforced may fire. On a copy the actions end through
  // EndHeroAction, and the latch that it lowers leads to a cancel here at the next update.
  IsLocal() && !isForced ? Release() : CancelHeroAction();
}

void HeroActionDriver::Release() {
  const bool botCancels = m_control.IsEnableAI() && m_latches.IsHeroActionForceCancelForAI;
  if (botCancels || !m_control.Skills().CanHeroActionAttack() ||
      !AcBattleController::IsGameRunning() || !Hero().IsHeroAction()) {
    CancelHeroAction();
    return;
  }
  const Vec3 from = Hero().Position();
  // The target lies 10 ahead of the hero. HeroActionDriver::EndHeroAction does not use the -1 for
  // a local hero, as it reads the time from the actions.
  m_control.EndHeroAction(
      from, from + Hero().Object().Forward() * HeroActionTargetPositionOffestLength, -1);
}

void HeroActionDriver::EndHeroAction(Vec3 from, Vec3 to, float remoteElapsedTime) {
  float elapsed = IsLocal() ? 0 : remoteElapsedTime;
  for (const Ptr<AcHeroAction>& action : Snapshot()) {
    // Each local action ends with its own time, so the message below carries the time of the last
    // one in the list, or 0 for an empty list.
    if (IsLocal()) elapsed = action->LocalTotalElapsedTime();
    action->End(elapsed, IsLocal() ? Hero().Position() : from, to);
  }
  if (IsLocal()) {
    AcNetworkController::SendActionEndHeroAction(m_control.Position(), to, elapsed,
                                                 m_control.UserId(), 0);
  } else {
    // The owner's actions stop with the release; a copy that went on holding would fire again.
    m_latches.m_isHeroActionEnabled = false;
    m_isRemoteHoldEnded = true;
  }
  m_latches.IsHeroActionForceCancelForAI = false;
}

// The owner's snapshot reads the body's hold state, which outlasts the release by a few frames,
// so a snapshot sent after the release message, or one that overtook it, can still show the hold.
// Only a snapshot that shows the hold over lets a later one start the next.
void HeroActionDriver::SyncHeroActionEnabled(bool isHeld) {
  // After a release, snapshots showing held, held, let go, held are taken as ignored, ignored,
  // hold over, new hold. Without the flag the first would raise the latch again and restart the
  // hold.
  if (isHeld && m_isRemoteHoldEnded) return;
  m_isRemoteHoldEnded = false;
  m_latches.m_isHeroActionEnabled = isHeld;
}

void HeroActionDriver::CancelHeroAction() {
  EachAction([](AcHeroAction& action) { action.Cancel(); });
  m_latches.IsHeroActionForceCancelForAI = false;
}

void HeroActionDriver::FixedUpdateHeroAction(float deltaTime) {
  EachAction([deltaTime](AcHeroAction& action) { action.FixedUpdate(deltaTime); });
}

void HeroActionDriver::ResetTimers() {
  // This walks the list itself and no copy, so ResetTimer must not change the list.
  for (const Ptr<AcHeroAction>& action : m_heroActions) action->ResetTimer();
}

void HeroActionDriver::ProcessActionSkillTimeline() {
  const HeroSkills& skills = m_control.Skills();
  for (const HeroSkillTrigList& moments : {skills.m_trigSkills, skills.m_trigSpecialSkills}) {
    for (const HeroSkillTrig& moment : moments) {
      // The copy is taken anew for each moment, so if one moment brings about a new list, the next
      // goes to the new actions.
      for (const Ptr<AcHeroAction>& action : Snapshot()) {
        action->SendSkill(moment.index, moment.atk_rate, moment.atk_attr);
      }
    }
  }
}

// The number is a slot of the action skill, and slots may be empty: it is no place in the list.
void HeroActionDriver::SendSkillSyncForHeroAction(int skillNumber, Vec3 position, Vec3 to,
                                                  float attackRate, int attribute, int targetId,
                                                  battle::TARGET_TYPE targetType) {
  for (const Ptr<AcHeroAction>& action : Snapshot()) {
    if (action->ActionTypeNumber() != skillNumber) continue;
    action->SendSkillForSync(position, to, attackRate, attribute, targetId, targetType);
  }
}

void HeroActionDriver::InitializeActionPacketHandlers() {
  // Clearing first allows a repeated call without registering a handler twice.
  actionPacketHandlers.clear();
  for (IActionPacketHandler* handler : m_control.Object().GetComponents<IActionPacketHandler>()) {
    for (const battle::ACTION_ID id : handler->SupportedActionIds()) {
      actionPacketHandlers[ToWire(id)].emplace_back(handler);
    }
  }
}

void HeroActionDriver::HandleActionPacket(const battle::MltAction& action) {
  const auto found = actionPacketHandlers.find(action.actionId);
  // An action id that no handler supports is ignored.
  if (found == actionPacketHandlers.end()) return;
  for (IActionPacketHandler* handler : found->second) {
    if (handler) handler->Handle(action);
  }
}

void HeroActionDriver::RespawnState() {
  Hero().Respawn();
  m_control.Marks().DavazoroSpecialKill = false;
}

void HeroActionDriver::RegisterHeroRelatedEffect(SceneObject* effect) {
  if (!effect || !effect->IsActive()) return;
  // Ended effects and an earlier entry of this one are removed first, so the list holds no
  // duplicates and does not grow with effects that are over.
  std::erase_if(heroRelatedEffects, [effect](const SceneObject* known) {
    return !known || !known->IsActive() || known == effect;
  });
  heroRelatedEffects.emplace_back(effect);
}

void HeroActionDriver::RemoveHeroRelatedEffects() {
  // The list is emptied before the walk, so an effect registered while others are switched off
  // goes into the new list and leaves the walk undisturbed.
  for (SceneObject* effect : std::exchange(heroRelatedEffects, {})) {
    if (effect) effect->SetActive(false);
  }
}

}  // namespace varnex

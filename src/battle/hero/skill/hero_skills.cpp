/*
 * Decides whether a hero may act and carries a card from request to hit. SkillAttack puts the slot
 * into the shared latches, either as the request or at the end of a queue. On entering the skill
 * state, BeginCard moves one slot to m_execCardSlot, and FireCard then uses that slot in each
 * frame that has moments in m_trigSkills. The device that drives the hero checks the obstacles,
 * draws the random value and sends the card, while the others follow with the value they were
 * sent.
 */
#include "battle/hero/skill/hero_skills.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/skill/hero_area_search.h"
#include "battle/players/battle_player.h"
#include "battle/players/cards/card_deck.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/battle_hero_effect.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "engine/base/random.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "net/battle/network_sends.h"

namespace varnex {
namespace {

// BeginCard tests for an empty slot with slot < 0, so this value has to stay negative.
constexpr int kNoSlot = HeroLatches::kNoSlot;
// Cards announced one after another from 0 get the indexes 100, 200, 300, which leaves 99 numbers
// free after each.
constexpr int kSkillIndexStep = 100;

// The other slots stand for skills that rules start, such as a counter.
bool IsDeckSlot(int slotNo) { return slotNo < AcGameDefine::CARD_DECK_SLOT_NUM_EX_COUNTER_ATTACK; }

}  // namespace

// The first reason why no card may start, or null.
const char* HeroSkills::FindSkillObstacle(bool ignoreSilent) const {
  const AcBattleHero& hero = Hero();
  // Building the list evaluates every condition, so CanSkill is called even without a current
  // state. The order decides only which code is returned when several hold.
  const std::pair<bool, const char*> obstacles[] = {
      {!m_control.State().Current(), "curState is null"},
      {!m_control.State().CanSkill() && !hero.IsSkillAttacking(), "curState can not skill"},
      {m_latches.IsSpecialLatched(), "trgSpecialAttack"},
      {hero.IsSkillDisabledDebuff_IgnoreSilent(), "IsSkillDisabledDebuff"},
      {hero.IsSilentDebuff() && !ignoreSilent, "IsSilentDebuff"},
      {hero.IsStanDebuff(), "IsStanDebuff"},
      {hero.IsFreezeDebuff(), "IsFreezeDebuff"},
      {m_latches.m_trgLandCapture, "trgLandCapture"},
      {m_latches.m_trgDashAttaking, "trgDashAttaking"},
      {m_latches.m_trgDashSkillJump, "trgDashSkillJump"},
      {hero.IsFreezeTimeBuff(), "IsFreezeTimeBuff"},
      {hero.IsRestraintDebuff(), "IsRestraintDebuff"},
      {m_latches.m_trgTaunt || hero.IsTaunting(), "IsTaunting"},
  };
  for (const auto& [holds, code] : obstacles) {
    if (holds) return code;
  }
  return nullptr;
}

// Silence counts as an obstacle here, whereas SkillAttack can be told to ignore it. On success the
// error code is set to an empty string, so an old code does not linger.
bool HeroSkills::CanSkillAttack(std::string* errorCode) const {
  const char* obstacle = FindSkillObstacle(false);
  if (errorCode) *errorCode = obstacle ? obstacle : "";
  return !obstacle;
}

// The conditions shared by the hero skill and the air drop. A card under way makes the hero busy
// here, while a new card would queue behind it. The debuff that disables skills is left to the
// callers, because only one of them minds it.
bool HeroSkills::IsFreeForSpecial() const {
  const AcBattleHero& hero = Hero();
  const bool allowed = m_control.State().Current() && m_control.State().CanSkill();
  const bool busy = m_control.IsInputSkillAttack() || hero.IsSkillAttacking() ||
                    m_latches.m_trgLandCapture || m_latches.m_trgDashAttaking ||
                    hero.IsHeroActionAfter() || hero.IsHeroActionAfterTrigger() ||
                    m_latches.m_trgTaunt || hero.IsTaunting();
  const bool held = hero.IsStanDebuff() || hero.IsFreezeDebuff() || hero.IsRestraintDebuff();
  return allowed && !busy && !held && !hero.IsDead() && !hero.IsHpZero();
}

bool HeroSkills::CanSpecialSkillAttack() const {
  return IsFreeForSpecial() && !Hero().IsSkillDisabledDebuff() &&
         !m_control.Marks().FelmiraAirDropGetting;
}

// Unlike the hero skill, this needs the hero on the ground and not staggering, but a debuff that
// disables skills does not prevent it.
bool HeroSkills::CanFelmiraAirDrop() const {
  const AcBattleHero& hero = Hero();
  const bool staggers = hero.IsMidDamage() || hero.IsUpperDamage() || hero.IsUpperDamageTrigger();
  return IsFreeForSpecial() && !staggers && hero.IsGround();
}

bool HeroSkills::CanHeroActionAttack() const {
  return !Hero().IsSpecialAttaking() && !Hero().IsSpecialTrigger() && !m_latches.IsCardRequested();
}

// The search restarts only when the slot changes, so repeating the call for the same slot keeps
// its progress. Preparing 2 and then 3 leaves 3 as the current slot and 2 as the previous one.
void HeroSkills::PrepareSkill(int slotNo) {
  if (slotNo != m_latches.m_prepareCardSlot) m_control.AreaSearch().RestartSkillTargetSearch();
  m_latches.m_prePrepareCardSlot = std::exchange(m_latches.m_prepareCardSlot, slotNo);
}

// An abort for a slot that is no longer the prepared one is ignored, so it cannot end the
// preparation of a newer card.
void HeroSkills::AbortSkill(int slotNo) {
  if (slotNo == m_latches.m_prepareCardSlot) AbortSkillAll();
}

void HeroSkills::AbortSkillAll() {
  m_latches.m_prepareCardSlot = kNoSlot;
  m_latches.m_prePrepareCardSlot = kNoSlot;
}

// Drops the requested card and the queued ones. The slot in m_execCardSlot is not touched here.
void HeroSkills::CancelSkill() {
  Hero().CancelSkill();
  m_latches.m_requestCardSlot = kNoSlot;
  m_latches.m_reservedExecCardSlotQueue.clear();
}

// The index only rises: at 300, a synced 200 changes nothing, while a synced 500 makes the next
// announced card 600.
void HeroSkills::SyncSkillIndex(int skillIndex) {
  m_skillIndex = std::max(m_skillIndex, skillIndex);
}

// Returns true once the card is accepted, even if it only joins the queue. A copy on another
// device skips the obstacles, since the hero's own device has already decided.
bool HeroSkills::SkillAttack(int slotNo, float remoteRandomValue, bool ignoreSilent) {
  if (Flow().IsGameResultCutting()) return false;
  // Runs before the obstacles are checked, so a card refused for one of them ends the preparations
  // too.
  m_latches.DropPreparations();
  if (IsLocal() && FindSkillObstacle(ignoreSilent)) return false;
  // Drawn once and sent along, so that all devices work with the same number.
  syncedRandomValue = IsLocal() ? Random::Value() : remoteRandomValue;

  // A second card waits in the queue instead of replacing the first. Each push to the card stock
  // is matched by a pop when BeginCard takes the slot.
  if (m_control.IsInputSkillAttack() || Hero().IsSkillAttacking()) {
    m_latches.m_reservedExecCardSlotQueue.push_back(slotNo);
    m_control.Effect()->PushCardStock();
  } else {
    m_latches.m_requestCardSlot = slotNo;
  }
  if (IsLocal()) AnnounceCard(slotNo);

  const Ptr<AcCardReal> card =
      IsDeckSlot(slotNo) ? m_control.BattlePlayer()->GetCardReal(slotNo) : nullptr;
  // This happens when the card is accepted, so for a queued card it comes before its state begins.
  if (card && card->BattleCardSystem()) {
    card->BattleCardSystem()->ExecSkill(&m_control, m_control.HeroReal().TotalCoolTimeRatio());
  }
  return true;
}

// The sum is taken in double, where it cannot overflow as an int sum could. Without a target, the
// message carries type NONE, id 0 and the hero's own position.
void HeroSkills::AnnounceCard(int slotNo) {
  m_skillIndex = ToInt(static_cast<double>(m_skillIndex) + kSkillIndexStep);
  const AcBattleObject* target = m_control.TargetObj();
  const Vec3 from = m_control.Position();
  AcNetworkController::SendActionSkillAttack(
      slotNo, target ? target->Type() : battle::TARGET_TYPE::NONE, target ? target->Id() : 0, from,
      target ? target->Position() : from, m_control.UserId(), 0, syncedRandomValue, m_skillIndex);
}

// The card begins before moments are looked at, so a moment announced in the first frame of the
// state already belongs to the new card.
void HeroSkills::ActionSkillAttack(float) {
  if (Hero().TrigChangeStateTag()) BeginCard();
  if (m_latches.m_execCardSlot != kNoSlot && !m_trigSkills.empty()) FireCard();
}

// The results count what came before the end of the game, so a card that the end has overtaken,
// its state beginning after it, is called off by the device that drives the hero, as its hero
// skill is: it counts nothing and its moments fire nothing.
void HeroSkills::BeginCard() {
  // Taking the request also clears it, so one request cannot start two cards. The queue is used
  // only when there is no direct request.
  int slot = std::exchange(m_latches.m_requestCardSlot, kNoSlot);
  if (slot < 0 && m_latches.IsCardQueued()) {
    slot = m_latches.m_reservedExecCardSlotQueue.front();
    m_latches.m_reservedExecCardSlotQueue.pop_front();
    m_control.Effect()->PopCardStock();
  }
  // The slot has left the latch or the queue by now, so a card called off here does not start
  // later.
  if (IsLocal() && Flow().IsGameEnded()) slot = kNoSlot;
  // Any negative slot becomes kNoSlot, the one value that ActionSkillAttack compares with.
  m_latches.m_execCardSlot = std::max(slot, kNoSlot);
  m_control.ResetStateFlag();
  if (slot < 0) return;

  HeroTargeting& targeting = m_control.Targeting();
  // The target picked for this card is used up here, so the next card does not inherit it.
  if (IsManual() && targeting.SkillTargetObj) {
    targeting.Choose(targeting.SkillTargetObj);
    targeting.SkillTargetObj = nullptr;
  }
  // Set before the deck test, so skills started by rules lock their target as well. Only deck
  // cards go on to the effect, the notice and the score.
  m_latches.m_isTargetObjLock = true;
  if (!IsDeckSlot(slot)) return;
  const Ptr<AcBattlePlayer>& player = m_control.BattlePlayer();
  if (const Ptr<AcCardReal> card = player->GetCardReal(slot)) m_control.Effect()->PlaySkill(card);
  AcBattleController::NotifyExecCardSkill(m_control, slot);
  player->BattlePlayerScore()->AddCardSkillCount(1);
}

void HeroSkills::FireCard() {
  const Ptr<AcCardReal> card = m_control.BattlePlayer()->GetCardReal(m_latches.m_execCardSlot);
  if (!card || !card->SkillParamGrowth()->IsValid()) return;
  const AcSkillParamGrowth& skill = *card->SkillParamGrowth();
  const HeroAreaSearch& search = m_control.AreaSearch();
  const BattleObjectList candidates = search.GetSkillAttackRangeObject(
      skill, Hero().Object().Forward(), {.target = skill.SkillParamLink()->target});

  // The current target stays if the skill may hit it. Otherwise one is chosen from the candidates,
  // and if none is found the hero is left without a target.
  AcBattleObject* selected = m_control.TargetObj();
  if (!selected || !m_control.Targeting().CheckSkillTargetMatching(*selected, skill)) {
    selected = search.ChooseInFront(skill, candidates, false);
    m_control.Targeting().SetTargetObj(selected);
  }
  // Each firing takes a new attack count, also when one card fires in several frames.
  AcBattleController::NotifySkillAttack(m_control, card, m_control.IncreaseAttackCount(),
                                        candidates, selected, &m_trigSkills);
}

}  // namespace varnex

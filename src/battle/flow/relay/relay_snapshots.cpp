// Correcting this device's copies of other devices' heroes, buffs and skill objects from their
// snapshots.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "battle/flow/relay/relay_battle_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/combat/hero_capture.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/hero_interfaces.h"
#include "battle/hero/hero_object_ids.h"
#include "battle/hero/motion/hero_input.h"
#include "battle/hero/motion/hero_remote_sync.h"
#include "battle/hero/motion/steering.h"
#include "battle/hero/skill/hero_damage.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_skill_gauge.h"
#include "battle/players/cards/card_deck.h"
#include "battle/players/cards/card_real.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/damage/hit.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/skills/battle_network_utility.h"
#include "battle/skills/buffs/buff_bound.h"
#include "battle/skills/buffs/record_maker.h"
#include "battle/skills/heroes/battle_skill_super_neet.h"
#include "battle/skills/range/battle_skill_range.h"
#include "battle/skills/range/skill_object_bound.h"
#include "battle/stage/land/stage_land.h"
#include "engine/base/time.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "net/battle/network_utility.h"
#include "protocol/battle/sync.h"
#include "protocol/structure/skill_object.h"
#include "protocol/structure/sync_hero.h"

namespace varnex {
namespace {

using Growth = Ptr<AcSkillParamGrowth>;
using GrowthType = AcSkillParamGrowth::Type;

constexpr int kNeetHeroId = 100;
constexpr int kCardSlots = 4;
constexpr float kSoonOver = 1 - std::numeric_limits<float>::epsilon();

Vec3 PositionOf(const Ptr<structure::Position>& position) {
  return AcNetworkUtility::ConvertPositionToVector(position);
}

// A place of the stage for a skill object, as for a hero; none for one that is not finite.
std::optional<Vec3> PlaceOnStage(const Ptr<structure::Position>& position) {
  const Vec3 place = PositionOf(position);
  if (!IsFinite(place)) return std::nullopt;
  return HeroRemoteSync::OnStage(place);
}

// An entry with id 0 or with a link area belongs to this device alone. _syncHeroBuff leaves such
// entries out of its count and never removes them, and _hasRoomForBuff does not count them.
bool IsSynchronised(const AcBattleObjectBuffDebuff& entry) {
  return entry.Id != 0 && !entry.LinkArea;
}

// Owner and sender become this device's own objects, and the parameters are copied into a new
// list, so later changes to the attack leave the record as it came. The kinds are cast as told;
// HeldToItsSkill and LaterAttack narrow the result down before it is used.
AttackParam AttackOf(const AcRelayBattleManager& manager, const structure::BattleAttackParam& r) {
  AttackParam attack;
  attack.owner = manager.GetTargetObject(r.owner);
  attack.sender = manager.GetTargetObject(r.sender);
  attack.attr_ratio = r.attr_ratio;
  attack.attr = static_cast<battle::ATK_ATTR>(r.attr);
  attack.attr2 = static_cast<battle::ATK_ATTR_2>(r.attr2);
  attack.power = r.power;
  attack.card_id = r.cardId;
  attack.param = MakePtr<std::vector<float>>(r.paramList);
  return attack;
}

// The kinds of attack that go past every defence or set the HP, which no skill's object carries in
// its own attack in play: a penalty's, a fall's or a hero's own end, a share of the HP, a heal and
// a stolen heal. An object whose kind deals a share of the HP or heals adds it to its hits itself.
constexpr battle::ATK_ATTR kPastEveryDefence =
    battle::ATK_ATTR::SUSPEND_PENALTY | battle::ATK_ATTR::SUICIDE | battle::ATK_ATTR::FALL |
    battle::ATK_ATTR::DAMAGE_HP_PER | battle::ATK_ATTR::DAMAGE_SET_HP_PER | battle::ATK_ATTR::HEAL |
    battle::ATK_ATTR::STOLEN;

// A skill object's own attack, which its hits carry, as its skill makes it: without the kinds that
// go past every defence, and each effect that it carries as a road of the skill leaves it (as for
// a buff), in its place, one that no road leaves emptied.
AttackParam HeldToItsSkill(AttackParam told, const AcSkillParamGrowth& skill) {
  // Clears just the listed bits: a told kind that joins HEAL with another bit keeps the other bit.
  told.attr = told.attr & ~kPastEveryDefence;
  // The record id and the effects are read out before ClearParam empties the parameters they are
  // read from. The id is put back at the end, after the effects have been added again.
  const int record = told.GetSkillRecordId();
  const std::vector<AcSkillParamGrowth::Parameter> effects = told.Effects();
  told.ClearParam();
  for (const AcSkillParamGrowth::Parameter& effect : effects) {
    // The empty parameter keeps the place of a refused effect. Of three effects whose second is
    // refused, the third still stands third, which matters to whoever reads them by position.
    told.AddParam(BuffBound::WithinSkill(skill, effect).value_or(AcSkillParamGrowth::Parameter{}));
  }
  told.SetSkillRecordId(record);
  return told;
}

// The attack that the entry delivers later, a poison's ticks among them, as the hit that left it
// made it of the entry's effect and the holder's and giver's buffs as this device holds them. Of
// the told one only what the hit gave is taken: who gave it, its ratio, its card and its kind of
// skill. It moves nothing but what this device shows, since only the holder's own device works a
// hit on the holder out.
AttackParam LaterAttack(AcBattleHeroControl& holder, const AcBattleObjectBuffDebuff& entry,
                        AttackParam told) {
  // The told parameters are dropped whole, and the record id comes from the entry, so the hit
  // below is worked out from what this device holds.
  told.ClearParam();
  told.SetSkillRecordId(entry.SkillRecordId());
  const Hit hit{told, holder, *holder.Hero(), AcBattleController::GetHeroOf(told.sender)};
  // An effect that leaves no later attack gives an empty one in place of the told one.
  return LaterAttackOf(hit, entry.SkillParam).value_or(AttackParam{});
}

// Raises the level step by step towards the told one and never lowers it: a told level at or below
// the held one changes nothing. The steps go through the component itself, so what a level brings
// is applied on the way up.
void AdoptNeetLevel(AcBattleHeroControl& control, int neetLevel) {
  AcBattleHero& body = *control.Hero();
  // Nothing is adopted during the special attack. The level is told again with the next snapshot,
  // so it is only put off.
  if (body.IsSpecialAttaking()) return;
  auto* neet = body.GetComponent<AcBattleSkillSuperNeet>();
  // The component is made at the first told level above zero, so a hero told of level 0 goes
  // without one.
  if (!neet && neetLevel > 0) {
    neet = &body.Object().AddComponent<AcBattleSkillSuperNeet>();
    neet->Init(control.Hero(), body.HeroAnimation());
  }
  if (!neet || neet->GetNeetLevel() >= neetLevel) return;
  const Growth& special = control.HeroReal().HeroSpecialParamGrowth();
  for (int slot = 0; slot < AcSkillParamGrowth::kSlotCount; ++slot) {
    const AcSkillParamGrowth::Parameter effect = special->GetSkillParam(slot);
    // Only the first slot with this effect is used, since the return below ends the search. Its
    // second parameter caps the level: held 1, told 5 and cap 3 ends at 3 when a step adds one
    // level.
    if (effect.skillType != MASTER_CARD_ID::SKILL_HERO_ADD_BUFF) continue;
    const int cap = ToInt(effect.param2);
    while (neet->GetNeetLevel() < neetLevel && neet->GetNeetLevel() < cap) {
      const int before = neet->GetNeetLevel();
      neet->AddNeetLevelFromSync(special, effect);
      // A step that did not raise the level would be repeated for ever, as both loop conditions
      // would still hold.
      if (neet->GetNeetLevel() == before) break;
    }
    return;
  }
}

}  // namespace

// In a multi battle a device tells of its own hero, and the room's host of any hero. With host 7,
// sender 3 may speak for hero 3 but not for hero 4, while sender 7 may speak for both. Outside a
// multi battle there is no such limit.
bool AcRelayBattleManager::MaySpeakFor(int senderId, int heroUserId) const {
  if (!AcBattleController::IsMulti()) return true;
  return senderId == heroUserId || senderId == m_RoomHostId;
}

// An object without an owner has nobody to ask for, so a record about it is taken from any sender.
bool AcRelayBattleManager::MaySpeakFor(int senderId, const AcBattleSkillRange& object) const {
  const AcBattleHeroControl* owner = object.HeroControl().Get();
  return !owner || MaySpeakFor(senderId, owner->UserId());
}

void AcRelayBattleManager::OnMltSyncHeroCallback(int userId, const battle::MltSyncHero& message) {
  std::vector<int> owners;
  for (const Ptr<structure::SyncHeroInfo>& info : message.heroes) {
    if (!info || !MaySpeakFor(userId, info->userId)) continue;
    if (AcBattleHeroControl* control = GetPlayerHero(info->userId)) _syncHero(*control, *info);
    // The owner is noted even if its hero is not found here, because _deleteSyncSkillObj goes
    // through the objects and asks each for its owner.
    if (info->userId != 0) owners.push_back(info->userId);
  }
  // A count of zero says that these heroes have no skill objects left, so an empty record list is
  // enough to end what this device still shows. For another count the list itself has to come,
  // with the skill object message.
  if (message.syncSkillObjCount == 0) _deleteSyncSkillObj(owners, {});
}

// Brings one hero in line with its snapshot. What steers the hero (targets, inputs, position) is
// taken only while the battle runs; what describes it (HP, death, gauge, cards, buffs) is taken
// after the end as well.
void AcRelayBattleManager::_syncHero(AcBattleHeroControl& control,
                                     const structure::SyncHeroInfo& info) {
  // True when an earlier snapshot has already been taken in, so the branches for the first one
  // test !wasFirst. It is read up front so that the whole method decides by the state before this
  // snapshot.
  const bool wasFirst = control.Marks().IsReceivedFirstSync;
  const bool ended = IsGameEnded();
  AcBattleHero& body = *control.Hero();
  AcBattlePlayer& player = *control.BattlePlayer();
  if (!ended) {
    control.Marks().TargetGenerateCount = info.targetGenerateCount;
    body.SetGenerateCount(info.generateCount);
    control.SetTarget(PositionOf(info.target), GetTargetObject(info.id));
    control.SetIsInputDash(info.isDash);
    control.Targeting().SetSkillTargetObj(GetTargetObject(info.skill_target), true);
    control.Attack().SetRemoteAttackTarget(GetTargetObject(info.attack_target));
    control.Skills().SyncSkillIndex(info.skillIndex);
    // Taken from the first snapshot only; later snapshots leave the count that this device keeps.
    if (!wasFirst) control.Marks().DashAttackCount = info.dashAttackCount;
  }
  // A hero still waiting for the start keeps its place, and the handling of a first snapshot is
  // put off as well.
  if (!body.IsGameStartWait() && !ended) {
    if (!wasFirst) _onReceiveFirstSync(control, PositionOf(info.pos));
    if (info.speed) {
      const Vec3 speed(info.speed->x, info.speed->y, info.speed->z);
      control.Remote().SetRemotePos(PositionOf(info.pos), speed, info.elapsedTime);
    } else {
      control.Remote().SetRemotePos(PositionOf(info.pos), kZero, -1);
    }
    control.Remote().SetRemoteRot(info.rotY);
    if (!info.inputList.empty()) MergeStickInput(control, info.inputList);
  }

  control.SyncHeroActionEnabled(info.isHeroAction);
  // A slot outside 0 to 3, such as -1, leaves the card as it is. The comparison keeps a repeated
  // snapshot from equipping the same card and sending the notice again.
  if (info.equipSlot >= 0 && info.equipSlot < kCardSlots &&
      player.GetCurrentEquipCardSlotNo() != info.equipSlot) {
    player.EquipCard(info.equipSlot);
    AcBattleController::NotifyChangeEquipCardPlayer(&control, info.equipSlot);
  }
  player.BattlePlayerSkillGauge()->SetCurrentValue(info.skillGauge);
  player.SetContinuousKillCountFromSyncHero(info.continuousKillCount);
  if (AcNetworkUtility::IsHeroTarget(info.lastKillerId)) {
    SetLastKillPlayer(control.UserId(), info.lastKillerId->id);
  }
  control.Damage().SyncCombo(info.comboCount, info.comboTimer);
  // While the respawn trigger is set, the told HP and death are passed over, since a snapshot made
  // before the respawn would write the old state over the new one.
  if (!control.TrgRespawn()) {
    control.Remote().SetRemoteHp(info.hp);
    control.Life().SyncDeadState(info.isDead);
  }
  control.Marks().IsOnBeltConveyor = info.isOnBeltConveyor;
  control.Marks().IsRemoteJump = info.isJump;
  control.Life().SyncDeadReserve(info.isDeadReserve);
  control.Life().SyncDeadWait(info.isDeadWait);
  control.Marks().IsRemoteInvisible = info.isInvisible;
  control.Remote().SetSyncCatchWall(info.isCatchWall);
  // A negative count marks a snapshot without buffs, and the entries stay untouched. Zero is a
  // real count and goes through the comparison.
  if (info.buffDebuffCount >= 0) _syncHeroBuff(control, info.buffDebuffCount, info.buffList);
  for (ISynchronizableHeroComponent* component : control.SynchronizableHeroComponents()) {
    component->ApplySync(info);
  }
  // _deleteSyncSkillObj compares object ids with this number, so it has to be in before
  // OnMltSyncHeroCallback ends objects, which it does after its loop over the heroes.
  if (info.skillSequenceNo > 0) control.ObjectIds().SyncSkillSequenceNo(info.skillSequenceNo);
  if (control.HeroId() == kNeetHeroId) AdoptNeetLevel(control, info.neetLevel);
  // A short list updates only the slots it has: with two cooldowns told, slots 2 and 3 keep
  // theirs, and a list longer than four is cut off.
  const int slots = std::min<int>(kCardSlots, std::ssize(info.cardSlotCoolTime));
  for (int slot = 0; slot < slots; ++slot) {
    player.SyncCooldownTime(slot, info.cardSlotCoolTime[slot]);
  }
  _checkSyncCaptureLand(control, info.captureLandId, info.captureLandGuardingCount, wasFirst);
  // On a first snapshot, a reserved death that does not fit is lifted: the hero has HP here and is
  // not told as dead.
  if (!wasFirst && control.IsDeadReserve() && body.Hp() > 0 && !info.isDead) {
    body.SetDeadReserve(false);
  }
}

// Joins the told stick inputs to those still waiting. MergeSticks returns true when nothing in the
// buffer is left to join them to; only then is the input sync reset and the run appended as a
// fresh start.
void AcRelayBattleManager::MergeStickInput(AcBattleHeroControl& control,
                                           const std::vector<Ptr<structure::Stick>>& incoming) {
  if (!MergeSticks(control.Input().StickInputBuffer(), incoming)) return;
  control.Input().ResetInputSync();
  for (const Ptr<structure::Stick>& stick : incoming) {
    if (stick) control.Input().StickInputBuffer().push_back(stick);
  }
}

// Ids rise with time; the incoming run replaces what the buffer holds from its first id on.
bool AcRelayBattleManager::MergeSticks(std::list<Ptr<structure::Stick>>& buffer,
                                       const std::vector<Ptr<structure::Stick>>& incoming) {
  const Ptr<structure::Stick>& first = incoming.empty() ? nullptr : incoming.front();
  // An empty run, or one whose first stick is null, has no id to line up with the buffer and is
  // dropped whole.
  if (!first) return false;
  auto head = buffer.begin();
  while (head != buffer.end() && (*head)->id < first->id) head = buffer.erase(head);
  // The buffer was empty or held only older sticks. With 3 and 4 waiting and a run of 7 and 8,
  // both old ones are erased by now, and the caller starts over with the run.
  if (head == buffer.end()) return true;
  auto after = head;
  if ((*head)->id == first->id) {
    *head = first;
    ++after;
  } else {
    after = std::next(buffer.insert(head, first));
  }
  for (size_t i = 1; i < incoming.size(); ++i) {
    if (incoming[i]) buffer.insert(after, incoming[i]);
  }
  return false;
}

// Brings the buff part of a snapshot by itself, under the same right to speak and through the same
// comparison as a full snapshot of the hero.
void AcRelayBattleManager::OnMltSyncHeroBuffCallback(int userId,
                                                     const battle::MltSyncHeroBuff& message) {
  for (const Ptr<structure::SyncHeroBuffInfo>& info : message.heroBuffs) {
    if (!info || !MaySpeakFor(userId, info->userId)) continue;
    if (AcBattleHeroControl* control = GetPlayerHero(info->userId)) {
      _syncHeroBuff(*control, info->buffDebuffCount, info->buffList);
    }
  }
}

// Compares numbers first and ids second. With fewer entries held than told, the missing ones are
// made; with more held, the surplus is removed. One call does either the one or the other: 2 held
// and 3 told adds entries and removes none.
void AcRelayBattleManager::_syncHeroBuff(AcBattleHeroControl& control, int buffDebuffCount,
                                         const std::vector<Ptr<structure::BattleBuffParam>>& list) {
  AcBattleHero& body = *control.Hero();
  const auto received = std::ssize(list);
  const auto held = std::ranges::count_if(
      body.GetBuffDebuffList(), [](const BuffDebuffPtr& e) { return e && IsSynchronised(*e); });
  // Equal numbers are taken as agreement, without comparing the ids, and the hero's buff count is
  // left alone.
  if (held == received) {
    control.Marks().IsReceivedFirstSyncBuff = true;
    return;
  }
  if (held < received) {
    for (const Ptr<structure::BattleBuffParam>& record : list) {
      if (!record || body.HasBuffDebuffById(record->id)) continue;
      // An entry's giver is the hero whose skill it is, as every device tells it; one told of
      // another giver would stand apart from the entries alike to it.
      if (!record->skillParam || record->userId != record->skillParam->user_id) continue;
      // The first snapshot may bring any id. After it, an id beyond the index that the hero has
      // reached here is passed over: at index 5, a record with id 6 is skipped.
      if (control.Marks().IsReceivedFirstSyncBuff && record->id > body.BuffDebufIndex()) continue;
      // The skill comes from this device's own data and not from the record, which only names it.
      // A name that leads nowhere drops the record.
      const Growth growth = _findSkillParamGrowth(record->skillParam);
      if (!growth || !growth->IsValid()) continue;
      const AcSkillParamGrowth::Parameter told{record->skillType, record->param1, record->param2,
                                               record->param3, record->param4};
      const std::optional<AcSkillParamGrowth::Parameter> own =
          BuffBound::WithinSkill(*growth, told);
      // The told effect does not fit its skill at all, so no entry is made from it.
      if (!own) continue;
      const AcMasterDataCardSkillRecord& skill = *growth->SkillParamLink();
      const BuffDebuffPtr entry = AcBattleUtility::CreateBattleObjectBuffDebuffFromSkill(
          record->id, growth, *own, record->userId,
          AcNetworkUtility::ConvertBuffAreaType(record->area), skill.area_shape, nullptr,
          skill.category, static_cast<ESkillSourceType>(record->sourceType), &control);
      // The pointer cannot be null here: _findSkillParamGrowth returned a growth, which it does
      // only after finding the hero of this same user id.
      AcBattleHeroControl& giver = *GetPlayerHero(record->skillParam->user_id);
      // Room is asked for before the use is taken, so an entry refused for lack of room does not
      // reach m_toldBuffUses.
      if (!entry || !_hasRoomForBuff(body, *entry, *growth, giver.UserId())) continue;
      if (!m_toldBuffUses.Take(*entry, control.UserId(), BuffBound::PaceOf(*growth, giver),
                               Time::Now())) {
        continue;
      }
      // The told value is only one input. What the entry holds is worked out with the holder and
      // the giver as this device knows them.
      entry->RawParam = BuffBound::ValueOfItsOwn(*entry, record->param, control, giver);
      // A negative or non-finite time becomes 0, while 3.5 stays 3.5. Without the test, an
      // infinite time would pass the maximum and the entry would never run out.
      entry->LastTime = std::isfinite(record->lastTime) ? std::max(0.0f, record->lastTime) : 0;
      entry->OutsideDelay = record->outsideDelay;
      entry->IsEnable = record->isEnable;
      if (record->additionalAttackParam) {
        // Needs the finished entry, since LaterAttack reads the skill record and the effect from
        // it.
        entry->additionalAttackParam =
            LaterAttack(control, *entry, AttackOf(*this, *record->additionalAttackParam));
      }
      body.AddBuffDebuff(entry);
    }
  } else {
    // An unlisted entry is removed only if its id is below this index, worked out from the told
    // count. One at or above it may be newer than the snapshot, so its absence from the list
    // proves nothing.
    const int newest = body.ConvBuffDebuffIndex(buffDebuffCount);
    const auto isListed = [&](int id) {
      return std::ranges::any_of(list, [id](const auto& r) { return r && r->id == id; });
    };
    // A copy, because RemoveBuffDebuff changes the hero's own list while the loop runs. The walk
    // goes from the back to the front.
    const BuffDebuffList entries = body.GetBuffDebuffList();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      const BuffDebuffPtr& entry = *it;
      if (!entry || !IsSynchronised(*entry)) continue;
      if (!isListed(entry->Id) && entry->Id < newest) body.RemoveBuffDebuff(entry);
    }
  }
  body.SetBuffDebuffCount(buffDebuffCount);
  control.Marks().IsReceivedFirstSyncBuff = true;
}

// An owner's snapshot tells of no more entries of one skill, effect and giver than its uses can
// leave at once.
bool AcRelayBattleManager::_hasRoomForBuff(const AcBattleHero& body,
                                           const AcBattleObjectBuffDebuff& made,
                                           const AcSkillParamGrowth& skill, int ownerId) const {
  const AcBattleHeroControl* owner = GetPlayerHero(ownerId);
  // Without the owner there is no pace to reckon with, so there is no room either.
  if (!owner) return false;
  const auto alike = std::ranges::count_if(body.GetBuffDebuffList(), [&](const BuffDebuffPtr& e) {
    return e && IsSynchronised(*e) && BuffBound::IsAlike(*e, made);
  });
  // The new entry is not among those counted, hence the strict comparison: where two may stand at
  // once, a second passes while one is held, and a third is refused while two are held.
  return alike < BuffBound::MostAtOnce(made, BuffBound::PaceOf(skill, *owner));
}

// Turns a told skill reference into the growth held here for that hero. The result is null for a
// hero not in the battle, a card outside its deck, a record it does not make or an unknown type,
// and the callers drop the told buff or object then.
Ptr<AcSkillParamGrowth> AcRelayBattleManager::_findSkillParamGrowth(
    const Ptr<structure::BattleSkillParam>& skill) const {
  if (!skill) return nullptr;
  AcBattleHeroControl* control = GetPlayerHero(skill->user_id);
  if (!control) return nullptr;
  switch (static_cast<GrowthType>(skill->type)) {
    case GrowthType::Card: {
      const Ptr<AcCardDeck>& deck = control->BattlePlayer()->CardDeckLink();
      if (!deck) return nullptr;
      for (const Ptr<AcCardReal>& card : deck->CardRealList()) {
        if (card && card->Id() == skill->data_id) return card->SkillParamGrowth();
      }
      return nullptr;
    }
    // A hit names its skill by the record alone: one that the hero or a card of its deck makes.
    case GrowthType::Skill: {
      const auto record = AcMasterDataCardSkill::GetRecordById(skill->data_id);
      if (!record || !RecordMaker::Of(record->id, *control)) return nullptr;
      // This case builds a new growth around the record; the others hand out the one that the hero
      // or the card already holds.
      auto growth = MakePtr<AcSkillParamGrowth>();
      growth->SetParam(record);
      return growth;
    }
    case GrowthType::HeroSkill: return control->HeroReal().HeroSpecialParamGrowth();
    case GrowthType::HeroPassive: return control->HeroReal().HeroPassiveParamGrowth();
    case GrowthType::HeroAction: return control->HeroReal().HeroActionParamGrowth();
    // The type is a plain number cast to the enum, so values outside the known ones can arrive
    // here.
    default: return nullptr;
  }
}

// Follows a told capture in both directions. A land id lets the host start the capture for the
// hero; id 0 breaks off a capture held here, but only for a manual player and only on the first
// snapshot.
void AcRelayBattleManager::_checkSyncCaptureLand(AcBattleHeroControl& control, int landId,
                                                 int guardingCount, bool wasFirstSyncReceived) {
  if (landId != 0) {
    // A capture already running or being prepared is left alone, so repeated snapshots do not
    // start it again.
    if (!AcBattleController::IsHost() || control.IsInCapturing() || control.IsPrepareCapturing()) {
      return;
    }
    const Ref<AcStageLand> land = AcBattleController::GetLandPoint(landId);
    // The capture is refused if more guards stand here than were told, or if the land already
    // belongs to the hero's group. With 3 guards here and 2 told it is refused; with 2 and 2 it
    // goes on.
    if (!land || land->GuardingCount() > guardingCount ||
        land->GroupId() == control.Hero()->GroupId()) {
      return;
    }
    // The hero is aimed at the land and its dash ended before the capture begins, so no earlier
    // target or dash input carries on into it.
    control.SetTarget(land->Object().Position(), land.Get());
    control.SetIsInputDash(false);
    control.Capture().CaptureLand(*land);
    land->OnEnterCaptureArea(&control);
    return;
  }
  // After the first snapshot a told id 0 does not stop a capture that runs here.
  if (!AcBattleController::IsManualPlayer(&control) || wasFirstSyncReceived) return;
  if (!control.IsInCapturing() && !control.IsPrepareCapturing()) return;
  if (const Ref<AcStageLand> land =
          AcBattleController::GetLandPoint(control.Capture().captureLandId())) {
    control.Capture().FaildCaptureLand(*land);
  }
}

// Objects are first made and moved by the records, and only then are the unlisted ones ended by
// the same list. Both parts wait for the loading to finish and stop with the battle.
void AcRelayBattleManager::OnMltSyncSkillObjectCallback(int userId,
                                                        const battle::MltSyncSkillObject& message) {
  if (!m_isLoadingCompleted || IsGameEnded()) return;
  for (const Ptr<structure::SyncSkillObjInfo>& record : message.objs) {
    if (record) _syncSkillObject(userId, *record);
  }
  std::vector<int> owners;
  for (const int owner : message.ownerUserIds) {
    // Only owners that the sender may speak for are kept, so a message cannot end the objects of
    // another player's hero.
    if (MaySpeakFor(userId, owner)) owners.push_back(owner);
  }
  _deleteSyncSkillObj(owners, message.objs);
}

// Tells of one object alone, which says nothing about the owner's others, so nothing is deleted
// here.
void AcRelayBattleManager::OnMltCreateSkillObjectCallback(
    int userId, const battle::MltCreateSkillObject& message) {
  if (!m_isLoadingCompleted || IsGameEnded() || !message.obj) return;
  _syncSkillObject(userId, *message.obj);
}

// A record speaks for the hero that it names as the object's owner, and for the owner of the
// object that this device knows by its id.
void AcRelayBattleManager::_syncSkillObject(int senderId,
                                            const structure::SyncSkillObjInfo& record) {
  const std::optional<Vec3> place = PlaceOnStage(record.pos);
  if (!place) return;
  const bool namesOwner = AcNetworkUtility::IsHeroTarget(record.ownerId);
  if (namesOwner && !MaySpeakFor(senderId, record.ownerId->id)) return;
  AcBattleSkillRange* object = GetSkillRangeObject(record.objId);
  if (object && !MaySpeakFor(senderId, *object)) return;
  if (object) {
    if (!object->IsRecievedFirstSync()) object->SetIsRecievedFirstSync(true);
  } else {
    if (!namesOwner) return;
    AcBattleHeroControl* owner = GetPlayerHero(record.ownerId->id);
    // No object with this id is live here, so an id in the owner's cache is one already used.
    // Making it again would let a late record bring back an object that is gone.
    if (!owner || owner->ObjectIds().ContainSkillRangeObjectIdInCache(record.objId)) return;
    const Growth growth = _findSkillParamGrowth(record.skillParam);
    if (!growth || !growth->IsValid() || record.objName.empty()) return;
    // Counted before the object is made, so the strict limit includes the new one: with a limit of
    // 3 and 3 live, the record is dropped.
    if (CountLiveSkillObjects(*owner) >= SkillObjectBound::MostLive(*owner)) return;
    AttackParam attack;
    if (record.baseAttackParam) attack = AttackOf(*this, *record.baseAttackParam);
    attack = HeldToItsSkill(std::move(attack), *growth);
    // As strong and as long as its skill's record makes it at some level, as for a buff.
    const std::optional<AcSkillParamGrowth::Parameter> effect = BuffBound::WithinSkill(
        *growth, AcNetworkUtility::ConvertSkillParamParameter(record.skillParamParameter));
    if (!effect) return;
    // The told preparation is held against the skill and against the greatest age the object can
    // have. That age rests on when the owner's objects were last listed, which _deleteSyncSkillObj
    // notes.
    const std::optional<float> prepare =
        SkillObjectBound::PrepareOf(*growth, *effect, record.prepareTime,
                                    m_listedObjects.MostAge(owner->UserId(), Time::Now()));
    std::optional<Vec3> launch;
    if (record.initialVelocity)
      launch = SkillObjectBound::LaunchOf(PositionOf(record.initialVelocity));
    // A record without a velocity is fine and leaves the launch empty. A told velocity that gives
    // no launch drops the record, as does a preparation that does not fit.
    if (!prepare || (record.initialVelocity && !launch)) return;
    // Every check lies before this line, so a refused record leaves no half-made object on the
    // stage.
    object = &AcBattleSkillRange::Create(record.objName);
    object->SetInitialVelocity(launch);
    object->Setup(owner, attack, growth, *effect, record.objId, *prepare, nullptr);
    object->Object().SetPosition(*place);
    // Only the turn about the y axis is told. The other two angles stay as Setup left them.
    Vec3 angles = ToEuler(object->Object().Rotation());
    angles.y = record.rotY;
    object->Object().SetRotation(FromEuler(angles));
    object->SetIsRecievedFirstSync(true);
  }
  // Reached by new and known objects alike, so an object just made also gets the elapsed time of
  // its record.
  if (object->IsNeedSyncPos()) object->UpdatePositionByRemoteState(*place, record.totalElapsedTime);
  object->UpdateTurretTarget(_toldTurretTarget(*object, record.targetId));
}

// A hero that the turret's owner could have found for it; none for any other.
AcBattleObject* AcRelayBattleManager::_toldTurretTarget(const AcBattleSkillRange& turret,
                                                        const Ptr<structure::Target>& told) const {
  if (!AcNetworkUtility::IsHeroTarget(told)) return nullptr;
  AcBattleHeroControl* hero = GetPlayerHero(told->id);
  return hero && SkillObjectBound::MayAim(turret, *hero) ? hero->Hero().Get() : nullptr;
}

// The records list every object of those heroes, so an object first told later was made after.
void AcRelayBattleManager::_deleteSyncSkillObj(
    const std::vector<int>& userIds, const std::vector<Ptr<structure::SyncSkillObjInfo>>& records) {
  using ELifeType = AcBattleSkillRange::ELifeType;
  // Noted for each owner, even one without objects, since _syncSkillObject later judges the age of
  // a new object by it.
  for (const int owner : userIds) m_listedObjects.Listed(owner, Time::Now());
  // A copy, because ending an object may change the manager's list during the loop.
  const std::vector<Ref<AcBattleSkillRange>> objects = m_listSkillRangeObject;
  for (AcBattleSkillRange* object : objects) {
    if (!object || object->Id() == 0 || !object->IsSyncObject()) continue;
    const AcBattleHeroControl* owner = object->HeroControl().Get();
    // Objects of the local player's hero are decided on this device, so no told list ends them.
    if (!owner || owner->IsLocalPlayer()) continue;
    if (std::ranges::count(userIds, owner->UserId()) == 0) continue;
    // With the sequence number at 12, object 13 was made after the snapshot and stays, while an
    // unlisted object 12 may be ended.
    if (object->Id() > owner->ObjectIds().GetSkillSequenceNo()) continue;
    const bool isListed = std::ranges::any_of(
        records, [&](const auto& record) { return record && record->objId == object->Id(); });
    if (isListed) continue;
    const ELifeType life = object->GetLifeType();
    const bool endsByItself =
        life == ELifeType::Time || life == ELifeType::Approach || life == ELifeType::TimerFire;
    // An object about to run out is left to end in its own way: with a life of 5 and 4.5 elapsed,
    // 0.5 is left and it stays; with 3 elapsed, 2 are left and it is ended now.
    if (endsByItself && object->LifeTime() - object->ElapsedTime() <= kSoonOver) continue;
    object->NotifyRemoteDestroy();
  }
}

// Moves a known object straight to the told place. The message names no owner, so the right to
// speak is judged by the object held here, and an unknown id is ignored instead of making an
// object.
void AcRelayBattleManager::OnMltPosSkillRangeObjectCallback(
    int userId, const battle::MltPosSkillRangeObject& message) {
  if (!m_isLoadingCompleted || IsGameEnded()) return;
  AcBattleSkillRange* object = GetSkillRangeObject(message.objId);
  if (!object || !MaySpeakFor(userId, *object)) return;
  const std::optional<Vec3> place = PlaceOnStage(message.pos);
  if (!place) return;
  if (!object->IsRecievedFirstSync()) object->SetIsRecievedFirstSync(true);
  object->Object().SetPosition(*place);
}

// Counts the live objects that _syncSkillObject holds against the owner's limit. Objects without
// an id or outside the sync do not use up any of it.
int AcRelayBattleManager::CountLiveSkillObjects(const AcBattleHeroControl& owner) const {
  return static_cast<int>(
      std::ranges::count_if(m_listSkillRangeObject, [&](const Ref<AcBattleSkillRange>& object) {
        return object && object->Id() != 0 && object->IsSyncObject() &&
               object->HeroControl().Get() == &owner;
      }));
}

Ptr<structure::SyncSkillObjInfo> AcRelayBattleManager::_createSyncSkillObjInfo(
    AcBattleSkillRange* object) const {
  return AcNetworkUtility::CreateSyncSkillObjInfo(object);
}

}  // namespace varnex

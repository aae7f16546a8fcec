/*
 * Creates the entries for buffs and debuffs and works out what a list of them does to a value.
 * Creation sets a timed entry from the effect, computes its duration from the holder's stats and
 * held entries, and then adjusts the types that work differently. CalcBuffDebuffParam filters a
 * list by potency and condition, lets competing entries push each other out, and combines the
 * rest. Entries are shared by pointer, so a flag set on one here is seen by whoever else holds it.
 */
#include "battle/rules/formulas/buff_formulas.h"

#include <cmath>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "common/game_utility.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex::AcBattleUtility {
namespace {

using namespace MASTER_CARD_ID;
using Entry = AcBattleObjectBuffDebuff;
using Potency = EBuffDebuffPotencyType;
using Timer = EBuffDebuffTimerType;

// An entry for skills is judged by the record alone, and without a record it fails. Either match
// is enough: the state in param3 or the filter type in param4. For entries tied to an attribute,
// param3 holds that attribute instead, so the order of the tests decides how it is read.
bool _checkCondition(const SkillRecordPtr& record, battle::ATK_ATTR attr, const Entry& entry) {
  if (entry.HasPotencyType(Potency::SkillAttack | Potency::SkillCoolDown)) {
    return record && (record->IsMatchSkillState(ToInt(entry.Param3())) ||
                      record->IsMatchSkillFilterType(ToInt(entry.Param4())));
  }
  if (!entry.HasPotencyType(Potency::AttrAttack)) return true;
  const auto attribute = static_cast<EAttributeType>(ToInt(entry.Param3()));
  return HasAny(attr, AcGameUtility::ConvertCardAttrToAtkAttr(attribute));
}

bool Applies(const Entry& entry, Potency potency, const SkillRecordPtr& record,
             battle::ATK_ATTR attr) {
  return entry.IsEnable && entry.HasPotencyType(potency) && _checkCondition(record, attr, entry);
}

// A buff of 1.3 beats one of 1.2, and a debuff of 0.7 beats one of 0.8. Equal values are not
// stronger, so the entry that was there first stays.
bool IsStronger(const Entry& entry, const Entry& rival) {
  if (entry.BuffOrDebuff == EBuffOrDebuff::Buff) return entry.Param() > rival.Param();
  return entry.BuffOrDebuff == EBuffOrDebuff::Debuff && entry.Param() < rival.Param();
}

// Entries of one category compete, and with `cardsCompete` so do all that come from cards. One
// that competes with none is appended without a look at the others, so that a list of many such
// costs no more than a walk along it.
void _addParamList(const BuffDebuffPtr& entry, BuffDebuffList& list, bool cardsCompete) {
  const bool asCard = cardsCompete && entry->sourceType == ESkillSourceType::Card;
  if (entry->Category == 0 && !asCard) {
    list.push_back(entry);
    return;
  }
  // Buffs compete with buffs and debuffs with debuffs, so a held debuff never pushes a buff out.
  const auto rival = std::ranges::find_if(list, [&](const BuffDebuffPtr& other) {
    const bool sameCategory = entry->Category != 0 && other->Category == entry->Category;
    return other->BuffOrDebuff == entry->BuffOrDebuff &&
           (sameCategory || (asCard && other->sourceType == ESkillSourceType::Card));
  });
  if (rival != list.end()) {
    if (!IsStronger(*entry, **rival)) return;
    // The winner goes to the end of the list and does not take the loser's place.
    list.erase(rival);
  }
  list.push_back(entry);
}

// Cuts multiply: 0.3 and 0.5 leave 0.7 * 0.5 = 0.35 of the time. A param above 1 makes the factor
// negative, which CalcDuration catches with its lower bound of 0.
float calcStunTimeCut(const BuffDebuffList& held) {
  float factor = 1;
  for (const BuffDebuffPtr& entry : held) {
    if (entry->IsEnable && entry->EffectId() == SKILL_STUN_TIMECUT) factor *= 1 - entry->Param();
  }
  return factor;
}

// The param is the factor itself here, not a share to take off: 1.2 and 1.5 give 1.8.
float AilmentExtension(const BuffDebuffList& held) {
  float factor = 1;
  for (const BuffDebuffPtr& entry : held) {
    if (entry->IsEnable && entry->EffectId() == SKILL_SELF_DEBUFF_TIME_UP) factor *= entry->Param();
  }
  return factor;
}

// Without a holder, or before its player and stats exist, the seconds of the effect are used
// unchanged.
float _getDuration(const Entry& entry, const Ref<AcBattleHeroControl>& holder) {
  if (!holder || !holder->BattlePlayer() || !holder->BattlePlayer()->BattleHeroReal())
    return entry.Param1();
  const AcBattleHeroReal& stats = holder->HeroReal();
  return CalcDuration(
      entry.Param1(), entry.EffectId(),
      {stats.TotalStunTimeRatio(), stats.TotalSilentTimeRatio(), stats.TotalPoisonTimeRatio()},
      holder->Hero()->GetBuffDebuffList(), entry.sourceType == ESkillSourceType::Special);
}

// Replaces both the value and the duration already set, so the time worked out by _getDuration is
// lost on purpose.
void MakeUntimed(Entry& entry, Timer timer, float value) {
  entry.TimerType = timer;
  entry.RawParam = value;
  entry.Duration = 0;
}

void BindToArea(Entry& entry, float value) {
  MakeUntimed(entry, Timer::AreaEnable, value);
  entry.BuffArea = EBuffDebuffArea::Obj;
}

// Most entries hold param2 for param1 seconds. These are the others.
void AdjustForEffect(Entry& entry, bool isOwn) {
  switch (entry.EffectId()) {
    case SKILL_HERO_FREEZE_TIME:
    case SKILL_HERO_FREEZE_TIME_BUF:
    case SKILL_HERO_FREEZE_TIME_MOVE:
    case SKILL_ADD_SKILLPOW:
    // These keep the value from param2 and the computed duration; only the timer type differs.
    case SKILL_HERO_MODE_CHANGE_13: entry.TimerType = Timer::Infinity; break;
    case SKILL_SET_DAMAGE_OVER_TIME:
    case SKILL_SET_DOWN_ATTACK:
    case SKILL_SET_DOWN_DEFENCE:
    case SKILL_SET_DOWN_SPEED:
    case SKILL_SET_DOWN_TIME:
    case SKILL_SET_UP_ATTACK:
    case SKILL_SET_UP_DEFENCE:
    case SKILL_SET_UP_SPEED:
    case SKILL_SET_UP_TIME:
    case SKILL_SET_LIFE:
    case SKILL_REMOTE_HEAL_OVER_TIME:
    case SKILL_DAVAZORO_HA_EFFECT: BindToArea(entry, entry.Param2()); break;
    case SKILL_AROUND_PARMANENT_HEAL:
      // The user's own entry takes param2, and the one on anybody else takes param1.
      BindToArea(entry, isOwn ? entry.Param2() : entry.Param1());
      break;
    case SKILL_HERO_DAMAGE_FIELD:
    case SKILL_HERO_PUSH_FIELD:
    // param1 of these is damage that CalculateAttackPower has a case for, so the entry itself has
    // the value 0.
    case SKILL_TRUNK_DAMAGE_FIELD: BindToArea(entry, 0); break;
    case SKILL_DAMAGE_TO_ATTACK:
      entry.BuffArea = EBuffDebuffArea::Personal;
      // The value starts from nothing instead of from param2.
      entry.RawParam = 0;
      break;
    case SKILL_TIMER_UP_ATTACK:
    case SKILL_TIMER_DOWN_SPEED:
    case SKILL_TIMER_DOWN_ATTACK:
    case SKILL_TIMER_UP_SPEED:
    case SKILL_TIMER_UP_DEFENCE:
    case SKILL_TIMER_DOWN_DEFENCE:
      entry.TimerType = Timer::LateTime;
      // Starts switched off, and Applies passes over it until IsEnable is set. The value and
      // duration are already in place by then.
      entry.IsEnable = false;
      break;
    case SKILL_INVISIBILITY_WHEN_DASHING: entry.IsEnable = false; break;
    case SKILL_FALLEN_ANGEL_WING_EFFECT: entry.RawParam = entry.Param4(); break;
    case SKILL_ATTACK_PAR_ATTACK_UP: entry.RawParam = 1; break;
    case SKILL_HERO_REBIRTH: MakeUntimed(entry, Timer::LateInfinity, entry.Param1()); break;
    case SKILL_HERO_ADD_BUFF:
    case SKILL_HERO_LATE_HP_SET: MakeUntimed(entry, Timer::Infinity, entry.Param1()); break;
    case SKILL_DASH_ATTACK_NODEFENCE_BUFF:
      // The duration is param3 as it stands, without the holder's time ratios.
      entry.TimerType = Timer::CounterTime;
      entry.Duration = entry.Param3();
      break;
    default: break;
  }
}

}  // namespace

// Factors and flat amounts are gathered in separate lists, so an entry competes only with others
// of its own sort. A base of 100 with factors 1.2 and 1.5 and a flat 30 gives 100 * 1.8 + 30 =
// 210. If both factors came from cards and were buffs, only 1.5 would count and the result would
// be 180. With no entry that applies, the base comes back unchanged.
float CalcBuffDebuffParam(float base, const BuffDebuffList& entries, Potency potency,
                          battle::ATK_ATTR attr, const SkillRecordPtr& record,
                          std::span<const int> ignoredSkillIds) {
  BuffDebuffList multiplying;
  BuffDebuffList adding;
  for (const BuffDebuffPtr& entry : entries) {
    if (!Applies(*entry, potency, record, attr)) continue;
    if (IsOneOf(entry->SkillRecordId(), ignoredSkillIds)) continue;
    _addParamList(entry, IsBuffDebuffAffectScale(entry->EffectId()) ? multiplying : adding, true);
  }
  float product = 1;
  for (const BuffDebuffPtr& entry : multiplying) product *= entry->Param();
  float sum = 0;
  for (const BuffDebuffPtr& entry : adding) sum += entry->Param();
  return base * product + sum;
}

// Cards do not compete for being cards here; a shared category other than 0 is what makes two
// entries rivals.
void AddParamListIgnoreSourceType(const BuffDebuffPtr& entry, BuffDebuffList& list) {
  _addParamList(entry, list, false);
}

// One HR_ACTION18 entry that applies is enough to mark all entries of that skill, including those
// that did not apply. Nothing is removed here, and the list keeps its length.
void CheckRemoveKessoHeroAction(const BuffDebuffList& entries, Potency potency,
                                const SkillRecordPtr& record, battle::ATK_ATTR attr) {
  const bool isUsed = std::ranges::any_of(entries, [&](const BuffDebuffPtr& entry) {
    return entry->SkillRecordId() == HR_ACTION18 && Applies(*entry, potency, record, attr);
  });
  if (!isUsed) return;
  for (const BuffDebuffPtr& entry : entries) {
    if (entry->SkillRecordId() == HR_ACTION18) entry->RemoveWhenChangeState = true;
  }
}

BuffDebuffPtr CreateBattleObjectBuffDebuffFromSkill(int id, const Ptr<AcSkillParamGrowth>& skill,
                                                    const AcSkillParamGrowth::Parameter& effect,
                                                    int userId, EBuffDebuffArea area, int areaShape,
                                                    const Ref<AcBattleBuffDebuffArea>& linkArea,
                                                    int category, ESkillSourceType source,
                                                    const Ref<AcBattleHeroControl>& holder) {
  // An effect with no potency makes no entry, so callers have to expect null.
  if (Entry::GetPotencyType(effect.skillType) == Potency::None) return nullptr;
  const BuffDebuffPtr entry =
      MakePtr<Entry>(Entry{.RawParam = effect.param2,
                           .Id = id,
                           .BuffOrDebuff = GetBuffOrDebuff(effect.skillType),
                           .ParamLink = skill,
                           .SkillParam = effect,
                           .TimerType = Timer::Time,
                           .Category = category,
                           .UserId = userId,
                           .BuffArea = area,
                           .AreaShape = areaShape,
                           .LinkArea = linkArea,
                           .sourceType = source});
  entry->Duration = _getDuration(*entry, holder);
  // Has to follow the duration, since some types overwrite it and the line above would undo that.
  // Without a holder the entry counts as another's.
  AdjustForEffect(*entry, holder && holder->UserId() == userId);
  return entry;
}

// Takes the effect from a slot, counted from 0, and the category from the skill's record, then
// hands over to the overload above.
BuffDebuffPtr CreateBattleObjectBuffDebuffFromSkill(int id, const Ptr<AcSkillParamGrowth>& skill,
                                                    int slot, int userId, EBuffDebuffArea area,
                                                    int areaShape,
                                                    const Ref<AcBattleBuffDebuffArea>& linkArea,
                                                    ESkillSourceType source,
                                                    const Ref<AcBattleHeroControl>& holder) {
  if (!skill) return nullptr;
  return CreateBattleObjectBuffDebuffFromSkill(id, skill, skill->GetSkillParam(slot), userId, area,
                                               areaShape, linkArea,
                                               skill->SkillParamLink()->category, source, holder);
}

// The extension applies to ailments alone. A stun of 4 seconds with ratio 0.8, a cut that leaves
// 0.5 and an extension of 1.5 lasts 4 * 0.8 * 0.5 * 1.5 = 2.4 seconds.
float CalcDuration(float seconds, int effectId, const AilmentTimeRatios& ratios,
                   const BuffDebuffList& held, bool isSpecial) {
  const float extension = IsStateAbnormality(effectId) ? AilmentExtension(held) : 1;
  switch (effectId) {
    case SKILL_STAN:
      // Stuns from a special ignore the cuts that the target holds, so the same example lasts 4.8
      // seconds.
      if (isSpecial) return extension * (ratios.stun * seconds);
      return std::max(0.0f, extension * (ratios.stun * seconds * calcStunTimeCut(held)));
    case SKILL_SILENT:
    case SKILL_SILENT_SUICIDE: return extension * (ratios.silent * seconds);
    case SKILL_DAMAGE_OVER_TIME:
    case SKILL_DAMAGE_OVER_TIME_SUICIDE: return extension * (ratios.poison * seconds);
    default: return extension * seconds;
  }
}

// True in the step where the time passes a multiple of the interval: from 1.9 to 2.1 with interval
// 1 the whole part goes from 1 to 2. A long step that passes several multiples still gives one
// true. The interval has to be above 0.
bool IsContinuityBuffDebuffApplyTiming(const Entry& entry, float interval) {
  return std::floor(entry.PreLastTime / interval) < std::floor(entry.LastTime / interval);
}

}  // namespace varnex::AcBattleUtility

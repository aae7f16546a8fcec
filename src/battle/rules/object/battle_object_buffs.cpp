/*
 * Keeps the records an object holds in step with the flag word that sums them up. A record enters
 * through AddBuffDebuff, ages in UpdateBuffDebuff and leaves through TakeOut, which rebuilds the
 * flags before observers hear of the loss. The Remove and Clear methods announce each record
 * separately, while the Destroy methods announce all of theirs in one list. Most of these methods
 * differ only in the test they pass on.
 */
#include <ranges>

#include "battle/rules/object/battle_object.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"

// How a battle object's buffs come, age and go. Observers run inside these operations and may
// change the list, so each walks a copy of it.
namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using Entry = AcBattleObjectBuffDebuff;

bool IsOneOf(int value, std::initializer_list<int> values) {
  return std::ranges::count(values, value) > 0;
}

BuffDebuffList NewestFirst(const BuffDebuffList& list) { return {list.rbegin(), list.rend()}; }

bool IsDebuff(const Entry& entry) { return entry.BuffOrDebuff == EBuffOrDebuff::Debuff; }

bool IsTimeStop(const Entry& entry) {
  return IsOneOf(entry.EffectId(),
                 {SKILL_HERO_FREEZE_TIME, SKILL_HERO_FREEZE_TIME_BUF, SKILL_HERO_FREEZE_TIME_MOVE});
}

// A nonzero skill id implies that ParamLink is set, so the check must come before the dereference.
bool MatchesFilter(const Entry& entry, int filterType) {
  return entry.SkillRecordId() != 0 &&
         entry.ParamLink->SkillParamLink()->IsMatchSkillFilterType(filterType);
}

// A change of form, or a passive skill that is always on.
bool IsPartOfTheHero(const Entry& entry) {
  if (IsOneOf(entry.EffectId(),
              {SKILL_MODE_CHANGE_NH_SG, SKILL_MODE_CHANGE_NH_AS, SKILL_HERO_MODE_CHANGE_13})) {
    return true;
  }
  const int skillId = entry.SkillRecordId();
  return IsOneOf(skillId, {HR_PASSIVE07, HR_PASSIVE13, HR_PASSIVE32, HR_PASSIVE33, HR_PASSIVE40}) ||
         (skillId != 0 && entry.ParamLink->SkillParamLink()->IsPermanencePassiveSkillId());
}

}  // namespace

// Gives each object its own block of ids. They stay distinct between objects as long as the count
// remains below BUFF_DEBUF_INDEX_OFFSET.
int AcBattleObject::ConvBuffDebuffIndex(int count) const {
  return m_Index * BUFF_DEBUF_INDEX_OFFSET + count;
}

// The count comes from a peer's snapshot; the limit keeps ids from overflowing.
void AcBattleObject::SetBuffDebuffCount(int count) {
  m_buffdebuffCount = std::min(count, INT32_MAX / 2);
}

void AcBattleObject::AddBuffDebuff(BuffDebuffPtr entry) {
  const BuffDebuffFlag flag = AffectTypeToBuffDebuffFlag(entry->EffectId());
  // Must be worked out before duplicates are removed, since that can clear the very flag it
  // compares with. A plain stun on top of a penalty stun adds no bit and is not new; the other way
  // round it adds PENALTY_STUN and is new.
  const bool isNew = flag == BuffDebuffFlag::NONE || (m_BuffDebuffFlag | flag) != m_BuffDebuffFlag;
  // Has to precede the push_back, or the new record would match the test and remove itself.
  RemoveDuplicatesOf(*entry);
  const int skillId = entry->SkillRecordId();
  const bool speaksOnce = IsOneOf(skillId, {SP_SKILL17, SP_SKILL32, HR_ACTION32, HR_ACTION33});
  // Looks at what is left of the same skill, such as its other effects or records from other
  // givers. Marking the voice as dealt with makes PlayBuffDebuffVoice return early.
  if (speaksOnce && HasBuffDebuffBySkillId(skillId)) entry->IsPlayVoice = true;

  m_buffDebuffList.push_back(entry);
  RebuildBuffDebuffFlag();
  if (isNew) {
    PlayBuffDebuffVoice(*entry);
  } else {
    // The state was already there, so the popup is held back and no voice is requested.
    entry->IsEmitPopup = true;
  }
  m_buffDebuffAdded.Emit(entry);
}

// Some skills renew their effect rather than stack it, and announce only the first.
void AcBattleObject::RemoveDuplicatesOf(Entry& entry) {
  // Damage over time is replaced whatever its skill or giver, so an object holds one such record
  // at most after an add.
  if (entry.EffectId() == SKILL_DAMAGE_OVER_TIME) RemoveBuffDebuff(SKILL_DAMAGE_OVER_TIME);
  const int skillId = entry.SkillRecordId();
  const bool renewsSilently = IsOneOf(skillId, {CS_FALLEN_ANGEL_WING, SP_SKILL17, SP_SKILL40});
  const bool renews = renewsSilently || IsOneOf(skillId, {SP_SKILL34, HR_ACTION33}) ||
                      (skillId == SP_SKILL04 && entry.EffectId() == SKILL_UP_TIME);
  // Only a record with the same skill, effect and giver is replaced. If there was none, this is
  // the first, and its popup and voice remain open.
  if (!renews || !RemoveBuffDebuff(skillId, entry.EffectId(), entry.UserId)) return;
  entry.IsEmitPopup = true;
  entry.IsPlayVoice |= renewsSilently;
}

// The event fires only on the change from off to on. Enabling an enabled record again, or
// disabling one, stays silent.
void AcBattleObject::SetBuffDebuffEnabled(BuffDebuffPtr entry, bool enabled,
                                          bool invokeOnEnabledEvent) {
  const bool wasEnabled = std::exchange(entry->IsEnable, enabled);
  if (enabled && !wasEnabled && invokeOnEnabledEvent) m_buffDebuffEnabled.Emit(entry);
}

// Counts the use on the newest record of the effect only. Older ones keep their count.
void AcBattleObject::AddBuffDebuffCountint(int effectId) {
  for (const BuffDebuffPtr& entry : std::views::reverse(m_buffDebuffList)) {
    if (entry->EffectId() != effectId) continue;
    ++entry->AppliedCount;
    return;
  }
}

void AcBattleObject::PlayBuffDebuffVoice(Entry& entry) {
  // A disabled record leaves here without being marked, and one that the object gave itself asks
  // for no voice.
  if (entry.IsPlayVoice || !entry.IsEnable || entry.UserId == m_Id) return;
  m_bPlayDebuffVoice |= IsDebuff(entry);
  m_bPlayBuffVoice |=
      entry.BuffOrDebuff == EBuffOrDebuff::Buff && entry.EffectId() != SKILL_PROTECTED;
  entry.IsPlayVoice = true;
}

void AcBattleObject::UpdateBuffDebuff() {
  for (const BuffDebuffPtr& entry : NewestFirst(m_buffDebuffList)) {
    // Walks a copy, so a record that an observer removed earlier in this pass is still aged.
    // TakeOut then returns false for it, which prevents a second removal event.
    Age(entry);
    if (entry->HasExpired() && TakeOut(entry)) m_buffDebuffRemoved.Emit(entry);
  }
  // Comes after the loop so that records which expired in this frame no longer count.
  ApplyHeldEffects();
}

void AcBattleObject::Age(const BuffDebuffPtr& entry) {
  // These records follow the object's own speed: at a local scale of 0.5, a game frame of 0.1
  // seconds ages them by 0.05. The others age by the full 0.1.
  const bool onOwnClock = IsOneOf(entry->SkillRecordId(), {SP_SKILL21, SP_SKILL40}) ||
                          (entry->EffectId() == SKILL_FLASH && IsFreezeTimeBuff());
  entry->PreLastTime = entry->LastTime;
  entry->LastTime += AcGameTimer::Game().deltaTime() * (onOwnClock ? localTimeScale() : 1);

  const bool announcesStart = entry->TimerType == EBuffDebuffTimerType::LateTime;
  if (announcesStart || entry->TimerType == EBuffDebuffTimerType::LateInfinity) {
    // With a param4 of 3 the record is off until its age reaches 3 seconds. This runs every frame,
    // but LateTime is announced only at the switch, and LateInfinity not at all.
    SetBuffDebuffEnabled(entry, entry->LastTime >= entry->Param4(), announcesStart);
  }
}

void AcBattleObject::ApplyHeldEffects() {
  // Both rates start again from 1 each time, otherwise the factors would pile up from frame to
  // frame. Two records with a param3 of 0.5 give a push rate of 0.25.
  m_receivePushRateByWork = 1;
  m_receivePullRateByWork = 1;
  for (const BuffDebuffPtr& entry : std::views::reverse(m_buffDebuffList)) {
    if (entry->EffectId() != SKILL_UP_DEFENCE_WEIGHT) continue;
    m_receivePushRateByWork *= entry->Param3();
    m_receivePullRateByWork *= entry->Param4();
  }
  if (IsFreezeDebuff()) {
    StopAnimationByFreezeDebuff();
  } else {
    EnableSecondaryMotion(true);
  }
  m_isFreeze.SetValue(IsFreezeDebuff());
}

// False if an observer has already taken it.
bool AcBattleObject::TakeOut(const BuffDebuffPtr& entry) {
  const bool wasHeld = std::erase(m_buffDebuffList, entry) > 0;
  RebuildBuffDebuffFlag();
  return wasHeld;
}

// Built anew rather than by clearing bits, since another record may still hold the same flag.
// Disabled records count too.
void AcBattleObject::RebuildBuffDebuffFlag() {
  m_BuffDebuffFlag = BuffDebuffFlag::NONE;
  for (const BuffDebuffPtr& entry : m_buffDebuffList) {
    m_BuffDebuffFlag = m_BuffDebuffFlag | AffectTypeToBuffDebuffFlag(entry->EffectId());
  }
}

bool AcBattleObject::RemoveBuffDebuff(const BuffDebuffTest& test) {
  bool removed = false;
  for (const BuffDebuffPtr& entry : NewestFirst(m_buffDebuffList)) {
    // The test comes first, so a record that does not match is never taken out. TakeOut guards
    // against one that an observer removed meanwhile.
    if (!test(*entry) || !TakeOut(entry)) continue;
    removed = true;
    m_buffDebuffRemoved.Emit(entry);
  }
  return removed;
}

// Matches by address, so an equal record that is a separate object stays.
bool AcBattleObject::RemoveBuffDebuff(const BuffDebuffPtr& entry) {
  return RemoveBuffDebuff([wanted = entry.get()](const Entry& held) { return &held == wanted; });
}

bool AcBattleObject::RemoveBuffDebuff(int effectId) {
  return RemoveBuffDebuff([=](const Entry& held) { return held.EffectId() == effectId; });
}

bool AcBattleObject::RemoveBuffDebuff(int skillId, int effectId, int userId) {
  return RemoveBuffDebuff([=](const Entry& held) {
    return held.SkillRecordId() == skillId && held.EffectId() == effectId && held.UserId == userId;
  });
}

bool AcBattleObject::RemoveBuffDebuffBySkillId(int skillId) {
  return RemoveBuffDebuff([=](const Entry& held) { return held.SkillRecordId() == skillId; });
}

bool AcBattleObject::RemoveDebuffByEffectId(int effectId) {
  return RemoveBuffDebuff(
      [=](const Entry& held) { return IsDebuff(held) && held.EffectId() == effectId; });
}

bool AcBattleObject::RemoveDebuffByFilterId(int filterType) {
  return RemoveBuffDebuff(
      [=](const Entry& held) { return IsDebuff(held) && MatchesFilter(held, filterType); });
}

bool AcBattleObject::RemoveDebuffBySkillId(int skillId) {
  return RemoveBuffDebuff(
      [=](const Entry& held) { return IsDebuff(held) && held.SkillRecordId() == skillId; });
}

// Spares the time stops only; changes of form and permanent passives go as well.
bool AcBattleObject::ClearBuffDebuff() {
  return RemoveBuffDebuff([](const Entry& held) { return !IsTimeStop(held); });
}

// Leaves records from lands and skill objects alone, and PersonalPermanent ones too.
bool AcBattleObject::ClearPersonalBuffDebuff() {
  return RemoveBuffDebuff([](const Entry& held) {
    return held.BuffArea == EBuffDebuffArea::Personal && !IsTimeStop(held) &&
           !IsPartOfTheHero(held);
  });
}

// Collects first and emits once, so observers see the list with the whole batch already gone.
// m_buffDebuffRemoved is not raised here, and an empty batch raises nothing.
bool AcBattleObject::DestroyBuffDebuff(const BuffDebuffTest& test) {
  BuffDebuffList destroyed;
  for (const BuffDebuffPtr& entry : NewestFirst(m_buffDebuffList)) {
    if (test(*entry) && TakeOut(entry)) destroyed.push_back(entry);
  }
  if (!destroyed.empty()) m_buffDebuffDestroyed.Emit(destroyed);
  return !destroyed.empty();
}

bool AcBattleObject::DestroyBuffDebuffByEffectId(int effectId) {
  return DestroyBuffDebuff([=](const Entry& held) { return held.EffectId() == effectId; });
}

bool AcBattleObject::DestroyBuffDebuffByFilterId(int filterType) {
  return DestroyBuffDebuff([=](const Entry& held) { return MatchesFilter(held, filterType); });
}

bool AcBattleObject::DestroyBuffDebuffBySkillId(int skillId) {
  return DestroyBuffDebuff([=](const Entry& held) { return held.SkillRecordId() == skillId; });
}

}  // namespace varnex

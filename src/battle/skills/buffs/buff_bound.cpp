#include "battle/skills/buffs/buff_bound.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/cards/battle_card_system.h"
#include "battle/players/cards/card_deck.h"
#include "battle/players/cards/card_real.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/rules/object/battle_object_buff_debuff.h"
#include "battle/skills/buffs/record_maker.h"
#include "battle/skills/range/skill_object_bound.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"

namespace varnex::BuffBound {
namespace {

using namespace MASTER_CARD_ID;
using Parameter = AcSkillParamGrowth::Parameter;

using Slot = AcMasterDataCardSkillRecord::Slot;

float Within(float told, float least, float most) {
  if (least > most) std::swap(least, most);
  return std::isfinite(told) ? std::clamp(told, least, most) : least;
}

// An effect as one road of a slot leaves it: its kind, the range of its first two values and its
// other two.
struct Made {
  int type = 0;
  float param1Least = 0;
  float param1Most = 0;
  float param2Least = 0;
  float param2Most = 0;
  float param3 = 0;
  float param4 = 0;

  Parameter Within(const Parameter& told) const {
    return {type, BuffBound::Within(told.param1, param1Least, param1Most),
            BuffBound::Within(told.param2, param2Least, param2Most), param3, param4};
  }
};

Made AsItStands(const Slot& slot) {
  return {slot.type,      slot.param1Min, slot.param1Max, slot.param2Min,
          slot.param2Max, slot.param3,    slot.param4};
}

// What a slot leaves on a hero: the effect that it names, and those that its hit, follow-up or
// field makes of its values in the skill's name.
std::vector<Made> MadeBy(const AcMasterDataCardSkillRecord& record, const Slot& slot) {
  std::vector<Made> made = {AsItStands(slot)};
  const auto fixed = [](int type, float param1, float param2 = 0) {
    return Made{type, param1, param1, param2, param2};
  };
  switch (slot.type) {
    // The combined buff's follow-up: attack, defence and speed for the same seconds.
    case SKILL_UP_ATTACK_DEFENCE_SPEED:
      made.push_back(
          {SKILL_UP_ATTACK, slot.param1Min, slot.param1Max, slot.param2Min, slot.param2Max});
      made.push_back({SKILL_UP_DEFENCE, slot.param1Min, slot.param1Max, slot.param3, slot.param3});
      made.push_back({SKILL_UP_SPEED, slot.param1Min, slot.param1Max, slot.param4, slot.param4});
      break;
    // The stagger's follow-up roots for its third value.
    case SKILL_MID_DAMAGE_MOVE_INVALID_DEBUFF:
      made.push_back(fixed(SKILL_MOVE_INVALID_DEBUFF, slot.param3));
      break;
    // The withering aura: its seconds and the debuff's after it inside, the debuff's alone when
    // one leaves it.
    case SKILL_HERO_WITHERING_AURA:
      for (const int type : {SKILL_DOWN_ATTACK, SKILL_DOWN_DEFENCE, SKILL_DOWN_SPEED}) {
        const bool isSpeed = type == SKILL_DOWN_SPEED;
        made.push_back({type, std::min(slot.param4, slot.param1Min + slot.param4),
                        slot.param1Max + slot.param4, isSpeed ? slot.param3 : slot.param2Min,
                        isSpeed ? slot.param3 : slot.param2Max});
      }
      break;
    case SKILL_HERO_SILENT_AURA:
      made.push_back({SKILL_SILENT, slot.param2Min, slot.param2Max});
      break;
    case SKILL_FREEZING_AREA: made.push_back(fixed(SKILL_FREEZE, slot.param4)); break;
    case SKILL_ROCKET_PUNISHMENT:
      made.push_back({SKILL_DAVAZORO_STUN, slot.param1Min, slot.param1Max});
      break;
    // One hero's pulse of buffs marks those that it reaches for the seconds of its last slot for
    // them, which may be an empty one.
    case AS_CONTINUE_BUFF: {
      Made mark{SKILL_LN_HA_EFFECT};
      for (int other = 1; other <= AcSkillParamGrowth::kSlotCount; ++other) {
        const Slot each = record.GetSlot(other);
        mark.param1Least = std::min({mark.param1Least, each.param1Min, each.param1Max});
        mark.param1Most = std::max({mark.param1Most, each.param1Min, each.param1Max});
      }
      made.push_back(mark);
      break;
    }
    // The aura's carrier takes its own ratio of attack or defence where the slot has one.
    case SKILL_UP_ATTACK:
    case SKILL_UP_DEFENCE:
      if (record.HasSkillType(SKILL_HERO_AURA) && slot.param3 > 0) {
        made.push_back({slot.type, slot.param1Min, slot.param1Max, slot.param3, slot.param3,
                        slot.param3, slot.param4});
      }
      break;
    default: break;
  }
  return made;
}

const AcCardReal* CardOf(const AcSkillParamGrowth& skill, const AcBattleHeroControl& owner) {
  const Ptr<AcCardDeck>& deck = owner.BattlePlayer()->CardDeckLink();
  if (!deck) return nullptr;
  for (const Ptr<AcCardReal>& card : deck->CardRealList()) {
    if (card && card->SkillParamGrowth().get() == &skill) return card.get();
  }
  return nullptr;
}

}  // namespace

std::optional<Parameter> WithinSkill(const AcSkillParamGrowth& skill, const Parameter& told) {
  if (!skill.IsValid()) return std::nullopt;
  const AcMasterDataCardSkillRecord& record = *skill.SkillParamLink();
  std::optional<Parameter> nearest;
  for (int slot = 1; slot <= AcSkillParamGrowth::kSlotCount; ++slot) {
    for (const Made& made : MadeBy(record, record.GetSlot(slot))) {
      if (made.type == 0 || made.type != told.skillType) continue;
      const Parameter within = made.Within(told);
      if (within.param1 == told.param1 && within.param2 == told.param2) return within;
      if (!nearest) nearest = within;
    }
  }
  return nearest;
}

float ValueOfItsOwn(const AcBattleObjectBuffDebuff& made, float told,
                    const AcBattleHeroControl& holder, const AcBattleHeroControl& giver) {
  switch (made.EffectId()) {
    // The record's heal grown by the healer's buffs, as the hit made it.
    case SKILL_LIFE: {
      const float own = made.Param2();
      const SkillRecordPtr record = made.ParamLink ? made.ParamLink->SkillParamLink() : nullptr;
      const float grown = AcBattleUtility::CalcBuffDebuffParam(
          own, giver.Hero()->GetBuffDebuffList(), EBuffDebuffPotencyType::SkillAttack,
          battle::ATK_ATTR::NONE, record);
      return Within(told, own, grown);
    }
    // The card of the holder's deck that strikes back; no card strikes back for any other.
    case SKILL_COUNTER_ATTACK: {
      const Ptr<AcCardDeck>& deck = holder.BattlePlayer()->CardDeckLink();
      const bool isOfTheDeck =
          deck && std::ranges::any_of(deck->CardRealList(), [&](const Ptr<AcCardReal>& card) {
            return card && static_cast<float>(card->Id()) == told;
          });
      return isOfTheDeck ? told : 0;
    }
    // The damage that the holder has taken in, which the hits on it tell and its own device works
    // out; the entry's record knows nothing of them.
    case SKILL_DAMAGE_TO_ATTACK: return told;
    default: return made.RawParam;
  }
}

Pace PaceOf(const AcSkillParamGrowth& skill, const AcBattleHeroControl& owner) {
  Pace pace;
  const AcCardReal* card = nullptr;
  if (skill.SkillType() == AcSkillParamGrowth::Type::Skill) {
    // A hit names a card's skill by its record alone.
    const std::optional<RecordMaker::Maker> maker = RecordMaker::Of(skill.RecordId(), owner);
    if (maker) card = maker->card;
  } else if (skill.SkillType() == AcSkillParamGrowth::Type::Card) {
    card = CardOf(skill, owner);
  }
  if (!card || !card->BattleCardSystem()) return pace;
  pace.isCard = true;
  const float cooldown =
      card->BattleCardSystem()->CoolDownSeconds(&owner, owner.HeroReal().TotalCoolTimeRatio());
  if (std::isfinite(cooldown)) pace.seconds = std::max(pace.seconds, cooldown);
  return pace;
}

int MostAtOnce(const AcBattleObjectBuffDebuff& made, const Pace& pace) {
  float life = std::isfinite(made.Duration) ? std::max(0.0f, made.Duration) : 0;
  // The hero's own skills: an entry that outlasts the battle is one that the skill keeps on a hero
  // until it takes it back, as the trunk does its guard's when it leaves, and it gives the next
  // only then.
  if (!pace.isCard && life > SkillObjectBound::BattleSeconds()) life = 0;
  return SkillObjectBound::UsesWithin(life, pace.seconds);
}

bool IsAlike(const AcBattleObjectBuffDebuff& entry, const AcBattleObjectBuffDebuff& other) {
  if (entry.EffectId() != other.EffectId() || entry.UserId != other.UserId) return false;
  if (entry.ParamLink == other.ParamLink) return true;
  // A hit's skill that only its record names is made anew for each entry.
  const auto isRecord = [](const AcBattleObjectBuffDebuff& e) {
    return e.ParamLink && e.ParamLink->SkillType() == AcSkillParamGrowth::Type::Skill;
  };
  return isRecord(entry) && isRecord(other) && entry.SkillRecordId() == other.SkillRecordId();
}

bool ToldUses::Take(const AcBattleObjectBuffDebuff& made, int holderId, const Pace& pace,
                    float now) {
  if (!pace.isCard) return true;
  const Key key{holderId, made.UserId, made.SkillRecordId(), made.EffectId()};
  const auto [last, isFirst] = m_firstOfLastUse.try_emplace(key, now);
  if (isFirst) return true;
  const float since = now - last->second;
  if (since >= 0 && since <= kOneUseSeconds) return true;
  if (since < pace.seconds - kArrivalSlackSeconds) return false;
  last->second = now;
  return true;
}

}  // namespace varnex::BuffBound

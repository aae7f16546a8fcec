#include "battle/skills/buffs/buff_bound.h"

#include <algorithm>
#include <cmath>

#include "battle/hero/battle_hero_control.h"
#include "battle/players/battle_player.h"
#include "battle/players/cards/battle_card_system.h"
#include "battle/players/cards/card_deck.h"
#include "battle/players/cards/card_real.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/object/battle_object_buff_debuff.h"
#include "battle/skills/range/skill_object_bound.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"

namespace varnex::BuffBound {
namespace {

using Parameter = AcSkillParamGrowth::Parameter;

float Within(float told, float least, float most) {
  if (least > most) std::swap(least, most);
  return std::isfinite(told) ? std::clamp(told, least, most) : least;
}

}  // namespace

std::optional<Parameter> WithinSkill(const AcSkillParamGrowth& skill, const Parameter& told) {
  if (!skill.IsValid()) return std::nullopt;
  for (int slot = 1; slot <= AcSkillParamGrowth::kSlotCount; ++slot) {
    const AcMasterDataCardSkillRecord::Slot columns = skill.SkillParamLink()->GetSlot(slot);
    if (columns.type == 0 || columns.type != told.skillType) continue;
    return Parameter{told.skillType, Within(told.param1, columns.param1Min, columns.param1Max),
                     Within(told.param2, columns.param2Min, columns.param2Max), columns.param3,
                     columns.param4};
  }
  return std::nullopt;
}

bool IsValueOfItsOwn(int effectId) {
  using namespace MASTER_CARD_ID;
  return effectId == SKILL_LIFE || effectId == SKILL_COUNTER_ATTACK ||
         effectId == SKILL_DAMAGE_TO_ATTACK;
}

float PaceOf(const AcSkillParamGrowth& skill, const AcBattleHeroControl& owner) {
  float pace = SkillObjectBound::kQuickestUseSeconds;
  const bool isRecord = skill.SkillType() == AcSkillParamGrowth::Type::Skill;
  if (skill.SkillType() != AcSkillParamGrowth::Type::Card && !isRecord) return pace;
  const Ptr<AcCardDeck>& deck = owner.BattlePlayer()->CardDeckLink();
  if (!deck) return pace;
  // A hit names a card's skill by its record alone.
  const auto isOf = [&](const AcCardReal& card) {
    const Ptr<AcSkillParamGrowth>& own = card.SkillParamGrowth();
    return own && (isRecord ? own->RecordId() == skill.RecordId() : own.get() == &skill);
  };
  for (const Ptr<AcCardReal>& card : deck->CardRealList()) {
    if (!card || !isOf(*card) || !card->BattleCardSystem()) continue;
    const float cooldown =
        card->BattleCardSystem()->CoolDownSeconds(&owner, owner.HeroReal().TotalCoolTimeRatio());
    if (std::isfinite(cooldown)) pace = std::max(pace, cooldown);
  }
  return pace;
}

int MostAtOnce(const AcBattleObjectBuffDebuff& made, float pace) {
  const float life = std::isfinite(made.Duration) ? std::max(0.0f, made.Duration) : 0;
  return SkillObjectBound::UsesWithin(life, pace);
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

}  // namespace varnex::BuffBound

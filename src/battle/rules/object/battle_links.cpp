#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_damage.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/object/battle_object.h"
#include "battle/rules/presentation/effect_utility.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_card_id.h"

// The parts of battle objects and their buffs that depend on the running battle.
namespace varnex {
namespace {

using namespace MASTER_CARD_ID;

// 1 at full HP and param2 at none, along a parabola that has come param4 of the way when the share
// param3 of the HP is lost.
float PinchFactor(const AcSkillParamGrowth::Parameter& effect, float lost) {
  constexpr float kTolerance = 0.001f;
  const float knee = effect.param3;
  if (std::abs(knee) <= kTolerance || std::abs(knee - 1) <= kTolerance) return 1;
  const float bend = (effect.param4 - knee) / (knee * knee - knee);
  return std::max(0.0f, (effect.param2 - 1) * ((1 - bend) * lost + bend * lost * lost) + 1);
}

}  // namespace

float AcBattleObjectBuffDebuff::Param() const {
  if (EffectId() == SKILL_ATTACK_PAR_ATTACK_UP) {
    const AcBattleHeroControl* giver = Flow().GetPlayerHero(UserId);
    if (!giver) return RawParam;
    return std::min(static_cast<float>(giver->Damage().ComboCount()) * Param2() + 1, Param3());
  }
  if (!IsOneOf(EffectId(), {SKILL_PINCH_UP_ATTACK, SKILL_KILL_COUNT_UP_ATTACK})) return RawParam;
  const Ptr<AcBattlePlayer> giver = AcBattlePlayerManager::GetBattlePlayerByUserId(UserId);
  if (!giver) return RawParam;
  if (EffectId() == SKILL_PINCH_UP_ATTACK)
    return PinchFactor(SkillParam, 1 - giver->HeroLink()->GetRatioHp());
  return static_cast<float>(std::min(giver->ContinuousKillCount(), ToInt(Param3()))) * Param2() + 1;
}

void AcBattleObject::PlayVoiceGroup(int group) { AcBattleUtility::PlayVoice(this, group); }

}  // namespace varnex

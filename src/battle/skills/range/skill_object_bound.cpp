/*
 * Works out limits for what another device says about skill objects: how many may stand, how long
 * one must still wait, how fast a throw may go and whom a turret may aim at. MostLive adds up
 * MostOf over a hero's own skills and its cards, and MostOf multiplies UsesWithin by the objects
 * that each use leaves. PrepareOf takes the age that Listings reports and pulls the told wait into
 * the range it allows. Times are in seconds throughout.
 */
#include "battle/skills/range/skill_object_bound.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/motion/hero_remote_sync.h"
#include "battle/hero/motion/steering.h"
#include "battle/players/battle_player.h"
#include "battle/players/cards/battle_card_system.h"
#include "battle/players/cards/card_deck.h"
#include "battle/players/cards/card_real.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/skills/buffs/battle_buff_debuff_area.h"
#include "battle/skills/range/battle_skill_range.h"
#include "battle/skills/range/skill_range_kind.h"
#include "engine/base/math.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/card_kinds.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex::SkillObjectBound {
namespace {

using namespace MASTER_CARD_ID;
using Parameter = AcSkillParamGrowth::Parameter;
using SkillRangeKind::ELifeType;

// The defaults serve the hero's own skills, for which MostLive names nothing but the skill; a card
// sets its own pace and lasting life.
struct Source {
  const AcSkillParamGrowth* skill = nullptr;
  // Seconds between two uses at the quickest.
  float pace = kQuickestUseSeconds;
  // What a lasting object of the skill lives at the most.
  float lastingLife = 0;
};

// The effects of which a use leaves a numbered object, as the casts, the passive and the action
// make them.
bool LeavesObject(int skillType) {
  return AcBattleUtility::IsMountType(skillType) ||
         IsOneOf(skillType, AcMasterDataCardSkillRecord::SetSkillIds) ||
         IsOneOf(skillType, {SKILL_HERO_TURRET, SKILL_HERO_TURRET_MOVE_MYSELF});
}

bool EndsByItsTime(const Parameter& effect) {
  const ELifeType life = SkillRangeKind::LifeTypeOf(effect);
  return life == ELifeType::Time || life == ELifeType::TimerFire;
}

int ObjectsAUse(const AcSkillParamGrowth& skill, const Parameter& effect) {
  const bool isOnEveryLand = skill.SkillParamLink()->target == TARGET_ALL_LAND &&
                             SkillRangeKind::IsRemoteStrike(effect.skillType);
  if (!isOnEveryLand) return 1;
  // At least one, so a battle with no land points still leaves room for the strike.
  return std::max<int>(1, std::ssize(AcBattleController::GetAllLandPoint()));
}

int MostOf(const Source& source, float lengthening) {
  if (!source.skill || !source.skill->IsValid()) return 0;
  const float pace = std::max(source.pace, kQuickestUseSeconds);
  int most = 0;
  // Each slot that leaves an object adds its own share, so a skill with two such effects counts
  // both.
  for (const Parameter& effect : source.skill->Slots()) {
    if (!LeavesObject(effect.skillType)) continue;
    const float life = EndsByItsTime(effect) ? SkillRangeKind::LongestTimedLife(effect, lengthening)
                                             : source.lastingLife;
    const int uses = UsesWithin(life, pace);
    most += uses * ObjectsAUse(*source.skill, effect);
  }
  return most;
}

}  // namespace

float BattleSeconds() {
  // The larger of the two, so a rule time of zero still gives the standard length.
  return std::max(AcBattleController::RuleTime(), AcMasterDataAll::StandardBattleSeconds());
}

int UsesWithin(float life, float pace) {
  // The finite test comes first because clamping would let a NaN through. A life of 20 s at a pace
  // of 8 s gives 2 + 3 = 5 uses; a life that is not finite counts as 0 and gives 2.
  const float lasting = std::isfinite(life) ? std::clamp(life, 0.0f, BattleSeconds()) : 0.0f;
  return kUsesBesideTheLife + CeilToInt(lasting / std::max(pace, kQuickestUseSeconds));
}

int MostLive(const AcBattleHeroControl& hero) {
  const AcBattleHeroReal& real = hero.HeroReal();
  const float lengthening = AcBattleSkillRange::GetSetTimeRatio(*hero.Hero());
  int most = 0;
  for (const Ptr<AcSkillParamGrowth>& own :
       {real.HeroSpecialParamGrowth(), real.HeroPassiveParamGrowth(),
        real.HeroActionParamGrowth()}) {
    most += MostOf({.skill = own.get()}, lengthening);
  }
  const Ptr<AcCardDeck>& deck = hero.BattlePlayer()->CardDeckLink();
  if (!deck) return most;
  const float battle = BattleSeconds();
  for (const Ptr<AcCardReal>& card : deck->CardRealList()) {
    if (!card || !card->BattleCardSystem()) continue;
    const float cooldown =
        card->BattleCardSystem()->CoolDownSeconds(&hero, real.TotalCoolTimeRatio());
    most +=
        MostOf({.skill = card->SkillParamGrowth().get(), .pace = cooldown, .lastingLife = battle},
               lengthening);
  }
  return most;
}

float Listings::MostAge(int ownerId, float now) const {
  const auto listed = m_lastListed.find(ownerId);
  if (listed == m_lastListed.end()) return std::numeric_limits<float>::infinity();
  // Held at zero for a listing stamped later than now, since PrepareOf needs an age that is not
  // negative to keep its lower limit at or below the upper.
  return std::max(0.0f, now - listed->second);
}

std::optional<float> PrepareOf(const AcSkillParamGrowth& skill, const Parameter& effect, float told,
                               float mostAge) {
  if (!std::isfinite(told)) return std::nullopt;
  using Type = AcSkillParamGrowth::Type;
  // These two skill types wait for nothing: both limits become 0, and so does the result, whatever
  // was told.
  const bool isSetAtOnce =
      skill.SkillType() == Type::HeroPassive || skill.SkillType() == Type::HeroAction;
  const float most =
      isSetAtOnce ? 0 : SkillRangeKind::CastPrepareSeconds(effect.skillType, skill.RecordId());
  // The cap also turns the endless age of a never listed hero into 1 s.
  const float age = std::min(mostAge, kLongestListingGapSeconds);
  // With a full wait of 3 s and an age of 0.4 s the least is 3 - 0.4 - 1 = 1.6 s: a told 0.2
  // becomes 1.6 and a told 9 becomes 3.
  const float least = std::max(0.0f, most - age - kArrivalSlackSeconds);
  return std::clamp(told, least, most);
}

std::optional<Vec3> LaunchOf(Vec3 told) {
  if (!IsFinite(told)) return std::nullopt;
  // In double, where the square of a large float would be endless.
  const double speed = std::hypot(double{told.x}, double{told.z});
  // One factor scales x and z, so the heading is kept: at twice the fastest speed both are halved.
  // The told y is not used for the launch.
  const double held =
      speed > HeroRemoteSync::kFastestSpeed ? HeroRemoteSync::kFastestSpeed / speed : 1;
  return Vec3(static_cast<float>(told.x * held), SkillRangeKind::kThrowRiseSpeed,
              static_cast<float>(told.z * held));
}

bool MayAim(const AcBattleSkillRange& turret, const AcBattleHeroControl& hero) {
  const AcBattleHero& body = *hero.Hero();
  if (body.GroupId() == turret.GroupId()) return false;
  // Without an area the reach is 0, which leaves the snap distance alone.
  const float reach = turret.Area() ? turret.Area()->Reach() : 0;
  const Vec3 apart = WithY(body.Position() - turret.Position(), 0);
  return Length(apart) <= reach + HeroRemoteSync::kSnapDistance;
}

}  // namespace varnex::SkillObjectBound

/*
 * Eases values towards a target, scales values with level and answers questions about the
 * elements. The easing functions keep no state: the caller passes in the last result each frame,
 * and they return the target itself once it is close enough. The element functions all read one
 * table through ElementOf, so a change to a row reaches each of them.
 */
#include "common/game_utility.h"

#include "common/game_define.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/text/text_table.h"

namespace varnex::AcGameUtility {
namespace {

using battle::ATK_ATTR;
using enum EAttributeType;

constexpr float kSmallestStep = 0.001f;
constexpr float kSamePlace = 0.00001f;

// One row per element. `beats` and `beatenBy` must mirror each other across the rows, since each
// is read on its own.
struct Element {
  EAttributeType type;
  EAttributeType beats;
  EAttributeType beatenBy;
  ATK_ATTR bit;
  TextKey name;
};

// The cycle is Fire over Tree, Tree over Water, Water over Fire. The order of rows also decides
// which element ConvertAtkAttrToCardAttr picks.
constexpr Element kElements[] = {
    {Fire, Tree, Water, ATK_ATTR::FIRE, TEXT_ID_COMMON("TX_COMMON_ATTR_FIRE")},
    {Water, Fire, Tree, ATK_ATTR::WATER, TEXT_ID_COMMON("TX_COMMON_ATTR_WATER")},
    {Tree, Water, Fire, ATK_ATTR::TREE, TEXT_ID_COMMON("TX_COMMON_ATTR_WOOD")}};
constexpr Element kNoElement = {None, None, None, ATK_ATTR::NONE,
                                TEXT_ID_COMMON("TX_COMMON_ATTR_NONE")};

// Gives kNoElement for None and for a type without a row, so callers need no check.
const Element& ElementOf(EAttributeType type) {
  const Element* found = std::ranges::find(kElements, type, &Element::type);
  return found == std::end(kElements) ? kNoElement : *found;
}

}  // namespace

float CalcInterpolation(float now, float target, float inter, float deltaTime) {
  if (inter < kSmallestFloat) return target;
  const float step = (target - now) * inter * Clamp01(deltaTime);
  const bool overshoots = std::abs(step) > std::abs(target - now);
  // Moving from 0 to 1 with `inter` 8, a frame of 0.016 s gives 0.128, while one of 0.2 s would
  // step 1.6 and so lands on 1. Ending at steps below 0.001 keeps the value from creeping up on
  // the target without reaching it.
  return std::abs(step) < kSmallestStep || overshoots ? target : now + step;
}

Vec3 CalcInterpolation(const Vec3& now, const Vec3& target, float inter, float deltaTime,
                       float maxSpeed) {
  const float share = Clamp01(deltaTime);
  const Vec3 offset = target - now;
  const float distance = Length(offset);
  const float step = share * (distance * inter);
  // Also keeps an offset of almost no length away from Normalize below.
  if (distance < kSamePlace || distance < step || inter < kSmallestFloat) return target;
  // The limit is a length per call and is not scaled by `deltaTime`: at distance 10, `inter` 5 and
  // 0.02 s the step is 1, and a `maxSpeed` of 0.4 cuts it to 0.4.
  if (step > maxSpeed && maxSpeed > kSmallestFloat) return now + Normalize(offset) * maxSpeed;
  return now + offset * (share * inter);
}

Quat CalcInterpolation(const Quat& now, const Quat& target, float inter, float deltaTime) {
  // Here the product is clamped, so a long frame stops at the target instead of turning past it.
  return inter < kSmallestFloat ? target : Slerp(now, target, Clamp01(inter * deltaTime));
}

// The ratio is not clamped: 100 to 300 at 0.25 gives 150, and at 1.5 gives 400.
float CalcGrowthParamFloat(float min, float max, float ratio) { return (max - min) * ratio + min; }

float GetLevelGrowthRatio(int growthTypeRatioLevel, int level) {
  return Clamp01(AcMasterDataHeroLevel::GetRatioByIdLevel(growthTypeRatioLevel,
                                                          AcGameDefine::GetLevelClamped(level)));
}

EAttributeType GetAdvantageAttributeType(EAttributeType attribute) {
  return ElementOf(attribute).beats;
}

EAttributeType GetDisadvantageAttributeType(EAttributeType attribute) {
  return ElementOf(attribute).beatenBy;
}

bool IsWinAttributeType(EAttributeType attacker, EAttributeType damaged) {
  // None is listed as beating None, so without the first test two sides without an element would
  // count as a win.
  return damaged != None && ElementOf(attacker).beats == damaged;
}

// If several bits are set, the first row that matches wins: FIRE with TREE gives Fire.
EAttributeType ConvertAtkAttrToCardAttr(ATK_ATTR bits) {
  for (const Element& element : kElements) {
    if (HasAny(bits, element.bit)) return element.type;
  }
  return None;
}

ATK_ATTR ConvertCardAttrToAtkAttr(EAttributeType attribute) { return ElementOf(attribute).bit; }

std::string GetAttributeText(EAttributeType attribute) {
  return AcMasterDataText::GetText(ElementOf(attribute).name);
}

}  // namespace varnex::AcGameUtility

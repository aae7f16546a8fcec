/*
 * Turns a skill's area shape into the battle objects it covers, then narrows them to the one
 * object the skill is aimed at. Shapes that take in a whole team or all lands are answered from
 * the battle's own lists, the others by a physics sweep from the hero, and filters on side,
 * immunity, height and visibility follow. The two update methods work step by step: they read the
 * latches for the prepared card or hero skill and keep the aim in the targeting object, where null
 * means no aim. The card aim also shares a countdown with RestartSkillTargetSearch, so that a full
 * search runs only now and then.
 */
#include "battle/hero/skill/hero_area_search.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/players/battle_param.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/rules/queries/target_queries.h"
#include "battle/stage/land/stage_land.h"
#include "core/layer_id.h"
#include "engine/physics/physics.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using namespace MASTER_HERO_ID;
using battle::TARGET_TYPE;
using Pivot = AcBattleHeroControl::Pivot;

// A skill whose effect the hero delivers itself.
constexpr int kHeroDelivered = 10;
// Hits past the 32nd, in the order in which the physics query returns them, are dropped.
constexpr size_t kMostHits = 32;
// Counted in calls that reach the countdown in UpdateSkillTarget. A search sets the counter to 5,
// five calls bring it back to 0, and the sixth searches again.
constexpr int kSkillTargetSearchInterval = 5;
// Slack at both ends of a custom height, so that an object a hair above or below the edge still
// counts.
constexpr float kHeightMargin = 0.05f;
// A hero skill is aimed over this height, centred on the hero.
constexpr float kSpecialAimHeight = 50;

bool IsOneOf(int value, std::initializer_list<int> values) {
  return std::ranges::count(values, value) > 0;
}

// The battle objects that a capsule touches as it rises by `height`.
BattleObjectList Sweep(Vec3 from, Vec3 to, float radius, float height) {
  std::vector<RayHit> hits = Physics::CapsuleCastAll(from, to, radius, kUp, height,
                                                     LayerFlag::BattleObj | LayerFlag::MovableObj);
  hits.resize(std::min(hits.size(), kMostHits));
  BattleObjectList found;
  for (const RayHit& hit : hits) {
    // Colliders without a battle object are passed over. Nothing here removes duplicates, should
    // two hits lead to the same object.
    if (auto* object = hit.collider->GetComponent<AcBattleObject>()) found.emplace_back(object);
  }
  return found;
}

// With the height dropped, distances and angles are measured on the ground plane, so a target on a
// ledge is judged by its bearing alone.
Vec3 PlanarOffset(const AcBattleObject& from, const AcBattleObject& to) {
  return WithY(to.Position() - from.Position(), 0);
}

}  // namespace

// The common entry for area searches. The early return gives an empty list for skills that have no
// area to search here. `forward` changes only on the sweep path, when the query is not all round
// and the hero has a target in some direction on the ground.
BattleObjectList HeroAreaSearch::GetSkillRangeTargetObject(const AcSkillParamGrowth& skill,
                                                           Vec3& forward,
                                                           const SkillAreaQuery& query) const {
  const int shape = skill.SkillParamLink()->area_shape;
  if (query.target == TARGET_ME || skill.SkillParamLink()->effect_type != kHeroDelivered ||
      IsOneOf(shape, {AREA_FRIEND, AREA_ENEMY, AREA_SET_CIRCLE, AREA_SET_FAN, AREA_SET_SQUARE})) {
    return {};
  }
  // These shapes have no geometry, so the query's height, range scale and immunity settings play
  // no part for them. The invisibility filter below still does.
  const bool reachesAll = IsOneOf(shape, {AREA_FRIEND_TEAM, AREA_ENEMY_TEAM, AREA_ALL,
                                          AREA_FRIEND_LAND, AREA_ENEMY_LAND, AREA_ALL_LAND});
  ObjectList found = reachesAll ? GetWholeField(shape) : SweepArea(skill, forward, query);
  if (query.ignoreInvisible) std::erase_if(found, [](const auto& o) { return o->IsInvisible(); });
  return found;
}

// Gathers either all lands or all heroes and then strikes out one side. For AREA_ENEMY_TEAM the
// hero's own group goes; AREA_ALL and AREA_ALL_LAND appear in neither list of the filter and so
// keep both sides.
BattleObjectList HeroAreaSearch::GetWholeField(int shape) const {
  ObjectList found;
  if (IsOneOf(shape, {AREA_FRIEND_LAND, AREA_ENEMY_LAND, AREA_ALL_LAND})) {
    for (AcStageLand* land : AcBattleController::GetAllLandPoint()) found.emplace_back(land);
  } else {
    for (AcBattleHeroControl* control : Flow().GetAllPlayer()) {
      if (control) found.emplace_back(control->Hero());
    }
  }
  std::erase_if(found, [&](const Ref<AcBattleObject>& object) {
    // Nulls must go first, since the group test below reads the object.
    if (!object) return true;
    return object->GroupId() == Hero().GroupId()
               ? IsOneOf(shape, {AREA_ENEMY_TEAM, AREA_ENEMY_LAND})
               : IsOneOf(shape, {AREA_FRIEND_TEAM, AREA_FRIEND_LAND});
  });
  return found;
}

// Builds a capsule from the query and the skill record, sweeps it and filters what it touched. An
// all-round query uses an upright column of the skill's range whatever the shape. A fan is swept
// as such a column too, and GetSkillAttackRangeObject cuts it to its angle later.
BattleObjectList HeroAreaSearch::SweepArea(const AcSkillParamGrowth& skill, Vec3& forward,
                                           const SkillAreaQuery& query) const {
  const AcMasterDataCardSkillRecord& record = *skill.SkillParamLink();
  const AcBattleHero& hero = Hero();
  // Zero is a height of its own here; only a negative value falls back to the hero's.
  const float height = query.customHeight < 0 ? hero.Height() : query.customHeight;
  Vec3 base = hero.Position() + kUp * query.offset;
  // `base` is the bottom of the area. With a height of 50 and no offset, Center starts it 25 below
  // the hero's position and Top 50 below, while Bottom leaves it where it is.
  if (query.pivot == Pivot::Center) base.y -= height / 2;
  if (query.pivot == Pivot::Top) base.y -= height;

  Vec3 from = base;
  Vec3 to = base + kUp * height;
  float radius = skill.AreaRange();
  if (!query.isArround) {
    const AcBattleObject* target = m_control.TargetObj();
    const Vec3 toTarget = target ? Normalize(PlanarOffset(hero, *target)) : kZero;
    // With no target, or one that gives no direction on the ground, the caller's direction stands.
    if (toTarget != kZero) forward = toTarget;
    if (record.area_shape == AREA_CIRCLE) radius *= query.rangeScale;
    if (IsOneOf(record.area_shape, {AREA_SQUARE, AREA_SQUARE_OFFSET})) {
      const float shift = record.area_shape == AREA_SQUARE_OFFSET ? record.area_param3 : 0;
      // A square is swept as a lying capsule with half the width as its radius. Its end points are
      // drawn in by that radius so that the round caps stop at the edges: a range of 10 and a
      // width of 4 put them at 2 and 8, and the caps reach 0 and 10.
      radius = record.area_param2 / 2;
      from = base + forward * (radius + shift);
      // The scale stretches only the far end, shift included, and leaves the width alone. In the
      // example above a scale of 1.5 moves the far point from 8 to 12.
      to = base + forward * (skill.AreaRange() - radius + shift) * query.rangeScale;
    }
  }

  // An object passes by the hero's own height check or, with a custom height above zero, by lying
  // between the heights of the capsule's two end points. As the second test is only an
  // alternative, a custom height can widen the accepted band but never narrow it.
  const auto isInHeight = [&](const AcBattleObject& object) {
    const float y = object.Position().y;
    // This one skill must not fail on a target at the very same height.
    const float lift = record.id == SP_SKILL37 ? 0.001f : 0;
    if (hero.CheckHeight(y - hero.Position().y + lift)) return true;
    return query.customHeight > 0 && y >= from.y - kHeightMargin && y <= to.y + kHeightMargin;
  };
  // The capsule is also carried upward by the height and has round caps, so it touches more than
  // the area itself. The height test below trims that, unless the query turns it off.
  ObjectList found = Sweep(from, to, radius, height);
  std::erase_if(found, [&](const Ref<AcBattleObject>& object) {
    // Immunity counts only against the other side, so an immune teammate is still found.
    const bool isImmune =
        object->GroupId() != hero.GroupId() && !query.includeMuteki && object->IsMuteki(true);
    return isImmune || (query.isCheckHeight && !isInHeight(*object));
  });
  return found;
}

// Narrows the searched area to what an attack strikes. `forward` is a copy: a turn toward the
// target steers the sweep and the fan test but does not reach the caller.
BattleObjectList HeroAreaSearch::GetSkillAttackRangeObject(const AcSkillParamGrowth& skill,
                                                           Vec3 forward,
                                                           const SkillAreaQuery& query) const {
  ObjectList found = GetSkillRangeTargetObject(skill, forward, query);
  const AcMasterDataCardSkillRecord& record = *skill.SkillParamLink();
  if (record.area_shape == AREA_FAN) {
    // Half of the fan's angle lies on either side of `forward`. An area_param2 of 90 gives the
    // cosine of 45 degrees, about 0.707, and a smaller dot product means the object is outside.
    const float limit = std::cos(record.area_param2 / 2 * kDegToRad);
    std::erase_if(found, [&](const Ref<AcBattleObject>& object) {
      return Dot(Normalize(PlanarOffset(Hero(), *object)), forward) < limit;
    });
  } else if (IsOneOf(record.area_shape, {AREA_SQUARE, AREA_CIRCLE, AREA_SQUARE_OFFSET})) {
    // Fans and whole-field shapes skip this test and may return other kinds of object, such as
    // lands.
    std::erase_if(found, [](const Ref<AcBattleObject>& object) {
      return object->Type() != TARGET_TYPE::PLAYER && object->Type() != TARGET_TYPE::MOVABLEOBJECT;
    });
  }
  return found;
}

// Matches the object's kind and side to the skill's target kind. A land answers to TARGET_LAND
// whichever side holds it. Movable objects are never aimable, so a skill can strike one that it
// could not pick as its aim.
bool HeroAreaSearch::IsAimable(const AcBattleObject& object, int target) const {
  const bool isFriend = object.GroupId() == Hero().GroupId();
  if (object.Type() == TARGET_TYPE::PLAYER) {
    return isFriend ? IsOneOf(target, {TARGET_FRIEND, TARGET_FRIENDONE})
                    : IsOneOf(target, {TARGET_ENEMY, TARGET_ENEMYONE});
  }
  return object.Type() == TARGET_TYPE::LAND &&
         IsOneOf(target, {TARGET_LAND, isFriend ? TARGET_FRIENDLAND : TARGET_ENEMYLAND});
}

bool HeroAreaSearch::CanSee(const AcBattleObject& object, const AcSkillParamGrowth& skill) const {
  return !AcBattleUtility::IsNeedRaycheckSkillTarget(skill) ||
         m_control.Targeting().CheckRaycastTarget(object, skill.AreaRange());
}

// Returns the candidate with the lowest score, which is worked out from both distance and facing.
// On a tie the earlier candidate stays, and null comes back if the skill needs no target or nobody
// qualifies.
AcBattleObject* HeroAreaSearch::GetNearestSkillRangeObject(const AcSkillParamGrowth& skill,
                                                           const ObjectList& candidates,
                                                           float angleLimit,
                                                           bool ignoreInvisible) const {
  if (!AcBattleUtility::IsNeedTargetSkill(skill)) return nullptr;
  // The limit is measured to each side of the facing, so 180 gives a cosine of -1 and takes in the
  // hero's back as well.
  const float limit = std::cos(angleLimit * kDegToRad);
  AcBattleObject* best = nullptr;
  float bestScore = kInfinity;
  for (AcBattleObject* object : candidates) {
    if (!object || object == &Hero() || (ignoreInvisible && object->IsInvisible())) continue;
    if (!IsAimable(*object, skill.SkillParamLink()->target)) continue;
    const Vec3 offset = PlanarOffset(Hero(), *object);
    const float distance = Length(offset);
    // An object on the very same spot has no direction. It counts as straight ahead, which also
    // avoids a division by zero.
    const float dot =
        distance > kSmallestFloat ? Dot(offset / distance, Hero().Object().Forward()) : 1;
    // The angle goes first, so that sight is checked only for candidates within it.
    if (dot < limit || !CanSee(*object, skill)) continue;
    const float score = AcBattleUtility::CalcTargetDist(distance, dot);
    if (score >= bestScore) continue;
    best = object;
    bestScore = score;
  }
  return best;
}

AcBattleObject* HeroAreaSearch::ChooseInFront(const AcSkillParamGrowth& skill,
                                              const ObjectList& candidates,
                                              bool ignoreInvisible) const {
  const float angle = AcBattleParam::Instance()->SKILL_TARGET_ANGLE_LIMIT;
  return GetNearestSkillRangeObject(skill, candidates, angle, ignoreInvisible);
}

// Takes in both teams and all directions, and leaves out only the hero itself. The height comes
// from the damage collider, not from the hero's own figure.
BattleObjectList HeroAreaSearch::GetArroundRangeTargetObject(float range) const {
  const float height = m_control.GetRig().m_colliderDamage->Height();
  const Vec3 feet = Hero().Position();
  ObjectList found = Sweep(feet, feet + kUp * height, range, height);
  std::erase_if(found, [this](const AcBattleObject* object) { return object == &Hero(); });
  return found;
}

AcBattleObject* HeroAreaSearch::GetNearTargetObject(NearTeams teams) const {
  const AcBattleHero& hero = Hero();
  const float range = TunableOf({"HR_SEARCH_AREA", 1});
  AcBattleObject* nearest = nullptr;
  float nearestSqr = kInfinity;
  for (AcBattleObject* object : GetArroundRangeTargetObject(range)) {
    const bool isCandidate = object->Type() == TARGET_TYPE::PLAYER && object->Hp() > 0 &&
                             (teams == NearTeams::Any || object->GroupId() != hero.GroupId());
    const Vec3 offset = object->Position() - hero.Position();
    // Only a positive dot product is in front, so an object exactly beside the hero is refused.
    if (!isCandidate || Dot(offset, hero.Object().Forward()) <= 0) continue;
    // Squared lengths keep the same order as lengths. Height counts here, unlike in the skill
    // searches.
    if (SqrLength(offset) >= nearestSqr) continue;
    nearest = object;
    nearestSqr = SqrLength(offset);
  }
  return nearest;
}

void HeroAreaSearch::UpdateSkillTarget() {
  const int slot = m_latches.m_prepareCardSlot;
  const int previousSlot = std::exchange(m_latches.m_prePrepareCardSlot, slot);
  Ref<AcBattleObject>& aimed = m_control.Targeting().SkillTargetObj;
  if (slot == HeroLatches::kNoSlot) {
    // While the skill attack input is still set, the aim outlives the cleared slot. After that
    // both aim and countdown are reset, so the next prepared card is searched for without a wait.
    if (m_control.IsInputSkillAttack()) return;
    aimed = nullptr;
    RestartSkillTargetSearch();
  } else if (m_control.TargetObj()) {
    // The hero's regular target takes precedence, so a separate skill aim is not kept beside it.
    aimed = nullptr;
  } else if (m_skillTargetSearchFrame > 0) {
    --m_skillTargetSearchFrame;
  } else {
    m_skillTargetSearchFrame = kSkillTargetSearchInterval;
    SearchSkillTarget(slot == previousSlot);
  }
}

void HeroAreaSearch::SearchSkillTarget(bool isSameSlot) {
  Ref<AcBattleObject>& aimed = m_control.Targeting().SkillTargetObj;
  const Ptr<AcSkillParamGrowth> skill =
      m_control.BattlePlayer()->GetSkillParamGrowth(m_latches.m_prepareCardSlot);
  if (!skill || !skill->IsValid() || !AcBattleUtility::IsNeedTargetSkill(*skill)) {
    aimed = nullptr;
    return;
  }
  // An aim that is still visible and in sight is kept, so it does not hop between candidates at
  // each search. The angle is not tested again.
  if (aimed && isSameSlot && !aimed->IsInvisible() && CanSee(*aimed, *skill)) return;

  // The search wants a direction that it may turn, but an all-round query leaves this one as it
  // is.
  Vec3 forward = Hero().Object().Forward();
  const ObjectList candidates = GetSkillRangeTargetObject(
      *skill, forward,
      {.target = skill->SkillParamLink()->target, .isArround = true, .ignoreInvisible = true});
  m_control.Targeting().SetSkillTargetObj(ChooseInFront(*skill, candidates, true), true);
}

void HeroAreaSearch::UpdateSpecialSkillTarget() {
  Ref<AcBattleObject>& aimed = m_control.Targeting().SpecialSkillTargetObj;
  if (!m_latches.m_prepareSpecialSkill) {
    aimed = nullptr;
    return;
  }
  const int heroId = m_control.HeroId();
  // For other heroes an existing aim is left untouched while the skill is prepared.
  if (!IsOneOf(heroId, {EG00, KM00, NH00})) return;

  // The eagle goes for the best target all round; the others keep their first aim.
  const bool isEagle = heroId == EG00;
  const Ptr<AcSkillParamGrowth> skill =
      isEagle ? GrowAsHeroSkill(HR_ACTION31) : m_control.HeroReal().HeroSpecialParamGrowth();
  if (skill && skill->IsValid() && (isEagle || !aimed)) {
    const AcMasterDataCardSkillRecord& record = *skill->SkillParamLink();
    const ObjectList candidates = GetSkillAttackRangeObject(*skill, Hero().Object().Forward(),
                                                            {.target = record.target,
                                                             .includeMuteki = true,
                                                             .isCheckHeight = false,
                                                             .customHeight = kSpecialAimHeight,
                                                             .pivot = Pivot::Center});
    const float angle = isEagle ? 180 : record.area_param2;
    // A search that finds nothing does not wipe the earlier aim.
    if (auto* best = GetNearestSkillRangeObject(*skill, candidates, angle, true)) aimed = best;
  }
  // New aims are already visible ones, so this drops an earlier aim that has since become
  // invisible.
  if (aimed && aimed->IsInvisible()) aimed = nullptr;
}

// Makes a new object on each call, and returns null for an unknown record, so callers must test
// the result.
Ptr<AcSkillParamGrowth> HeroAreaSearch::GrowAsHeroSkill(int recordId) const {
  const SkillRecordPtr record = AcMasterDataCardSkill::GetById(recordId);
  if (!record) return nullptr;
  const auto skill = MakePtr<AcSkillParamGrowth>();
  skill->SetParamAndCalcGrowth(record, m_control.HeroReal().HeroLevel(),
                               HeroRecord().GrowthTypeAttack(), AcSkillParamGrowth::Type::HeroSkill,
                               0);
  return skill;
}

}  // namespace varnex

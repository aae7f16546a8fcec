/*
 * Strikes a circle of ground that the hero aims at, and launches or freezes those inside. The
 * owner turns the aimed point into a spot on the ground, applies the strike there through
 * SendSkillForSync and then sends that same spot, so a receiving device starts from the result and
 * does no search. Both variants show their effect at once and put off the blow through
 * InvokeAfter. Victims are chosen when the delay ends, so a hero who has left the circle by then
 * is spared.
 */
#include "battle/actions/charged/range_actions.h"

#include "app/custom_data_storage.h"
#include "battle/actions/action_geometry.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/presentation/hero/effect_maker.h"
#include "engine/physics/physics.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;

// The radius at which a hit effect has its own size.
constexpr float EffectReferenceRadius = 1.2f;
// In hero heights.
constexpr float OverwrapHeightBelowThresholdRatio = 0.5f;
// The freezing aim travels this far above the hero, so that lower obstacles do not stop it.
constexpr float RaycastHeightUpperThresholdRatio = 2;
constexpr float RaycastHeightBelowThresholdRatio = 5;
// The ground is sought from these heights over the aimed point, down to a depth below it.
constexpr float kProbeHeights[] = {2, 4, 6};
// Added to the height of a probe, so that all probes reach equally deep: from 4 above the aimed
// point the search is 14 long and ends 10 below it.
constexpr float NegativeStopHeightThreshold = 10;
constexpr float kProbeRadius = 0.001f;
// Counts the touched colliders that are looked at, including those that prove to be no target.
constexpr size_t kMostFrozen = 32;

}  // namespace

void RangeAction::Release(float, Vec3, Vec3 to) {
  SetHeroDirection(to);
  Hero().HeroActionAfter();
}

// Without ground under the aim, nothing is shown, struck or sent. The attack rate is passed on,
// but both strikes here work out their power at a rate of 1.
void RangeAction::SendSkillInternal(float attackRate, ATK_ATTR attribute) {
  const auto center = IsLocal() ? TryGetApplyPosition(PointAhead(AimedDistance())) : std::nullopt;
  if (!center) return;
  SendSkillForSync(Hero().Position(), *center, attackRate, static_cast<int>(attribute), 0, {});
  SendSync(Hero().Position(), *center, attackRate, attribute);
}

// An area range of 2.4 shows the effect at twice its own size.
SceneObject* RangeAction::CreateHitEffect(std::string_view name, Vec3 center) const {
  SceneObject* effect = AcBattleFactory::Instance()->CreateEffect(
      name, center, Hero().Object().Rotation(), Vec3(Skill()->AreaRange() / EffectReferenceRadius));
  AcEffectMaker::Mark(effect, Hero().Object());
  return effect;
}

void RangeAction::InvokeAfter(float delay, Vec3 center, ATK_ATTR attribute) {
  // The centre and the attribute are copied, since the caller has returned when this runs. The
  // action is counted with the blow, not on release.
  After(delay, [=, this] {
    CountHeroAction();
    Invoke(center, attribute);
  });
}

bool RangeAction::IsValidTarget(const AcBattleObject& object) const {
  if (object.IsDeadReserve() || object.Hp() < 1 || object.IsMuteki(true)) return false;
  // The record decides whose side is struck. A target kind that is not listed matches nobody.
  switch (Record().target) {
    case TARGET_ENEMY: return object.GroupId() != Hero().GroupId();
    case TARGET_FRIEND: return object.GroupId() == Hero().GroupId();
    case TARGET_ME: return &object == &Hero();
    default: return false;
  }
}

// The band is measured with the acting hero's height, not the target's: for a height of 2 and a
// centre at 10, positions from 9 to 12 pass.
bool RangeAction::IsAtHeightOf(Vec3 center, const AcBattleObject& object) const {
  const float rise = object.Position().y - center.y;
  return rise <= Hero().Height() && rise >= -Hero().Height() * OverwrapHeightBelowThresholdRatio;
}

std::optional<Vec3> AcHeroActionEndRangeUpperAttack::TryGetApplyPosition(Vec3 aimed) const {
  for (const float height : kProbeHeights) {
    const Vec3 probe = aimed + kUp * height;
    const Physics::Filter solids(kLandingGround, Physics::Triggers::Ignore);
    // A probe inside a solid is no place to look down from, so the next height is tried.
    if (!Physics::OverlapSphere(probe, kProbeRadius, solids).empty()) continue;
    const auto ground = FindGround(probe, height + NegativeStopHeightThreshold, kLandingGround);
    if (ground) return ground;
  }
  return std::nullopt;
}

void AcHeroActionEndRangeUpperAttack::SendSkillForSync(Vec3, Vec3 to, float, int attribute, int,
                                                       battle::TARGET_TYPE) {
  const SceneObject* effect = nullptr;
  if (Record().id == HR_ACTION40) effect = CreateHitEffect("fx_ib00_action_01", to);
  if (Record().id == HR_ACTION21) effect = CreateHitEffect("fx_ig00_action_01", to);
  // The blow is timed by the effect's own data. With another record id there is no effect, and the
  // delay is 0.
  const auto* data = effect ? effect->GetComponent<AcCustomDataStorage>() : nullptr;
  InvokeAfter(data ? data->Get("delay", 0) : 0, to, static_cast<ATK_ATTR>(attribute));
}

void AcHeroActionEndRangeUpperAttack::Invoke(Vec3 center, ATK_ATTR attribute) const {
  AttackParam hit =
      MakeAttack(attribute | kStrikeAttributes, MakeEffects({LaunchEffect(m_upperForce)}));
  hit.power = SkillPower(1, attribute);
  hit.from_pos = center;
  for (AcBattleObject* target : GetStrikableObjects()) {
    // The distance is taken on the level, as height has its own test; a slanted distance would
    // shrink the circle for targets above or below the centre.
    const bool isInside = Length(WithY(target->Position() - center, 0)) <= Skill()->AreaRange();
    if (!isInside || !IsAtHeightOf(center, *target) || !IsValidTarget(*target)) continue;
    hit.hit_pos = target->GetHitPosition();
    hit.to_pos = target->Position();
    Deliver(target, hit);
  }
}

// Looks level from above the hero towards the aim, then down from the obstacle met or from over
// the aimed point. With a height of 2 and a level aim, it starts 4 above the hero and reaches 10
// down, so ground up to 6 below the hero is found.
std::optional<Vec3> AcHeroActionEndRangeFreezingAttack::TryGetApplyPosition(Vec3 aimed) const {
  const Vec3 lift = kUp * Hero().Height() * RaycastHeightUpperThresholdRatio;
  const Vec3 origin = Hero().Position() + lift;
  const Vec3 above =
      FindObstacle(origin, WithY(aimed, origin.y), kLandingGround).value_or(aimed + lift);
  return FindGround(above, Hero().Height() * RaycastHeightBelowThresholdRatio, kLandingGround);
}

void AcHeroActionEndRangeFreezingAttack::SendSkillForSync(Vec3, Vec3 to, float, int attribute, int,
                                                          battle::TARGET_TYPE) {
  CreateHitEffect("fx_ig00_action_01", to);
  InvokeAfter(Record().area_active, to, static_cast<ATK_ATTR>(attribute));
}

void AcHeroActionEndRangeFreezingAttack::Invoke(Vec3 center, ATK_ATTR attribute) const {
  AttackParam hit =
      MakeAttack(attribute | ATK_ATTR::HERO_ACTION, MakeEffects({{SKILL_FREEZE, m_freezingTime}}));
  hit.power = SkillPower(1, attribute);
  // The capsule's round ends can reach beyond the height band, so IsAtHeightOf still has to be
  // asked for each object.
  const auto touched =
      Physics::OverlapCapsule(center, center + kUp * Hero().Height(), Skill()->AreaRange(),
                              LayerFlag::BattleObj | LayerFlag::MovableObj);
  for (size_t i = 0; i < std::min(touched.size(), kMostFrozen); ++i) {
    auto* target = touched[i]->GetComponent<AcBattleObject>();
    if (!target || !IsAtHeightOf(center, *target) || !IsValidTarget(*target)) continue;
    hit.hit_pos = target->GetHitPosition();
    Deliver(target, hit);
  }
}

}  // namespace varnex

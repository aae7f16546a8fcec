/*
 * Lets a hero pull a victim to itself or pull itself to a victim. The owner's device searches for
 * a target or a wall, and Execute passes the finding both to its own SendSkillForSync and to the
 * other devices, so all of them play the same result. That handler schedules a hit and a pull with
 * separate delays. Positions are taken when it is scheduled, while the target is checked again
 * when the delay is over.
 */
#include "battle/actions/charged/pull_actions.h"

#include "battle/actions/action_geometry.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_passive.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/presentation/battle_fx_move_to_target.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/skills/effects/skill_effects.h"

namespace varnex {
namespace {

using battle::ATK_ATTR;
using battle::TARGET_TYPE;

constexpr int kNoTargetId = -1;
constexpr int kHitSlot = 1;
constexpr int kPullSlot = 2;
// Where the blade starts relative to the hero's root bone.
constexpr Vec3 kBladeOffset{0.432f, 1.05f, 1.35f};

}  // namespace

// Finds the nearest object in clear view. A blocked one sets the wall but not the nearest
// distance, so a farther one can still win: with one blocked at 3 and one clear at 5, both a wall
// and a target come back. Of two clear ones equally far away, the later wins.
PullAction::Sighting PullAction::Search(const BattleObjectList& candidates) const {
  Sighting sighting;
  float nearest = kLargestFloat;
  for (AcBattleObject* object : candidates) {
    const float distance = SqrLength(object->Position() - Hero().Position());
    if (distance > nearest) continue;
    if (const auto wall = FindObstacle(CenterOf(Hero()), CenterOf(*object))) {
      // The obstacle is found at the height of the centres; taking off half the object's height
      // brings the point down to its feet.
      sighting.wall = *wall + kDown * (object->Height() / 2);
    } else {
      nearest = distance;
      sighting.target = object;
    }
  }
  return sighting;
}

std::optional<Vec3> PullAction::FindWallAhead() const {
  return FindObstacle(CenterOf(Hero()), CenterOf(Hero()) + Forward() * Skill()->AreaRange());
}

void PullAction::Execute(Vec3 to, float attackRate, ATK_ATTR attribute, int targetId,
                         TARGET_TYPE targetType) {
  // The owner goes through the same handler that the other devices use. The start position is sent
  // as zero because the handlers here ignore it.
  SendSkillForSync(kZero, to, attackRate, static_cast<int>(attribute), targetId, targetType);
  SendSync(kZero, to, attackRate, attribute, targetId, targetType);
}

void PullAction::HitLater(Ref<AcBattleObject> target, Vec3 from, float attackRate,
                          ATK_ATTR attribute) {
  // The aim point is fixed now, but the power is worked out when the hit falls due and thus
  // follows the hero's state at that time.
  After(m_AttackDelayTime, [=, this, to = target->Position()] {
    if (!target) return;
    AttackParam hit =
        MakeHit(*target, attribute | kStrikeAttributes, SkillPower(attackRate, attribute),
                MakeEffects({Skill()->GetSkillParam(kHitSlot)}), to);
    hit.from_pos = from;
    Deliver(target, hit);
  });
}

// The pull leads from the puller to the one being pulled, so the two actions pass their points in
// opposite order.
AttackParam PullAction::MakePull(Vec3 from, Vec3 to, ATK_ATTR attribute) const {
  AttackParam pull = MakeAttack(attribute | ATK_ATTR::HERO_ACTION,
                                MakeEffects({Skill()->GetSkillParam(kPullSlot)}));
  pull.from_pos = from;
  pull.to_pos = to;
  return pull;
}

void AcHeroActionEndAttackPull::SendSkillInternal(float attackRate, ATK_ATTR attribute) {
  if (!IsLocal()) return;
  const auto [target, wall] = Search(GetAffectObjects());
  if (target) {
    Execute(wall.value_or(kZero), attackRate, attribute, target->Id(), target->Type());
    return;
  }
  // Search gives a wall point lowered towards the feet, so half the hero's height is added back;
  // FindWallAhead already measures at the centre. Zero stands for no point at all.
  const Vec3 to = wall ? *wall + kUp * (Hero().Height() / 2) : FindWallAhead().value_or(kZero);
  Execute(to, attackRate, attribute, kNoTargetId, TARGET_TYPE::NONE);
}

void AcHeroActionEndAttackPull::SendSkillForSync(Vec3, Vec3 to, float attackRate, int attribute,
                                                 int targetId, TARGET_TYPE targetType) {
  const Ref<AcBattleObject> target = Flow().GetTargetObject(targetType, targetId);
  ThrowBlade("fx_sl00_sword_", target, to);
  ThrowBlade("fx_sl00_sword_return_", target, to);
  if (!target) return;

  const auto attr = static_cast<ATK_ATTR>(attribute);
  const Vec3 from = Hero().Position();
  // Targets of other types get no hit, but the pull below is still scheduled for them.
  if (target->Type() == TARGET_TYPE::PLAYER) HitLater(target, from, attackRate, attr);
  After(m_PullDelayTime, [this, target, pull = MakePull(from, target->Position(), attr)] {
    if (!target) return;
    Deliver(target, pull);
    RestartPassiveSkill();
  });
}

void AcHeroActionEndAttackPull::ThrowBlade(std::string_view name, AcBattleObject* target,
                                           Vec3 to) const {
  SceneObject* blade = AcBattleFactory::Instance()->CreateEffect(
      fmt::format("{}{:02}", name, Hero().HeroAnimation()->HeroVariation()), kBladeOffset,
      kNoRotation, kOne, 1, &RootBone(), true);
  if (!blade) return;
  AcEffectMaker::Mark(blade, Hero().Object());
  if (auto* mover = blade->GetComponent<AcBattleFxMoveToTarget>()) {
    // The fixed point is used when there is no target but a wall was found. With a target, the
    // blade follows the object itself.
    !target&& to != kZero ? mover->SetTarget(to) : mover->SetTarget(target);
  }
  SkillEffects::SetTeam(blade, Hero().GroupColorId(), &Control());
}

void AcHeroActionEndAttackPull::RestartPassiveSkill() const {
  // The passive's present effects are removed before it is switched on, so that it starts afresh
  // after the pull.
  Hero().RemoveBuffDebuffBySkillId(Control().PassiveSkillId());
  Control().Passive().SetEnablePassiveSkill(true);
}

void AcHeroActionEndAttackInversePull::SendSkillInternal(float attackRate, ATK_ATTR attribute) {
  if (!IsLocal()) return;
  BattleObjectList heroes = GetAffectObjects();
  // Objects without a hero control are dropped before the search, so they can neither be chosen
  // nor report a wall.
  std::erase_if(heroes, [](const auto& object) { return !AcBattleController::GetHeroOf(object); });
  auto [target, wall] = Search(heroes);
  // Looks straight ahead just when the search gave neither a target nor a wall, then lowers the
  // point from the hero's centre to its feet.
  if (const auto ahead = target || wall ? std::nullopt : FindWallAhead()) {
    wall = *ahead + kDown * (Hero().Height() / 2);
  }
  TargetType found = wall ? TargetType::Stage : TargetType::None;
  // Set last so that a hero takes precedence when the search reported a wall as well.
  if (target) found = TargetType::Hero;
  // What was found travels in place of the target's type.
  Execute(wall.value_or(kZero), attackRate, attribute, target ? target->Id() : kNoTargetId,
          static_cast<TARGET_TYPE>(found));
}

void AcHeroActionEndAttackInversePull::SendSkillForSync(Vec3, Vec3, float attackRate, int attribute,
                                                        int targetId, TARGET_TYPE targetType) {
  // A bot can have the id that stands for no target.
  if (static_cast<TargetType>(targetType) != TargetType::Hero) return;
  const Ref<AcBattleObject> target = Flow().GetTargetObject(targetType, targetId);
  if (!target) return;

  const auto attr = static_cast<ATK_ATTR>(attribute);
  const Vec3 from = Hero().Position();
  const Vec3 to = target->Position();
  // The origin of the hit is mirrored to the far side of the target: with the hero at 2 and the
  // target at 5 it is 8, so the blow comes from behind and points towards the hero.
  HitLater(target, to + (to - from), attackRate, attr);
  AttackParam pull = MakePull(to, from, attr);
  // The victim is entered as the sender and the hero receives the pull, which draws the hero over.
  // If the victim is gone when the delay ends, the hero stays where it is.
  pull.sender = target;
  After(m_PullDelayTime, [this, pull] {
    if (pull.sender) Deliver(&Hero(), pull);
  });
}

}  // namespace varnex

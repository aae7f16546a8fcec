/*
 * Builds the wall between two coils as a trigger box that also blocks navigation, and sends a push
 * with damage to heroes in it at a fixed interval. Create sizes the box and prepares an attack
 * that is copied for each hit. The base class finds the heroes and calls back into SendDamage,
 * which picks the side to push to and fills in the rest. The field counts down its own life and
 * destroys its object at 0, which is how the code that raised it learns that the wall is gone.
 */
#include "battle/skills/heroes/tesla/battle_skill_tesla_coil_field.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/motion/hero_forces.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/presentation/battle_3d_root.h"
#include "battle/skills/skill_attacks.h"
#include "core/layer_id.h"
#include "engine/nav/nav_surface.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

namespace varnex {
namespace {

using battle::ATK_ATTR_2;

// From height 0.
constexpr float kWallHeight = 150;

bool IsOutOfReach(const AcBattleHeroControl& hero) {
  const AcBattleHero& body = *hero.Hero();
  return body.IsHpZero() || body.IsDeading() ||
         (body.IsHeroActionAfter() &&
          hero.HeroReal().HeroActionParamGrowth()->RecordId() == MASTER_CARD_ID::HR_ACTION04);
}

// Such a hero may be past the wall's middle by the time that it is noticed.
bool IsRushing(const AcBattleHeroControl& hero) {
  using namespace MASTER_HERO_ID;
  switch (hero.HeroId()) {
    case LV00: return hero.Hero()->IsSpecialAttaking();
    case DK00:
    case TT00:
    case TT01:
    case RR00: return hero.Hero()->IsHeroActionAfter();
    default: return false;
  }
}

// Adds the forced slides to the hero's own speed, so that a hero carried by a slide also shows a
// direction.
Vec3 MotionOf(const AcBattleHeroControl& hero) {
  Vec3 motion = hero.Hero()->Speed();
  for (const Ptr<MoveSlideInfo>& slide : hero.Forces().MoveSlideInfos()) {
    motion += slide->speed * AcGameTimer::Game().deltaTime();
  }
  return motion;
}

}  // namespace

AcBattleSkillTeslaCoilField& AcBattleSkillTeslaCoilField::Create(AcBattleHeroControl& owner,
                                                                 const TeslaWallSettings& settings,
                                                                 Vec3 start, Vec3 end,
                                                                 float duration,
                                                                 battle::ATK_ATTR attribute) {
  SceneObject& object = SceneObject::Create("tesla_coil_field");
  AcBattle3dRoot::Regist(object, true);
  object.SetLayer(LayerId::BulletObj);
  // Height is dropped, so the wall stands upright between coils on uneven ground. The object's z
  // axis runs along the wall and its x axis across it, which PushDirection relies on. Coils 4
  // apart with a width of 0.5 give a scale of 0.5, 150, 4, centred at height 75.
  const Vec3 span = WithY(end - start, 0);
  object.SetPosition(WithY((start + end) / 2.0f, kWallHeight / 2));
  object.SetRotation(LookRotation(span));
  object.SetLocalScale({settings.width, kWallHeight, Length(span)});
  object.AddComponent<BoxCollider>().SetTrigger(true);
  auto& obstacle = object.AddComponent<NavObstacle>();
  if (settings.navmeshObstacleSizeX > 0)
    obstacle.SetSize(WithX(kOne, settings.navmeshObstacleSizeX));

  auto& field = object.AddComponent<AcBattleSkillTeslaCoilField>();
  field.Bind(owner, settings.skill);
  field.damageInterval = settings.damageInterval;
  field.pushPower = settings.pushPower;
  field.m_lifeTime = duration;
  field.m_hit = SkillAttacks::FromSkill(owner, settings.skill, battle::ATK_ATTR::SPECIAL);
  field.m_hit.attr = attribute;
  field.m_hit.attr2 = ATK_ATTR_2::IGNORE_STATE_FOR_PUSH | ATK_ATTR_2::IGNORE_GUARD_FOR_PUSH |
                      ATK_ATTR_2::IGNORE_MUTEKI_FOR_PUSH;
  return field;
}

void AcBattleSkillTeslaCoilField::OnUpdate() {
  HeroHitField::OnUpdate();
  // Clamped so that the test against 0 below is met exactly: 0.01 left and a frame of 0.03 give 0,
  // not -0.02. Hits are still repeated in that last frame.
  m_lifeTime = std::max(0.0f, m_lifeTime - FrameTime());
  RepeatHits(damageInterval);
  if (m_lifeTime == 0) Destroy(&Object());
}

Vec3 AcBattleSkillTeslaCoilField::PushDirection(AcBattleHeroControl& target) {
  const Vec3 right = Object().Right();
  // A hero that doesn't rush is pushed to the side on which it stands.
  if (!IsRushing(target)) return right * Sign(Dot(target.Position() - Object().Position(), right));
  // A rushing hero is sent back against its motion: 3 along right is stored as -3 and pushes to
  // the left. try_emplace keeps the first value, so later hits push the same way even after the
  // hero has been turned round.
  const auto side = m_dotCash.try_emplace(target.UserId(), -Dot(MotionOf(target), right)).first;
  return right * Sign(side->second);
}

void AcBattleSkillTeslaCoilField::SendDamage(AcBattleHeroControl& target) {
  if (!AcBattleUtility::IsBattleRunning() || IsOutOfReach(target)) return;
  AcBattleHero& body = *target.Hero();
  const Vec3 push = PushDirection(target);
  // The speed at which the hero runs into the push is added to its power, so running doesn't
  // weaken it. With a power of 10, a hero moving at 4 against the push gets 14, and one moving
  // along with it gets 10.
  const float speedAgainstPush = std::max(0.0f, -Dot(push, body.Speed()));

  AttackParam hit = m_hit;
  hit.hit_pos = AcBattleUtility::CalcAttackHitPosition(-body.Object().Forward(), body);
  hit.from_pos = heroControl->Position();
  // The two positions give the direction of the push, measured from the owner and not from the
  // wall.
  hit.to_pos = hit.from_pos + push;
  // Cleared so that the list starts empty for this hit, as the push power differs from target to
  // target.
  hit.param = nullptr;
  hit.AddParam(MASTER_CARD_ID::SKILL_PUSH_TESLA_COIL, pushPower + speedAgainstPush);
  for (const int slot : {1, 2}) {
    if (skillParamGrowth->GetSkillId(slot) > 0) hit.AddParam(skillParamGrowth->GetSkillParam(slot));
  }
  hit.SetSkillRecordId(skillParamGrowth->RecordId());
  AcBattleController::NotifyAttack(heroControl, body, hit);
}

}  // namespace varnex

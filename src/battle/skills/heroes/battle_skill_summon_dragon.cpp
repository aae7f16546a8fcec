/*
 * Drags a tail of hit boxes along the path that the dragon's head has flown. OnCreate builds the
 * boxes once, and Initialize clears the path and binds the summoner, so the same object can fly
 * again. Each late update may record the head's pose, then lays box i on recorded pose i, the
 * oldest pose first. Hits from the boxes are repeated at the skill's interval.
 */
#include "battle/skills/heroes/battle_skill_summon_dragon.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/rules/battle_controller.h"
#include "battle/skills/skill_attacks.h"
#include "engine/scene/schema.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {

void AcBattleSkillSummonDragon::Describe(Schema<AcBattleSkillSummonDragon>& schema) {
  schema.VARNEX_FIELD(ColliderInterval);
  schema.VARNEX_FIELD(MaxTailColliderCount);
}

VARNEX_COMPONENT(AcBattleSkillSummonDragon);

void AcBattleSkillSummonDragon::OnCreate() {
  const auto& head = Object().RequireComponent<BoxCollider>();
  for (int piece = 0; piece < MaxTailColliderCount; ++piece) {
    BoxCollider& box = ChildColliderWrapper::CreateBox(*this, "Tail Collider", Object().Layer());
    box.SetSize(head.Size());
    box.SetCenter(head.Center());
    // A box without a recorded pose would sit on the head, so it stays off until OnLateUpdate
    // places it.
    box.Object().SetActive(false);
    tailColliderTransforms.emplace_back(box.Object());
  }
}

void AcBattleSkillSummonDragon::Initialize(AcBattleHeroControl& summoner,
                                           Ptr<AcSkillParamGrowth> skill) {
  using battle::ATK_ATTR;
  // Poses left from an earlier flight would place the boxes on the old path.
  tailColliderPoses.clear();
  elapsedTime = 0;
  for (const Ref<SceneObject>& piece : tailColliderTransforms) piece->SetActive(false);
  // Unless its skill summons it, the dragon is only for show.
  heroControl = nullptr;
  const auto effect = SkillAttacks::FindEffect(*skill, MASTER_CARD_ID::SKILL_HERO_SUMMON_DRAGON);
  if (!effect) return;
  Bind(summoner, skill);
  damageInterval = effect->param1;
  m_hit = SkillAttacks::FromSkill(summoner, skill,
                                  ATK_ATTR::SPECIAL | ATK_ATTR::SKILL | ATK_ATTR::DAMAGE_SKILL);
}

void AcBattleSkillSummonDragon::OnLateUpdate() {
  elapsedTime += FrameTime();
  if (elapsedTime >= ColliderInterval) RecordPose();
  // The pieces are the head's children, so they must be put back in every frame.
  for (size_t i = 0; i < tailColliderPoses.size(); ++i) {
    SceneObject& piece = *tailColliderTransforms[i];
    piece.SetActive(true);
    piece.SetPosition(tailColliderPoses[i].Position);
    piece.SetRotation(tailColliderPoses[i].Rotation);
  }
  // A repeat takes more than the interval.
  RepeatHits(damageInterval > 0 ? std::nextafter(damageInterval, kInfinity) : 0);
}

void AcBattleSkillSummonDragon::RecordPose() {
  // The time beyond the interval is dropped, so a long frame records one pose and not several.
  elapsedTime = 0;
  tailColliderPoses.push_back({Object().Position(), Object().Rotation()});
  // Keeps at most one pose per box, which OnLateUpdate relies on when it indexes the boxes. With
  // 10 boxes and 0.2 seconds, the tail is full after about 2 seconds; from then on each new pose
  // pushes out the oldest.
  if (tailColliderPoses.size() > tailColliderTransforms.size()) tailColliderPoses.pop_front();
}

void AcBattleSkillSummonDragon::SendDamage(AcBattleHeroControl& target) {
  const auto distance = [&](const Ref<SceneObject>& piece) {
    // Squared lengths order the boxes just as true distances do.
    return SqrLength(piece->Position() - target.Position());
  };
  const auto nearest = std::ranges::min_element(tailColliderTransforms, {}, distance);
  // With no tail boxes at all, the hit comes from the target's own position.
  m_hit.from_pos =
      nearest == tailColliderTransforms.end() ? target.Position() : (*nearest)->Position();
  m_hit.hit_pos = target.Hero()->GetHitPosition();
  AcBattleController::NotifyAttack(heroControl, target.Hero(), m_hit);
}

}  // namespace varnex

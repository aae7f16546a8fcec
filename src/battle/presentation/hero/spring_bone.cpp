#include "battle/presentation/hero/spring_bone.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_interfaces.h"
#include "battle/presentation/hero/hero_condition.h"
#include "engine/base/geometry.h"
#include "engine/scene/schema.h"

namespace varnex {

void SpringCollider::Describe(Schema<SpringCollider>& schema) {
  schema.VARNEX_FIELD(m_ColliderType);
  schema.VARNEX_FIELD(radius);
  schema.VARNEX_FIELD(m_offset);
  schema.VARNEX_FIELD(m_BoxCollider);
  schema.VARNEX_FIELD(m_CapsuleCollider);
}
VARNEX_COMPONENT(SpringCollider);

Vec3 SpringCollider::PushOut(Vec3 tip, float tipRadius) const {
  constexpr float kFarOutside = 100;
  const Vec3 own = Object().Position();
  if (m_ColliderType == ColliderType::Sphere) {
    const Vec3 center = own + m_offset;
    const float reach = radius + tipRadius;
    return Distance(tip, center) < reach ? center + Normalize(tip - center) * reach : tip;
  }
  Collider* shape = m_ColliderType == ColliderType::BoxCollider ? m_BoxCollider : m_CapsuleCollider;
  if (!shape) return tip;
  const Bounds bounds = shape->WorldBounds();
  if (Distance(bounds.ClosestPoint(tip), tip) >= tipRadius) return tip;
  const Vec3 origin = bounds.Contains(tip) ? tip + Normalize(tip - own) * kFarOutside : tip;
  const auto hit = shape->Raycast(Ray(origin, own - origin), 2 * kFarOutside);
  return hit ? hit->point + Normalize(hit->point - own) * tipRadius : tip;
}

void SpringBone::Describe(Schema<SpringBone>& schema) {
  schema.VARNEX_FIELD(child).Required();
  schema.VARNEX_FIELD(boneAxis);
  schema.VARNEX_FIELD(radius);
  schema.VARNEX_FIELD(stiffnessForce);
  schema.VARNEX_FIELD(dragForce);
  schema.VARNEX_FIELD(springForce);
  schema.VARNEX_FIELD(colliders);
}
VARNEX_COMPONENT(SpringBone);

void SpringBone::Setup() {
  if (!std::exchange(IsSetuped, true)) ResetSpting();
}

void SpringBone::ResetSpting() {
  currTipPos = child->Position();
  prevTipPos = currTipPos;
  springLength = Distance(Object().Position(), currTipPos);
}

void SpringBone::UpdateScale() {
  const Vec3 scale = Object().WorldScale();
  if (!Approximately(std::exchange(lastScale, scale), scale)) ResetSpting();
}

void SpringBone::Unlock() {
  isLock = false;
  ResetSpting();
}

void SpringBone::UpdateSpring() {
  if (isLock) return;
  SceneObject& bone = Object();
  bone.SetLocalRotation(localRotation);
  const Vec3 joint = bone.Position();
  const Vec3 restDirection = bone.Rotation() * boneAxis;
  const auto onRod = [&](const Vec3& tip) { return joint + Normalize(tip - joint) * springLength; };

  const Vec3 momentum = (currTipPos - prevTipPos) * (1 - dragForce);
  prevTipPos = currTipPos;
  currTipPos = onRod(currTipPos + momentum + restDirection * stiffnessForce + springForce);
  for (const Ref<SpringCollider>& collider : colliders)
    currTipPos = onRod(collider->PushOut(currTipPos, radius));
  bone.SetRotation(FromToRotation(restDirection, currTipPos - joint) * bone.Rotation());
}

void SpringManager::Describe(Schema<SpringManager>& schema) {
  schema.VARNEX_FIELD(springBones);
  schema.VARNEX_FIELD(updateType);
}
VARNEX_COMPONENT(SpringManager);

void SpringManager::OnLateUpdate() {
  if (updateType == UpdateType::LateUpdate || !updated) DoUpdate();
}

void SpringManager::OnPhysicsStep() {
  if (updateType == UpdateType::PhysicsStep) DoUpdate();
}

void SpringManager::DoUpdate() {
  for (const Ref<SpringBone>& bone : springBones) bone->Setup();
  for (int passes = std::max(std::exchange(m_StabilizeLoopCount, 0), 1); passes > 0; --passes) {
    for (const Ref<SpringBone>& bone : springBones) bone->UpdateSpring();
  }
  updated = true;
}

namespace {

// Leaves spring bones to the animation while the hero is in certain states.
class AcBattleFxSpringBoneLock final : public Component, public IHeroComponent {
 public:
  struct StateEvent : HeroCondition {
    static void Describe(Schema<StateEvent>& schema);

    std::vector<Ref<SpringBone>> LockSpringBones;
    bool IsActivated = false;
  };

  static void Describe(Schema<AcBattleFxSpringBoneLock>& schema);

  void Initialize(int /*heroId*/, int /*variation*/) override {
    m_hero = GetComponentInParent<AcBattleHero>();
  }

  void OnUpdate() override {
    if (!m_hero) return;
    const AnimatorSnapshot state = AnimatorSnapshot::Of(*m_hero, m_hero, false);
    if (std::exchange(m_last, state) == state) return;
    for (StateEvent& rule : m_lockEvents) {
      const bool wasActivated = std::exchange(rule.IsActivated, rule.Holds(state, m_hero));
      const bool locks = rule.IsActivated && state.isAnimatorEnabled;
      if (locks == wasActivated) continue;
      for (const Ref<SpringBone>& bone : rule.LockSpringBones)
        locks ? bone->Lock() : bone->Unlock();
    }
  }

 private:
  std::vector<StateEvent> m_lockEvents;
  Ref<AcBattleHero> m_hero;
  AnimatorSnapshot m_last;
};

void AcBattleFxSpringBoneLock::StateEvent::Describe(Schema<StateEvent>& schema) {
  schema.Extends<HeroCondition>();
  schema.VARNEX_FIELD(LockSpringBones);
}

void AcBattleFxSpringBoneLock::Describe(Schema<AcBattleFxSpringBoneLock>& schema) {
  schema.VARNEX_FIELD(m_lockEvents);
}
VARNEX_COMPONENT(AcBattleFxSpringBoneLock);

}  // namespace

}  // namespace varnex

/*
 * Belts only hand out a velocity, and the objects that touch them do the moving. During contact
 * callbacks AcConveyableObject gathers the belts that accept it; its physics step then sums their
 * vectors, shortens the move at a wall and empties the list, so contacts must report again for
 * every further step. A belt can change speed and direction through a looping routine, and
 * AcBeltConveyorUV reads both values from the belt on each update, so the texture follows such
 * changes by itself.
 */
#include "battle/stage/gimmicks/belt_conveyor.h"

#include "battle/rules/battle_controller.h"
#include "battle/rules/object/battle_object.h"
#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// At a belt speed of 4 the texture advances by 4 * 0.125 = 0.5 repeats a second.
constexpr float kTextureRepeatsPerUnit = 0.125f;
// Compared with a squared length, so the last step must have been longer than 0.01 units for the
// object to coast.
constexpr float kLeastSquaredMomentum = 0.0001f;

}  // namespace

void AcBeltConveyor::ChangeBeltConveyorData::Describe(Schema<ChangeBeltConveyorData>& schema) {
  schema.VARNEX_FIELD(mSpeed);
  schema.VARNEX_FIELD(scrollDir);
  schema.VARNEX_FIELD(waitForSec);
}

void AcBeltConveyor::Describe(Schema<AcBeltConveyor>& schema) {
  schema.VARNEX_FIELD(m_moveSpeed);
  schema.VARNEX_FIELD(m_scrollDirection);
  schema.VARNEX_FIELD(m_CenterBlankRadius);
  schema.VARNEX_FIELD(m_changeBeltConveyorData);
  schema.VARNEX_FIELD(m_priority);
  schema.VARNEX_FIELD(targetGroupId);
}
VARNEX_COMPONENT(AcBeltConveyor);

Vec3 AcBeltConveyor::GetScrollVec(const Vec3& stayPosition) const {
  if (m_scrollDirection == ScrollDirection::Front) return Object().Forward() * m_moveSpeed;
  if (m_scrollDirection == ScrollDirection::Back) return -Object().Forward() * m_moveSpeed;
  // Height is dropped so that the pull stays level, whatever the object's height above the belt's
  // origin.
  const Vec3 toCenter = WithY(Object().Position() - stayPosition, 0);
  // Stops the pull near the centre, where its direction would flip from step to step. It also
  // keeps a zero vector away from Normalize, even with a radius of 0.
  if (SqrLength(toCenter) <= m_CenterBlankRadius * m_CenterBlankRadius) return kZero;
  return Normalize(toCenter) * m_moveSpeed;
}

bool AcBeltConveyor::IsSkillPull() const {
  using enum battle::PULL_PRIORITY;
  return m_priority == SKILL || m_priority == HERO_ACTION || m_priority == HERO_SKILL;
}

bool AcBeltConveyor::IsTargetGroupId(int groupId) const {
  return targetGroupId == EGroupId::None || targetGroupId == EGroupId::Free ||
         static_cast<int>(targetGroupId) == groupId;
}

void AcBeltConveyor::OnStart() {
  // With an empty list the endless loop in RunProgramme would never reach its co_await and would
  // hang the game.
  if (!m_changeBeltConveyorData.empty()) StartRoutine(RunProgramme());
}

Routine AcBeltConveyor::RunProgramme() {
  while (true) {
    // The loop holds a reference into the list across each wait, so the list must not change while
    // the routine runs.
    for (const ChangeBeltConveyorData& step : m_changeBeltConveyorData) {
      m_moveSpeed = step.mSpeed;
      m_scrollDirection = step.scrollDir;
      co_await Seconds(step.waitForSec);
    }
  }
}

void AcBeltConveyorUV::Describe(Schema<AcBeltConveyorUV>& schema) {
  schema.VARNEX_FIELD(m_BeltConveyor);
  schema.VARNEX_FIELD(m_TargetRenderer);
  schema.VARNEX_FIELD(m_scaleFront);
  schema.VARNEX_FIELD(m_scaleBack);
}
VARNEX_COMPONENT(AcBeltConveyorUV);

void AcBeltConveyorUV::OnCreate() {
  Renderer* renderer = m_TargetRenderer ? m_TargetRenderer.Get() : GetComponent<Renderer>();
  if (!m_BeltConveyor || !renderer) return;
  m_material = renderer->OwnMaterial();
  if (!m_material) return;
  m_offset = m_material->TextureOffset();
  m_scale = m_material->TextureScale();
}

void AcBeltConveyorUV::OnUpdate() {
  if (!m_BeltConveyor || !m_material) return;
  // The offset stands still while the renderer is out of sight and goes on from the same value
  // afterwards.
  if (m_TargetRenderer && !m_TargetRenderer->IsVisible()) return;
  const auto direction = m_BeltConveyor->Direction();
  // A Center belt has no single direction to scroll in, so it keeps the last offset and scale.
  if (direction != AcBeltConveyor::ScrollDirection::Center) {
    m_offset.y += m_BeltConveyor->MoveSpeed() * kTextureRepeatsPerUnit * Time::Delta();
    // Mirrored, the same advance runs the other way.
    m_scale = direction == AcBeltConveyor::ScrollDirection::Front ? m_scaleFront : m_scaleBack;
  }
  m_material->SetTextureOffset(kMainTexture, m_offset);
  m_material->SetTextureScale(kMainTexture, m_scale);
}

void AcConveyableObject::Describe(Schema<AcConveyableObject>& schema) {
  schema.VARNEX_FIELD(Height);
  schema.VARNEX_FIELD(Radius);
}
VARNEX_COMPONENT(AcConveyableObject);

void AcConveyableObject::OnStart() {
  battleObjectCache = GetComponentInParent<AcBattleObject>();
  rigidBodyCache = GetComponentInParent<Body>();
}

void AcConveyableObject::OnTriggerStay(Collider& other) {
  if (other.Object().Tag() != AcBeltConveyor::kTag) return;
  auto* conveyor = other.GetComponent<AcBeltConveyor>();
  if (!conveyor || conveyor->IsSkillPull()) return;
  if (battleObjectCache && !conveyor->IsTargetGroupId(battleObjectCache->GroupId())) return;
  // Trigger and collision contacts both arrive here, and a belt may report more than once before
  // the next step. Without this test its speed would be added twice.
  if (std::ranges::find(intersectedConveyors, conveyor) == intersectedConveyors.end()) {
    intersectedConveyors.emplace_back(conveyor);
  }
}

void AcConveyableObject::OnPhysicsStep() {
  // The body may sit on a parent, and then that parent has to move, not just this object.
  SceneObject& carried = rigidBodyCache ? rigidBodyCache->Object() : Object();
  if (!intersectedConveyors.empty()) {
    Vec3 velocity = kZero;
    // The list is emptied as it is read, so a belt that stops reporting contact no longer counts
    // in the next step.
    for (const AcBeltConveyor* conveyor : std::exchange(intersectedConveyors, {})) {
      if (conveyor) velocity += conveyor->GetScrollVec(Object().Position());
    }
    previousPositionDelta = StopAtWalls(velocity * Time::Delta());
    carried.SetPosition(carried.Position() + previousPositionDelta);
  } else if (SqrLength(previousPositionDelta) > kLeastSquaredMomentum) {
    // The first step off the belts repeats the last move and hands its speed to the body, so the
    // object glides on. A move of 0.04 in a step of 0.02 seconds gives 2 units a second. Clearing
    // the delta makes this happen once.
    carried.SetPosition(carried.Position() + previousPositionDelta);
    if (rigidBodyCache) rigidBodyCache->AddVelocity(previousPositionDelta / Time::Delta());
    previousPositionDelta = kZero;
  }
}

Vec3 AcConveyableObject::StopAtWalls(const Vec3& step) const {
  const float radius = battleObjectCache ? battleObjectCache->Radius() : Radius;
  const float height = battleObjectCache ? battleObjectCache->Height() : Height;
  const Vec3 direction = Normalize(step);
  // The ray starts at the object's middle, so it is longer than the step by the radius. With
  // radius 0.5, a step of 0.3 and a wall at 0.6, the ray of 0.8 hits and the step shrinks to 0.1.
  const auto wall = Physics::Raycast(Object().Position() + kUp * (height / 2), direction,
                                     radius + Length(step), AcBattleController::GroundMask());
  // A wall already nearer than the radius gives a step of 0, not a push backwards.
  return wall ? direction * std::max(0.0f, wall->distance - radius) : step;
}

}  // namespace varnex

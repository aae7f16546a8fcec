/*
 * Places a flat image under an object by casting a ray down from it on each late update. OnCreate
 * records the image's authored scale and rotation, which Show then uses as the base for every
 * placement. When the ray hits nothing or the camera is too far off, only the image is switched
 * off, so the component keeps running and can show it again.
 */
#include "lobby/world/movable/lobby_movable_object_shadow.h"

#include "battle/rules/presentation/battle_3d_root.h"
#include "core/app.h"
#include "core/layer_id.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"

namespace varnex {
namespace {

// Starts the ray a little above the object's origin, so that an origin level with the ground still
// finds it. Show takes the lift off the distance again.
constexpr float kRayLift = 0.1f;
constexpr float kGroundLift = 0.1f;

}  // namespace

void AcLobbyMovableObjectShadow::Describe(Schema<AcLobbyMovableObjectShadow>& schema) {
  schema.VARNEX_FIELD(m_attachTrans);
  schema.VARNEX_FIELD(m_image);
  schema.VARNEX_FIELD(m_maxDist);
  schema.VARNEX_FIELD(m_minScale);
}

VARNEX_COMPONENT(AcLobbyMovableObjectShadow);

void AcLobbyMovableObjectShadow::OnCreate() {
  m_trans = &Object();
  m_baseScale = Object().LocalScale().x;
  m_flatRotation = Object().LocalRotation();
  m_layerMask = LayerFlag::Default | LayerFlag::StageColliderNoHitHero;
  if (!m_image) m_image = GetComponent<UiImage>();
}

void AcLobbyMovableObjectShadow::OnEnable() {
  // OnLateUpdate uses the image without a check, so the component must not run without one.
  if (!m_image) SetEnabled(false);
}

// From here on the shadow keeps its own place, whatever the object does.
void AcLobbyMovableObjectShadow::OnStart() { AcBattle3dRoot::Regist(m_trans, true); }

void AcLobbyMovableObjectShadow::OnLateUpdate() {
  if (!m_attachTrans) return Destroy(&Object());
  const Camera* camera = App::MainCamera();
  // Both sides are squared, which saves a root: 625 is a distance of 25.
  if (camera && SqrLength(camera->Object().Position() - m_trans->Position()) > SqrCullDistance) {
    return m_image->SetEnabled(false);
  }
  const Vec3 start = m_attachTrans->Position() + kUp * kRayLift;
  const auto hit = Physics::Raycast(start, kDown, m_maxDist + kRayLift,
                                    {m_layerMask, Physics::Triggers::Ignore});
  if (!hit) return m_image->SetEnabled(false);
  Show(hit->distance, hit->point, hit->normal);
}

// The shadow lies on the surface it hit, turned with its slope.
void AcLobbyMovableObjectShadow::Show(float distance, const Vec3& point, const Vec3& normal) {
  m_image->SetEnabled(true);
  m_trans->SetPosition(point + kUp * kGroundLift);
  m_trans->SetRotation(FromToRotation(kUp, normal) * m_flatRotation);
  // With a reach of 20, a hit at 10.1 is a drop of 10, or 0.5. Scales of 1 and 0.1 then give 0.55.
  const float drop = std::max(0.0f, distance - kRayLift) / m_maxDist;
  m_trans->SetLocalScale(Vec3(Lerp(m_baseScale, m_minScale, Clamp01(drop))));
}

}  // namespace varnex

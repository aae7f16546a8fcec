/*
 * Keeps a blob shadow under a hero, moving, tilting and shrinking it in each late update.
 * InitializeAsync gives the hero and restarts the component, OnEnable then starts Bind, and Bind
 * finds the bone to follow once the hero is ready; until a bone is found, OnLateUpdate does
 * nothing. A hero that has stood long enough gets its shadow from the ground normal it reports,
 * and otherwise a ray finds the stage below.
 */
#include "battle/presentation/hero/battle_hero_shadow.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/body/battle_hero_base.h"
#include "battle/hero/companion/battle_hero_reziri.h"
#include "core/app.h"
#include "core/layer_id.h"
#include "core/time/game_timer.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"

namespace varnex {

void AcBattleHeroShadow::Describe(Schema<AcBattleHeroShadow>& schema) {
  schema.VARNEX_FIELD(m_attachBone);
  schema.VARNEX_FIELD(m_image);
  schema.VARNEX_FIELD(m_minScale);
}
VARNEX_COMPONENT(AcBattleHeroShadow);
VARNEX_COMPONENT(AcBattleHeroShadowReziri);

namespace {

constexpr float kMaxDrop = 8;
constexpr float kSqrCullDistance = 625;

// For this long after a landing the shadow is still cast, so that short hops do not show a switch.
constexpr float kAirShadowTime = 0.5f;
constexpr float kRayLift = 0.1f;

}  // namespace

void AcBattleHeroShadow::OnCreate() {
  // Read before Show first writes the scale; taken later, it could be an already shrunken size.
  m_baseScale = Object().LocalScale().x;
  if (!m_image) m_image = GetComponent<UiImage>();
}

void AcBattleHeroShadow::InitializeAsync(AcBattleHeroBase* hero) {
  m_parentHero = hero;
  // Off and on again makes OnEnable run with the new hero, also where the component was already
  // enabled.
  SetEnabled(false);
  SetEnabled(true);
}

void AcBattleHeroShadow::OnEnable() {
  // Drops a Bind that still waits for an earlier hero, so that just one sets the bone.
  StopAllRoutines();
  if (!m_parentHero || !m_image) return SetEnabled(false);
  StartRoutine(Bind());
}

Routine AcBattleHeroShadow::Bind() {
  co_await Until([this] { return !m_parentHero || m_parentHero->IsReady(); });
  if (!m_parentHero) co_return;
  SceneObject* bone =
      m_parentHero->animator() ? m_parentHero->animator()->Bone(m_attachBone) : nullptr;
  m_attachTrans = bone ? bone : &m_parentHero->Object();
}

bool AcBattleHeroShadow::IsOwnerDead() const { return m_parentHero->IsHpZero(); }

std::optional<Vec3> AcBattleHeroShadow::GroundNormal() const {
  const auto* hero = m_parentHero.As<AcBattleHero>();
  return hero && hero->IsGround() ? std::optional(hero->GetGroundNormal()) : std::nullopt;
}

bool AcBattleHeroShadow::IsHidden() const {
  const Camera* camera = App::MainCamera();
  if (camera && SqrLength(camera->Object().Position() - Object().Position()) > kSqrCullDistance)
    return true;
  return IsOwnerDead() || !m_parentHero->Object().IsActive();
}

void AcBattleHeroShadow::OnLateUpdate() {
  if (!m_parentHero || !m_attachTrans) return;
  if (IsHidden()) return m_image->SetEnabled(false);
  const std::optional<Vec3> ground = GroundNormal();
  // Saves the ray for a hero that stays on the ground. The timer is left as it is here, and the
  // first frame in the air sets it to 0 below.
  if (ground && airShadowTimer > kAirShadowTime) return Show(0, *ground);

  // The ray goes down under the bone but starts just above the hero's own height, so that ground
  // level with the feet is still hit. A hit at 2.1 is a drop of 2.
  const Vec3 start = WithY(m_attachTrans->Position(), m_parentHero->Position().y + kRayLift);
  const auto hit = Physics::Raycast(
      start, kDown, kMaxDrop + kRayLift,
      {LayerFlag::Default | LayerFlag::StageColliderNoHitHero, Physics::Triggers::Ignore});
  hit ? Show(hit->distance - kRayLift, hit->normal) : m_image->SetEnabled(false);
  airShadowTimer = ground ? airShadowTimer + AcGameTimer::Game().deltaTime() : 0;
}

void AcBattleHeroShadow::Show(float drop, const Vec3& normal) {
  const Vec3 offset = m_attachTrans->Position() - m_parentHero->Position();
  m_image->SetEnabled(true);
  Object().SetLocalPosition({offset.x, offset.z, drop});
  // The normal is turned into the parent's axes: flat ground, (0, 1, 0), becomes (0, 0, -1), which
  // is kBack and so gives no tilt. With a base scale of 1 and a smallest of 0.1, a drop of 2 out
  // of 8 gives a scale of 0.775.
  Object().SetLocalRotation(FromToRotation(kBack, {normal.x, normal.z, -normal.y}));
  // A hit just above the ray's start is no drop, and so no reason to grow.
  Object().SetLocalScale(Vec3(Lerp(m_baseScale, m_minScale, std::max(drop, 0.0f) / kMaxDrop)));
}

void AcBattleHeroShadowReziri::InitializeAsync(AcBattleHeroReziri* companion) {
  AcBattleHeroShadow::InitializeAsync(companion);
}

bool AcBattleHeroShadowReziri::IsOwnerDead() const { return m_parentHero->IsDeading(); }

// The base method knows AcBattleHero alone, so without this override a companion would count as
// being in the air and cast a ray in each frame.
std::optional<Vec3> AcBattleHeroShadowReziri::GroundNormal() const {
  const auto* companion = m_parentHero.As<AcBattleHeroReziri>();
  return companion && companion->IsGround() ? std::optional(companion->GetGroundNormal())
                                            : std::nullopt;
}

}  // namespace varnex

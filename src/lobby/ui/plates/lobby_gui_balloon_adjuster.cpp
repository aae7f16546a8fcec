#include "lobby/ui/plates/lobby_gui_balloon_adjuster.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"

namespace varnex {
namespace {

// The deepest overlap of those that pass; the first listed among equals.
const Separation2D* Deepest(const std::vector<Separation2D>& separations, auto passes) {
  const Separation2D* chosen = nullptr;
  for (const Separation2D& separation : separations) {
    if (passes(separation) && (!chosen || separation.distance < chosen->distance)) {
      chosen = &separation;
    }
  }
  return chosen;
}

}  // namespace

void AcLobbyGuiBalloonAdjuster::Describe(Schema<AcLobbyGuiBalloonAdjuster>& schema) {
  schema.VARNEX_FIELD(m_rect).Required();
  schema.VARNEX_FIELD(m_collider).Required();
  schema.VARNEX_FIELD(m_moveDuration);
  schema.VARNEX_FIELD(m_distanceOffset);
}

VARNEX_COMPONENT(AcLobbyGuiBalloonAdjuster);

float AcLobbyGuiBalloonAdjuster::Step() const {
  return m_moveDuration <= 0 ? 1 : std::min(1.0f, Time::PhysicsStep() / m_moveDuration);
}

Vec3 AcLobbyGuiBalloonAdjuster::LocalPos() const {
  return Vec3(UiRect::Of(*m_rect).AnchoredPosition(), 0);
}

void AcLobbyGuiBalloonAdjuster::SetLocalPos(const Vec3& position) {
  UiRect::Of(*m_rect).SetAnchoredPosition(Vec2(position));
}

// The layout places the balloon, so it moves by its anchored position; a move in the world is
// turned into the parent's units.
void AcLobbyGuiBalloonAdjuster::MoveInWorld(const Vec3& delta) {
  const Vec3 scale = m_rect->Parent() ? m_rect->Parent()->WorldScale() : Vec3(1);
  const Vec3 local(scale.x != 0 ? delta.x / scale.x : 0, scale.y != 0 ? delta.y / scale.y : 0, 0);
  SetLocalPos(LocalPos() + local);
}

void AcLobbyGuiBalloonAdjuster::RecomputeDiffCenter() { m_diffCenter = std::abs(LocalPos().y); }

void AcLobbyGuiBalloonAdjuster::ResetAdjust() {
  if (!m_isInitialized) {
    m_defaultLocalPos = LocalPos();
    m_targetPos = m_rect->Position();
    m_isInitialized = true;
  }
  m_isOverlap = false;
  SetLocalPos(m_defaultLocalPos);
  m_targetPos = m_rect->Position();
  RecomputeDiffCenter();
}

void AcLobbyGuiBalloonAdjuster::EnableCollider(bool isEnabled) {
  if (m_collider && m_collider->IsEnabled() != isEnabled) m_collider->SetEnabled(isEnabled);
}

const Separation2D* AcLobbyGuiBalloonAdjuster::ChooseSeparation(
    const std::vector<Separation2D>& separations) {
  const auto any = [&](auto test) { return std::ranges::any_of(separations, test); };
  const bool sides = any([](const Separation2D& s) { return s.normal.x > 0; }) &&
                     any([](const Separation2D& s) { return s.normal.x < 0; });
  const bool aboveAndBelow = any([](const Separation2D& s) { return s.normal.y > 0; }) &&
                             any([](const Separation2D& s) { return s.normal.y < 0; });
  if (sides && aboveAndBelow) return nullptr;
  if (aboveAndBelow)
    return Deepest(separations, [](const Separation2D& s) { return s.normal.x != 0; });
  if (sides) return Deepest(separations, [](const Separation2D& s) { return s.normal.y != 0; });
  return Deepest(separations, [](const Separation2D&) { return true; });
}

// The balloon stays active between its lines, so an adjuster that has not been reset yet has no
// home to glide to: it waits for its first line, which takes the layout's place as home.
int AcLobbyGuiBalloonAdjuster::Adjust() {
  if (!m_isInitialized) return 0;
  if (!Object().IsActive() || !m_collider || !m_collider->IsEnabled()) return 0;
  const float k = Step();
  std::vector<Ref<BoxCollider2D>> found = m_collider->Overlapping();
  std::erase_if(found, [this](const Ref<BoxCollider2D>& other) {
    return !other || other.Get() == m_collider.Get();
  });
  const size_t count = std::min(found.size(), kMostCollisions);
  std::copy_n(found.begin(), count, m_collisions.begin());
  m_isOverlap = count > 0;
  if (count == 0) {
    if (Time::Real() - m_lastAdjustTime <= kHomeWaitSeconds) return 0;
    const Vec3 home = m_defaultLocalPos - LocalPos();
    if (glm::length(home) > kSmallestMove) SetLocalPos(LocalPos() + home * k);
    RecomputeDiffCenter();
    return 0;
  }
  std::vector<Separation2D> separations;
  for (size_t index = 0; index < count; ++index) {
    if (m_collisions[index])
      separations.push_back(m_collider->SeparationFrom(*m_collisions[index]));
  }
  if (const Separation2D* chosen = ChooseSeparation(separations)) {
    m_targetPos =
        m_rect->Position() + Vec3(chosen->normal, 0) * (chosen->distance - m_distanceOffset);
  }
  const Vec3 way = m_targetPos - m_rect->Position();
  if (glm::length(way) > kSmallestMove) MoveInWorld(way * k);
  RecomputeDiffCenter();
  m_lastAdjustTime = Time::Real();
  return static_cast<int>(count);
}

}  // namespace varnex

/*
 * Gathers the colliders and links below a NavSurface into a bake source and hands NavWorld a mesh,
 * either loaded or baked on the spot. A NavMark overrules the surface's own choice of colliders.
 * Obstacles are not part of the source: they list themselves with NavWorld while enabled, and
 * Settle gives the box to carve for each.
 */
#include "engine/nav/nav_surface.h"

#include "engine/nav/nav_world.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// The cosine of the greatest tilt, about 2.5 degrees, at which a box still counts as upright.
constexpr float kUpright = 0.999f;

void AddPiece(const Convex& piece, NavArea area, NavSource& source) {
  std::vector<Triangle> surface;
  AppendSurface(piece, surface);
  for (const Triangle& corners : surface) source.faces.push_back({corners, area});

  // Only surfaces are sampled, so the floor inside a thick wall would count as a room.
  const float step = source.settings.stepHeight;
  // Lower boxes need no cut, as the agent has no headroom inside. The cut is sunk by a step to
  // spare the ground on top: a wall from 0 to 3 is cut from -0.4 to 2.6.
  if (piece.core == Convex::Core::Box && (piece.rotation * kUp).y > kUpright &&
      piece.halfSize.y * 2 > source.settings.agentHeight) {
    source.boxes.push_back({piece.points[0] + kDown * step, piece.rotation, piece.halfSize});
  }
}

const bool kRegistered = AssetLibrary::RegisterKind("navmesh", [](const AssetFile& file) {
  return Ptr<Asset>(MakePtr<BakedNavMesh>(BakedNavMesh::Decode(file.bytes)));
});

}  // namespace

NavSource NavSurface::CollectSource() const {
  NavSource source{.settings = m_settings};
  for (const Collider* collider : GetComponentsInChildren<Collider>()) {
    const NavMark* mark = collider->GetComponentInParent<NavMark>();
    // With a mark, neither the layer nor a Body matters, so a marked body is baked where it
    // stands. Disabled colliders and triggers are left out even when marked.
    const bool counts =
        mark ? !mark->skip
             : m_layers.Has(collider->Object().Layer()) && !collider->GetComponentInParent<Body>();
    if (!counts || !collider->IsEnabled() || collider->IsTrigger()) continue;
    for (const Convex& piece : collider->Pieces()) {
      AddPiece(piece, mark ? mark->area : NavArea::Walkable, source);
    }
  }
  for (const NavLink* link : GetComponentsInChildren<NavLink>()) {
    source.links.push_back(link->Span());
  }
  return source;
}

void NavSurface::OnEnable() {
  if (m_mesh.empty()) {
    NavWorld::Get().Use(*this, BakedNavMesh::Bake(CollectSource()));
  } else {
    NavWorld::Get().Use(*this, *AssetLibrary::Load<BakedNavMesh>(m_mesh));
  }
}

void NavSurface::OnDisable() { NavWorld::Get().Release(*this); }

NavLinkSpan NavLink::Span() const {
  return {Object().Position(), Object().TransformPoint(m_end), m_area, m_twoWay};
}

void NavObstacle::OnEnable() { NavWorld::Get().obstacles.push_back(this); }

void NavObstacle::OnDisable() {
  std::erase(NavWorld::Get().obstacles, this);
  // Forgotten so that, once enabled again, it cuts at its new place at once.
  m_cut.reset();
}

// The cut follows only when two calls in a row see the same box, which spares rebuilding tiles
// during a move. Seen at x = 0, 1, 2, 2, it returns 0, 0, 0, 2. The absolute value keeps a
// mirrored scale from giving a negative size.
NavBox NavObstacle::Settle() {
  const NavBox box{Object().TransformPoint(m_center), Object().Rotation(),
                   glm::abs(m_size * Object().WorldScale()) * 0.5f};
  if (!m_cut || box == m_lastBox) m_cut = box;
  m_lastBox = box;
  return *m_cut;
}

void NavBakeSettings::Describe(Schema<NavBakeSettings>& schema) {
  schema.Field("agent_radius", &NavBakeSettings::agentRadius);
  schema.Field("agent_height", &NavBakeSettings::agentHeight);
  schema.Field("step_height", &NavBakeSettings::stepHeight);
  schema.Field("max_slope", &NavBakeSettings::maxSlope);
  schema.Field("cell_size", &NavBakeSettings::cellSize);
}

void NavSurface::Describe(Schema<NavSurface>& schema) {
  schema.Field("settings", &NavSurface::m_settings);
  schema.Field("layers", &NavSurface::m_layers);
  // A path rather than the asset, as the mesh is baked from this very object.
  schema.Field("mesh", &NavSurface::m_mesh).CheckWith([](const DataNode& path) {
    if (!AssetLibrary::Find<BakedNavMesh>(path.AsText())) path.Fail("unknown navigation mesh");
  });
}

VARNEX_COMPONENT(NavSurface);

void NavMark::Describe(Schema<NavMark>& schema) {
  schema.Field("area", &NavMark::area);
  schema.Field("skip", &NavMark::skip);
}

VARNEX_COMPONENT(NavMark);

void NavLink::Describe(Schema<NavLink>& schema) {
  // In the object's own space; Span turns it into a world position.
  schema.Field("end", &NavLink::m_end);
  schema.Field("area", &NavLink::m_area);
  schema.Field("two_way", &NavLink::m_twoWay);
}

VARNEX_COMPONENT(NavLink);

void NavObstacle::Describe(Schema<NavObstacle>& schema) {
  schema.Field("size", &NavObstacle::m_size);
  schema.Field("center", &NavObstacle::m_center);
}

VARNEX_COMPONENT(NavObstacle);

}  // namespace varnex

#include "engine/nav/navigation.h"

#include "engine/base/bit_keys.h"
#include "engine/base/global.h"
#include "engine/base/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/nav_world.h"
#include "engine/scene/frame.h"

namespace varnex {
namespace {

const bool kStepped =
    AddFrameStep(FramePhase::Animation, [] { NavWorld::Get().Step(Time::Delta()); });

// A path's first and last corners are its ends on the mesh, moved across the ground by no more
// than rounding, and its length is a sum of rounded segments: these bound both errors.
constexpr float kRelativeSlack = 1e-3f;
constexpr float kSlack = 0.01f;

// Whether a complete path between these ends on the mesh could be at most `longest` long: none is
// shorter than the straight line between them across the ground.
bool MayBeWithin(Vec3 from, Vec3 to, float longest) {
  if (longest == kInfinity) return true;
  const float across = Length(Vec2(to.x - from.x, to.z - from.z));
  return across <= longest * (1 + kRelativeSlack) + kSlack;
}

struct GroundQuestion {
  Vec3 point;
  NavAreaMask areas;
};

static_assert(sizeof(GroundQuestion) == 4 * sizeof(uint32_t), "no padding to compare");

// Where the ends of paths stand on the mesh, kept while it stays as it is: paths are sought in
// bursts from and to the same few places. A bounded number is kept, as most ends move on.
class KnownGround {
 public:
  std::optional<NavPlace> Of(const NavMesh& mesh, Vec3 point, NavAreaMask areas) {
    if (m_revision != NavWorld::Get().Revision() || m_places.size() > kKept) {
      m_places.clear();
      m_revision = NavWorld::Get().Revision();
    }
    const auto [place, isNew] = m_places.try_emplace({point, areas});
    if (isNew) place->second = mesh.GroundOf(point, areas);
    return place->second;
  }

 private:
  static constexpr size_t kKept = 1024;

  int m_revision = -1;
  AnswersByBits<GroundQuestion, std::optional<NavPlace>> m_places;
};

}  // namespace

float NavPath::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

NavWorld& NavWorld::Get() { return Global<NavWorld>(); }

void NavWorld::Use(const NavSurface& surface, const BakedNavMesh& baked) {
  m_mesh = std::make_unique<NavMesh>(baked);
  m_surface = &surface;
  ++m_revision;
}

void NavWorld::Release(const NavSurface& surface) {
  if (m_surface != &surface) return;
  m_mesh.reset();
  m_surface = nullptr;
  ++m_revision;
}

void NavWorld::Step(float seconds) {
  if (!m_mesh) return;
  std::vector<NavBox> boxes;
  for (NavObstacle* obstacle : obstacles) boxes.push_back(obstacle->Settle());
  if (m_mesh->SetCarvedBoxes(std::move(boxes))) ++m_revision;
  for (NavAgent* agent : agents) agent->Walk(seconds);
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float radius, NavAreaMask areas) {
  const NavMesh* mesh = NavWorld::Get().Mesh();
  const auto place = mesh ? mesh->Nearest(point, Vec3(radius), areas) : std::nullopt;
  if (!place || Distance(place->position, point) > radius) return std::nullopt;
  return place->position;
}

bool Navigation::FindPath(Vec3 from, Vec3 to, NavAreaMask areas, NavPath& path, float longest) {
  path.status = NavPathStatus::Invalid;
  path.corners.clear();
  const NavMesh* mesh = NavWorld::Get().Mesh();
  if (!mesh) return false;
  KnownGround& known = Global<KnownGround>();
  const std::optional<NavPlace> start = known.Of(*mesh, from, areas);
  const std::optional<NavPlace> end = known.Of(*mesh, to, areas);
  if (!start || !end || !MayBeWithin(start->position, end->position, longest)) return false;
  const NavRoute route = mesh->FindRoute(*start, *end, areas);
  path.status = route.status;
  for (const NavCorner& corner : mesh->Corners(start->position, route)) {
    path.corners.push_back(corner.position);
  }
  return path.status != NavPathStatus::Invalid;
}

int Navigation::Revision() { return NavWorld::Get().Revision(); }

}  // namespace varnex

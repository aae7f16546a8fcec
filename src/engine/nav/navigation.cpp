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

// Answers about the mesh as it is, kept while it stays so: paths are sought in bursts from and to
// the same few places, and the lands and the goals that agents walk to are asked about in every
// frame. A bounded number is kept, as most questions about heroes are not asked again once they
// have moved on. Questions are told apart by their bits.
template <class Question, class Answer>
class KeptAnswers {
 public:
  template <class Find>
  Answer Of(const Question& question, Find find) {
    if (m_revision != NavWorld::Get().Revision() || m_answers.size() > kKept) {
      m_answers.clear();
      m_revision = NavWorld::Get().Revision();
    }
    const auto [answer, isNew] = m_answers.try_emplace(question);
    if (isNew) answer->second = find();
    return answer->second;
  }

 private:
  static constexpr size_t kKept = 1024;

  int m_revision = -1;
  AnswersByBits<Question, Answer> m_answers;
};

struct GroundQuestion {
  Vec3 point;
  NavAreaMask areas;
};

struct SampleQuestion {
  Vec3 point;
  float radius;
  NavAreaMask areas;
};

static_assert(sizeof(GroundQuestion) == 4 * sizeof(uint32_t), "no padding to compare");
static_assert(sizeof(SampleQuestion) == 5 * sizeof(uint32_t), "no padding to compare");

// Where the ends of paths stand on the mesh.
using KnownGround = KeptAnswers<GroundQuestion, std::optional<NavPlace>>;

// The corners of the path last found, kept for their room.
struct FoundCorners {
  std::vector<NavCorner> corners;
};
// The nearest points of the mesh within a radius.
using KnownSamples = KeptAnswers<SampleQuestion, std::optional<Vec3>>;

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
  m_boxes.clear();
  for (NavObstacle* obstacle : obstacles) m_boxes.push_back(obstacle->Settle());
  if (m_mesh->SetCarvedBoxes(m_boxes)) ++m_revision;
  for (NavAgent* agent : agents) agent->Walk(seconds);
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float radius, NavAreaMask areas) {
  const NavMesh* mesh = NavWorld::Get().Mesh();
  if (!mesh) return std::nullopt;
  return Global<KnownSamples>().Of({point, radius, areas}, [&]() -> std::optional<Vec3> {
    const auto place = mesh->Nearest(point, Vec3(radius), areas);
    if (!place || Distance(place->position, point) > radius) return std::nullopt;
    return place->position;
  });
}

bool Navigation::FindPath(Vec3 from, Vec3 to, NavAreaMask areas, NavPath& path, float longest) {
  path.status = NavPathStatus::Invalid;
  path.corners.clear();
  const NavMesh* mesh = NavWorld::Get().Mesh();
  if (!mesh) return false;
  KnownGround& known = Global<KnownGround>();
  const std::optional<NavPlace> start =
      known.Of({from, areas}, [&] { return mesh->GroundOf(from, areas); });
  const std::optional<NavPlace> end =
      known.Of({to, areas}, [&] { return mesh->GroundOf(to, areas); });
  if (!start || !end || !MayBeWithin(start->position, end->position, longest)) return false;
  const NavRoute route = mesh->FindRoute(*start, *end, areas);
  path.status = route.status;
  std::vector<NavCorner>& corners = Global<FoundCorners>().corners;
  mesh->Corners(start->position, route, corners);
  path.corners.reserve(corners.size());
  for (const NavCorner& corner : corners) path.corners.push_back(corner.position);
  return path.status != NavPathStatus::Invalid;
}

int Navigation::Revision() { return NavWorld::Get().Revision(); }

}  // namespace varnex

#include "battle/stage/walk_distance.h"

#include "engine/base/bit_keys.h"
#include "engine/base/global.h"
#include "engine/base/time.h"
#include "engine/nav/navigation.h"

namespace varnex::AcAIUtility {
namespace {

constexpr float kIncompletePathFactor = 100;

struct WalkQuestion {
  Vec3 source;
  Vec3 target;
  int areaMask;
  float sampleRadius;
};

static_assert(sizeof(WalkQuestion) == 8 * sizeof(uint32_t), "no padding to compare");

// What was measured in this frame on the mesh as it is: the bots' trees ask for many walks
// several times, and for many from the same place.
class MeasuredWalks {
 public:
  // Not found and sought only up to `longest`: no walk that arrives is that short.
  struct Walk {
    bool found;
    NavPath path;
    float longest;
  };

  // Forgets what it knew once the frame or the mesh has changed.
  static MeasuredWalks& Now() {
    auto& walks = Global<MeasuredWalks>();
    if (walks.m_frame != Time::FrameCount() || walks.m_revision != Navigation::Revision()) {
      walks.m_walks.clear();
      walks.m_frame = Time::FrameCount();
      walks.m_revision = Navigation::Revision();
    }
    return walks;
  }

  AnswersByBits<WalkQuestion, Walk>& Walks() { return m_walks; }

 private:
  int m_frame = -1;
  int m_revision = -1;
  AnswersByBits<WalkQuestion, Walk> m_walks;
};

// The nearest point of the mesh, or the point itself if there is none.
Vec3 Sample(Vec3 point, float radius, int areaMask) {
  return Navigation::SamplePosition(point, radius, areaMask).value_or(point);
}

// The path between the nearest points of the mesh; false if there is none, or if none that
// arrives is at most `longest` long.
bool FindWalk(Vec3 source, Vec3 target, NavPath& path, int areaMask, float sampleRadius,
              float longest = kInfinity) {
  MeasuredWalks& measured = MeasuredWalks::Now();
  const auto [walk, isNew] = measured.Walks().try_emplace({source, target, areaMask, sampleRadius});
  if (isNew || (!walk->second.found && walk->second.longest < longest)) {
    const Vec3 from = Sample(source, sampleRadius, areaMask);
    const Vec3 to = Sample(target, sampleRadius, areaMask);
    walk->second.found = Navigation::FindPath(from, to, areaMask, walk->second.path, longest);
    walk->second.longest = longest;
  }
  path = walk->second.path;
  return walk->second.found;
}

// The length of a walk, as `TryGetDistanceByNavMesh` gives it, where one longer than `longest`
// may be given as none.
bool MeasureWalk(Vec3 source, Vec3 target, NavPath& path, float& distance, int areaMask,
                 bool isAllowCompletePathOnly, float sampleRadius, float longest) {
  distance = 0;
  const float stoppingShort = kIncompletePathFactor * Distance(source, target);
  // Only a path that arrives can be sought up to a length.
  const bool mayStopShort = !isAllowCompletePathOnly && stoppingShort <= longest;
  if (!FindWalk(source, target, path, areaMask, sampleRadius, mayStopShort ? kInfinity : longest)) {
    return false;
  }
  const bool isComplete = path.status == NavPathStatus::Complete;
  if (!isComplete && isAllowCompletePathOnly) return false;
  distance = isComplete ? path.Length() : stoppingShort;
  return true;
}

}  // namespace

bool TryGetDistanceByNavMesh(Vec3 source, Vec3 target, NavPath& path, float& distance, int areaMask,
                             bool isAllowCompletePathOnly, float sampleRadius) {
  return MeasureWalk(source, target, path, distance, areaMask, isAllowCompletePathOnly,
                     sampleRadius, kInfinity);
}

bool TryGetDistanceWithin(Vec3 source, Vec3 target, float range, NavPath& path, float& distance,
                          int areaMask, bool isAllowCompletePathOnly) {
  return MeasureWalk(source, target, path, distance, areaMask, isAllowCompletePathOnly,
                     kSampleRadius, range) &&
         distance <= range;
}

}  // namespace varnex::AcAIUtility

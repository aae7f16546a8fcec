#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace varnex {

class SceneObject;

// A weighted sum of clips, with one cell for each number that a Rig drives.
struct Pose {
  struct Cell {
    float sum = 0;
    float weight = 0;
  };

  void Add(const Pose& other, float weight);

  std::vector<Cell> cells;
};

// Ties the tracks of clips to the objects below a root, and writes poses to them.
class Rig {
 public:
  // What Apply does to values that no pose has keyed.
  enum class Unkeyed { Rest, Keep };

  explicit Rig(SceneObject& root);

  void Mix(const Ptr<Clip>& clip, float normalizedTime, float weight, Pose& pose);
  // Lays a pose over those laid since the last Apply.
  void Lay(const Pose& pose, float weight, bool additive);
  void Apply(Unkeyed unkeyed);

  // Calls the events' operations on the root's components.
  void Fire(const std::vector<ClipEvent>& events);

 private:
  static constexpr int kAxes = 4;

  // What a target writes to.
  enum class Kind { Nothing, Position, Rotation, Scale, Active, Field };

  // One property of one object. It owns the next kAxes cells.
  struct Target {
    std::string name;
    std::string property;
    Vec4 rest{};
    Vec4 value{};
    bool keyed = false;
    bool wasKeyed = false;
    Kind kind = Kind::Nothing;
    Ref<SceneObject> object;  // Absent when there is nothing to write to.
    SceneObject* bone = nullptr;
    // The bone's own position, rotation or scale when it was bound, which the values offset.
    Vec3 restVector{};
    Quat restRotation{1, 0, 0, 0};
    // The last angles written, and the rotation that they gave.
    Vec3 lastAngles{};
    Quat lastRotation{1, 0, 0, 0};
    bool hasLast = false;
    std::function<void(Vec4)> writeField;
  };

  static void Write(Target& target, Vec4 value);

  struct BoundClip {
    Ptr<Clip> clip;
    std::vector<int> cells;  // For each track.
  };

  int CellOf(const ClipTrack& track);
  static void Connect(SceneObject& object, Target& target);

  Ref<SceneObject> m_root;
  std::vector<Target> m_targets;
  // Found by a search of the addresses, which are few and lie together.
  std::vector<const Clip*> m_boundClips;
  std::vector<BoundClip> m_bound;
  std::set<std::string> m_unheard;
};

}  // namespace varnex

#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace varnex {

class BoxCollider2D;
struct Separation2D;

// Keeps a speech balloon clear of the others: when its box overlaps other balloon boxes it picks
// one overlap and glides out of it by a gap, and once it has been free for half a second it glides
// back home above its plate. The name plate manager runs every balloon's step together.
class AcLobbyGuiBalloonAdjuster final : public Component {
 public:
  static constexpr size_t kMostCollisions = 30;
  static constexpr float kHomeWaitSeconds = 0.5f;
  static constexpr float kSmallestMove = 0.01f;

  static void Describe(Schema<AcLobbyGuiBalloonAdjuster>& schema);

  void ResetAdjust();
  // The overlapping boxes found, 0 to 30; 0 while the balloon is not shown.
  int Adjust();
  void EnableCollider(bool isEnabled);
  float DiffCenter() const { return m_diffCenter; }
  const Vec3& TargetPos() const { return m_targetPos; }

  // Of the separations to the overlapping boxes, the one to resolve; none when the balloon is boxed
  // in on both sides of both axes, or when only one axis is and no separation has a part across it.
  static const Separation2D* ChooseSeparation(const std::vector<Separation2D>& separations);

 private:
  float Step() const;
  Vec3 LocalPos() const;
  void SetLocalPos(const Vec3& position);
  void MoveInWorld(const Vec3& delta);
  void RecomputeDiffCenter();

  Ref<SceneObject> m_rect;
  Ref<BoxCollider2D> m_collider;
  float m_moveDuration = 0.5f;
  float m_distanceOffset = 10;
  std::array<Ref<BoxCollider2D>, kMostCollisions> m_collisions;
  // Where the balloon rests above its plate, as the layout placed it.
  Vec3 m_defaultLocalPos{0};
  Vec3 m_targetPos{0};
  bool m_isOverlap = false;
  bool m_isInitialized = false;
  float m_diffCenter = 0;
  double m_lastAdjustTime = 0;
};

}  // namespace varnex

#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroControl;
class Camera;

// Keeps the other heroes out of the close shot of the own hero's skill. Its clip brings the camera
// close to the hero among those round it, and one that passed before the camera filled a third of
// the picture or stood over the hero, whose skill the player watches. A hero that comes nearer the
// camera than the own hero and lies over its outline on the screen, or over a large share of the
// picture, is left out of the main view until the shot ends, with its plate, numbers, marker on the
// ground and the effects that it made; heroes that stay beyond the own hero are drawn. Whether a
// hero is in the way is decided at the shot's first frame over the whole of its clip, so that none
// is drawn and then taken out of the picture part-way as the camera swings round to meet it. Only
// the picture changes: the battle goes on as it would.
class AcCloseShotClearance final : public Component {
 public:
  static void Describe(Schema<AcCloseShotClearance>& schema);

  void OnLateUpdate() override;
  void OnDisable() override;

  // Whether the main view leaves this hero's body out now.
  static bool IsLeftOut(const SceneObject& body);
  // The rule on the screen: a hero nearer the camera than the own hero is in the way where its
  // outline, half as wide again to either side for what it holds, meets the own hero's, where it
  // covers more than `mostShare` of the picture, or where it has no outline, being partly behind
  // the camera.
  static bool StandsInTheWay(const std::optional<Rect>& own, const std::optional<Rect>& other,
                             bool isNearer, const Rect& picture, float mostShare);

 private:
  // The local player's hero while the player camera plays its skill's clip.
  static AcBattleHeroControl* OwnHeroInCloseShot();
  bool IsInTheWay(const Camera& view, const AcBattleHeroControl& own,
                  const AcBattleHeroControl& other) const;
  static void AddTheirEffects(std::vector<Ref<SceneObject>>& leftOut);
  void Release();

  // Where the shot's camera stands at a moment of what is left of its clip, and how far ahead of
  // now that moment lies, in the battle's seconds.
  struct ShotPose {
    Vec3 position;
    Quat rotation;
    float ahead = 0;
  };
  // The poses of the main view over the rest of the clip that the player camera plays, one a frame
  // of the clip to its end; none while it plays no clip.
  static std::vector<ShotPose> RestOfTheShot(const Camera& view);
  // Whether `other` comes into the way anywhere on `path`, standing where it stands or going on
  // as it and the own hero move now.
  bool MeetsThePath(const std::vector<ShotPose>& path, const Camera& view,
                    const AcBattleHeroControl& own, const AcBattleHeroControl& other);
  // A lens like the main view's that draws nothing, moved along the path.
  Camera& Probe(const Camera& view);

  // The share of the picture that a hero nearer the camera may cover beside the own hero.
  float m_mostShare = 0.25f;
  std::vector<Ref<SceneObject>> m_leftOut;
  Ref<Camera> m_probe;
  // The shot's path has been looked along, at its first frame.
  bool m_hasLookedAhead = false;
};

}  // namespace varnex

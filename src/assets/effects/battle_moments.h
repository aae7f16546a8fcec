#pragma once

namespace varnex {

class Camera;

// What effects ask of a running battle. They find it in the scene.
class IBattleMoments {
 public:
  virtual ~IBattleMoments() = default;
  virtual bool IsShowingResult() const = 0;
  // Null unless the stage's own camera shows the picture.
  virtual Camera* ActiveStageCamera() const = 0;
};

}  // namespace varnex

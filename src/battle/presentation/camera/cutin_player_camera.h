#pragma once

#include "battle/rules/camera/player_camera_base.h"

namespace varnex {

class Texture;

// Follows the caster of a hero skill into a strip of texture, for the HUD's cut-in. It stands
// where the caster's camera record or clip puts it, and looks at the caster with a lens no wider
// than holds the caster's figure in the strip: a record made for the whole screen, far back with a
// wide lens, would leave a speck in a strip so much shorter than the screen.
class AcCutinPlayerCamera final : public AcPlayerCameraBase {
 public:
  // It films its hero alone, which no scenery hides.
  AcCutinPlayerCamera() { m_isHiddenByScenery = false; }

  static void Describe(Schema<AcCutinPlayerCamera>& schema);

  Ptr<Texture> RenderTexture() const;
  void ResetCameraParam();
  void TryUpdateRenderTexture() const;

  void OnEnable() override;
  void FollowTarget() override;

 private:
  // Turns the camera to the target's middle and narrows the lens until the strip's height shows
  // no more than this many metres at the target.
  void FrameTarget() const;

  static constexpr float kFramedHeight = 2.4f;

  float HeightRatio = 0.2f;
  int RenderTextureWidth = 512;
};

}  // namespace varnex

#pragma once

#include "battle/rules/camera/player_camera_base.h"

namespace varnex {

class Texture;

// Follows the caster of a hero skill into a strip of texture, for the HUD's cut-in.
class AcCutinPlayerCamera final : public AcPlayerCameraBase {
 public:
  // It films its hero alone, which no scenery hides.
  AcCutinPlayerCamera() { m_isHiddenByScenery = false; }

  static void Describe(Schema<AcCutinPlayerCamera>& schema);

  Ptr<Texture> RenderTexture() const;
  void ResetCameraParam();
  void TryUpdateRenderTexture() const;

  void OnEnable() override;

 private:
  float HeightRatio = 0.2f;
  int RenderTextureWidth = 512;
};

}  // namespace varnex

#pragma once

#include "engine/render/camera.h"

namespace varnex {

// Draws some layers in black on white, for the main camera's colour grading to spare.
class ColorMask : public Component {
 public:
  static void Describe(Schema<ColorMask>& schema);

  const Ptr<Texture>& MaskTexture() const { return maskTexture; }

  void OnDisable() override;

  Ref<Camera> mainCamera;
  Ref<Camera> maskCamera;
  LayerMask layerMask;
  bool invertMask = false;

 protected:
  // Keeps the texture at the main camera's size over `shrink`, and the mask camera at its pose.
  void Follow(int shrink);
  Color Background() const { return invertMask ? kBlack : kWhite; }
  Color Ink() const { return invertMask ? kWhite : kBlack; }

 private:
  void GiveToGrading(Ptr<Texture> mask) const;

  Ptr<Texture> maskTexture;
};

// On the main camera. Other objects hide the mask's.
class RenderColorMask final : public ColorMask {
 public:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void RenderMask();
  void RenderLayers(const char* shader, LayerMask layers, Color color);
};

// On the mask camera, which draws by itself. Nothing hides the mask's objects.
class RenderColorMask2 final : public ColorMask {
 public:
  void OnStart() override;
  void OnLateUpdate() override;
};

}  // namespace varnex

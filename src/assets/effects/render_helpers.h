#pragma once

#include "core/singleton.h"
#include "engine/render/camera.h"
#include "engine/render/effects/image_effects.h"

namespace varnex {

class TrailRenderer;

// Counts the objects whose shader bends the picture behind them. Without one the count is 0.
class SetHalfCommandBufferManager final : public Singleton<SetHalfCommandBufferManager> {
 public:
  static int DistortionObjectCount() { return IsValid() ? Instance()->m_distortionObjectCount : 0; }
  static void SetDistortionObjectCount(int count);

 private:
  int m_distortionObjectCount = 0;
};

// Counts its object among those, while it is enabled.
class RegisterDistortionObject final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// From the first distortion on, has a camera grab its picture at half size for them.
class SetHalfCommandBuffer final : public Component {
 public:
  static void Describe(Schema<SetHalfCommandBuffer>& schema);

  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  Ref<Camera> m_Camera;
  CameraStage cameraEvent = CameraStage::AfterEverything;
  bool m_isInstalled = false;
};

// Sharpens or softens the textures at and below its object.
class LcMipmapBiasSetter final : public Component {
 public:
  static void Describe(Schema<LcMipmapBiasSetter>& schema);

  void SetBias(float bias);
  void SetBias() const;
  // Does not apply it there.
  void CopyParam(LcMipmapBiasSetter* destination) const;

  void OnStart() override { SetBias(); }

 private:
  float m_bias = 0;
};

// Drops the material copies of its object's renderer when the object is destroyed. A root one
// hands itself to every renderer at and below its object, itself included.
class AutoDestroyMaterials final : public Component {
 public:
  static void Describe(Schema<AutoDestroyMaterials>& schema);

  void OnStart() override;
  void OnDestroy() override;

  bool IsRoot = true;
};

// Trails that are used again.
namespace TrainRendererExtensions {

// Drops the trail's points on a routine of `instance`, so that it starts afresh.
void Reset(TrailRenderer* trail, Component& instance);
// Sets its time to 0 until the frame has ended, then gives it back.
Routine ResetTrail(Ref<TrailRenderer> trail);

}  // namespace TrainRendererExtensions

// Shows its camera's depth through a material.
class PostProcessDepthGrayscale final : public MaterialEffect {
 public:
  static void Describe(Schema<PostProcessDepthGrayscale>& schema);

  Ptr<Material> EffectMaterial() override;

 private:
  Ptr<Material> mat;
};

}  // namespace varnex


#include "battle/hero/body/battle_hero_base.h"
#include "battle/presentation/camera/live_camera.h"
#include "engine/base/curve.h"
#include "engine/io/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/component.h"
#include "engine/scene/curve_fields.h"
#include "engine/scene/schema.h"

namespace varnex {

// Small components that pass lens values between clips, cameras and shaders.

namespace {

// Near plane, far plane and field of view.
Vec3 LensOf(const Camera& camera) {
  return {camera.NearClip(), camera.FarClip(), camera.FieldOfView()};
}

// Writes the values that have changed since `last`, and notes them there.
void PushLens(Camera& camera, const Vec3& lens, Vec3& last) {
  if (lens.x != last.x) camera.SetNearClip(lens.x);
  if (lens.y != last.y) camera.SetFarClip(lens.y);
  if (lens.z != last.z) camera.SetFieldOfView(lens.z);
  last = lens;
}

// Gives the camera below it the lens that a clip carries in its scale.
class MayaStageCameraConverter final : public Component {
  void OnStart() override {
    cam = GetComponentInChildren<Camera>();
    if (!cam || glm::any(glm::equal(Object().LocalScale(), kOne))) SetEnabled(false);
  }

  void OnUpdate() override { PushLens(*cam, Object().LocalScale(), m_last); }

  Ref<Camera> cam;
  Vec3 m_last = kZero;
};
VARNEX_COMPONENT(MayaStageCameraConverter);

// Offers a camera's lens as fields that a clip can key.
class MayaCameraAnimationHelper final : public Component {
 public:
  static void Describe(Schema<MayaCameraAnimationHelper>& schema);

  void OnCreate() override { m_last = Lens(); }
  void OnUpdate() override { PushLens(*TargetCamera, Lens(), m_last); }

 private:
  Vec3 Lens() const { return {NearClipPlane, FarClipPlane, FieldOfView}; }

  Ref<Camera> TargetCamera;
  float NearClipPlane = 0.3f;
  float FarClipPlane = 10000;
  float FieldOfView = 60;
  Vec3 m_last = kZero;
};

void MayaCameraAnimationHelper::Describe(Schema<MayaCameraAnimationHelper>& schema) {
  schema.VARNEX_FIELD(TargetCamera).Required();
  schema.VARNEX_FIELD(NearClipPlane);
  schema.VARNEX_FIELD(FarClipPlane);
  schema.VARNEX_FIELD(FieldOfView);
}
VARNEX_COMPONENT(MayaCameraAnimationHelper);

// Keeps one camera's lens equal to another's. Each link remembers what it last copied, so that two
// links from one camera both follow it.
class LinkCamera final : public Component {
 public:
  static void Describe(Schema<LinkCamera>& schema);

  void OnLateUpdate() override {
    if (srcCam && dstCam) PushLens(*dstCam, LensOf(*srcCam), m_last);
  }

 private:
  Ref<Camera> srcCam;
  Ref<Camera> dstCam;
  Vec3 m_last = kZero;
};

void LinkCamera::Describe(Schema<LinkCamera>& schema) {
  schema.VARNEX_FIELD(srcCam);
  schema.VARNEX_FIELD(dstCam);
}
VARNEX_COMPONENT(LinkCamera);

// Takes the field of view from a curve over the screen's width by its height.
class AdjustCameraFovByAspectRatio final : public Component {
 public:
  static void Describe(Schema<AdjustCameraFovByAspectRatio>& schema);

  void OnStart() override {
    if (!camera) camera = GetComponent<Camera>();
    camera->SetFieldOfView(fovCurve.Evaluate(Screen::Size().x / Screen::Size().y));
  }

 private:
  Ref<Camera> camera;
  Curve fovCurve;
};

void AdjustCameraFovByAspectRatio::Describe(Schema<AdjustCameraFovByAspectRatio>& schema) {
  schema.VARNEX_FIELD(camera);
  schema.VARNEX_FIELD(fovCurve).Required();
}
VARNEX_COMPONENT(AdjustCameraFovByAspectRatio);

// Tells the shaders the field of view of the camera that is about to draw.
class AcSetCameraFovForHeroOutline final : public Component {
 public:
  static void Describe(Schema<AcSetCameraFovForHeroOutline>& schema);

  void OnStart() override {
    if (!m_Camera) m_Camera = GetComponent<Camera>();
    m_Camera->PreRender().Subscribe(this, [this] {
      Material::Globals().SetFloat("_Camera_FOV", m_Camera->FieldOfView() + m_CameraFovOffset);
    });
  }

 private:
  Ref<Camera> m_Camera;
  float m_CameraFovOffset = 0;
};

void AcSetCameraFovForHeroOutline::Describe(Schema<AcSetCameraFovForHeroOutline>& schema) {
  schema.VARNEX_FIELD(m_Camera);
  schema.VARNEX_FIELD(m_CameraFovOffset);
}
VARNEX_COMPONENT(AcSetCameraFovForHeroOutline);

// Beside the live camera: while that is in use, the outlines of far heroes are wider.
class AcHeroOutlineWidthChangeOnLiveCam final : public Component {
  struct Outline {
    Ref<SceneObject> hero;
    Ptr<Material> material;
    float baseWidth;
  };

  static constexpr PropertyId kWidth = "_Outline";

  void OnUpdate() override {
    const auto* live = GetComponent<AcLiveCamera>();
    if (!live || !live->IsEnabled()) return Restore();
    if (m_outlines.empty()) Collect();
    for (const Outline& outline : m_outlines) {
      if (outline.hero)
        outline.material->SetFloat(
            kWidth, WidthAt(SqrLength(outline.hero->Position() - Object().Position())));
    }
  }

  static float WidthAt(float sqrDistance) {
    constexpr float kWidest = 6;
    constexpr float kSqrFar = 600;
    return std::min(sqrDistance / (sqrDistance > kSqrFar ? 200.0f : 100.0f), kWidest);
  }

  void Collect() {
    for (auto* model : FindComponents<ModelRenderer>()) {
      const auto* hero = model->GetComponentInParent<AcBattleHeroBase>();
      if (!hero) continue;
      for (const Ptr<Material>& material : model->OwnMaterials()) {
        if (!material->HasProperty(kWidth)) continue;
        material->SetKeyword(Shader::kConstantOutlineKeyword, false);
        m_outlines.push_back({hero->Object(), material, material->GetFloat(kWidth)});
      }
    }
  }

  void Restore() {
    for (const Outline& outline : std::exchange(m_outlines, {})) {
      outline.material->SetKeyword(Shader::kConstantOutlineKeyword, true);
      outline.material->SetFloat(kWidth, outline.baseWidth);
    }
  }

  std::vector<Outline> m_outlines;
};
VARNEX_COMPONENT(AcHeroOutlineWidthChangeOnLiveCam);

}  // namespace

}  // namespace varnex

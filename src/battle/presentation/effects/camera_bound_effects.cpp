/*
 * Fits battle effects to the camera, the screen and the quality level. The components work
 * independently of each other, and those that follow a camera ask AcBattleController for it anew
 * in each update, so a change of camera needs no notice. The flare reacts to changes of the
 * quality level instead, and the sideways shift is worked out once at the start.
 */
#include "battle/presentation/effects/camera_bound_effects.h"

#include "app/config_param.h"
#include "app/config_quality_level_define.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_types.h"
#include "core/app.h"
#include "core/layer_id.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/base/curve.h"
#include "engine/io/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/scene/curve_fields.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleFxFpsViewObject::Describe(Schema<AcBattleFxFpsViewObject>& schema) {
  schema.VARNEX_FIELD(SpawnPositionOffset);
  schema.VARNEX_FIELD(SpawnRotationOffset);
}
VARNEX_COMPONENT(AcBattleFxFpsViewObject);

namespace {

// Keeps its object at the player camera's pose, for as long as that camera is on.
class AcBattleFxPlayerCameraTracking final : public Component {
  // Switches itself off without a camera or in an AR replay. OnUpdate does not run while the
  // component is off, so it has to be enabled from outside to track again.
  void OnUpdate() override {
    const Ref<Camera> camera = AcBattleController::GetPlayerCamera();
    if (!camera || AcBattleController::IsARReplay()) return SetEnabled(false);
    Object().SetPosition(camera->Object().Position());
    Object().SetRotation(camera->Object().Rotation());
    // Comes after the pose is copied, so the object rests at the camera's last pose when the
    // camera goes off.
    SetEnabled(camera->IsEnabled());
  }
};
VARNEX_COMPONENT(AcBattleFxPlayerCameraTracking);

// Shows a lens flare at the quality levels that allow it. An effect that wants none, or has none,
// loses the flare and this component at its start.
class AcBattleFxLensFlare final : public Component, public AcConfigParam::IEventReceiver {
 public:
  static void Describe(Schema<AcBattleFxLensFlare>& schema);

  void OnStart() override {
    if (!m_lensFlare) m_lensFlare = GetComponent<LensFlare>();
    if (!m_isEnableLensFlare || !m_lensFlare) {
      // Removes the flare component alone; the object and the rest of the effect stay.
      if (m_lensFlare) Destroy(m_lensFlare.Get());
      return Destroy(this);
    }
    if (AcConfigParam::IsValid()) OnQualityLevelChanged(AcConfigParam::QualityLevel());
  }

  // Looks the flare up itself, so it does not depend on OnStart having run before the first change
  // of level.
  void OnQualityLevelChanged(int level) override {
    if (!m_lensFlare) m_lensFlare = GetComponent<LensFlare>();
    if (!m_lensFlare) return Destroy(this);
    LcUtility::SetBehaviourEnable(
        m_lensFlare, m_isEnableLensFlare && level >= AcConfigQualityLevelDefine::ENABLE_LENS_FLARE);
  }

 private:
  Ref<LensFlare> m_lensFlare;
  bool m_isEnableLensFlare = true;
};

void AcBattleFxLensFlare::Describe(Schema<AcBattleFxLensFlare>& schema) {
  schema.VARNEX_FIELD(m_lensFlare);
  schema.VARNEX_FIELD(m_isEnableLensFlare);
}
VARNEX_COMPONENT(AcBattleFxLensFlare);

// Shows a hero skill's flourish only to a camera that is on its hero.
class AcBattleFxCutInEffect final : public Component {
  // Has to be read before the first OnUpdate, which may overwrite the object's layer.
  void OnCreate() override { m_LayerOrg = Object().Layer(); }

  void OnUpdate() override {
    const int layer = ChooseLayer();
    // The comparison spares a walk through all children in frames where nothing changes. It looks
    // at the root's layer only.
    if (layer != Object().Layer()) LcUtility::ChangeLayerRecursivly(Object(), layer);
  }

  // The first case that fits wins. A camera close to the owner leaves the original layer. From the
  // overhead or live camera the effect shows on the CutIn layer if the cut-in is aimed at the
  // owner, and goes to HideArea otherwise.
  int ChooseLayer() const {
    if (AcBattleController::IsARReplay()) return LayerId::CutIn;
    const auto* owner = GetComponentInParent<AcBattleHeroControl>();
    const Ref<AcCameraManager> director = AcBattleController::CameraManager();
    if (!owner || !director) return m_LayerOrg;
    const bool isFromAfar = director->IsOverheadCamera() || director->IsLiveCamera();
    if (!isFromAfar && director->TargetTrans1() == &owner->Object()) return m_LayerOrg;
    return director->CutinTargetTrans1() == &owner->Object() ? LayerId::CutIn : LayerId::HideArea;
  }

  int m_LayerOrg = 0;
};
VARNEX_COMPONENT(AcBattleFxCutInEffect);

// Turns its object to face as the camera does. An axis that is switched off is ignored.
class AcBattleFxBillboard final : public Component {
 public:
  static void Describe(Schema<AcBattleFxBillboard>& schema);

  void OnLateUpdate() override {
    const bool isStage = AcBattleController::GetCameraMode() == EBattleCameraMode::Stage;
    const Camera* camera = isStage ? AcBattleController::GetStageCamera().Get() : App::MainCamera();
    if (!camera) return;
    // The flags act as factors of 0 or 1 on world axes. A camera that looks along (0, -0.6, 0.8)
    // gives (0, 0.6, -0.8), and without m_isLookY (0, 0, -0.8). The camera's direction is used and
    // not its position, so all such objects face the same way.
    const Vec3 toCamera = -camera->Object().Forward() * Vec3(m_isLookX, m_isLookY, m_isLookZ);
    Object().LookAt(Object().Position() + toCamera, camera->Object().Up());
  }

 private:
  bool m_isLookX = true;
  bool m_isLookY = true;
  bool m_isLookZ = true;
};

void AcBattleFxBillboard::Describe(Schema<AcBattleFxBillboard>& schema) {
  schema.VARNEX_FIELD(m_isLookX);
  schema.VARNEX_FIELD(m_isLookY);
  schema.VARNEX_FIELD(m_isLookZ);
}
VARNEX_COMPONENT(AcBattleFxBillboard);

// Moves its object sideways to suit the shape of the screen.
class AcBattleFxAdjustPositionAspectRaito final : public Component {
 public:
  static void Describe(Schema<AcBattleFxAdjustPositionAspectRaito>& schema);

  void OnStart() override {
    // A screen at least as wide as it is tall reads the curve at 1; only narrower ones reach the
    // rest of it.
    const float factor = m_Ratio.Evaluate(Clamp01(Screen::Size().x / Screen::Size().y));
    // Scales the position that is already there, so a second run would apply the factor twice.
    Object().SetLocalPosition(Object().LocalPosition() * Vec3(factor, 1, 1));
  }

 private:
  Curve m_Ratio;
};

void AcBattleFxAdjustPositionAspectRaito::Describe(
    Schema<AcBattleFxAdjustPositionAspectRaito>& schema) {
  schema.VARNEX_FIELD(m_Ratio).Required();
}
VARNEX_COMPONENT(AcBattleFxAdjustPositionAspectRaito);

}  // namespace

}  // namespace varnex

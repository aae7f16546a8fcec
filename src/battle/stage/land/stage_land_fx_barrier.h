#pragma once

#include "app/config_param.h"
#include "battle/stage/land/land_colors.h"
#include "battle/stage/materials/material_controllers.h"
#include "engine/base/enum.h"

namespace varnex {

class AcBattleFxTeamColorSetting;
class AcStageLand;
class Camera;

// Shows what is happening to a land: its barrier, a capture under way, and on the area's rim the
// warning, the growth and the flash at full size.
class AcStageLandFxBarrier final : public Component, public AcConfigParam::IEventReceiver {
 public:
  VARNEX_MEMBER_ENUM(EBattleState, None, Running, Exit);

  // Which materials of each effect take the team's colour: those whose names hold these.
  static constexpr std::string_view TARGET_MAT_NAME_INCLUDE_CAPTURE = "pt_key_capture";
  static constexpr std::string_view TARGET_MAT_NAME_INCLUDE_AREA_WARNING = "pt_base_warning_";
  static constexpr std::string_view TARGET_MAT_NAME_INCLUDE_AREA_EXPANSION = "pt_base_warning_";
  static constexpr std::string_view TARGET_MAT_NAME_INCLUDE_AREA_MAX = "pt_";
  static constexpr std::string_view TARGET_MAT_NAME_INCLUDE_CAPTURE_SPEED = "pt_speed_";

  struct Templates {
    static void Describe(Schema<Templates>& schema);

    Ref<SceneObject> m_pfbBarrierFx;
    Ref<SceneObject> m_pfbFxBaseCapture;
    Ref<SceneObject> m_pfbFxBaseCaptureStrong;
    Ref<SceneObject> m_pfbFxBaseCaptureStrongSpeed;
    AcStageLandFxKeyColorParam BaseCaptureColorParamBloom;
    AcStageLandFxKeyColorParam BaseCaptureColorParamNonBloom;
    float m_areaWarningExpansionBlinkSpeedRatio = 10;
    Ref<SceneObject> m_pfbFxAreaWarning;
    AcStageLandFxKeyColorParam AreaWarningColorParamBloom;
    AcStageLandFxKeyColorParam AreaWarningColorParamNonBloom;
    Ref<SceneObject> m_pfbFxAreaExpansion;
    AcStageLandFxKeyColorParam AreaExpansionColorParamBloom;
    AcStageLandFxKeyColorParam AreaExpansionColorParamNonBloom;
    Ref<SceneObject> m_pfbFxAreaMax;
    AcStageLandFxKeyColorParam AreaMaxColorParamBloom;
    AcStageLandFxKeyColorParam AreaMaxColorParamNonBloom;
  };

  // The tints stay those of the quality level at this call; the barrier's own follows changes.
  void SetStageLand(Camera* battleCamera, AcStageLand& land, const Templates& templates);
  void OnQualityLevelChanged(int qualityLevel) override;

  void OnUpdate() override;
  void OnDestroy() override;

 private:
  using HolderList = std::vector<AcMaterialControllerHolderMainScaleAddScale>;

  SceneObject* CreateEffect(const SceneObject& original, SceneObject* parent,
                            std::string_view materialFilter, HolderList& holders) const;
  SceneObject* CreateRimEffect(const SceneObject& original, std::string_view materialFilter,
                               HolderList& holders) const;
  void SetupRimControl(AcMaterialColorControlBloomNonBloom& control, HolderList& holders,
                       const AcStageLandFxKeyColorParam& bloom,
                       const AcStageLandFxKeyColorParam& nonBloom);
  int OwnerGroupId() const;
  void FollowOwner();
  void ShowCapture();
  void HideCapture() const;
  // False once the growth has taken the frame.
  bool ShowGrowth();
  float Blink();

  Ref<AcStageLand> m_stageLandLink;
  HolderList m_matctrlListCapture;
  HolderList m_matctrlListAreaWarning;
  HolderList m_matctrlListAreaExpansion;
  HolderList m_matctrlListAreaMax;
  int m_lastGroupId = 0;
  int m_lastCaptureGroupId = 0;
  AcMaterialColorControlBloomNonBloom m_ccCapture;
  AcMaterialColorControlBloomNonBloom m_ccAreaWarning;
  AcMaterialColorControlBloomNonBloom m_ccAreaExpansion;
  AcMaterialColorControlBloomNonBloom m_ccAreaMax;
  std::vector<Ref<AcBattleFxTeamColorSetting>> m_TeamColorSettingsBarrier;
  Ref<SceneObject> m_goFxBarrier;
  Ref<SceneObject> m_goFxCapture;
  Ref<SceneObject> m_goFxCaptureStrong;
  Ref<SceneObject> m_goFxCaptureStrongSpeed;
  Ref<SceneObject> m_goFxAreaWarning;
  Ref<SceneObject> m_goFxAreaExpansion;
  Ref<SceneObject> m_goFxAreaMax;
  // The area for which the rim effects are drawn.
  float m_maxAreaSize = 1;
  bool m_isEmitAreaMaxEffect = false;
  float m_elapsedTimeAlpha = 0;
  float m_areaWarningExpansionBlinkSpeedScale = 0;
  EBattleState m_battleState = EBattleState::None;
};

}  // namespace varnex

/*
 * Creates a land's effects once, all hidden, and then switches and tints them by polling the land
 * in every update. SetStageLand instantiates the templates and collects the materials to be tinted
 * into one holder list per kind of effect. OnUpdate compares the land's groups with the last ones
 * stored here, recolours on a change, and passes on to ShowCapture or HideCapture and then to
 * ShowGrowth. The warning and the growth blink from one shared phase, and their texture is scaled
 * by the area's share of m_maxAreaSize.
 */
#include "battle/stage/land/stage_land_fx_barrier.h"

#include "battle/players/battle_player_manager.h"
#include "battle/presentation/effects/team_materials.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "battle/stage/land/stage_land.h"
#include "core/async/routine_helpers.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr float kLeastRimScale = 39.5f;
constexpr float kAreaMaxSeconds = 1;
constexpr float kBlinkWrap = 360;
constexpr int kFree = static_cast<int>(EGroupId::Free);

using Barrier = AcStageLandFxBarrier;

bool IsOwnHeroCapturing() {
  return AcBattlePlayerManager::IsBattlePlayerOwnerCapturing() &&
         AcBattleController::IsManualPlayer(AcBattlePlayerManager::GetBattlePlayerOwnerUserId());
}

void ColorList(std::vector<AcMaterialControllerHolderMainScaleAddScale>& holders,
               const AcMaterialColorControlBloomNonBloom& colors, int groupId, float alpha) {
  // Only the main colour takes the given alpha; the add colour keeps its own, so a blink changes
  // the main colour alone.
  const Color main = colors.GetMainColor(groupId).WithAlpha(alpha);
  const Color add = colors.GetAddColor(groupId);
  for (auto& holder : holders) {
    holder.MainColorControl.SetColor(main);
    holder.MainColorScaleControl.SetValue(colors.GetMainColorScale(groupId));
    holder.AddColorControl.SetColor(add);
    holder.AddColorScaleControl.SetValue(colors.GetAddColorScale(groupId));
  }
}

// Keeps the pattern's size as the rim grows.
void FitTexture(const std::vector<AcMaterialControllerHolderMainScaleAddScale>& holders,
                float share) {
  for (const auto& holder : holders) {
    const Ptr<Material>& material = holder.MainColorControl.MaterialLink();
    if (!material) continue;
    // Only the first axis follows the share. With an m_maxAreaSize of 40, an area of 20 gives 0.5,
    // so half as much of the pattern is laid along the rim as at 40.
    material->SetTextureScale(kMainTexture, {share, 1});
    material->SetTextureOffset(kMainTexture, {share, 1});
  }
}

void Show(const Ref<SceneObject>& effect, bool isShown) {
  LcUtility::SetIsSceneObjectActive(effect, isShown);
}

}  // namespace

void Barrier::Templates::Describe(Schema<Templates>& schema) {
  schema.VARNEX_FIELD(m_pfbBarrierFx).Required();
  schema.VARNEX_FIELD(m_pfbFxBaseCapture).Required();
  schema.VARNEX_FIELD(m_pfbFxBaseCaptureStrong).Required();
  schema.VARNEX_FIELD(m_pfbFxBaseCaptureStrongSpeed).Required();
  schema.VARNEX_FIELD(BaseCaptureColorParamBloom);
  schema.VARNEX_FIELD(BaseCaptureColorParamNonBloom);
  schema.VARNEX_FIELD(m_areaWarningExpansionBlinkSpeedRatio);
  schema.VARNEX_FIELD(m_pfbFxAreaWarning).Required();
  schema.VARNEX_FIELD(AreaWarningColorParamBloom);
  schema.VARNEX_FIELD(AreaWarningColorParamNonBloom);
  schema.VARNEX_FIELD(m_pfbFxAreaExpansion).Required();
  schema.VARNEX_FIELD(AreaExpansionColorParamBloom);
  schema.VARNEX_FIELD(AreaExpansionColorParamNonBloom);
  schema.VARNEX_FIELD(m_pfbFxAreaMax).Required();
  schema.VARNEX_FIELD(AreaMaxColorParamBloom);
  schema.VARNEX_FIELD(AreaMaxColorParamNonBloom);
}

void Barrier::SetStageLand(Camera* battleCamera, AcStageLand& land, const Templates& templates) {
  // The land link and m_maxAreaSize must be set before the rim effects are made, because
  // CreateRimEffect reads both.
  m_stageLandLink = land;
  m_lastGroupId = land.GroupId();
  m_areaWarningExpansionBlinkSpeedScale = templates.m_areaWarningExpansionBlinkSpeedRatio;
  // A land whose largest area is 30 is drawn for 39.5, one of 50 for 50. The value is used as a
  // divisor, and this lower bound keeps it above zero.
  m_maxAreaSize = std::max(land.MaxAreaSize(), kLeastRimScale);
  m_goFxBarrier = Instantiate(*templates.m_pfbBarrierFx, &land.Object());
  m_goFxBarrier->SetActive(false);
  const auto settings = m_goFxBarrier->GetComponents<AcBattleFxTeamColorSetting>();
  m_TeamColorSettingsBarrier.assign(settings.begin(), settings.end());

  // Unlike the rim effects, which take the owner's colour, the capture effects take the colour of
  // the capturing group. The three of them share one holder list, so a single ColorList call tints
  // them together.
  m_ccCapture.SetupParam(
      templates.BaseCaptureColorParamBloom, templates.BaseCaptureColorParamNonBloom, [this](int) {
        const int capturing = m_stageLandLink ? m_stageLandLink->CapturingGroupId() : kFree;
        ColorList(m_matctrlListCapture, m_ccCapture, capturing, 1);
      });
  m_goFxCapture = CreateEffect(*templates.m_pfbFxBaseCapture, &land.Object(),
                               TARGET_MAT_NAME_INCLUDE_CAPTURE, m_matctrlListCapture);
  m_goFxCaptureStrong = CreateEffect(*templates.m_pfbFxBaseCaptureStrong, &land.Object(),
                                     TARGET_MAT_NAME_INCLUDE_CAPTURE, m_matctrlListCapture);
  // The speed lines hang below the camera and not the land. Without a camera CreateEffect returns
  // null and they are not made.
  m_goFxCaptureStrongSpeed = CreateEffect(
      *templates.m_pfbFxBaseCaptureStrongSpeed, battleCamera ? &battleCamera->Object() : nullptr,
      TARGET_MAT_NAME_INCLUDE_CAPTURE_SPEED, m_matctrlListCapture);
  // The callback can tint only materials that are already in the holder list, so the effects are
  // created before this call. The rim effects below keep the same order.
  m_ccCapture.ForceUpdate();

  SetupRimControl(m_ccAreaWarning, m_matctrlListAreaWarning, templates.AreaWarningColorParamBloom,
                  templates.AreaWarningColorParamNonBloom);
  m_goFxAreaWarning =
      CreateRimEffect(*templates.m_pfbFxAreaWarning, TARGET_MAT_NAME_INCLUDE_AREA_WARNING,
                      m_matctrlListAreaWarning);
  m_ccAreaWarning.ForceUpdate();
  SetupRimControl(m_ccAreaExpansion, m_matctrlListAreaExpansion,
                  templates.AreaExpansionColorParamBloom,
                  templates.AreaExpansionColorParamNonBloom);
  m_goFxAreaExpansion =
      CreateRimEffect(*templates.m_pfbFxAreaExpansion, TARGET_MAT_NAME_INCLUDE_AREA_EXPANSION,
                      m_matctrlListAreaExpansion);
  m_ccAreaExpansion.ForceUpdate();
  SetupRimControl(m_ccAreaMax, m_matctrlListAreaMax, templates.AreaMaxColorParamBloom,
                  templates.AreaMaxColorParamNonBloom);
  m_goFxAreaMax = CreateRimEffect(*templates.m_pfbFxAreaMax, TARGET_MAT_NAME_INCLUDE_AREA_MAX,
                                  m_matctrlListAreaMax);
  m_ccAreaMax.ForceUpdate();
}

SceneObject* Barrier::CreateEffect(const SceneObject& original, SceneObject* parent,
                                   std::string_view materialFilter, HolderList& holders) const {
  if (!parent) return nullptr;
  SceneObject* effect = &Instantiate(original, parent);
  effect->SetActive(false);
  // The effect has just been made inactive, so the search has to include inactive objects to find
  // its renderers.
  for (Renderer* renderer : effect->GetComponentsInChildren<Renderer>(Inactive::Include)) {
    for (const Ptr<Material>& material : renderer->OwnMaterials()) {
      // A material is taken if the filter occurs anywhere in its name. The others keep the colours
      // of the template.
      if (material->Name().find(materialFilter) == std::string::npos) continue;
      holders.emplace_back().SetMaterial(material);
    }
  }
  return effect;
}

SceneObject* Barrier::CreateRimEffect(const SceneObject& original, std::string_view materialFilter,
                                      HolderList& holders) const {
  SceneObject* effect =
      CreateEffect(original, m_stageLandLink->AreaTransform(), materialFilter, holders);
  if (!effect) return nullptr;
  effect->SetLocalPosition(kZero);
  // Cancels the parent's scale on the ground plane: below a parent scaled to m_maxAreaSize the
  // effect comes out at scale 1, and at half that size at 0.5.
  effect->SetLocalScale({1 / m_maxAreaSize, 1, 1 / m_maxAreaSize});
  return effect;
}

void Barrier::SetupRimControl(AcMaterialColorControlBloomNonBloom& control, HolderList& holders,
                              const AcStageLandFxKeyColorParam& bloom,
                              const AcStageLandFxKeyColorParam& nonBloom) {
  // The callback keeps references to the control and the list, so both must live as long as the
  // control may call it. The callers pass members of this object.
  control.SetupParam(bloom, nonBloom, [this, &control, &holders](int) {
    ColorList(holders, control, OwnerGroupId(), 1);
  });
}

int Barrier::OwnerGroupId() const { return m_stageLandLink ? m_stageLandLink->GroupId() : kFree; }

void Barrier::OnQualityLevelChanged(int) {
  // The level itself is not used. The team colour is set again for the current owner, which is why
  // FollowOwner calls this too when the owner changes.
  for (AcBattleFxTeamColorSetting* setting : m_TeamColorSettingsBarrier) {
    setting->SetTeamColor(static_cast<EGroupId>(OwnerGroupId()));
  }
}

void Barrier::OnDestroy() {
  m_TeamColorSettingsBarrier.clear();
  m_stageLandLink = nullptr;
  // Destroyed one by one, since the speed lines are below the camera and would not go away with
  // the land's object.
  for (const Ref<SceneObject>* effect :
       {&m_goFxBarrier, &m_goFxCapture, &m_goFxCaptureStrong, &m_goFxCaptureStrongSpeed,
        &m_goFxAreaWarning, &m_goFxAreaExpansion, &m_goFxAreaMax}) {
    Destroy(*effect);
  }
  for (AcMaterialColorControlBloomNonBloom* control :
       {&m_ccCapture, &m_ccAreaWarning, &m_ccAreaExpansion, &m_ccAreaMax}) {
    control->Dispose();
  }
}

void Barrier::OnUpdate() {
  if (!m_stageLandLink) return;
  // Before the battle has run nothing is touched. The first update after it stops hides the
  // capture effects and moves on to Exit, so that the hiding is not repeated in later frames.
  if (!AcBattleUtility::IsBattleRunning()) {
    if (m_battleState != EBattleState::Running) return;
    HideCapture();
    m_battleState = EBattleState::Exit;
    return;
  }
  if (m_battleState == EBattleState::None) m_battleState = EBattleState::Running;
  if (m_lastGroupId != m_stageLandLink->CompleteGroupId()) FollowOwner();
  Show(m_goFxBarrier, m_stageLandLink->IsGuardingArea());
  if (m_stageLandLink->IsCapturingLand()) {
    ShowCapture();
  } else {
    HideCapture();
    Show(m_goFxAreaWarning, false);
    // Forgetting the group here makes the next capture count as new, so that it is tinted and its
    // warning shown again, even when the same group returns.
    m_lastCaptureGroupId = kFree;
  }
  if (ShowGrowth()) Show(m_goFxAreaExpansion, false);
}

void Barrier::FollowOwner() {
  m_lastGroupId = m_stageLandLink->GroupId();
  OnQualityLevelChanged(AcConfigParam::QualityLevel());
  ColorList(m_matctrlListAreaWarning, m_ccAreaWarning, m_lastGroupId, 1);
  ColorList(m_matctrlListAreaExpansion, m_ccAreaExpansion, m_lastGroupId, 1);
  ColorList(m_matctrlListAreaMax, m_ccAreaMax, m_lastGroupId, 1);
  m_isEmitAreaMaxEffect = false;
}

// A free land falls at once, and so shows no capture.
void Barrier::ShowCapture() {
  const AcStageLand& land = *m_stageLandLink;
  // With owner 1 and capturer 2, the stored group starts as free, so the first frame tints the
  // effects, shows the warning and stores 2. Later frames only switch between normal and fast. On
  // a free land the stored and the completed group are both free, and the block is skipped.
  if (m_lastCaptureGroupId != land.CompleteGroupId()) {
    if (m_lastCaptureGroupId != land.CapturingGroupId()) {
      ColorList(m_matctrlListCapture, m_ccCapture, land.CapturingGroupId(), 1);
      Show(m_goFxAreaWarning, true);
      m_lastCaptureGroupId = land.CapturingGroupId();
    }
    const bool isFast = land.IsFastCaptured();
    Show(m_goFxCapture, !isFast);
    Show(m_goFxCaptureStrong, isFast);
    Show(m_goFxCaptureStrongSpeed, isFast && IsOwnHeroCapturing());
  }
  FitTexture(m_matctrlListAreaWarning, land.AreaSize() / m_maxAreaSize);
  ColorList(m_matctrlListAreaWarning, m_ccAreaWarning, m_lastGroupId, Blink());
}

void Barrier::HideCapture() const {
  Show(m_goFxCapture, false);
  Show(m_goFxCaptureStrong, false);
  Show(m_goFxCaptureStrongSpeed, false);
}

bool Barrier::ShowGrowth() {
  const AcStageLand& land = *m_stageLandLink;
  // True tells OnUpdate to hide the growth effect: either the area is not growing or it has
  // reached full size.
  if (!land.IsIncraseArea()) return true;
  const float share = land.AreaSize() / m_maxAreaSize;
  if (!land.IsAreaSizeMax()) {
    Show(m_goFxAreaExpansion, true);
    FitTexture(m_matctrlListAreaExpansion, share);
    ColorList(m_matctrlListAreaExpansion, m_ccAreaExpansion, m_lastGroupId, Blink());
    m_isEmitAreaMaxEffect = false;
    return false;
  }
  // The flag lets the flash start once and not in each frame spent at full size. Further growth
  // below the maximum or a new owner clears it, and the next time at full size flashes again.
  if (!std::exchange(m_isEmitAreaMaxEffect, true)) {
    FitTexture(m_matctrlListAreaMax, share);
    Show(m_goFxAreaMax, true);
    BehaviourExtension::CallAfterTime(this, kAreaMaxSeconds,
                                      [this] { Show(m_goFxAreaMax, false); });
  }
  return true;
}

// Advances the phase that the warning and the growth share, and gives their alpha.
float Barrier::Blink() {
  // Each call moves the phase on, so calling this more than once a frame speeds up the blink. At
  // the default speed of 10 one blink takes 2 * pi / 10, about 0.63 seconds of game time.
  m_elapsedTimeAlpha += AcGameTimer::Game().deltaTime() * m_areaWarningExpansionBlinkSpeedScale;
  // Maps the sine from -1..1 to 0..1: phase 0 gives 0.5, and a quarter of a period later the alpha
  // is 1.
  const float alpha = (std::sin(m_elapsedTimeAlpha) + 1) / 2;
  if (m_elapsedTimeAlpha >= kBlinkWrap) m_elapsedTimeAlpha -= kBlinkWrap;
  return alpha;
}

}  // namespace varnex

/*
 * Tints the stage's materials and the fog towards one colour and back, and separately times the
 * showing and hiding of a stage silhouette. Once the battle reports its stage ready, one
 * controller per distinct material is gathered and the fog colour is remembered. The static calls
 * then work on that list through the singleton instance, either at once or as a timed fade in,
 * hold and fade out. The controllers hold what is needed to undo the tint, so they are disposed
 * with the component.
 */
#include "battle/presentation/battle_fx_stage_base_color.h"

#include <algorithm>

#include "battle/rules/battle_controller.h"
#include "battle/stage/materials/material_controllers.h"
#include "engine/anim/clip_player.h"
#include "engine/base/time.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleFxStageBaseColor::Describe(Schema<AcBattleFxStageBaseColor>& schema) {
  schema.VARNEX_FIELD(m_heroSkillColor);
  schema.VARNEX_FIELD(m_heroSkillInDuration);
  schema.VARNEX_FIELD(m_heroSkillKeepDuration);
  schema.VARNEX_FIELD(m_heroSkillOutDuration);
}
VARNEX_COMPONENT(AcBattleFxStageBaseColor);

void AcBattleFxStageBaseColor::OnUpdate() {
  if (!m_hasCollected && AcBattleController::IsReadyStage()) CollectMaterials();
}

void AcBattleFxStageBaseColor::CollectMaterials() {
  m_hasCollected = true;
  // Read once, before this component's own fades run, as the fog colour that fading out and
  // reverting lead back to.
  m_defaultColorFog = Atmosphere::Current().fogColor;
  for (const char* name : {"StageRoot", "LandList"}) {
    const SceneObject* root = SceneObject::Find(name);
    if (!root) continue;
    for (const Renderer* renderer : root->GetComponentsInChildren<Renderer>(Inactive::Include)) {
      for (const Ptr<Material>& material : renderer->SharedMaterials()) Control(material);
    }
  }
}

void AcBattleFxStageBaseColor::Control(const Ptr<Material>& material) {
  // The stage shares its glows with the very effects that the darkness is to set off.
  if (!material || material->Blend() == BlendMode::Additive) return;
  // Many renderers may share one material, and a second controller on it would tint and revert it
  // twice.
  if (std::ranges::count(m_materialInfoList, material, &AcMaterialColorController::MaterialLink) >
      0)
    return;
  const auto controller = MakePtr<AcMaterialColorController>();
  if (controller->SetMaterial(material, false)) m_materialInfoList.push_back(controller);
}

void AcBattleFxStageBaseColor::OnDestroy() {
  for (const auto& controller : m_materialInfoList) controller->Dispose();
  Singleton::OnDestroy();
}

bool AcBattleFxStageBaseColor::ExecHeroSkill() {
  if (!IsValid()) return false;
  AcBattleFxStageBaseColor& self = *Instance();
  // A new skill replaces a running sequence, since two at once would write opposing colours to the
  // same materials and fog.
  self.m_sequence.Stop();
  self.m_sequence = self.StartRoutine(self.PlayHeroSkill());
  return true;
}

bool AcBattleFxStageBaseColor::SetColor(Color color) {
  if (!IsValid()) return false;
  for (const auto& controller : Instance()->m_materialInfoList) controller->SetColor(color);
  Atmosphere::Current().fogColor = color;
  return true;
}

bool AcBattleFxStageBaseColor::RevertColor() {
  if (!IsValid()) return false;
  for (const auto& controller : Instance()->m_materialInfoList) controller->RevertColor();
  Atmosphere::Current().fogColor = Instance()->m_defaultColorFog;
  return true;
}

Routine AcBattleFxStageBaseColor::PlayHeroSkill() {
  co_await NextFrame();
  // Binding anew takes the present colour as the one to return to.
  for (const auto& controller : m_materialInfoList) {
    // After an interrupted sequence a material may still be tinted. It keeps its earlier binding,
    // or the darkened colour would become the one it reverts to.
    if (controller->IsDefaultColor()) controller->SetMaterial(controller->MaterialLink(), false);
  }
  co_await Fade(m_heroSkillInDuration, true);
  co_await Seconds(m_heroSkillKeepDuration);
  co_await Fade(m_heroSkillOutDuration, false);
  // The last fade step can fall short of the end, so this sets the exact original colours.
  RevertColor();
}

Routine AcBattleFxStageBaseColor::Fade(float seconds, bool isIn) {
  // Steps follow the frame time. For 0.5 seconds at 0.2 per frame, elapsed runs 0, 0.2, 0.4 and
  // the last ratio is 0.8, not 1.
  for (float elapsed = 0; elapsed <= seconds; elapsed += Time::Delta()) {
    const float ratio = InverseLerp(0, seconds, elapsed);
    for (const auto& controller : m_materialInfoList)
      controller->SetLerpColor(ratio, m_heroSkillColor, isIn);
    // Fading out mirrors the ratio: at 0.25 the fog still takes 0.75 of the skill colour.
    Atmosphere::Current().fogColor =
        Lerp(m_defaultColorFog, m_heroSkillColor, isIn ? ratio : 1 - ratio);
    co_await NextFrame();
  }
}

VARNEX_COMPONENT(AcBattleFxStageSilhouette);

void AcBattleFxStageSilhouette::Show() {
  // Cancels a pending hide, whose countdown would otherwise deactivate the silhouette just shown.
  isHiding = false;
  Object().SetActive(true);
  PlayAnimation(0);
}

void AcBattleFxStageSilhouette::Hide(float duration) {
  if (duration <= 0) return Object().SetActive(false);
  // The countdown alone ends the hiding, so it works even when there is no second clip to play.
  isHiding = true;
  remainTime = duration;
  PlayAnimation(1);
}

void AcBattleFxStageSilhouette::PlayAnimation(int index) const {
  auto* player = GetComponentInChildren<ClipPlayer>();
  if (!player || index < 0 || index >= std::ssize(player->States())) return;
  ClipState& clip = *player->States()[index];
  // Rewinds first, so that a clip stopped midway starts from its beginning.
  clip.time = 0;
  player->Play(clip.name, ClipPlayer::Others::All);
}

void AcBattleFxStageSilhouette::OnUpdate() {
  if (!isHiding) return;
  remainTime -= Time::UnscaledDelta();
  isHiding = remainTime > 0;
  if (!isHiding) Object().SetActive(false);
}

}  // namespace varnex

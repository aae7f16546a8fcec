#include "battle/presentation/hero_color_change.h"

#include "core/time/game_timer.h"
#include "engine/base/time.h"
#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcHeroColorChange::CharacterColorSet::Describe(Schema<CharacterColorSet>& schema) {
  schema.VARNEX_FIELD(BaseColor);
  schema.VARNEX_FIELD(HighlightColor);
  schema.VARNEX_FIELD(AddColor);
  schema.VARNEX_FIELD(ShadowColor);
  schema.VARNEX_FIELD(OutlineAlphaScale);
}

void AcHeroColorChange::Describe(Schema<AcHeroColorChange>& schema) {
  schema.VARNEX_FIELD(FreezeColorTransitionSpeed);
  schema.VARNEX_FIELD(freezeColorSet);
}
VARNEX_COMPONENT(AcHeroColorChange);

namespace {

float FrameTime(bool isUnscaled) {
  return isUnscaled ? Time::UnscaledDelta() : AcGameTimer::Obj().deltaTime();
}

}  // namespace

void AcHeroColorChange::OnStart() {
  auto* model = GetComponentInChildren<ModelRenderer>();
  if (!model) return;
  materials = model->OwnMaterials();
  if (!materials.empty()) currentBaseColor = materials.back()->GetColor();
}

// As each freeze begins, so that it ends in the team's colours, which are painted after the start.
void AcHeroColorChange::ReadDefaults() {
  defaultColorSets.clear();
  for (const Ptr<Material>& material : materials) {
    defaultColorSets.push_back({material->GetColor(), material->GetColor("_HColor"),
                                material->GetColor("_AddColor"), material->GetColor("_SColor")});
  }
}

void AcHeroColorChange::SetColor(Color to, float toOutline, float seconds, bool ignoreTimeScale) {
  SetColor(currentBaseColor, to, currentOutlineAlphaScale, toOutline, seconds, ignoreTimeScale);
}

void AcHeroColorChange::SetColor(Color from, Color to, float fromOutline, float toOutline,
                                 float seconds, bool ignoreTimeScale) {
  isIgnoreTimeScale = ignoreTimeScale;
  isBaseColorAnimationEnabled = seconds > 0;
  if (!isBaseColorAnimationEnabled) return Apply(to, toOutline);
  fromColor = from;
  toColor = to;
  fromOutlineAlphaScale = fromOutline;
  toOutlineAlphaScale = toOutline;
  animationTime = seconds;
  currentTime = 0;
  Apply(from, fromOutline);
}

void AcHeroColorChange::SetFreezeEnabled(bool enabled, bool ignoreTimeScale) {
  isFreezeColorEnabled = enabled;
  isIgnoreTimeScaleFreezing = ignoreTimeScale;
  Apply(currentBaseColor, 1);
}

void AcHeroColorChange::OnUpdate() {
  freezeColorAmount =
      MoveTowards(freezeColorAmount, isFreezeColorEnabled ? 1.0f : 0.0f,
                  FrameTime(isIgnoreTimeScaleFreezing) * FreezeColorTransitionSpeed);
  if (isBaseColorAnimationEnabled) {
    currentTime += FrameTime(isIgnoreTimeScale);
    const float progress = std::min(1.0f, currentTime / animationTime);
    isBaseColorAnimationEnabled = progress < 1;
    Apply(Lerp(fromColor, toColor, progress),
          Lerp(fromOutlineAlphaScale, toOutlineAlphaScale, progress));
  } else if (freezeColorAmount != m_shownFreezeAmount) {
    Apply(currentBaseColor, currentOutlineAlphaScale);
  }
}

void AcHeroColorChange::Apply(Color base, float outline) {
  currentBaseColor = base;
  currentOutlineAlphaScale = outline;
  const float amount = freezeColorAmount;
  if (std::exchange(m_shownFreezeAmount, amount) == 0) ReadDefaults();
  for (size_t i = 0; i < defaultColorSets.size(); ++i) {
    Material& material = *materials[i];
    const CharacterColorSet& own = defaultColorSets[i];
    material.SetColor(Lerp(base, freezeColorSet.BaseColor, amount));
    material.SetColor("_HColor", Lerp(own.HighlightColor, freezeColorSet.HighlightColor, amount));
    material.SetColor("_AddColor", Lerp(own.AddColor, freezeColorSet.AddColor, amount));
    material.SetColor("_SColor", Lerp(own.ShadowColor, freezeColorSet.ShadowColor, amount));
    if (material.HasProperty("_OutlineAlphaScale"))
      material.SetFloat("_OutlineAlphaScale",
                        Lerp(outline, freezeColorSet.OutlineAlphaScale, amount));
  }
}

}  // namespace varnex

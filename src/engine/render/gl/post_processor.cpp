/*
 * Draws a camera's stock effects in one full-screen pass, whose shader variant is picked by the
 * names of the effects in use, and then a depth view over the result. A pass must not read the
 * storage it draws into, so the picture is either copied to the snapshot first, or read in place
 * while the result goes to other storage that the target then takes over. Images and the target
 * are shared GL state, so they are bound right before the draw that uses them, after the helpers
 * that bind their own.
 */
#include "engine/render/gl/post_processor.h"

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/effects/image_effects.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/texture_store.h"

namespace varnex {
namespace {

constexpr int kGlowShrink = 8;
constexpr int kMostBlurIterations = 4;

template <class Effect>
Effect* Running(const Camera& camera) {
  // A disabled effect gives null just like a missing one, so callers need only test the pointer.
  Effect* effect = camera.GetComponent<Effect>();
  return effect && effect->IsEnabled() ? effect : nullptr;
}

float TableSize(const Ptr<Texture>& table) {
  return table ? static_cast<float>(table->Height()) : 0;
}

}  // namespace

void PostProcessor::Apply(const Camera& camera, Surface& target, bool mayTradeColor) {
  ApplyStockEffects(camera, target, mayTradeColor);
  ApplyMaterialEffect(camera, target);
}

Surface& PostProcessor::Snapshot(Surface& target, bool withDepth) {
  // The copy has depth storage even when no depth is asked for, so one surface serves both kinds
  // of call.
  Surface& copy = Surface::Ensure(m_snapshot, target.Size(), {.hasDepth = true});
  copy.CopyFrom(target, withDepth);
  return copy;
}

void PostProcessor::ApplyStockEffects(const Camera& camera, Surface& target, bool mayTradeColor) {
  const auto* bloom = Running<BloomEffect>(camera);
  const auto* grading = Running<ColorGradingEffect>(camera);
  const auto* glitch = Running<GlitchEffect>(camera);
  const auto* focus = Running<DepthOfFieldEffect>(camera);
  const auto* lens = Running<LensAberrationEffect>(camera);
  // Without a second table, a blend amount of 1 or more turns grading off, while 0.4 keeps it on.
  const bool grades = grading && grading->lut && (grading->blendLut || grading->blendAmount < 1);
  const float jitter = glitch ? glitch->scanLineJitter : 0;
  const std::string defines = DefineIf(bloom, "BLOOM") + DefineIf(jitter > 0, "GLITCH") +
                              DefineIf(focus, "FOCUS") + DefineIf(lens, "LENS") +
                              DefineIf(grades, "GRADE") +
                              DefineIf(grades && grading->blendLut, "SECOND_TABLE") +
                              DefineIf(grades && grading->mask, "MASK");
  // No names means no effect to draw, also when a glitch effect runs with a jitter of 0, so
  // neither copy nor pass is made.
  if (defines.empty()) {
    return;
  }
  // Drawing from the picture into other storage lets the rasteriser go on with the picture while
  // the effects are given to it; a copy would first wait for the picture to be finished.
  const bool trades = mayTradeColor && !target.IsMultisampled();
  const Surface& picture = trades ? target : Snapshot(target, focus);
  // This draws passes of its own and binds image 0, so it has to come before the bindings and the
  // target of the final pass.
  const unsigned glow = bloom ? Glow(*bloom, picture).ColorTexture() : 0;
  if (grades) {
    const auto nameOf = [this](const Ptr<Texture>& texture) {
      return texture ? m_textures.Own(*texture).ColorTexture() : 0;
    };
    Painter::BindImages(3,
                        {nameOf(grading->lut), nameOf(grading->blendLut), nameOf(grading->mask)});
  }
  Painter::BindImages(0, {picture.ColorTexture(), picture.DepthTexture(), glow});
  Surface& result = trades ? Surface::Ensure(m_traded, target.Size(), {}) : target;
  result.Bind();
  m_painter.DrawScreen(
      SourceOf(PostProgram::Finish), defines,
      {Vec4(jitter, lens ? Vec2(lens->colorDrift, lens->vignette) : Vec2(0), Time::UnscaledNow()),
       grades ? Vec4(Clamp01(grading->blendAmount), TableSize(grading->lut),
                     TableSize(grading->blendLut), 0)
              : Vec4(0),
       Vec4(camera.NearClip(), camera.FarClip(),
            focus ? Vec2(focus->focusDistance, focus->focusRange) : Vec2(1)),
       Vec4(focus ? focus->aperture : 0)});
  if (trades) {
    // Without this the target would keep the picture as it was before the effects, and the
    // material effect would draw on that.
    target.TradeColor(result);
  }
}

void PostProcessor::ApplyMaterialEffect(const Camera& camera, Surface& target) {
  auto* effect = Running<MaterialEffect>(camera);
  const Ptr<Material> material = effect ? effect->EffectMaterial() : nullptr;
  if (!material || material->GetShader().program != ShaderProgram::DepthView) {
    return;
  }
  // This overwrites the snapshot that the stock effects may have read, which their finished pass
  // no longer needs.
  Painter::BindImages(1, {Snapshot(target, true).DepthTexture()});
  target.Bind();
  m_painter.DrawScreen(SourceOf(ShaderProgram::DepthView), "",
                       {Vec4(camera.NearClip(), camera.FarClip(), 0, 0)});
}

Surface& PostProcessor::Glow(const BloomEffect& bloom, const Surface& picture) {
  const auto pass = [this](PostProgram program, const Surface& from, Surface& to, Vec4 parameters) {
    to.Bind();
    Painter::BindImages(0, {from.ColorTexture()});
    m_painter.DrawScreen(SourceOf(program), "", {parameters});
  };
  // A picture of 1280 by 720 gives a glow of 160 by 90, so the blur covers an eighth of the size
  // each way.
  Surface& glow = Surface::Ensure(m_glow[0], picture.Size() / kGlowShrink, {});
  Surface& halfway = Surface::Ensure(m_glow[1], glow.Size(), {});
  const Vec2 texel = 1.0f / Vec2(glow.Size());
  pass(PostProgram::Brights, picture, glow, Vec4(texel / 4.0f, bloom.threshold, bloom.intensity));
  const Vec2 step = texel * bloom.blurSize / 4.0f;
  // Each round blurs sideways into `halfway` and upright back into `glow`, so the result ends in
  // `glow` after any number of rounds. Six iterations are cut to four, which makes eight passes;
  // zero leaves the bright parts unblurred.
  for (int i = 0; i < std::min(bloom.blurIterations, kMostBlurIterations); ++i) {
    pass(PostProgram::Blur, glow, halfway, {step.x, 0, 0, 0});
    pass(PostProgram::Blur, halfway, glow, {0, step.y, 0, 0});
  }
  return glow;
}

}  // namespace varnex

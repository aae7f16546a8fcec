/*
 * Lists, for each image effect, the fields that its schema knows by name; the effects hold only
 * settings here, and no picture is worked on.
 */
#include "engine/render/effects/image_effects.h"

#include "engine/scene/schema.h"

namespace varnex {

void BloomEffect::Describe(Schema<BloomEffect>& schema) {
  schema.VARNEX_FIELD(threshold);
  schema.VARNEX_FIELD(intensity);
  schema.VARNEX_FIELD(blurSize);
  schema.VARNEX_FIELD(blurIterations);
}
VARNEX_COMPONENT(BloomEffect);

// The mask and the quality are not part of the schema, so they keep their defaults until code sets
// them.
void ColorGradingEffect::Describe(Schema<ColorGradingEffect>& schema) {
  schema.VARNEX_FIELD(lut);
  schema.VARNEX_FIELD(blendLut);
  schema.VARNEX_FIELD(blendAmount);
}
VARNEX_COMPONENT(ColorGradingEffect);

void GlitchEffect::Describe(Schema<GlitchEffect>& schema) { schema.VARNEX_FIELD(scanLineJitter); }
VARNEX_COMPONENT(GlitchEffect);

void DepthOfFieldEffect::Describe(Schema<DepthOfFieldEffect>& schema) {
  schema.VARNEX_FIELD(focusDistance);
  schema.VARNEX_FIELD(focusRange);
  schema.VARNEX_FIELD(aperture);
}
VARNEX_COMPONENT(DepthOfFieldEffect);

void LensAberrationEffect::Describe(Schema<LensAberrationEffect>& schema) {
  schema.VARNEX_FIELD(vignette);
  schema.VARNEX_FIELD(colorDrift);
}
VARNEX_COMPONENT(LensAberrationEffect);

}  // namespace varnex

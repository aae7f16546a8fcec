#pragma once

#include "engine/base/enum.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

// Components for a camera's object. Each works on the camera's picture while it is enabled.
namespace varnex {

// Lets what is brighter than the threshold glow.
class BloomEffect : public Component {
 public:
  static void Describe(Schema<BloomEffect>& schema);

  float threshold = 0.75f;
  float intensity = 1;
  float blurSize = 3;
  int blurIterations = 2;
};

// Maps colours through lookup tables (assets of kind `lut`). At a blend amount of 0 `lut` alone
// shows; at 1 `blendLut` does, or without one the picture as it was. Black in the mask is spared.
class ColorGradingEffect : public Component {
 public:
  VARNEX_MEMBER_ENUM(Quality, Mobile, Standard);

  static void Describe(Schema<ColorGradingEffect>& schema);

  Ptr<Texture> lut;
  Ptr<Texture> blendLut;
  float blendAmount = 0;
  Ptr<Texture> mask;
  Quality quality = Quality::Standard;  // Only kept: both give the same picture.
};

// Shifts scan lines sideways.
class GlitchEffect : public Component {
 public:
  static void Describe(Schema<GlitchEffect>& schema);

  float scanLineJitter = 0;
};

// Blurs what lies further than `focusRange` from the focus.
class DepthOfFieldEffect : public Component {
 public:
  static void Describe(Schema<DepthOfFieldEffect>& schema);

  float focusDistance = 10;
  float focusRange = 10;
  float aperture = 0.5f;
};

// Darkens the corners and lets colours drift apart in them.
class LensAberrationEffect : public Component {
 public:
  static void Describe(Schema<LensAberrationEffect>& schema);

  float vignette = 0.4f;
  float colorDrift = 0.01f;
};

// The base of effects that replace the picture through a material, such as "DepthGrayscale".
class MaterialEffect : public Component {
 public:
  // Asked for every picture; absent leaves the picture as it is.
  virtual Ptr<Material> EffectMaterial() = 0;
};

}  // namespace varnex

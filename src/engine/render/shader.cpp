/*
 * Holds the fixed table of shaders and looks them up by name. Each entry joins a program and a
 * blend mode to a list of properties with their starting values, and several entries share one
 * list. The tables are constants with static storage, so the spans inside the entries and the
 * pointers that Find returns stay valid for the whole run and are not to be freed.
 */
#include "engine/render/shader.h"

namespace varnex {
namespace {

using Property = Shader::Property;

constexpr Vec4 kFull(1);

// Properties are stored as four components; a single number goes into x and leaves the rest at 0.
constexpr Vec4 Number(float value) { return {value, 0, 0, 0}; }

// An entry without a value starts at zero in all four components, as `_AddColor` does here.
constexpr Property kToon[] = {
    {"_Color", kFull},
    {"_MainTex"},
    {"_HColor", kFull},
    {"_SColor", {0.58f, 0.56f, 0.72f, 1}},
    {"_AddColor"},
    {"_EmissionColor"},
    {"_Outline", Number(1)},
    {"_OutlineColor", {0.05f, 0.05f, 0.09f, 1}},
    {"_OutlineColorScale", Number(1)},
    {"_OutlineAlphaScale", Number(1)},
    {"_AuraNoiseMag"},
    {"_ZTest_Outline", Number(4)},
    {"_MipBias"},
    {"_BehindColor"},
    {"_BehindWhole"},
};

constexpr Property kStage[] = {
    {"_Color", kFull},         {"_MainTex"}, {"_EmissionColor"},
    {"_Cutoff", Number(0.5f)}, {"_MipBias"}, {"_TileSize"},
};

// Defaults belong to the list, not to the name: `_Cutoff` starts at 2 here, at 0.5 in kStage and
// at 0 in kTransition.
constexpr Property kUnlit[] = {
    {"_Color", kFull},
    {"_MainTex"},
    {"_ColorScale", Number(1)},
    {"_AddColor"},
    {"_AddColorScale", Number(1)},
    {"_Cutoff", Number(2)},
    {"_Rim"},
};

constexpr Property kUi[] = {
    {"_Color", kFull}, {"_MainTex"}, {"_AddColor"}, {"_Saturation", Number(1)}};

constexpr Property kDistortion[] = {{"_Color", kFull}, {"_MainTex"}, {"_Strength", Number(0.03f)}};

constexpr Property kTransition[] = {{"_Cutoff"}, {"_Softness", Number(0.35f)}, {"_DotSize"}};

constexpr Property kSky[] = {
    {"_Tint", kFull},
    {"_TopColor", {0.13f, 0.27f, 0.56f, 1}},
    {"_HorizonColor", {0.66f, 0.79f, 0.92f, 1}},
    {"_GroundColor", {0.26f, 0.33f, 0.45f, 1}},
    {"_GlowColor", {0.3f, 0.2f, 0.08f, 1}},
    {"_Rotation"},
};

// Names must stay unique, as the first match wins. Standard_BG differs from Stage/Opaque only in
// its last value, which makes it reflect.
constexpr Shader kShaders[] = {
    {"Toon", ShaderProgram::Toon, BlendMode::Opaque, kToon},
    {"Standard_BG", ShaderProgram::Stage, BlendMode::Opaque, kStage, true},
    {"Stage/Opaque", ShaderProgram::Stage, BlendMode::Opaque, kStage},
    {"Stage/Cutout", ShaderProgram::Stage, BlendMode::Cutout, kStage},
    {"Stage/Transparent", ShaderProgram::Stage, BlendMode::Alpha, kStage},
    {"Unlit/Opaque", ShaderProgram::Unlit, BlendMode::Opaque, kUnlit},
    {"Unlit/Alpha", ShaderProgram::Unlit, BlendMode::Alpha, kUnlit},
    {"Unlit/Additive", ShaderProgram::Unlit, BlendMode::Additive, kUnlit},
    {"Distortion", ShaderProgram::Distortion, BlendMode::Alpha, kDistortion},
    {"UI", ShaderProgram::Ui, BlendMode::Alpha, kUi},
    {"UI/Additive", ShaderProgram::Ui, BlendMode::Additive, kUi},
    {"Transition", ShaderProgram::Transition, BlendMode::Alpha, kTransition},
    {"Sky", ShaderProgram::Sky, BlendMode::Opaque, kSky},
    {"DepthGrayscale", ShaderProgram::DepthView, BlendMode::Opaque, {}},
    {"Hidden/ColorMaskShader", ShaderProgram::Flat, BlendMode::Opaque, {}},
    {"Hidden/ColorMaskShaderAlpha", ShaderProgram::Flat, BlendMode::Alpha, {}},
    {"Hidden/ColorMaskShader2", ShaderProgram::Flat, BlendMode::Opaque, {}},
};

}  // namespace

// The match is exact, including case: "Toon" is found, "toon" gives null.
const Shader* Shader::Find(std::string_view name) {
  const auto* found = std::ranges::find(kShaders, name, &Shader::name);
  return found == std::end(kShaders) ? nullptr : found;
}

}  // namespace varnex

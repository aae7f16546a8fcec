#pragma once

#include <string>
#include <string_view>

#include "engine/render/shader.h"

namespace varnex {

// GLSL without the version line. Programs are varied by `#define`s placed in front.
struct ShaderSource {
  std::string_view vertex;
  std::string_view fragment;
};

enum class PostProgram { Brights, Blur, Finish };

// Declarations that every stage of every program starts with.
std::string_view SharedShaderSource();
ShaderSource SourceOf(ShaderProgram program);
ShaderSource SourceOf(PostProgram program);

}  // namespace varnex

#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/shader_sources.h"
#include "engine/render/graphics.h"

namespace varnex {

// What all programs know about the camera and the lighting. It matches the block `Frame`.
struct FrameUniforms {
  static constexpr int kMostLamps = 4;

  Mat4 viewProjection{1};
  Vec4 eye{0};
  Vec4 toLight{0, 1, 0, 0};
  Vec4 lightColor{1};
  Vec4 ambient[3]{};
  Vec4 fogColor{0};
  Vec4 fog{0};
  Vec4 lampPlaces[kMostLamps]{};
  Vec4 lampColors[kMostLamps]{};
  Vec4 reflection{0};  // x: intensity
};

// Issues draw calls into the bound surface, compiling each variant of a program at first use. Its
// OpenGL objects go with the context.
class Painter {
 public:
  Painter();

  void SetFrame(const FrameUniforms& frame, int lampCount);
  // Binds textures to the samplers from `image<firstUnit>` on.
  static void BindImages(int firstUnit, std::initializer_list<unsigned> textures);
  void Draw(const DrawList& list);
  // Covers the viewport; with `behindAll`, only where nothing was drawn.
  void DrawScreen(const ShaderSource& source, const std::string& defines,
                  std::initializer_list<Vec4> parameters, bool behindAll = false);

  DrawStats& Stats() { return m_stats; }

 private:
  struct Program {
    unsigned name = 0;
    int parameters = -1;
  };

  void Use(const ShaderSource& source, const std::string& defines,
           std::span<const Vec4> parameters);

  std::map<std::pair<const char*, std::string>, Program> m_programs;
  unsigned m_meshLayout = 0;
  unsigned m_emptyLayout = 0;
  unsigned m_vertexBuffer = 0;
  unsigned m_indexBuffer = 0;
  unsigned m_frameBuffer = 0;
  int m_lampCount = 0;
  DrawStats m_stats;
};

// "#define NAME\n", or nothing.
std::string DefineIf(bool condition, std::string_view name);

}  // namespace varnex

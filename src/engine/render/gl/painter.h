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

// One call as it was drawn. A pass over the whole viewport has no triangles and names its defines.
struct DrawnCall {
  const DrawState& state;
  std::string_view pass;
  std::span<const GpuVertex> vertices;
  std::span<const uint32_t> indices;
  const Mat4& viewProjection;
  double milliseconds;
};

// Hears of each draw call once it is drawn. While one listens, the painter waits for each call to
// end, which makes drawing much slower: it is for profiles.
class DrawCallListener {
 public:
  virtual void Drawn(const DrawnCall& call) = 0;

 protected:
  ~DrawCallListener() = default;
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
  void SetListener(DrawCallListener* listener) { m_listener = listener; }

 private:
  struct Program {
    unsigned name = 0;
    int parameters = -1;
  };

  void Use(const ShaderSource& source, const std::string& defines,
           std::span<const Vec4> parameters);
  void DrawCallOf(const DrawList& list, const DrawCall& call);
  // Waits for the calls before, so that the next one is timed alone; 0 without a listener.
  double StartTiming() const;
  double FinishTiming(double start) const;

  std::map<std::pair<const char*, std::string>, Program> m_programs;
  unsigned m_meshLayout = 0;
  unsigned m_emptyLayout = 0;
  unsigned m_vertexBuffer = 0;
  unsigned m_indexBuffer = 0;
  unsigned m_frameBuffer = 0;
  int m_lampCount = 0;
  DrawStats m_stats;
  Mat4 m_viewProjection{1};
  DrawCallListener* m_listener = nullptr;
};

// "#define NAME\n", or nothing.
std::string DefineIf(bool condition, std::string_view name);

}  // namespace varnex

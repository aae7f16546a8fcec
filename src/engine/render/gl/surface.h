#pragma once

#include <memory>

#include "engine/base/math.h"

namespace varnex {

// An OpenGL colour texture, or multisampled storage, that can also be drawn into.
class Surface {
 public:
  struct Options {
    bool hasDepth = false;
    int samples = 0;
    int levels = 1;
    bool repeats = false;
  };

  Surface(glm::ivec2 size, const Options& options);
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface();

  // Makes the surface anew unless it already has this size.
  static Surface& Ensure(std::unique_ptr<Surface>& surface, glm::ivec2 size,
                         const Options& options);

  glm::ivec2 Size() const { return m_size; }
  bool IsMultisampled() const { return m_samples > 0; }
  unsigned ColorTexture() const { return m_color; }
  unsigned DepthTexture() const { return m_depth; }
  unsigned Framebuffer();

  // Directs drawing to the whole surface.
  void Bind();
  void CopyFrom(Surface& source, bool withDepth = false);
  // Trades colour storage with a surface of the same size and kind; each keeps its own depth.
  void TradeColor(Surface& other);
  void Write(int level, glm::ivec2 origin, glm::ivec2 size, const uint8_t* pixels);

 private:
  unsigned NewStorage(unsigned format, int levels) const;
  void Attach(unsigned attachment, unsigned storage) const;

  glm::ivec2 m_size;
  int m_samples;
  unsigned m_color = 0;
  unsigned m_depth = 0;
  unsigned m_framebuffer = 0;
};

}  // namespace varnex

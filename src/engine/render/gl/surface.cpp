/*
 * Creates, fills, copies and deletes the OpenGL storage behind a texture or drawing target. The
 * sample count picks textures or renderbuffers, and creation, attachment and deletion all branch
 * on it, so it must not change during a surface's life. The framebuffer object is made at first
 * need, so a surface that is merely sampled has none. Calls leave their OpenGL bindings changed,
 * and some callers build on that.
 */
#include "engine/render/gl/surface.h"

#include <GLES3/gl3.h>

namespace varnex {
namespace {

// Acts on whichever texture is bound, so it has to follow NewStorage directly.
void SetSampling(GLint minFilter, GLint magFilter, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

Surface::Surface(glm::ivec2 size, const Options& options)
    : m_size(size), m_samples(options.samples) {
  m_color = NewStorage(GL_RGBA8, options.levels);
  if (m_samples == 0) {
    // Blending two levels doubles the cost of a pixel, which only receding surfaces repay.
    const GLint mipFilter = options.repeats ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    SetSampling(options.levels > 1 ? mipFilter : GL_LINEAR, GL_LINEAR,
                options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  if (options.hasDepth) {
    m_depth = NewStorage(GL_DEPTH_COMPONENT24, 1);
    if (m_samples == 0) {
      // OpenGL ES does not filter plain depth reads linearly; such a texture would count as
      // incomplete.
      SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    }
  }
}

Surface::~Surface() {
  const GLuint storage[] = {m_color, m_depth};
  // OpenGL ignores the name 0, so a missing framebuffer or depth needs no test.
  glDeleteFramebuffers(1, &m_framebuffer);
  (m_samples > 0 ? glDeleteRenderbuffers : glDeleteTextures)(2, storage);
}

// Compares the size alone; other options take effect when the surface is next made. References and
// texture names from before a change of size are then dead.
Surface& Surface::Ensure(std::unique_ptr<Surface>& surface, glm::ivec2 size,
                         const Options& options) {
  // Storage with a side of 0 is an error in OpenGL, as for a minimised window.
  size = glm::max(size, 1);
  if (!surface || surface->Size() != size) {
    surface = std::make_unique<Surface>(size, options);
  }
  return *surface;
}

unsigned Surface::NewStorage(unsigned format, int levels) const {
  GLuint name = 0;
  if (m_samples > 0) {
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, format, m_size.x, m_size.y);
  } else {
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, m_size.x, m_size.y);
  }
  return name;
}

void Surface::Attach(unsigned attachment, unsigned storage) const {
  if (m_samples > 0) {
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
  } else {
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, attachment, GL_TEXTURE_2D, storage, 0);
  }
}

// The first call also binds the new framebuffer for drawing; later calls bind nothing, so callers
// bind the result themselves.
unsigned Surface::Framebuffer() {
  if (m_framebuffer == 0) {
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer);
    Attach(GL_COLOR_ATTACHMENT0, m_color);
    if (m_depth != 0) {
      Attach(GL_DEPTH_ATTACHMENT, m_depth);
    }
  }
  return m_framebuffer;
}

void Surface::Bind() {
  glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
  glViewport(0, 0, m_size.x, m_size.y);
}

void Surface::CopyFrom(Surface& source, bool withDepth) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Framebuffer());
  // With depth, both sizes must agree, since OpenGL refuses to blit depth with linear filtering.
  glBlitFramebuffer(0, 0, source.m_size.x, source.m_size.y, 0, 0, m_size.x, m_size.y,
                    GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0),
                    source.m_size == m_size ? GL_NEAREST : GL_LINEAR);
}

void Surface::TradeColor(Surface& other) {
  if (other.m_size != m_size || other.m_samples != m_samples) {
    throw std::logic_error("surfaces of different kinds cannot trade colours");
  }
  std::swap(m_color, other.m_color);
  // A framebuffer refers to its storage by name, so existing ones must be pointed at the traded
  // colour. One not made yet picks it up in Framebuffer().
  for (Surface* surface : {this, &other}) {
    if (surface->m_framebuffer != 0) {
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, surface->m_framebuffer);
      surface->Attach(GL_COLOR_ATTACHMENT0, surface->m_color);
    }
  }
}

// Leaves the colour texture bound, which UploadPicture needs for its mipmaps.
void Surface::Write(int level, glm::ivec2 origin, glm::ivec2 size, const uint8_t* pixels) {
  glBindTexture(GL_TEXTURE_2D, m_color);
  glTexSubImage2D(GL_TEXTURE_2D, level, origin.x, origin.y, size.x, size.y, GL_RGBA,
                  GL_UNSIGNED_BYTE, pixels);
}

}  // namespace varnex

#pragma once

#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace varnex {

// A window with a current OpenGL ES 3 context. The constructor throws when there is no display or
// no OpenGL, saying which.
class GlContext {
 public:
  enum class Kind { Window, Offscreen };

  GlContext(Kind kind, const std::string& title, glm::ivec2 size);
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

  SDL_Window* Window() const { return m_window; }
  const std::string& DeviceName() const { return m_deviceName; }
  bool IsSoftware() const;

 private:
  void Close();
  [[noreturn]] void Fail(const std::string& what);

  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
  std::string m_deviceName;
};

}  // namespace varnex

#include "engine/render/gl/context.h"

#include <cstdlib>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include "engine/render/gl/display_link.h"

namespace varnex {
namespace {

// SDL falls back to these when it finds no display; a player would see nothing.
bool IsBlind(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Without a display server to name, the video layer's own probing prints lines of its own before
// failing; saying so first keeps the message to one line.
bool NamesNoDisplay() {
  return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
         !std::getenv("SDL_VIDEODRIVER");
}

// A software renderer allocates and frees megabytes in every frame. Handing them back to the system
// each time costs a third of the frame in page faults.
void KeepFreedMemory() {
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
  mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
}

// Closing the context would unload the driver, and what its globals hold would then count as
// leaked.
void KeepDriverLoaded() {
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
      },
      &libraries);
  for (const std::string& library : libraries) {
    dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

}  // namespace

GlContext::GlContext(Kind kind, const std::string& title, glm::ivec2 size) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (kind == Kind::Offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  if (kind == Kind::Window && NamesNoDisplay()) Fail("no display is available");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Fail(fmt::format("no display is available ({})", SDL_GetError()));
  }
  if (kind == Kind::Window && IsBlind(SDL_GetCurrentVideoDriver())) {
    Fail("no display is available");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  const Uint32 flags =
      kind == Kind::Window ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, SDL_WINDOW_OPENGL | flags);
  m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
  const GLubyte* name = m_context ? glGetString(GL_RENDERER) : nullptr;
  if (!name) {
    Fail(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
  }
  m_deviceName = reinterpret_cast<const char*>(name);
  KeepDriverLoaded();
  if (IsSoftware()) {
    KeepFreedMemory();
  }
}

GlContext::~GlContext() { Close(); }

bool GlContext::IsSoftware() const {
  return m_deviceName.starts_with("llvmpipe") || m_deviceName.starts_with("softpipe");
}

void GlContext::Close() {
  if (DisplayLink::AnyLost()) return;
  if (m_context) {
    SDL_GL_DeleteContext(m_context);
  }
  if (m_window) {
    SDL_DestroyWindow(m_window);
  }
  SDL_Quit();
}

void GlContext::Fail(const std::string& what) {
  Close();
  throw std::runtime_error(what);
}

}  // namespace varnex

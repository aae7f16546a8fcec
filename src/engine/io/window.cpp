#include "engine/io/window.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/io/input.h"
#include "engine/io/screen.h"
#include "engine/io/window_keys.h"
#include "engine/render/gl/display_link.h"
#include "engine/render/gl/pipeline.h"
#include "engine/scene/frame.h"

namespace varnex {
namespace {

using Clock = std::chrono::steady_clock;

constexpr glm::ivec2 kDeviceSize(Screen::kDeviceWidth, Screen::kDeviceHeight);
constexpr glm::ivec2 kFirstSize(Screen::kDeviceWidth / 2, Screen::kDeviceHeight / 2);
constexpr int kFrameAllowance = 48;
constexpr int kPausedWaitMilliseconds = 100;

SDL_Window* Handle() { return Pipeline::Current()->Context().Window(); }

// The largest part of an area, in its middle, that has the device's proportions.
struct Letterbox {
  explicit Letterbox(glm::ivec2 area) {
    const Vec2 scales = Vec2(glm::max(area, 1)) / Vec2(kDeviceSize);
    size = glm::max(glm::ivec2(glm::round(Vec2(kDeviceSize) * std::min(scales.x, scales.y))), 1);
    origin = (area - size) / 2;
  }

  glm::ivec2 origin;
  glm::ivec2 size;
};

glm::ivec2 WindowSize() {
  glm::ivec2 size;
  SDL_GetWindowSize(Handle(), &size.x, &size.y);
  return size;
}

Vec2 ToScreen(Vec2 inWindow) {
  const Letterbox box(WindowSize());
  const Vec2 unit = (inWindow - Vec2(box.origin)) / Vec2(box.size);
  return Vec2(unit.x, 1 - unit.y) * Screen::Size();
}

void FeedMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    InputFeed::Move(Input::kMouseTouchId, ToScreen(Vec2(event.motion.x, event.motion.y)));
  } else if (event.type == SDL_MOUSEWHEEL) {
    InputFeed::Scroll({event.wheel.preciseX, event.wheel.preciseY});
  } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
    InputFeed::Press(Input::kMouseTouchId, ToScreen(Vec2(event.button.x, event.button.y)));
  } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
    InputFeed::Release(Input::kMouseTouchId);
  }
}

}  // namespace

Window::Window(const std::string& title) {
  Pipeline::Open(GlContext::Kind::Window, title, kFirstSize);
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.h < kFirstSize.y) {
    const Letterbox fitted({kFirstSize.x, desktop.h - kFrameAllowance});
    SDL_SetWindowSize(Handle(), fitted.size.x, fitted.size.y);
    SDL_SetWindowPosition(Handle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  SDL_SetWindowMinimumSize(Handle(), kFirstSize.x / 3, kFirstSize.y / 3);
  m_display = std::make_unique<DisplayLink>(Handle());
}

Window::~Window() {
  m_display.reset();
  Pipeline::Close();
}

bool Window::LostDisplay() const { return m_display->IsLost(); }

void Window::Run() {
  Clock::time_point previous = Clock::now();
  Clock::time_point due = previous;
  while (!Lifecycle::Get().quitRequested && !LostDisplay()) {
    PollEvents();
    if (m_isMinimized) {
      SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
      continue;
    }
    const Clock::time_point now = Clock::now();
    RunFrame(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
    SyncWithGame();
    if (!Draw()) break;
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / Screen::TargetFrameRate(),
                   Clock::now());
    std::this_thread::sleep_until(due);
  }
  Lifecycle::Get().quitting.Emit();
}

// The display is asked before each step that reaches it, as any of them may be the first to find it
// gone, and a frame drawn or shown after that spins in the renderer for a minute.
bool Window::Draw() {
  if (LostDisplay()) return false;
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(Handle(), &pixels.x, &pixels.y);
  const Letterbox box(pixels);
  Screen::SetOutputSize(box.size);
  Pipeline::Current()->DrawFrame();
  if (LostDisplay()) return false;
  Pipeline::Current()->Present(box.origin, box.size);
  return true;
}

void Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      Lifecycle::Get().quitRequested = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      OnWindowEvent(event.window.event);
    } else if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION ||
               event.type == SDL_FINGERUP) {
      FeedFinger(event.tfinger);
    } else {
      FeedMouse(event);
      FeedKeyboardEvent(event);
    }
  }
}

// A finger takes the lowest free number after the mouse's.
void Window::FeedFinger(const SDL_TouchFingerEvent& event) {
  auto slot = std::ranges::find(m_fingers, std::optional(event.fingerId));
  if (slot == m_fingers.end() && event.type == SDL_FINGERDOWN) {
    slot = std::ranges::find_if(m_fingers, [](const auto& finger) { return !finger; });
  }
  if (slot == m_fingers.end()) {
    return;
  }
  const int id = Input::kMouseTouchId + 1 + static_cast<int>(slot - m_fingers.begin());
  if (event.type == SDL_FINGERUP) {
    slot->reset();
    InputFeed::Release(id);
  } else {
    *slot = event.fingerId;
    (event.type == SDL_FINGERDOWN ? InputFeed::Press : InputFeed::Move)(
        id, ToScreen(Vec2(event.x, event.y) * Vec2(WindowSize())));
  }
}

void Window::OnWindowEvent(int event) {
  if (event == SDL_WINDOWEVENT_FOCUS_GAINED || event == SDL_WINDOWEVENT_FOCUS_LOST) {
    Lifecycle::Get().focused.Emit(event == SDL_WINDOWEVENT_FOCUS_GAINED);
  }
  const bool isMinimized = (SDL_GetWindowFlags(Handle()) & SDL_WINDOW_MINIMIZED) != 0;
  if (std::exchange(m_isMinimized, isMinimized) != isMinimized) {
    InputFeed::CancelAll();
    Lifecycle::Get().paused.Emit(isMinimized);
  }
}

// The keyboard's text is taken all the time, not only while a field has the focus: SDL makes none
// while it is off, and the keys that come in the frame of the tap that focuses a field, before the
// field could turn it on, would be lost to it.
void Window::SyncWithGame() {
  if (SDL_IsTextInputActive() != SDL_TRUE) SDL_StartTextInput();
  (Screen::NeverSleeps() ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

}  // namespace varnex

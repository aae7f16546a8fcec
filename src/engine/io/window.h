#pragma once

#include <array>
#include <optional>
#include <string>

struct SDL_TouchFingerEvent;

namespace varnex {

// The resizable portrait window, which shows the game's screen and feeds its input.
class Window {
 public:
  // Throws when there is no display or no OpenGL, saying which.
  explicit Window(const std::string& title);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Steps and draws frames at the target rate until the player closes the window or the game
  // quits, then emits `quitting`. Minimising pauses the game; losing the focus does not.
  void Run();

 private:
  void PollEvents();
  void FeedFinger(const SDL_TouchFingerEvent& event);
  void OnWindowEvent(int event);
  void SyncWithGame();
  void Draw();

  std::array<std::optional<int64_t>, 10> m_fingers;
  bool m_isMinimized = false;
};

}  // namespace varnex

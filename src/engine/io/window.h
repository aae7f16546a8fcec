#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

struct SDL_TouchFingerEvent;

namespace varnex {

class DisplayLink;

// The resizable portrait window, which shows the game's screen and feeds its input.
class Window {
 public:
  // Throws when there is no display or no OpenGL, saying which.
  explicit Window(const std::string& title);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Steps and draws frames at the target rate until the player closes the window, the game quits
  // or the display goes away, then emits `quitting`. Minimising pauses the game; losing the focus
  // does not.
  void Run();
  // Whether the display server has gone; the window then draws nothing more.
  bool LostDisplay() const;

 private:
  void PollEvents();
  void FeedFinger(const SDL_TouchFingerEvent& event);
  void OnWindowEvent(int event);
  void SyncWithGame();
  // False, drawing nothing, once the display has gone.
  bool Draw();

  std::unique_ptr<DisplayLink> m_display;
  std::array<std::optional<int64_t>, 10> m_fingers;
  bool m_isMinimized = false;
};

}  // namespace varnex

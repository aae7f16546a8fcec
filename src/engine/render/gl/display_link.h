#pragma once

struct SDL_Window;

namespace varnex {

// Tells whether the display server that shows a window has gone. Once it has, nothing may be drawn
// or asked of it: a frame presented then can take the renderer a minute, and the display's library
// would end the program at once, before the game could save. The game leaves the window instead.
class DisplayLink {
 public:
  explicit DisplayLink(SDL_Window* window);
  DisplayLink(const DisplayLink&) = delete;
  DisplayLink& operator=(const DisplayLink&) = delete;

  // Asks the connection without waiting; once true it stays true.
  bool IsLost();
  // Whether a window's display has gone. The window is then left as it is when the program ends:
  // closing it would call on the broken connection.
  static bool AnyLost();

 private:
  int m_socket = -1;
  bool m_isLost = false;
};

}  // namespace varnex

#include "engine/render/gl/display_link.h"

#include <atomic>
#include <cerrno>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <sys/socket.h>

#include "engine/base/log.h"

namespace varnex {
namespace {

// Set by the display's library when it finds the connection broken, on whichever call found it.
std::atomic<bool> g_connectionBroken = false;
// Set once a link has found its display gone.
std::atomic<bool> g_anyLost = false;

int OnBrokenConnection(Display*) {
  g_connectionBroken = true;
  return 0;
}

// The library calls this where it would end the program; returning leaves the connection marked
// broken, and every later call on it returns at once.
void KeepRunning(Display*, void*) {}

// Whether the server hung up: the socket reads as ended, or failed. What it still holds to read is
// the library's to take.
bool PeerHungUp(int socket) {
  pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
  if (poll(&watched, 1, 0) <= 0) return false;
  if ((watched.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
  char byte = 0;
  const ssize_t read = recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  return read == 0 || (read < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

}  // namespace

DisplayLink::DisplayLink(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  m_socket = XConnectionNumber(display);
  XSetIOErrorHandler(OnBrokenConnection);
  XSetIOErrorExitHandler(display, KeepRunning, nullptr);
}

bool DisplayLink::IsLost() {
  if (m_isLost) return true;
  m_isLost = g_connectionBroken || (m_socket >= 0 && PeerHungUp(m_socket));
  if (m_isLost && !g_anyLost.exchange(true)) {
    LogWarning("The display closed the window's connection; the game ends.");
  }
  return m_isLost;
}

bool DisplayLink::AnyLost() { return g_anyLost || g_connectionBroken; }

}  // namespace varnex

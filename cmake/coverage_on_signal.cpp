// Linked into every program of the coverage build. A program that a test ends with a signal it
// leaves to the default writes its counts first, as it would have at exit. A program with a window
// hands the signals that end it to its display library, which takes only those left to the
// default: while that library starts, they are.
#include <csignal>
#include <cstdint>
#include <initializer_list>

extern "C" int __llvm_profile_write_file(void);
// The display library's start, which the link redirects here; none in a program without it.
extern "C" [[gnu::weak]] int __real_SDL_InitSubSystem(std::uint32_t flags);
extern "C" [[gnu::weak]] void __real_SDL_Quit(void);

namespace {

void WriteCountsAndEnd(int signal) {
  __llvm_profile_write_file();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void TakeDefaultSignals() {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction current{};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
      std::signal(signal, WriteCountsAndEnd);
  }
}

void GiveBackSignals() {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction current{};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == WriteCountsAndEnd)
      std::signal(signal, SIG_DFL);
  }
}

const bool kTaken = [] {
  TakeDefaultSignals();
  return true;
}();

}  // namespace

extern "C" int __wrap_SDL_InitSubSystem(std::uint32_t flags) {
  GiveBackSignals();
  const int result = __real_SDL_InitSubSystem(flags);
  TakeDefaultSignals();
  return result;
}

// The library's end puts back the default of the signals that it had taken.
extern "C" void __wrap_SDL_Quit(void) {
  __real_SDL_Quit();
  TakeDefaultSignals();
}

// Linked into every program of the coverage build. A program that a test ends with a signal it
// leaves to the default writes its counts first, as it would have at exit.
#include <csignal>
#include <initializer_list>

extern "C" int __llvm_profile_write_file(void);

namespace {

void WriteCountsAndEnd(int signal) {
  __llvm_profile_write_file();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

const bool kInstalled = [] {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction current{};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
      std::signal(signal, WriteCountsAndEnd);
  }
  return true;
}();

}  // namespace

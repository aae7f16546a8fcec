#include "engine/base/diagnostics.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

namespace varnex {
namespace {

std::string Demangle(const char* symbol) {
  const std::unique_ptr<char, decltype(&std::free)> text(
      abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &std::free);
  std::string name = text ? text.get() : symbol;
  for (const std::string_view noise : {"varnex::", "(anonymous namespace)::"}) {
    for (size_t at = name.find(noise); at != std::string::npos; at = name.find(noise, at)) {
      name.erase(at, noise.size());
    }
  }
  return name;
}

}  // namespace

std::string ReadableName(const std::type_info& type) { return Demangle(type.name()); }

std::string DescribeCallers() {
  constexpr int kSkipped = 2;
  constexpr size_t kLongestName = 120;
  std::array<void*, 8> frames{};
  const int count = backtrace(frames.data(), frames.size());
  std::string text;
  for (int i = kSkipped; i < count; ++i) {
    Dl_info info{};
    if (dladdr(frames[i], &info) && info.dli_sname) {
      text += "\n  at " + Demangle(info.dli_sname).substr(0, kLongestName);
    }
  }
  return text;
}

}  // namespace varnex

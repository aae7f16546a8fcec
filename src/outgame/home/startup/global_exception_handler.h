#pragma once

#include <deque>
#include <string>

#include "core/singleton.h"

namespace varnex {

// Keeps the first unhandled exception in a file, until the next start of the home uploads it.
class GlobalExceptionHandler final : public Singleton<GlobalExceptionHandler> {
 public:
  static constexpr const char* ErrorReportCacheFileName = "errorReport-cache.json";
  static constexpr int MaxTextLength = 800;

  // Neither ever throws. A file that cannot be read stays for the next time.
  void TrySendCachedErrorReport();
  static void TrySaveErrorReportCache(std::string_view text);

  void OnCreate() override;

 private:
  bool isErrorReportExists = false;
};

namespace Main {

// The last errors of the run, for the debug menu to copy.
class MainExceptionLog final : public Component {
 public:
  static constexpr size_t LOG_SIZE = 10;

  // Oldest first.
  static std::string CopyClipBoard();

  void OnEnable() override;
  void OnDisable() override { DisposeOwned(); }

 private:
  std::deque<std::string> exceptions;
};

}  // namespace Main
}  // namespace varnex

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace varnex::Network::WebSocket {

// Where a server connection writes its diagnostic lines. They go to the engine's log at debug
// level, since a lost connection is no fault of the program, and in a developer's run also to a
// list that the network debug panel shows. No line may carry a ticket or another secret.
class MyLog {
 public:
  enum class Level { Debug, Error, Fatal, Info, Warn };

  virtual ~MyLog() = default;

  template <class... Args>
  void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Fatal(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Fatal, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warn, format, fmt::make_format_args(args...));
  }

  // Newest first; the live list.
  virtual const std::vector<std::string>& GetLogStr() const = 0;
  virtual void ClearLogStr() = 0;

 protected:
  virtual void Write(Level level, fmt::string_view format, fmt::format_args args) = 0;
};

// The lines of the last 500 writes, each stamped with the device's time.
class UniLog final : public MyLog {
 public:
  // Keeps the lines only while `isKept` says so; it is asked at each write.
  explicit UniLog(std::function<bool()> isKept) : m_isKept(std::move(isKept)) {}

  void AppendLogStr(const std::string& log);
  const std::vector<std::string>& GetLogStr() const override { return debugLogList; }
  void ClearLogStr() override { debugLogList.clear(); }

 protected:
  void Write(Level level, fmt::string_view format, fmt::format_args args) override;

 private:
  std::function<bool()> m_isKept;
  std::vector<std::string> debugLogList;
};

namespace MyLogManager {

// A new logger for a connection of that kind, which keeps its lines in a developer's run.
std::unique_ptr<MyLog> Logger(std::string_view type);

}  // namespace MyLogManager

}  // namespace varnex::Network::WebSocket

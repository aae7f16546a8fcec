#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/ptr.h"

namespace varnex::JubbliveBridge {

// How the live-broadcast app's library answers an asynchronous call: a response code, 0 for
// success, and a value.
class IJubbliveAndroidBridgeCallback {
 public:
  virtual ~IJubbliveAndroidBridgeCallback() = default;
  virtual void onAsyncOperationCompleted(int responseCode, int value) = 0;
};

// The live-broadcast app's own library.
class JubbliveLibrary {
 public:
  using Callback = Ptr<IJubbliveAndroidBridgeCallback>;

  virtual ~JubbliveLibrary() = default;
  virtual void connect(Callback callback) = 0;
  virtual void getIsPublishing(Callback callback) = 0;
  virtual void getViewCount(Callback callback) = 0;
  virtual bool openBroadcast() = 0;
  virtual bool openList(const std::string& tagType, const std::string& tag) = 0;
};

// A step of a status query that the app refused.
class JubbliveException : public std::runtime_error {
 public:
  JubbliveException() : std::runtime_error("") {}
  explicit JubbliveException(const std::string& message) : std::runtime_error(message) {}
  JubbliveException(const std::string& message, std::exception_ptr inner)
      : std::runtime_error(message), m_inner(std::move(inner)) {}

  const std::exception_ptr& InnerException() const { return m_inner; }

 private:
  std::exception_ptr m_inner;
};

struct BroadcastStatus {
  bool isPublishing = false;
  int viewCount = 0;
  std::optional<JubbliveException> failure;
};

class IJubbliveBridge {
 public:
  using StatusCallback = std::function<void(const BroadcastStatus&)>;

  virtual ~IJubbliveBridge() = default;
  // True if the app accepted.
  virtual bool OpenBroadcast() = 0;
  virtual bool OpenList(const std::string& tagType, const std::string& tag) = 0;
  // Answers once; an absent callback makes the call do nothing.
  virtual void GetStatus(StatusCallback onGetStatus) = 0;
};

// Talks to the app through its library. Without a library, as on a desktop, or when a call of
// the library fails, nothing opens and nobody broadcasts.
class JubbliveAndroidBridge final : public IJubbliveBridge {
 public:
  static constexpr int JUBBLIVE_RESPONSE_CODE_OK = 0;

  // Passes the library's answer on unchanged.
  class CallbackProxy final : public IJubbliveAndroidBridgeCallback {
   public:
    explicit CallbackProxy(std::function<void(int, int)> callback)
        : m_callback(std::move(callback)) {}
    void onAsyncOperationCompleted(int responseCode, int value) override {
      m_callback(responseCode, value);
    }

   private:
    std::function<void(int, int)> m_callback;
  };

  explicit JubbliveAndroidBridge(Ptr<JubbliveLibrary> library = nullptr)
      : nativeProxy(std::move(library)) {}

  bool OpenBroadcast() override;
  bool OpenList(const std::string& tagType, const std::string& tag) override;
  // Also answers once, provided that the library answers each of its calls. A call of the library
  // that fails answers that nobody broadcasts, with no failure.
  void GetStatus(StatusCallback onGetStatus) override;

 private:
  // Runs one call of the library; false if there is none or the call fails.
  bool AskLibrary(const std::function<void()>& call) const;

  Ptr<JubbliveLibrary> nativeProxy;
  bool isJubbliveStarted = false;
};

// For a platform without the app.
class JubbliveNullBridge final : public IJubbliveBridge {
 public:
  bool OpenBroadcast() override { return false; }
  bool OpenList(const std::string&, const std::string&) override { return false; }
  void GetStatus(StatusCallback onGetStatus) override {
    if (onGetStatus) onGetStatus({});
  }
};

// The bridge of the run, made on first use.
class JubbliveBridge {
 public:
  static IJubbliveBridge& Instance();
};

}  // namespace varnex::JubbliveBridge

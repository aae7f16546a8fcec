#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/ptr.h"

namespace varnex::JubbliveBridge {

// The live-broadcast app's own library. Its answers carry a response code, 0 for success.
class JubbliveLibrary {
 public:
  using Callback = std::function<void(int responseCode, int value)>;

  virtual ~JubbliveLibrary() = default;
  virtual void connect(Callback callback) = 0;
  virtual void getIsPublishing(Callback callback) = 0;
  virtual void getViewCount(Callback callback) = 0;
  virtual bool openBroadcast() = 0;
  virtual bool openList(const std::string& tagType, const std::string& tag) = 0;
};

struct BroadcastStatus {
  bool isPublishing = false;
  int viewCount = 0;
  std::optional<std::string> failure;
};

// Talks to the live-broadcast app. A desktop has none: nothing opens, and nobody broadcasts.
class JubbliveBridge {
 public:
  static JubbliveBridge& Instance();

  void SetLibrary(Ptr<JubbliveLibrary> library) { nativeProxy = std::move(library); }

  // True if the app accepted; false also when there is no app or its library fails.
  bool OpenBroadcast();
  bool OpenList(const std::string& tagType, const std::string& tag);

  // Answers once, provided that the library answers each of its calls. A call of the library that
  // fails answers that nobody broadcasts, with no failure.
  void GetStatus(std::function<void(const BroadcastStatus&)> onGetStatus);

 private:
  // Runs one call of the library; false if there is none or the call fails.
  bool AskLibrary(const std::function<void()>& call) const;

  Ptr<JubbliveLibrary> nativeProxy;
  bool isJubbliveStarted = false;
};

}  // namespace varnex::JubbliveBridge

#include "platform/services/jubblive_bridge.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/url.h"

namespace varnex::JubbliveBridge {
namespace {

using StatusCallback = IJubbliveBridge::StatusCallback;

// Hands the answer's value to `next`, or ends the query with the failure.
JubbliveLibrary::Callback Step(const char* failure, StatusCallback answer,
                               std::function<void(int)> next) {
  return MakePtr<JubbliveAndroidBridge::CallbackProxy>([=](int responseCode, int value) {
    if (responseCode == JubbliveAndroidBridge::JUBBLIVE_RESPONSE_CODE_OK) return next(value);
    answer({.failure = JubbliveException(fmt::format("{} ({})", failure, responseCode))});
  });
}

}  // namespace

IJubbliveBridge& JubbliveBridge::Instance() { return Global<JubbliveAndroidBridge>(); }

// A library call that fails, or no library at all, counts as a refusal and is not logged.
bool JubbliveAndroidBridge::OpenBroadcast() {
  bool opened = false;
  if (!AskLibrary([&] { opened = nativeProxy->openBroadcast(); })) return false;
  LogInfo("JubbliveAndroidBridge.OpenBroadcast() : {}", opened);
  isJubbliveStarted |= opened;
  return opened;
}

bool JubbliveAndroidBridge::OpenList(const std::string& tagType, const std::string& tag) {
  bool opened = false;
  if (!AskLibrary([&] { opened = nativeProxy->openList(tagType, EscapeUrlData(tag)); }))
    return false;
  LogInfo("JubbliveAndroidBridge.OpenList() : {}", opened);
  return opened;
}

// The battle's finish report waits for the answer, so a step whose call fails still answers,
// with nobody broadcasting.
void JubbliveAndroidBridge::GetStatus(StatusCallback answer) {
  if (!answer) return;
  if (!isJubbliveStarted) return answer({});
  const auto ask = [this, answer](const std::function<void()>& call) {
    if (!AskLibrary(call)) answer({});
  };
  const auto onViewCount =
      Step("Can't get current viewer count.", answer, [=](int count) { answer({true, count}); });
  const auto onPublishing =
      Step("Can't get current publishing state.", answer, [=, this](int isOn) {
        if (!isOn) return answer({});
        ask([=, this] { nativeProxy->getViewCount(onViewCount); });
      });
  ask([=, this] {
    nativeProxy->connect(Step("Can't connect to jubblive app.", answer, [=, this](int) {
      ask([=, this] { nativeProxy->getIsPublishing(onPublishing); });
    }));
  });
}

bool JubbliveAndroidBridge::AskLibrary(const std::function<void()>& call) const {
  if (!nativeProxy) return false;
  try {
    call();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace varnex::JubbliveBridge

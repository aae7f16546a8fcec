#include "platform/services/jubblive_bridge.h"

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/url.h"

namespace varnex::JubbliveBridge {
namespace {

constexpr int JUBBLIVE_RESPONSE_CODE_OK = 0;

using StatusCallback = std::function<void(const BroadcastStatus&)>;

// Hands the answer's value to `next`, or ends the query with the failure.
JubbliveLibrary::Callback Step(const char* failure, StatusCallback answer,
                               std::function<void(int)> next) {
  return [=](int responseCode, int value) {
    if (responseCode == JUBBLIVE_RESPONSE_CODE_OK) return next(value);
    answer({.failure = fmt::format("{} ({})", failure, responseCode)});
  };
}

}  // namespace

JubbliveBridge& JubbliveBridge::Instance() { return Global<JubbliveBridge>(); }

bool JubbliveBridge::OpenBroadcast() {
  const bool opened = nativeProxy && nativeProxy->openBroadcast();
  LogInfo("JubbliveAndroidBridge.OpenBroadcast() : {}", opened);
  isJubbliveStarted |= opened;
  return opened;
}

bool JubbliveBridge::OpenList(const std::string& tagType, const std::string& tag) {
  const bool opened = nativeProxy && nativeProxy->openList(tagType, EscapeUrlData(tag));
  LogInfo("JubbliveAndroidBridge.OpenList() : {}", opened);
  return opened;
}

void JubbliveBridge::GetStatus(StatusCallback answer) {
  if (!answer) return;
  if (!isJubbliveStarted) return answer({});
  const auto onViewCount =
      Step("Can't get current viewer count.", answer, [=](int count) { answer({true, count}); });
  const auto onPublishing =
      Step("Can't get current publishing state.", answer,
           [=, this](int isOn) { isOn ? nativeProxy->getViewCount(onViewCount) : answer({}); });
  nativeProxy->connect(Step("Can't connect to jubblive app.", answer,
                            [=, this](int) { nativeProxy->getIsPublishing(onPublishing); }));
}

}  // namespace varnex::JubbliveBridge

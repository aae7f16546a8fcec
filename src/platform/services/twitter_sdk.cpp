/*
 * Answers a sign-in with a default Session, whose isSuccess is false, posted to the main thread.
 */
#include "platform/services/twitter_sdk.h"

#include "engine/base/jobs.h"

namespace varnex::TwitterSdk {

void LogIn(std::function<void(const Session&)> callback) {
  PostToMainThread([callback = std::move(callback)] { callback(Session{}); });
}

}  // namespace varnex::TwitterSdk

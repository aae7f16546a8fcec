#pragma once

#include "protocol/fwd.h"
#include "protocol/message/highlight.h"

namespace varnex {

namespace Extension {
// Writes the totals that a reward led to into the user data store. The user keeps its guilds.
void UpdateCache(const Ptr<structure::RewardOverwrite>& self);
}  // namespace Extension

namespace LoginPopupInfo_Extensions {
// Whether the popup is due: at once if never read, then once a cycle, so that one read since the
// cycle's boundary waits for the next. `lastReadTime` is in Unix seconds, and 0 for never.
bool IsPopup(const message::ResGetHighlight::LoginPopupInfo& loginPopupInfo, int64_t lastReadTime);
}  // namespace LoginPopupInfo_Extensions

}  // namespace varnex

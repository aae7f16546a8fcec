#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "protocol/fwd.h"

// The small rules of the home hub that need no widget.
namespace varnex::Main::Sns::HubRules {

// Tutorial 3000 marks the home tutorial as done; before it the hub is quiet.
bool IsHomeTutorialDone();

// A balloon shows at most 8 UTF-16 units of a text, and "..." when there was more. A character
// that does not fit whole is dropped, so a surrogate pair is never cut in half.
std::string BalloonText(std::string_view text);

// A post or reply of the follow timeline.
struct TimelineEntry {
  int date = 0;
  std::string message;
};
// The posts of authors not blocked either way, then the replies of such authors to any post,
// newest first. Texts are shown as the timeline shows them.
std::vector<TimelineEntry> TimelineEntries(const message::ResGetHighlight& summary);

// Dates saved as 64 bits: the ticks, with the date kind in the top two bits. 0 is the minimum.
int64_t EncodeSavedDate(DateTime date);
DateTime DecodeSavedDate(int64_t saved);

// The time-reward count-down: days and hours, hours and minutes, or minutes and seconds.
std::string TimeRewardLeftText(TimeSpan left);

}  // namespace varnex::Main::Sns::HubRules

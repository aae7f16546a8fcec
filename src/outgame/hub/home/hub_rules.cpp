/*
 * Holds the decisions and texts of the hub that can be worked out without a widget. The functions
 * keep no state of their own: they read the tutorial list, the block lists and the text table
 * where needed, and otherwise depend only on their arguments. The text table must therefore be
 * loaded before the count-down text is asked for.
 */
#include "outgame/hub/home/hub_rules.h"

#include <algorithm>

#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/widgets/tweet_text.h"
#include "protocol/message/highlight.h"

namespace varnex::Main::Sns::HubRules {
namespace {

constexpr int kHomeTutorialDone = 3000;
constexpr int kBalloonUnits = 8;
// Keeps the low 62 bits, which hold the ticks, and clears the two above them.
constexpr int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;

bool IsVisibleAuthor(int userId) {
  using CacheData::ObservableUserData;
  return !ObservableUserData::IsBlock(userId) && !ObservableUserData::IsBlocked(userId);
}

}  // namespace

bool IsHomeTutorialDone() {
  return std::ranges::count(AcGameStatus::Instance()->tutorials, kHomeTutorialDone) > 0;
}

std::string BalloonText(std::string_view text) {
  // A text of exactly 8 units is returned whole; one of 9 is cut to 8 at most and gets the dots on
  // top of that.
  if (Utf16Length(text) <= kBalloonUnits) return std::string(text);
  return Utf16Truncate(text, kBalloonUnits) + "...";
}

std::vector<TimelineEntry> TimelineEntries(const message::ResGetHighlight& summary) {
  std::vector<TimelineEntry> entries;
  for (const auto& tweet : summary.tweetInfo) {
    if (IsVisibleAuthor(tweet->userId))
      entries.push_back({tweet->date, TweetInfo_Extensions::Message(tweet)});
  }
  // This walks every post again, including those of hidden authors, as a reply is judged by its
  // own author alone.
  for (const auto& tweet : summary.tweetInfo) {
    for (const auto& reply : tweet->reply) {
      if (IsVisibleAuthor(reply->userId))
        entries.push_back({reply->date, TweetInfo_Extensions::Message(reply)});
    }
  }
  // The sort is stable, so a post stays ahead of a reply with the same date.
  std::ranges::stable_sort(entries, std::ranges::greater(), &TimelineEntry::date);
  return entries;
}

// The kind is "unspecified" (0), as the server's clock has no zone.
int64_t EncodeSavedDate(DateTime date) { return date.Ticks() & kTicksMask; }

// Masking here too means that a number saved with kind bits set gives the same date as one without
// them.
DateTime DecodeSavedDate(int64_t saved) { return DateTime::FromTicks(saved & kTicksMask); }

std::string TimeRewardLeftText(TimeSpan left) {
  const auto text = [](TextKey key, int first, int second) {
    return Format(AcMasterDataText::GetText(key), first, second);
  };
  // Smaller units are cut off, not rounded: 1 day, 5 hours and 59 minutes shows 1 and 5.
  if (left.Days() >= 1) {
    return text(TEXT_ID_MAIN("TX_HOME_TIMEREWARD_LEFT_DH_FORMAT"), left.Days(), left.Hours());
  }
  // Less than a day is left here, so no hours means under one hour: 12 minutes 30 seconds shows 12
  // and 30, while 3 hours 20 minutes goes on to the last format.
  if (left.Hours() == 0) {
    return text(TEXT_ID_MAIN("TX_HOME_TIMEREWARD_LEFT_MS_FORMAT"), left.Minutes(), left.Seconds());
  }
  return text(TEXT_ID_MAIN("TX_HOME_TIMEREWARD_LEFT_HM_FORMAT"), left.Hours(), left.Minutes());
}

}  // namespace varnex::Main::Sns::HubRules

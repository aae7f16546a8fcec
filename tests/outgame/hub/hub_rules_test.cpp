/*
 * Checks the hub's rules that work on plain values: shortened balloon texts, timeline previews,
 * saved dates, the look of the battery and the next reset of the login reward. Each test hands
 * values to a function and compares what comes back, with no scene or server. The preview test
 * alone fills shared tables, since the forbidden words are read from the master data.
 */
#include "outgame/hub/home/hub_rules.h"

#include <gtest/gtest.h>

#include "masterdata/text/ngword_table.h"
#include "outgame/hub/home/battery_status.h"
#include "outgame/hub/login_reward_panels.h"
#include "protocol/message/highlight.h"
#include "support/master_data.h"

namespace varnex::Main::Sns {
namespace {

// Length counts UTF-16 units, neither bytes nor letters. "Varnexes" has 8 and stays, "Varnexes!"
// has 9 and keeps its first 8 before the dots. The last case has 9 characters of 3 bytes each and
// keeps 8 of them, which is 24 bytes.
TEST(HubRulesTest, BalloonsCutAtEightUnitsAndNeverSplitAPair) {
  const std::pair<std::string, std::string> cases[] = {
      {"Varnexes", "Varnexes"},
      {"Varnexes!", "Varnexes..."},
      {"", ""},
      // "Seven" letters and a character outside the basic plane take 9 units: the pair goes.
      {"Sevenab\xF0\x9F\x98\x80", "Sevenab..."},
      {"Sevena\xF0\x9F\x98\x80", "Sevena\xF0\x9F\x98\x80"},
      {"\xE3\x83\x90\xE3\x83\xAB\xE3\x83\x8D\xE3\x83\x83\xE3\x82\xAF\xE3\x82\xB9\xE3\x81\xAE\xE6"
       "\x97\xA5"
       "\xE6\x9C\xAC",
       "\xE3\x83\x90\xE3\x83\xAB\xE3\x83\x8D\xE3\x83\x83\xE3\x82\xAF\xE3\x82\xB9\xE3\x81\xAE\xE6"
       "\x97\xA5"
       "..."},
  };
  for (const auto& [text, shown] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(HubRules::BalloonText(text), shown);
  }
}

// The previews show a post as its timeline row does: forbidden words starred, and line feeds
// and characters that the text fields cannot show taken out.
TEST(HubRulesTest, TimelinePreviewsShowPostsAsTheTimelineDoes) {
  LoadMasterData();
  SetRows<AcMasterDataNgword>("word\nabc");
  message::ResGetHighlight summary;
  summary.tweetInfo.push_back(MakePtr<structure::TweetInfo>(structure::TweetInfo{
      .userId = 3,
      .date = 20,
      .message = "see\nyou",
      .reply = {MakePtr<structure::TweetInfo::Reply>(structure::TweetInfo::Reply{
          .userId = 4, .date = 30, .message = "xx ab c \xF0\x9F\x98\x80"})}}));
  // One post with one reply gives two entries, and the reply dated 30 stands before the post dated
  // 20.
  const std::vector<HubRules::TimelineEntry> entries = HubRules::TimelineEntries(summary);
  ASSERT_EQ(entries.size(), 2U);
  // The forbidden "abc" is found in "ab c" despite the space, and the whole match becomes a single
  // star. Neither the spaces nor the emoji remain.
  EXPECT_EQ(entries[0].message, "xx*");
  EXPECT_EQ(entries[1].message, "seeyou");
}

TEST(HubRulesTest, SavedDatesDropTheirKind) {
  const DateTime date = DateTime::FromTicks(638'000'000'000'000'000);
  // Shifting 2 by 62 sets the topmost bit, so the saved number is negative; decoding has to drop
  // the kind's bits to get the ticks back.
  const int64_t withKind = HubRules::EncodeSavedDate(date) | (int64_t{2} << 62);
  EXPECT_EQ(HubRules::DecodeSavedDate(withKind), date);
  EXPECT_EQ(HubRules::DecodeSavedDate(0), DateTime::Min());
}

// The text and the fill are rounded differently: 0.734 reads 73% but fills 0.75. Charging hides
// the warning mark while isWarning stays true. A negative level shows dashes and no fill, whereas
// an unknown state shows dashes and keeps the fill of its level.
TEST(BatteryLookTest, ShowsLevelWarningAndCharging) {
  using State = BatteryLook::State;
  struct Case {
    float level;
    State state;
    std::string text;
    float fill;
    bool isWarning, showsWarning, showsCharging;
  };
  const Case cases[] = {
      {0.734f, State::Discharging, "73%", 0.75f, false, false, false},
      {0.2f, State::Charging, "20%", 0.2f, true, false, true},
      {0.2f, State::Discharging, "20%", 0.2f, true, true, false},
      {-1, State::Discharging, "---", 0, false, false, false},
      {0.5f, State::Unknown, "---", 0.5f, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const BatteryLook look = BatteryLook::Of(c.level, c.state, 20);
    EXPECT_EQ(look.text, c.text);
    EXPECT_FLOAT_EQ(look.fill, c.fill);
    EXPECT_EQ(look.isWarning, c.isWarning);
    EXPECT_EQ(look.showsWarning, c.showsWarning);
    EXPECT_EQ(look.showsCharging, c.showsCharging);
  }
}

// Just the time of day of the start counts, here 05:00, not its date. The exact moment of the
// reset returns itself, and one second later the result moves to the next day.
TEST(LoginRewardPanelTest, TheChoiceClosesAtTheCampaignsTimeOfDay) {
  const DateTime start = *DateTime::Parse("2020-01-01 05:00:00");
  const auto at = [](const char* text) { return *DateTime::Parse(text); };
  using Highlight::LoginRewardPanel;
  EXPECT_EQ(LoginRewardPanel::NextReset(at("2026-03-02 04:59:59"), start),
            at("2026-03-02 05:00:00"));
  EXPECT_EQ(LoginRewardPanel::NextReset(at("2026-03-02 05:00:00"), start),
            at("2026-03-02 05:00:00"));
  EXPECT_EQ(LoginRewardPanel::NextReset(at("2026-03-02 05:00:01"), start),
            at("2026-03-03 05:00:00"));
}

}  // namespace
}  // namespace varnex::Main::Sns

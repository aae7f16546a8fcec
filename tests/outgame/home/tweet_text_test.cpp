/*
 * Checks the text filters for names and messages of tweets, guild tweets and their replies. A text
 * loses what cannot be shown, then is searched for the banned words of the ngword table; a hit
 * becomes one star and costs the text its spaces, while a text without a hit keeps them. The tests
 * set the table's rows themselves, so their results do not hang on the real word list.
 */
#include "outgame/home/widgets/tweet_text.h"

#include <gtest/gtest.h>

#include "masterdata/text/ngword_table.h"
#include "protocol/structure/guild_timeline.h"
#include "protocol/structure/timeline.h"
#include "support/master_data.h"

namespace varnex {
namespace {

Ptr<structure::TweetInfo> Tweet(std::string name, std::string message) {
  return MakePtr<structure::TweetInfo>(
      structure::TweetInfo{.name = std::move(name), .message = std::move(message)});
}

TEST(TweetTextTest, ForbiddenWordsCloseTheGapsAndOtherTextsKeepTheirs) {
  LoadMasterData();
  // The first row is the column's heading; abc is the one banned word here.
  SetRows<AcMasterDataNgword>("word\nabc");
  const std::pair<const char*, const char*> cases[] = {
      {"xx abc yy", "xx*yy"},
      {"xx ab c yy", "xx*yy"},
      {"good  day", "good  day"},
      {"one\ntwo", "onetwo"},
      {"   ", ""},
      {"", ""},
  };
  // In "xx ab c yy" the word is found across the gap: without spaces the text is xxabcyy, and abc
  // becomes the star of xx*yy. "good  day" has no hit and keeps both spaces.
  for (const auto& [message, shown] : cases) {
    SCOPED_TRACE(message);
    EXPECT_EQ(TweetInfo_Extensions::Message(Tweet("Ann", message)), shown);
  }
  EXPECT_EQ(TweetInfo_Extensions::Name(Tweet("Ann\U0001F600", "")), "Ann");
}

TEST(TweetTextTest, AMissingRecordShowsNothing) {
  EXPECT_EQ(TweetInfo_Extensions::Name(Ptr<structure::TweetInfo::Reply>()), "");
  EXPECT_EQ(GuildTweetInfo_Extensions::Message(Ptr<structure::GuildTweetInfo::GuildTweetReply>()),
            "");
}

// Each form reads its own record's own field, and leaves the record as it was.
TEST(TweetTextTest, EachFormFiltersItsOwnField) {
  LoadMasterData();
  SetRows<AcMasterDataNgword>("word\nabc\nzz");
  // The bad and the good text swap places between a record and its reply, so a form that read the
  // wrong field would fail.
  const std::string bad = "xx abc yy";
  const std::string good = "fine  text";
  const auto tweet = Tweet(bad, good);
  const auto reply = MakePtr<structure::TweetInfo::Reply>(
      structure::TweetInfo::Reply{.name = good, .message = bad});
  const auto guild = MakePtr<structure::GuildTweetInfo>();
  guild->name = bad;
  guild->message = good;
  const auto guildReply = MakePtr<structure::GuildTweetInfo::GuildTweetReply>();
  guildReply->name = good;
  guildReply->message = bad;
  EXPECT_EQ(TweetInfo_Extensions::Name(tweet), "xx*yy");
  EXPECT_EQ(TweetInfo_Extensions::Message(tweet), good);
  EXPECT_EQ(TweetInfo_Extensions::Name(reply), good);
  EXPECT_EQ(TweetInfo_Extensions::Message(reply), "xx*yy");
  EXPECT_EQ(GuildTweetInfo_Extensions::Name(guild), "xx*yy");
  EXPECT_EQ(GuildTweetInfo_Extensions::Message(guild), good);
  EXPECT_EQ(GuildTweetInfo_Extensions::Name(guildReply), good);
  EXPECT_EQ(GuildTweetInfo_Extensions::Message(guildReply), "xx*yy");
  // Without the gaps and the line break this is abcabczzq: two hits of abc and one of zz give
  // three stars, then q.
  guildReply->message = "abcabc z z\nq";
  EXPECT_EQ(GuildTweetInfo_Extensions::Message(guildReply), "***q");
  EXPECT_EQ(guildReply->message, "abcabc z z\nq");
}

// Before the tables have come, only what cannot be shown is taken out.
TEST(TweetTextTest, WithoutTheBannedWordsOnlyWhatCannotBeShownGoes) {
  const auto tweet = Tweet("A\U0001F600nn", "xx abc yy\nzz");
  EXPECT_EQ(TweetInfo_Extensions::Name(tweet), "Ann");
  EXPECT_EQ(TweetInfo_Extensions::Message(tweet), "xx abc yyzz");
}

}  // namespace
}  // namespace varnex

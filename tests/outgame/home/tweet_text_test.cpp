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
  SetRows<AcMasterDataNgword>("word\nabc");
  const std::pair<const char*, const char*> cases[] = {
      {"xx abc yy", "xx*yy"},
      {"xx ab c yy", "xx*yy"},
      {"good  day", "good  day"},
      {"one\ntwo", "onetwo"},
      {"   ", ""},
      {"", ""},
  };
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

}  // namespace
}  // namespace varnex

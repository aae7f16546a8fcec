// The fullest timeline and guild that honest players can write, as the real client reads them.
#include <gmock/gmock.h>

#include "outgame/community/timeline/timeline_view.h"
#include "outgame/windows/windows_fixture.h"
#include "protocol/message/follow.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/message/guild_timeline.h"
#include "protocol/message/highlight.h"
#include "protocol/message/timeline.h"
#include "protocol/structure/guild.h"

namespace varnex::Main::Community {
namespace {

using namespace message;

// Three bytes and one unit of the input's count each.
std::string Text(int units) {
  std::string text;
  for (int i = 0; i < units; ++i) text += "語";
  return text;
}

constexpr int kPostLimit = 140;
constexpr int kReplies = 50;

// Ann, Bob and Cid follow each other; each writes posts at the limit, and each post takes every
// reply that it can, at the limit, from two of them. Ann's guild holds the same.
class FullTimelineTest : public WindowsTest {
 protected:
  FullTimelineTest() {
    players = {client.SignIn("Ann"), client.SignUp("Bob"), client.SignUp("Cid")};
    names = {"Ann", "Bob", "Cid"};
    for (size_t i = 0; i < names.size(); ++i) {
      client.SignIn(names[i]);
      for (const int other : players) {
        if (other != players[i]) client.Ask(ReqFollow{.userId = other});
      }
    }
    for (size_t post = 0; post < 5; ++post) {
      client.SignIn(names[post % names.size()]);
      const int64_t id =
          client.Ask(ReqTweet{.message = Text(kPostLimit), .hashTag = {0}})->tweetInfo->id;
      ReplyFromTwo(post, [&] { client.Ask(ReqTweet{.message = Text(kPostLimit), .tweetId = id}); });
    }
    client.SignIn("Ann");
    guildId = client
                  .Ask(ReqCreateGuild{.guild = MakePtr<structure::Guild>(structure::Guild{
                                          .name = Text(16),
                                          .shortName = Text(4),
                                          .description = Text(140),
                                          .notice = Text(140),
                                          .joinType = structure::Guild::JoinType::FREE})})
                  ->guild->guildId;
    client.SignIn("Bob");
    client.Ask(ReqJoinGuild{.guildId = guildId});
    for (size_t post = 0; post < 3; ++post) {
      client.SignIn(names[post % 2]);
      const int64_t seq =
          client.Ask(ReqGuildTweet{.message = Text(kPostLimit), .guildId = guildId})
              ->tweetInfo->seq;
      ReplyFromTwo(post, [&] {
        client.Ask(ReqGuildTweet{.message = Text(kPostLimit), .tweetId = seq, .guildId = guildId});
      });
    }
    client.SignIn("Ann");
  }

  // Half of the replies from one player, half from the next.
  void ReplyFromTwo(size_t post, const std::function<void()>& reply) {
    for (size_t half = 0; half < 2; ++half) {
      client.SignIn(names[(post + half) % 2]);
      for (int i = 0; i < kReplies / 2; ++i) reply();
    }
  }

  std::vector<int> players;
  std::vector<std::string> names;
  int guildId = 0;
};

TEST_F(FullTimelineTest, TheClientReadsEveryPostAndReply) {
  const auto page = client.Ask(ReqGetTweet{});
  ASSERT_EQ(page->tweetInfo.size(), 5u);
  for (const auto& post : page->tweetInfo) EXPECT_EQ(post->reply.size(), size_t{kReplies});
  const auto summary = client.Ask(ReqGetHighlight{});
  EXPECT_EQ(summary->tweetInfo.size(), 5u);
  EXPECT_EQ(summary->guildTweetInfo.size(), 3u);
  const auto guild = client.Ask(ReqGetGuildTweet{.guildId = guildId});
  ASSERT_EQ(guild->tweetInfo.size(), 3u);
  for (const auto& post : guild->tweetInfo) EXPECT_EQ(post->reply.size(), size_t{kReplies});

  Spawn("components: [MainViewArgs]");
  Spawn("{anchor: fill, children: [{use: Main/community/timeline}]}",
        drive::RequireObject("MainUIRoot/Centor").FindChild("Windows")->Parent());
  StepFrames(2);
  FindComponent<Sns::Follow::TimeLineView>(Inactive::Include)->Show();
  StepSeconds(1.5f);
  EXPECT_THAT(drive::DescribeTree(drive::RequireObject("TimeLineView/Follow/List")),
              testing::HasSubstr(Text(kPostLimit)));
}

}  // namespace
}  // namespace varnex::Main::Community

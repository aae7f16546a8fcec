// The accounts that the stand-in of an older version left, before a guild's posts, a tournament's
// chat lines and the indexes of guild members, friend codes and tournaments had documents of their
// own (`older_accounts/`): Ann (1001) and Bob (1002) follow each other by Bob's friend code and
// post on the timeline, Bob replying to Ann; both are in Ann's guild Owls (1), which holds three
// posts and a reply; Bob made and closed the guild Gone (2); Ann's tournament Cup (1), which Bob
// joined, holds sixty chat lines; Cid (1003) did nothing. The stand-in of today shows them all as
// that one showed them, and what comes next lands after them.
#include <gmock/gmock.h>

#include "engine/base/paths.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_chat.h"
#include "protocol/message/friend.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_timeline.h"
#include "protocol/message/sign_in.h"
#include "protocol/message/timeline.h"
#include "standin/game/account.h"
#include "standin/game/sessions.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;
using testing::ElementsAre;

constexpr int kAnn = 1001;
constexpr int kBob = 1002;
constexpr int kCid = 1003;
constexpr int kOwls = 1;
constexpr int kGone = 2;
constexpr int kCup = 1;

std::vector<std::string> GuildsOf(GameClient& player) {
  const auto record = player.Ask(ReqUser{.userId = player.UserId()});
  EXPECT_EQ(record.result, Result::SUCCESS);
  std::vector<std::string> names;
  if (record.message) {
    for (const auto& guild : record.message->user->guildList) names.push_back(guild->name);
  }
  return names;
}

// The texts of a timeline's page, newest first, each post followed by its replies.
template <class Page>
std::vector<std::string> TextsOf(const Page& page) {
  std::vector<std::string> texts;
  if (!page.message) return texts;
  for (const auto& post : page.message->tweetInfo) {
    texts.push_back(post->message);
    for (const auto& reply : post->reply) texts.push_back("> " + reply->message);
  }
  return texts;
}

std::vector<std::string> ChatOf(GameClient& player) {
  const auto info = player.Ask(ReqGetCompetitionInfo{.roomId = kCup});
  EXPECT_EQ(info.result, Result::SUCCESS);
  std::vector<std::string> lines;
  if (info.message) {
    for (const auto& line : info.message->recentChatList) lines.push_back(line->chatMessage);
  }
  return lines;
}

TEST(HostileOlderStore, TheAccountsOfAnOlderStandInShowTheSame) {
  HostileBed bed(HostileBed::kStart, {}, Paths::Root() / "tests/standin/hostile/older_accounts");
  // The answers that it saved for a request sent again are answers as written, which go out again
  // as they are.
  for (const int userId : {kAnn, kBob}) {
    const std::string saved =
        bed.Read([&] { return bed.Game().GetStore().Get<LastAnswer>(userId).answer; });
    const Bytes bytes(saved.begin(), saved.end());
    const auto answer = VnxSerializer::Read<packet::Rpc>(bytes);
    EXPECT_NE(answer->CommandId(), 0) << userId;
    EXPECT_EQ(VnxSerializer::Write(*answer), bytes) << userId;
  }
  GameClient& ann = bed.SignIn(kAnn);
  GameClient& bob = bed.SignIn(kBob);
  GameClient& cid = bed.SignIn(kCid);

  EXPECT_THAT(GuildsOf(ann), ElementsAre("Owls"));
  EXPECT_THAT(GuildsOf(bob), ElementsAre("Owls"));
  EXPECT_THAT(TextsOf(ann.Ask(ReqGetTweet{})),
              ElementsAre("bob's post", "ann's post", "> bob's reply"));
  EXPECT_THAT(TextsOf(ann.Ask(ReqGetGuildTweet{.guildId = kOwls})),
              ElementsAre("guild two", "guild one", "> guild reply"));
  std::vector<std::string> chat = ChatOf(bob);
  ASSERT_EQ(chat.size(), 50u);
  EXPECT_EQ(chat.front(), "line 10");
  EXPECT_EQ(chat.back(), "line 59");
  const auto list = bob.Ask(ReqGetCompetitionList{});
  ASSERT_EQ(list.result, Result::SUCCESS);
  ASSERT_EQ(list.message->competitionRoomList.size(), 1u);
  EXPECT_EQ(list.message->competitionRoomList[0]->name, "Cup");
  const auto own = ann.Ask(ReqGetJoinCompetition{});
  ASSERT_EQ(own.result, Result::SUCCESS);
  ASSERT_EQ(own.message->joinRoomList.size(), 1u);
  EXPECT_EQ(own.message->joinRoomList[0]->roomId, kCup);
  const auto found = bob.Ask(ReqSearchGuild{.searchStr = "o"});
  ASSERT_EQ(found.result, Result::SUCCESS);
  ASSERT_EQ(found.message->guildList.size(), 1u);
  EXPECT_EQ(found.message->guildList[0]->guildId, kOwls);
  EXPECT_EQ(ann.Ask(ReqGetGuildInfo{.guildId = kGone}).result, Result::ERROR_GUILD_DISSOLVED);
  // The accounts are found by name and suggested by the index that the stand-in wrote as it
  // started on the older store.
  const auto named = cid.Ask(ReqSearchUser{.words = "BO"});
  ASSERT_EQ(named.result, Result::SUCCESS);
  ASSERT_EQ(named.message->profile.size(), 1u);
  EXPECT_EQ(named.message->profile[0]->userId, kBob);
  const auto suggested = cid.Ask(ReqGetRecommendUser{.limit = 10});
  ASSERT_EQ(suggested.result, Result::SUCCESS);
  std::vector<int> suggestedIds;
  for (const auto& entry : suggested.message->recommendUser)
    suggestedIds.push_back(entry->profile->userId);
  EXPECT_THAT(suggestedIds, testing::UnorderedElementsAre(kAnn, kBob));

  const std::string bobsCode =
      bed.Read([&] { return bed.Game().AccountOf(kBob).User().friendCode; });
  EXPECT_EQ(cid.Ask(ReqFriendInvite{.friendCode = bobsCode}).result, Result::SUCCESS);
  ASSERT_EQ(bob.Ask(ReqSendChat{.roomId = kCup, .chatMessage = "after"}).result, Result::SUCCESS);
  ASSERT_EQ(bob.Ask(ReqGuildTweet{.message = "guild three", .guildId = kOwls}).result,
            Result::SUCCESS);
  ASSERT_EQ(ann.Ask(ReqTweet{.message = "ann's second", .hashTag = {0}}).result, Result::SUCCESS);
  chat = ChatOf(bob);
  ASSERT_EQ(chat.size(), 50u);
  EXPECT_EQ(chat.front(), "line 11");
  EXPECT_EQ(chat.back(), "after");
  EXPECT_THAT(TextsOf(ann.Ask(ReqGetGuildTweet{.guildId = kOwls})),
              ElementsAre("guild three", "guild two", "guild one", "> guild reply"));
  EXPECT_THAT(TextsOf(ann.Ask(ReqGetTweet{})),
              ElementsAre("ann's second", "bob's post", "ann's post", "> bob's reply"));
}

}  // namespace
}  // namespace varnex::standin::hostile

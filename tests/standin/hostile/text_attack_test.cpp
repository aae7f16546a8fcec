// Texts at and above the limits that the client's inputs apply, and what they do to the answers
// that others then read.
#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "masterdata/records/packed_tables.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/follow.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/message/guild_timeline.h"
#include "protocol/message/highlight.h"
#include "protocol/message/profile.h"
#include "protocol/message/timeline.h"
#include "standin/control.h"
#include "standin/game/account.h"
#include "standin/game/account/guild_document.h"
#include "standin/game/account/timeline_document.h"
#include "standin/game/limits.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;
using structure::Guild;

// Every character of these takes three bytes and one unit of the client's count.
std::string Text(int units) {
  // Text(4) is 4 units but 12 bytes, so a limit counted in bytes would refuse the texts at the
  // limit that these tests expect to be taken. A count of zero gives an empty text.
  std::string text;
  for (int i = 0; i < units; ++i) text += "語";
  return text;
}

// The lengths that the client's inputs take, as the tables give them.
struct Limits {
  // The constructor is what sets the fields, as they have no initial values of their own. It
  // copies plain numbers out of the game's tables, in the same unit that Text counts, so a test
  // can write limits.post for the longest text that is taken and limits.post + 1 for the shortest
  // that is refused.
  explicit Limits(HostileBed& bed) {
    PackedTables& tables = bed.Game().Tables();
    const auto guild = [&](int param) {
      return static_cast<int>(tables.Figure({"GUILD_INPUT_ITEM_LENGTH", param}));
    };
    // This figure has a table key of its own. The tests below hold guild posts and the message of
    // a room invitation to it as well, not just timeline posts.
    post = static_cast<int>(tables.Figure({"TIMELINE_TEXT_LIMIT", 1}));
    name = guild(1);
    shortName = guild(2);
    description = guild(3);
    notice = guild(4);
    comment = guild(5);
  }
  int post, name, shortName, description, notice, comment;
};
// The tests count on this number exactly: ReplyInTurns expects 50 replies to be taken, and
// AnswersAboutOthersStayBounded expects the next one to be refused.
constexpr int kRepliesPerPost = 50;

// The leading "a" counts as one unit of the name, so GuildOf(4) is named "a" and three wide
// characters, and name must be at least 1. The "a" also gives the guild search below something to
// find. The other texts default to one visible character, so that a case can go over one limit
// while the rest stay legal.
Guild GuildOf(int name, int shortName = 1, int description = 1, int notice = 1) {
  return {.name = "a" + Text(name - 1),
          .shortName = Text(shortName),
          .description = Text(description),
          .notice = Text(notice),
          .joinType = Guild::JoinType::FREE};
}

// The same reply from each player in turn, all sent before the first answer comes.
template <class Request>
void ReplyInTurns(const std::vector<GameClient*>& players, const Request& reply) {
  // The list keeps the client beside the request's number, as an answer is read from the client
  // that asked. The players must not be empty, because the turn is taken modulo their count: with
  // three players, 50 replies fall 17, 17 and 16. The post must have no replies yet, or the last
  // ones would find it full and fail the check.
  std::vector<std::pair<GameClient*, int>> sent;
  for (int i = 0; i < kRepliesPerPost; ++i) {
    GameClient* replier = players[static_cast<size_t>(i) % players.size()];
    sent.emplace_back(replier, replier->Send(reply));
  }
  for (const auto& [replier, requestId] : sent) {
    EXPECT_EQ(replier->AnswerTo<Request>(requestId).result, Result::SUCCESS);
  }
}

// Replies are not counted, as they live inside their post's document, and neither are guild posts,
// which are documents of another type.
size_t PostCount(HostileBed& bed) {
  return bed.Read([&] { return bed.Game().GetStore().Ids<StoredPost>().size(); });
}

// Each text over its limit is refused and changes nothing; at the limit it is taken.
TEST(HostileTexts, ATextOverItsLimitIsRefused) {
  HostileBed bed;
  const Limits limits(bed);
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ann = bed.SignUp("Ann");
  // The refused text comes first, while the store has no posts, so a count of zero shows that
  // nothing of it was kept.
  ASSERT_EQ(mallory.Ask(ReqTweet{.message = Text(limits.post + 1), .hashTag = {0}}).result,
            Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(PostCount(bed), 0u);
  const auto post = mallory.Ask(ReqTweet{.message = Text(limits.post), .hashTag = {0}});
  ASSERT_EQ(post.result, Result::SUCCESS);
  const int64_t postId = post.message->tweetInfo->id;
  // With a tweetId the same request is a reply to that post, so the limit is tried on this path
  // too, first one unit over, then with a huge text, then exactly at it.
  EXPECT_EQ(mallory.Ask(ReqTweet{.message = Text(limits.post + 1), .tweetId = postId}).result,
            Result::ERROR_BAD_PARAMERTER);
  const std::string huge(950'000, 'x');
  EXPECT_EQ(mallory.Ask(ReqTweet{.message = huge, .tweetId = postId}).result,
            Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(mallory.Ask(ReqTweet{.message = Text(limits.post), .tweetId = postId}).result,
            Result::SUCCESS);

  struct Case {
    const char* what;
    Guild guild;
  };
  // Apart from the huge name, a case goes over in one text and keeps the texts before it at their
  // limits, so a refusal can come from that one alone. The answer is the same for them all, so
  // what names the case when a check fails.
  const Case guilds[] = {
      {"name", GuildOf(limits.name + 1)},
      {"huge name", Guild{.name = "a" + huge}},
      {"short name", GuildOf(limits.name, limits.shortName + 1)},
      {"description", GuildOf(limits.name, limits.shortName, limits.description + 1)},
      {"notice", GuildOf(limits.name, limits.shortName, limits.description, limits.notice + 1)},
  };
  for (const Case& over : guilds) {
    EXPECT_EQ(mallory.Ask(ReqCreateGuild{.guild = MakePtr<Guild>(over.guild)}).result,
              Result::ERROR_BAD_PARAMERTER)
        << over.what;
  }
  // No guild may be left behind by the refusals. Mallory then founds one with all four texts
  // exactly at their limits, which also shows that the refused tries do not stand in her way.
  EXPECT_TRUE(bed.Read([&] { return bed.Game().GetStore().Ids<GuildDocument>().empty(); }));
  const Guild full = GuildOf(limits.name, limits.shortName, limits.description, limits.notice);
  const auto created = mallory.Ask(ReqCreateGuild{.guild = MakePtr<Guild>(full)});
  ASSERT_EQ(created.result, Result::SUCCESS);
  const int guildId = created.message->guild->guildId;
  // The name sent here is the guild's own and legal, and the description is one unit over. The
  // store is read afterwards because the answer alone would not show whether part of a refused
  // edit was written.
  EXPECT_EQ(mallory
                .Ask(ReqEditGuild{.name = full.name,
                                  .description = Text(limits.description + 1),
                                  .joinType = static_cast<int>(Guild::JoinType::FREE),
                                  .guildId = guildId})
                .result,
            Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(bed.Read([&] { return bed.Game().GetStore().Get<GuildDocument>(guildId).description; }),
            full.description);
  EXPECT_EQ(mallory
                .Ask(ReqSetGuildUserMessage{.guildId = guildId,
                                            .guildUserMessage = Text(limits.comment + 1)})
                .result,
            Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(
      mallory
          .Ask(ReqSetGuildUserMessage{.guildId = guildId, .guildUserMessage = Text(limits.comment)})
          .result,
      Result::SUCCESS);
  EXPECT_EQ(mallory.Ask(ReqGuildTweet{.message = Text(limits.post + 1), .guildId = guildId}).result,
            Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(mallory.Ask(ReqGuildTweet{.message = Text(limits.post), .guildId = guildId}).result,
            Result::SUCCESS);

  ASSERT_EQ(mallory.Ask(ReqCreateCustomRoomAsAudience{.stageId = 1}).result, Result::SUCCESS);
  // The number of the new room is taken from a push, not from the answer to the request. The check
  // for an empty list must come before back(), which is undefined on an empty list.
  const auto joined = mallory.TakePushes<PshCustomRoom>();
  ASSERT_FALSE(joined.empty());
  EXPECT_EQ(mallory
                .Ask(ReqInviteCustomRoom{.roomId = joined.back()->roomId,
                                         .message = Text(limits.post + 1)})
                .result,
            Result::ERROR_BAD_PARAMERTER);
  // Ann has sent nothing in this test, so she stands for a player who has no part in the refused
  // texts and must still be served.
  bed.ExpectServing(ann);
}

// One whom the author blocks cannot reply under the author's post, and one whom the reader blocks
// is not read.
TEST(HostileTexts, ABlockedPlayerNeitherRepliesNorIsRead) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& bob = bed.SignUp("Bob");
  const auto post = ann.Ask(ReqTweet{.message = "hello", .hashTag = {0}});
  ASSERT_EQ(post.result, Result::SUCCESS);
  // One reply object is sent before and after the block, so the block is the one thing that can
  // turn success into refusal. The first must go out before the block, as it is the stored reply
  // that the readers are compared on.
  const ReqTweet reply{.message = "hi", .tweetId = post.message->tweetInfo->id};
  ASSERT_EQ(mallory.Ask(reply).result, Result::SUCCESS);
  // Bob follows Ann so that her post is on his page. He blocks nobody and serves as the reader to
  // compare her with.
  ASSERT_EQ(bob.Ask(ReqFollow{.userId = ann.UserId()}).result, Result::SUCCESS);
  ASSERT_EQ(ann.Ask(ReqBlock{.userId = mallory.UserId()}).result, Result::SUCCESS);
  EXPECT_EQ(mallory.Ask(reply).result, Result::ERROR_BAD_PARAMERTER);
  // One reply stays in the store: the second was not added, and blocking did not delete the first.
  // Ann then reads none while Bob still reads one, so the reply is left out as an answer is made
  // for the reader who blocks, not taken from the post.
  EXPECT_EQ(bed.Read([&] {
    const int64_t id = post.message->tweetInfo->id;
    return bed.Game().GetStore().Get<StoredPost>(id).replies.size();
  }),
            1u);
  const auto annReads = ann.Ask(ReqGetTweet{});
  ASSERT_EQ(annReads.result, Result::SUCCESS);
  ASSERT_EQ(annReads.message->tweetInfo.size(), 1u);
  EXPECT_TRUE(annReads.message->tweetInfo[0]->reply.empty());
  const auto bobReads = bob.Ask(ReqGetTweet{});
  ASSERT_EQ(bobReads.result, Result::SUCCESS);
  ASSERT_EQ(bobReads.message->tweetInfo.size(), 1u);
  EXPECT_EQ(bobReads.message->tweetInfo[0]->reply.size(), 1u);
  bed.ExpectServing(bob);
}

// The posts that one document of an older store kept for every player, and those that one kept
// for each guild, move into documents of their own, whole, as the stand-in starts on that store:
// the pages show them as they were, and a new post comes after them.
TEST(HostileTexts, PostsOfAnOlderStoreKeepEverything) {
  HostileBed bed;
  // These two numbers are what crosses the restart. The references to Ann and Bob end with the
  // inner block, and Ann signs in again by her number afterwards.
  int annId = 0;
  int guildId = 0;
  {
    GameClient& ann = bed.SignUp("Ann");
    GameClient& bob = bed.SignUp("Bob");
    annId = ann.UserId();
    // Ann has to follow Bob, because the page that she reads at the end is expected to hold his
    // posts among her own.
    ASSERT_EQ(ann.Ask(ReqFollow{.userId = bob.UserId()}).result, Result::SUCCESS);
    const auto created = ann.Ask(ReqCreateGuild{.guild = MakePtr<Guild>(GuildOf(4))});
    ASSERT_EQ(created.result, Result::SUCCESS);
    guildId = created.message->guild->guildId;
    ASSERT_EQ(bob.Ask(ReqJoinGuild{.guildId = guildId}).result, Result::SUCCESS);
    bed.Read([&] {
      Store& store = bed.Game().GetStore();
      // Posts and replies share one counter: here 1, 2 and 4 are posts and 3 is the reply under 2.
      // Writing straight into the store does not move the counter, so it is moved by four first.
      // Without this, the new post after the restart could be given a number already in use and
      // would not come out as the newest.
      for (int i = 0; i < 4; ++i) store.NextNumber("post");
      store.Get<Posts>().posts = {
          {.id = 1, .authorId = ann.UserId(), .text = "first", .tags = {0}},
          {.id = 2,
           .authorId = bob.UserId(),
           .text = "second",
           .tags = {0},
           .replies = {{.id = 3, .authorId = ann.UserId(), .text = "a reply"}}},
          {.id = 4, .authorId = bob.UserId(), .text = "third", .tags = {0}}};
      // Guild posts have a counter of their own, so their numbers start again from 1 without
      // clashing with those above. Their old document is kept by the guild's number, while the
      // timeline had a single one for everybody.
      for (int i = 0; i < 4; ++i) store.NextNumber("guild_post");
      store.Get<GuildPosts>(guildId).posts = {
          {.seq = 1, .authorId = bob.UserId(), .text = "first"},
          {.seq = 2,
           .authorId = ann.UserId(),
           .text = "second",
           .replies = {{.seq = 3, .authorId = bob.UserId(), .text = "a reply"}}},
          {.seq = 4, .authorId = bob.UserId(), .text = "third"}};
      return true;
    });
  }
  bed.Restart();
  // Has is asked rather than Get, as Get is what brought these old documents into being above. The
  // count that follows is 3, not 4, because the reply moves inside its post.
  EXPECT_FALSE(bed.Read([&] { return bed.Game().GetStore().Has<Posts>(0); }));
  EXPECT_FALSE(bed.Read([&] { return bed.Game().GetStore().Has<GuildPosts>(guildId); }));
  EXPECT_EQ(bed.Read([&] { return bed.Game().GetStore().Ids<StoredPost>().size(); }), 3u);

  GameClient& ann = bed.SignIn(annId);
  ASSERT_EQ(ann.Ask(ReqTweet{.message = "fourth", .hashTag = {0}}).result, Result::SUCCESS);
  ASSERT_EQ(ann.Ask(ReqGuildTweet{.message = "fourth", .guildId = guildId}).result,
            Result::SUCCESS);
  const auto page = ann.Ask(ReqGetTweet{});
  ASSERT_EQ(page.result, Result::SUCCESS);
  std::vector<std::string> texts;
  for (const auto& post : page.message->tweetInfo) texts.push_back(post->message);
  // The newest comes first, so index 2 is "second", the post that carried the reply. The size of
  // the reply list is asserted before its first entry is read.
  EXPECT_THAT(texts, testing::ElementsAre("fourth", "third", "second", "first"));
  ASSERT_EQ(page.message->tweetInfo[2]->reply.size(), 1u);
  EXPECT_EQ(page.message->tweetInfo[2]->reply[0]->message, "a reply");
  const auto guildPage = ann.Ask(ReqGetGuildTweet{.guildId = guildId});
  ASSERT_EQ(guildPage.result, Result::SUCCESS);
  texts.clear();
  for (const auto& post : guildPage.message->tweetInfo) texts.push_back(post->message);
  EXPECT_THAT(texts, testing::ElementsAre("fourth", "third", "second", "first"));
  ASSERT_EQ(guildPage.message->tweetInfo[2]->reply.size(), 1u);
  EXPECT_EQ(guildPage.message->tweetInfo[2]->reply[0]->message, "a reply");
}

// What a player may ask about others stays far below both sides' frame limits, however full the
// timelines and guilds are, and whatever was stored before the limits: each answer is bounded, and
// every honest text still comes.
TEST(HostileTexts, AnswersAboutOthersStayBounded) {
  HostileBed bed;
  const Limits limits(bed);
  GameClient& ann = bed.SignUp("Ann");
  // Mallory stays out of this list on purpose: she neither joins the guild nor is followed by the
  // others, which makes her the stranger whose texts are stored further down.
  std::vector<GameClient*> players = {&ann};
  for (const char* name : {"Bob", "Cid"}) players.push_back(&bed.SignUp(name));
  GameClient& mallory = bed.SignUp("Mallory");
  for (GameClient* one : players) {
    for (GameClient* other : players) {
      if (one != other)
        ASSERT_EQ(one->Ask(ReqFollow{.userId = other->UserId()}).result, Result::SUCCESS);
    }
  }
  ASSERT_EQ(mallory.Ask(ReqFollow{.userId = ann.UserId()}).result, Result::SUCCESS);

  // Posts of every player, each with all the replies that it takes, all at the limit.
  for (int count = 0; count < 4; ++count) {
    // Four rounds of three authors make 12 posts with 50 replies each. That is enough to fill one
    // page of five and another page of older posts.
    for (GameClient* author : players) {
      const auto posted = author->Ask(ReqTweet{.message = Text(limits.post), .hashTag = {0}});
      ASSERT_EQ(posted.result, Result::SUCCESS);
      ReplyInTurns(players, ReqTweet{.message = Text(limits.post),
                                     .tweetId = posted.message->tweetInfo->id});
    }
  }
  // Number 1 is the first post made in this bed, Ann's, which has its 50 replies already. The text
  // is at the limit and legal, so the refusal is about the count and has a result of its own.
  EXPECT_EQ(ann.Ask(ReqTweet{.message = Text(limits.post), .tweetId = 1}).result,
            Result::ERROR_TIMELINE_CANT_REPLY_ANYMORE);

  // A guild of them all, with its texts at their limits and full posts of its own.
  const Guild full = GuildOf(limits.name, limits.shortName, limits.description, limits.notice);
  const auto created = ann.Ask(ReqCreateGuild{.guild = MakePtr<Guild>(full)});
  ASSERT_EQ(created.result, Result::SUCCESS);
  const int guildId = created.message->guild->guildId;
  // Ann founded the guild and is in it already, so she skips the joining but still sets her
  // comment. The guild's page of information is later expected to hold one comment for each of the
  // three.
  for (GameClient* member : players) {
    if (member != &ann)
      ASSERT_EQ(member->Ask(ReqJoinGuild{.guildId = guildId}).result, Result::SUCCESS);
    ASSERT_EQ(member
                  ->Ask(ReqSetGuildUserMessage{.guildId = guildId,
                                               .guildUserMessage = Text(limits.comment)})
                  .result,
              Result::SUCCESS);
  }
  // Five posts are just enough to fill the guild's page, so the huge sixth one stored below would
  // show if it took a place from them.
  for (int post = 0; post < 5; ++post) {
    const auto posted = players[static_cast<size_t>(post) % players.size()]->Ask(
        ReqGuildTweet{.message = Text(limits.post), .guildId = guildId});
    ASSERT_EQ(posted.result, Result::SUCCESS);
    ReplyInTurns(players, ReqGuildTweet{.message = Text(limits.post),
                                        .tweetId = posted.message->tweetInfo->seq,
                                        .guildId = guildId});
  }

  // What a stranger stored before the limits: huge replies under the newest post, a huge post
  // in the guild and guilds with huge names, each text alone over the bound of an answer.
  const std::string huge(kMostAnswerBytes + (64 << 10), 'x');
  // These texts are written straight into the store, as the requests would refuse them. Reply and
  // post numbers from 100,000 up keep clear of those handed out so far and make the huge ones the
  // newest.
  bed.Read([&] {
    Store& store = bed.Game().GetStore();
    StoredPost& newest = store.Get<StoredPost>(store.Ids<StoredPost>().back());
    for (int i = 0; i < 4; ++i) {
      newest.replies.push_back({.id = 100'000 + i, .authorId = mallory.UserId(), .text = huge});
    }
    // The assignment goes through the GuildPost part, so whatever else the stored document holds
    // is left as it is. The author is Ann, a member whom none of the readers blocks, so size is
    // the one reason to leave this post out. Its number must also join the guild's list, or the
    // page would not come across it.
    static_cast<GuildPost&>(store.Get<StoredGuildPost>(100'000)) = {
        .seq = 100'000, .authorId = ann.UserId(), .text = huge};
    store.Get<GuildPostIds>(guildId).ids.push_back(100'000);
    for (int i = 0; i < 3; ++i) {
      // The names begin with "a" like that of the honest guild, so the search for "a" matches
      // these three too and has to leave them out by their size.
      store.Get<GuildDocument>(store.NextNumber("guild")) = {.name = "a" + huge,
                                                             .masterId = mallory.UserId()};
    }
    return true;
  });
  // Ann alone blocks Mallory. For Bob and Cid the huge replies can be dropped for their size and
  // not for their author, and the loop expects the same page from all three.
  ASSERT_EQ(ann.Ask(ReqBlock{.userId = mallory.UserId()}).result, Result::SUCCESS);

  // A whole answer: what it gathers and the asker's own few records.
  constexpr size_t kBound = kMostAnswerBytes + (16 << 10);
  for (GameClient* player : players) {
    SCOPED_TRACE(player->UserId());
    const auto page = player->Ask(ReqGetTweet{});
    ASSERT_EQ(page.result, Result::SUCCESS);
    // A huge text is 64 KiB over the answer's limit and kBound is 16 KiB over it, so a single one
    // sent whole would break this check by at least 48 KiB.
    EXPECT_LT(page.bytes, kBound);
    ASSERT_EQ(page.message->tweetInfo.size(), 5u);
    for (const auto& post : page.message->tweetInfo) {
      EXPECT_EQ(post->message, Text(limits.post));
      // The newest post now stores 54 replies, 50 honest and 4 huge. Exactly 50 must come, so the
      // huge ones are left out without costing the post its place or an honest reply its own.
      EXPECT_EQ(post->reply.size(), static_cast<size_t>(kRepliesPerPost));
    }
    // The page is asked for from the newest post's number, not from the last one shown, so it may
    // overlap the first page. At least 11 of the 12 posts remain to fill its five places.
    const auto older = player->Ask(ReqGetTweet{.offsetId = page.message->tweetInfo[0]->id});
    ASSERT_EQ(older.result, Result::SUCCESS);
    EXPECT_LT(older.bytes, kBound);
    EXPECT_EQ(older.message->tweetInfo.size(), 5u);

    const auto highlight = player->Ask(ReqGetHighlight{});
    ASSERT_EQ(highlight.result, Result::SUCCESS);
    EXPECT_LT(highlight.bytes, kBound);
    EXPECT_FALSE(highlight.message->tweetInfo.empty());
    EXPECT_FALSE(highlight.message->guildTweetInfo.empty());

    const auto guildPage = player->Ask(ReqGetGuildTweet{.guildId = guildId});
    ASSERT_EQ(guildPage.result, Result::SUCCESS);
    EXPECT_LT(guildPage.bytes, kBound);
    EXPECT_EQ(guildPage.message->tweetInfo.size(), 5u);
    for (const auto& post : guildPage.message->tweetInfo) {
      EXPECT_EQ(post->reply.size(), static_cast<size_t>(kRepliesPerPost));
    }

    const auto found = player->Ask(ReqSearchGuild{.searchStr = "a"});
    ASSERT_EQ(found.result, Result::SUCCESS);
    EXPECT_LT(found.bytes, kBound);
    EXPECT_THAT(found.message->guildList,
                testing::Contains(testing::Pointee(testing::Field(&Guild::name, full.name))));

    const auto info = player->Ask(ReqGetGuildInfo{.guildId = guildId});
    ASSERT_EQ(info.result, Result::SUCCESS);
    EXPECT_EQ(info.message->guildInfo->guildUserMessage.size(), players.size());
    EXPECT_LT(player->LargestFrame(), kBound);
  }
}

// Control characters come from no input of the client: a name with them is refused, a post may
// break lines but holds no other. A name stored before the check still prints as one line of the
// control channel's answer, which it neither ends nor follows with a line of its own.
TEST(HostileTexts, ControlCharactersAreRefusedAndNeverBreakTheControlChannel) {
  HostileBed bed;
  GameClient& guest = bed.Guest();
  using namespace std::string_literals;
  // Sent raw, this name would put a line "ok" into an answer of the control channel, which is the
  // line that ends one.
  EXPECT_EQ(bed.SignUpAsGuest(guest, "7001", "a\nok\nb"), Result::ERROR_BAD_PARAMERTER);
  // The s suffix is needed: without it the literal would end at its zero byte, and the name would
  // arrive as the harmless "nu".
  EXPECT_EQ(bed.SignUpAsGuest(guest, "7002", "nu\0l"s), Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(bed.SignUpAsGuest(guest, "7003", "Plain"), Result::SUCCESS);
  GameClient& mallory = bed.SignUp("Mallory");
  EXPECT_EQ(mallory.Ask(ReqTweet{.message = "bell\a", .hashTag = {0}}).result,
            Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(mallory.Ask(ReqTweet{.message = "two\nlines", .hashTag = {0}}).result, Result::SUCCESS);

  // This way of signing up takes the name that the guest's way refuses, and so gives an account as
  // it could have been stored before the check.
  bed.SignUp("a\nok\nerror: none\r\0b"s);
  const std::string users = bed.Control("users");
  const std::vector<std::string> lines = Split(users, '\n');
  const size_t accounts = bed.Read([&] { return bed.Game().UserIds().size(); });
  // The answer has one line for each account and a closing "ok". The accounts are counted in the
  // game, so the test need not know how many the bed has. Printed raw, this name's two line feeds
  // would add two lines, one reading "ok" and one starting with "error:".
  ASSERT_EQ(lines.size(), accounts + 1) << users;
  EXPECT_EQ(lines.back(), "ok");
  for (size_t line = 0; line + 1 < lines.size(); ++line) {
    EXPECT_NE(lines[line], "ok");
    EXPECT_FALSE(lines[line].starts_with("error:")) << lines[line];
  }
  // Control bytes come out as a backslash, an x and two hex digits, such as \x0a for a line feed.
  // The final b shows that the zero byte did not cut the name short.
  EXPECT_THAT(users, testing::HasSubstr("a\\x0aok\\x0aerror: none\\x0d\\x00b"));
  bed.ExpectServing(mallory);
}

// Texts that draw nothing: the zero-width space, the byte-order mark, the Hangul filler and their
// kin, alone or with white space, are no name, guild name or post; one visible character among
// them is.
TEST(HostileTexts, ATextWithNothingVisibleIsRefused) {
  HostileBed bed;
  GameClient& guest = bed.Guest();
  GameClient& mallory = bed.SignUp("Mallory");
  bed.Control("grant 42 " + std::to_string(mallory.UserId()));
  const auto created = mallory.Ask(ReqCreateGuild{.guild = MakePtr<Guild>(GuildOf(4))});
  ASSERT_EQ(created.result, Result::SUCCESS);
  const int guildId = created.message->guild->guildId;
  // The last text has a line break, which a post may hold, so as a post it can be refused just for
  // showing nothing.
  const std::string invisible[] = {"\u200b",       "\ufeff", "\u3164",        "\u200b \u3000\u3164",
                                   "\u2060\u00ad", "\u115f", "\u200b\n\ufeff"};
  int member = 7200;
  for (const std::string& text : invisible) {
    // The text itself would leave a failure message looking blank, so the message prints this
    // escaped form instead.
    const std::string shown = ControlText(text);
    // The member's number goes up with each try, from 7201 on, so that a refusal cannot come from
    // a number used before.
    EXPECT_EQ(bed.SignUpAsGuest(guest, std::to_string(++member), text),
              Result::ERROR_BAD_PARAMERTER)
        << shown;
    EXPECT_EQ(
        mallory
            .Ask(ReqUpdateProfile{.user = MakePtr<structure::User>(structure::User{.name = text})})
            .result,
        Result::ERROR_BAD_PARAMERTER)
        << shown;
    EXPECT_EQ(mallory.Ask(ReqTweet{.message = text, .hashTag = {0}}).result,
              Result::ERROR_BAD_PARAMERTER)
        << shown;
    EXPECT_EQ(mallory.Ask(ReqGuildTweet{.message = text, .guildId = guildId}).result,
              Result::ERROR_BAD_PARAMERTER)
        << shown;
    // Mallory has a guild by now, and the answer expected is still the one about the text.
    EXPECT_EQ(mallory.Ask(ReqCreateGuild{.guild = MakePtr<Guild>(Guild{.name = text})}).result,
              Result::ERROR_BAD_PARAMERTER)
        << shown;
    EXPECT_EQ(mallory
                  .Ask(message::ReqCreateChatRoom{.type = common::ChatType::CHAT_TYPE_PRIVATE,
                                                  .bgId = 1,
                                                  .joinMax = 4,
                                                  .roomName = text})
                  .result,
              Result::ERROR_BAD_PARAMERTER)
        << shown;
  }
  // The refusals are checked in the store as well: no post was kept, and the seven tries to rename
  // Mallory left her name as it was.
  EXPECT_EQ(PostCount(bed), 0u);
  EXPECT_EQ(bed.Read([&] { return bed.Game().AccountOf(mallory.UserId()).User().name; }),
            "Mallory");
  // One x between invisible characters is enough. They are legal beside something visible, and
  // this same text must pass both as a name and as a post.
  const std::string framed = "\u200b\u3164x\ufeff";
  EXPECT_EQ(bed.SignUpAsGuest(guest, std::to_string(++member), framed), Result::SUCCESS);
  EXPECT_EQ(mallory.Ask(ReqTweet{.message = framed, .hashTag = {0}}).result, Result::SUCCESS);
  bed.ExpectServing(mallory);
}

}  // namespace
}  // namespace varnex::standin::hostile

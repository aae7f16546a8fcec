/*
 * Runs flows through the timeline, guild timeline and highlight requests as several players
 * sharing one client, and checks what each of them is shown or refused. The fixture sets up two
 * players, one following the other, and a test then switches player by signing in again, so every
 * request counts for whoever signed in last. Ask yields the answer to a request that should
 * succeed, while RefusalOf yields the error code of one that should not. Room tests also read the
 * cached user record for the hero and deck, which has to happen after the sign-in of the player
 * concerned.
 */
#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "protocol/common/regulation.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/follow.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/message/guild_timeline.h"
#include "protocol/message/highlight.h"
#include "protocol/message/timeline.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/guild_timeline.h"
#include "protocol/structure/timeline.h"
#include "protocol/structure/user.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace message;
using packet::Result;

// Each test starts with Bob signed in and Ann following him. The follow goes one way only: Bob
// does not follow Ann. A test that needs Ann's view has to sign her in first.
class TimelineFlowTest : public testing::Test {
 protected:
  TimelineFlowTest() {
    bob = client.SignUp("Bob");
    ann = client.SignIn("Ann");
    // Sent while Ann is the signed-in player, so it is she who follows Bob. Moving it below the
    // next sign-in would make Bob the sender.
    client.Ask(ReqFollow{.userId = bob});
    client.SignIn("Bob");
  }

  // Takes the request by value and overwrites its offsetId, so a caller can pass a filter and
  // reuse it for other pages. The ids come back in the order the answer lists them.
  std::vector<int64_t> Page(int64_t offset, ReqGetTweet request = {}) {
    request.offsetId = offset;
    std::vector<int64_t> ids;
    for (const auto& post : client.Ask(request)->tweetInfo) ids.push_back(post->id);
    return ids;
  }

  // The guild Owls, which anyone may join, made by the player signed in; returns its id.
  int MakeOwls() {
    const auto guild = MakePtr<structure::Guild>(structure::Guild{
        .name = "Owls", .shortName = "OW", .joinType = structure::Guild::JoinType::FREE});
    return client.Ask(ReqCreateGuild{.guild = guild})->guild->guildId;
  }

  SignedInClient client;
  int ann = 0;
  int bob = 0;
};

// Bob writes twelve posts, six with tag 1 (even i) and six with tag 2 (odd i). Ann adds one of her
// own, so her unfiltered timeline holds 12 + 1 = 13.
TEST_F(TimelineFlowTest, PagesFollowEachOtherWithoutARepeatAndFiltersNarrowThem) {
  for (int i = 0; i < 12; ++i) {
    client.Ask(ReqTweet{.message = "Post " + std::to_string(i), .hashTag = {i % 2 == 0 ? 1 : 2}});
  }
  client.SignIn("Ann");
  client.Ask(ReqTweet{.message = "Mine", .hashTag = {0}});
  std::vector<int64_t> seen;
  int64_t offset = 0;
  for (int page = 0; page < 3; ++page) {
    const std::vector<int64_t> ids = Page(offset);
    // Has to be an ASSERT, since ids.front() below needs at least one element. It also means that
    // the 13 posts must spread over all three pages.
    ASSERT_FALSE(ids.empty());
    EXPECT_TRUE(std::ranges::is_sorted(ids, std::greater{}));
    seen.insert(seen.end(), ids.begin(), ids.end());
    // Ids within a page descend, so the front one is the greatest on it. The next request
    // continues from there.
    offset = ids.front();
  }
  // Works on a copy, because std::ranges::unique drops only adjacent equals and so needs sorted
  // input. The subrange it returns begins at the new logical end, which equals unique.end() only
  // if nothing was repeated.
  std::vector<int64_t> unique = seen;
  std::ranges::sort(unique);
  EXPECT_EQ(std::ranges::unique(unique).begin(), unique.end());
  EXPECT_EQ(seen.size(), 13);
  EXPECT_EQ(Page(0, {.filterOption = ReqGetTweet::FilterOption::Myself}).size(), 1);
  // The favourites are the followed players marked so, without the player's own posts.
  const ReqGetTweet favourites{.filterOption = ReqGetTweet::FilterOption::FavoriteFollow};
  // Following Bob is not enough to make him a favourite: the list stays empty until the flag is
  // set below.
  EXPECT_TRUE(Page(0, favourites).empty());
  client.Ask(ReqChangeFavoriteFollow{.userId = bob, .favoriteFlg = true});
  const auto marked = client.Ask(favourites)->tweetInfo;
  // Without this check the loop below would pass on an empty list and prove nothing.
  EXPECT_FALSE(marked.empty());
  for (const auto& post : marked) EXPECT_EQ(post->userId, bob) << post->message;
  for (const auto& post : client.Ask(ReqGetTweet{.hashTag = 2})->tweetInfo) {
    EXPECT_EQ(post->hashTag, std::vector{2});
  }
  EXPECT_EQ(client.RefusalOf(ReqTweet{.message = "x", .hashTag = {5}}),
            Result::ERROR_BAD_PARAMERTER);
}

TEST_F(TimelineFlowTest, AReplyAnswersWithItsPostAndTheReplyFirstAndShowsInTheSummary) {
  const auto post = client.Ask(ReqTweet{.message = "Who plays?", .hashTag = {0}})->tweetInfo;
  client.SignIn("Ann");
  client.Ask(ReqTweet{.message = "Me!", .tweetId = post->id});
  const auto answer = client.Ask(ReqTweet{.message = "And me", .tweetId = post->id})->tweetInfo;
  // The answer to a reply is the parent post with its replies, not the reply alone. Both of Ann's
  // are there, the later one in front.
  ASSERT_EQ(answer->reply.size(), 2);
  EXPECT_EQ(answer->reply.front()->message, "And me");
  client.SignIn("Bob");
  const auto summary = client.Ask(ReqGetHighlight{});
  // Guards the front() below. Bob is signed in again here, so this is the author's own summary
  // showing the replies he received.
  ASSERT_FALSE(summary->tweetInfo.empty());
  EXPECT_EQ(summary->tweetInfo.front()->reply.size(), 2);
}

TEST_F(TimelineFlowTest, GuildPostsReachMembersOnlyWithTheirJoins) {
  const int id = MakeOwls();
  client.Ask(ReqGuildTweet{.message = "Welcome", .guildId = id});
  client.SignIn("Ann");
  // The same request is refused before the join and answered after it, so membership alone makes
  // the difference.
  EXPECT_EQ(client.RefusalOf(ReqGetGuildTweet{.guildId = id}), Result::ERROR_GUILD_NOT_JOIN);
  client.Ask(ReqJoinGuild{.guildId = id});
  const auto page = client.Ask(ReqGetGuildTweet{.guildId = id});
  ASSERT_EQ(page->tweetInfo.size(), 1);
  // Bob made the guild and Ann joined it, yet there is one join entry and it is hers: the founder
  // is not listed as a join.
  ASSERT_EQ(page->userJoinInfo.size(), 1);
  EXPECT_EQ(page->userJoinInfo.front()->userId, ann);
  client.SignIn("Bob");
  EXPECT_FALSE(client.Ask(ReqGetHighlight{})->guildTweetInfo.empty());
}

// A second invitation to the same room takes the place of the first.
TEST_F(TimelineFlowTest, AnInvitationShowsWhileItsRoomIsOpen) {
  // Refers to Bob's cached record, which a sign-in replaces. It is used only for the room request,
  // before Ann signs in, and must not be read after that.
  const structure::User& me = *Main::CacheData::ObservableUserData::User();
  const int roomId =
      client
          .Ask(ReqCreateCustomRoom{.stageId = 1,
                                   .maxAudienceNum = 1,
                                   .heroId = me.mainHeroId,
                                   .deckNo = me.mainDeckNo,
                                   .regulationList = MakePtr<common::BattleRegulationList>()})
          ->roomId;
  client.Ask(ReqInviteCustomRoom{.roomId = roomId, .message = "Custom rules tonight"});
  client.Ask(ReqInviteCustomRoom{.roomId = roomId, .message = "Still two seats"});
  client.SignIn("Ann");
  const auto page = client.Ask(ReqGetTweet{});
  // One entry after two invitations, with the second message, shows that the later one replaced
  // the earlier rather than being added to it.
  ASSERT_EQ(page->customRoom.size(), 1);
  EXPECT_EQ(page->customRoom.front()->roomId, roomId);
  EXPECT_EQ(page->customRoom.front()->userId, bob);
  EXPECT_EQ(page->customRoom.front()->userMessage, "Still two seats");
  EXPECT_EQ(client.Ask(ReqGetHighlight{})->customRoom.size(), 1);
  client.SignIn("Bob");
  // Bob is the only player who entered the room, so his leaving empties it, and the invitation
  // disappears from Ann's timeline.
  client.Ask(ReqLeaveCustomRoom{.roomId = roomId});
  client.SignIn("Ann");
  EXPECT_TRUE(client.Ask(ReqGetTweet{})->customRoom.empty());
}

// A player invites a guild to a room only as its member and from within that room; the guild's
// timeline then shows the room to the members.
TEST_F(TimelineFlowTest, AGuildIsInvitedOnlyByAMemberFromWithinTheRoom) {
  // The signed-in user's record, read anew for each room, since each sign-in replaces it.
  const auto newRoom = [&] {
    const structure::User& me = *Main::CacheData::ObservableUserData::User();
    return client
        .Ask(ReqCreateCustomRoom{.stageId = 1,
                                 .maxAudienceNum = 1,
                                 .heroId = me.mainHeroId,
                                 .deckNo = me.mainDeckNo,
                                 .regulationList = MakePtr<common::BattleRegulationList>()})
        ->roomId;
  };
  client.SignIn("Ann");
  const int id = MakeOwls();
  // Ann's room exists so that Bob can later name a real room he is not in. The refusal then comes
  // from his absence, not from an id that matches nothing.
  const int annsRoom = newRoom();
  client.SignIn("Bob");
  const int roomId = newRoom();
  const ReqInviteCustomRoomGuild invitation{.guildId = id, .roomId = roomId, .message = "Come"};
  // The identical invitation is sent again after the join and succeeds, so the room and message
  // were acceptable all along.
  EXPECT_EQ(client.RefusalOf(invitation), Result::ERROR_GUILD_NOT_JOIN);
  client.Ask(ReqJoinGuild{.guildId = id});
  EXPECT_EQ(client.RefusalOf(ReqInviteCustomRoomGuild{.guildId = id, .roomId = annsRoom}),
            Result::ERROR_MATCHING_ROOM_NOT_FOUND);
  client.Ask(invitation);
  client.SignIn("Ann");
  const auto page = client.Ask(ReqGetGuildTweet{.guildId = id});
  ASSERT_EQ(page->customRoom.size(), 1);
  EXPECT_EQ(page->customRoom.front()->roomId, roomId);
  EXPECT_EQ(page->customRoom.front()->userId, bob);
}

// The same for an arena room: the members see it with its arena, who is no member nothing of it,
// and it goes when its poster leaves the room.
TEST_F(TimelineFlowTest, AGuildIsInvitedToAnArenaRoomOnlyByAMemberFromWithinIt) {
  constexpr int kDuoArena = 2;
  constexpr auto kCasual = structure::ArenaType::ARENA_TYPE_ENJOY;
  std::vector<int> opened;
  // The handler writes to opened by reference. Locals are destroyed in reverse order, so watch,
  // declared after opened, goes first; keep them in this order.
  const Subscription watch = Network::WebSocket::ObservableSocket::Push().Subscribe(
      [&](const Ptr<packet::GamePacket>& frame) {
        if (const auto push = frame->rpc->Get<PshArenaRoom>()) opened.push_back(push->roomId);
      });
  const auto newRoom = [&] {
    const structure::User& me = *Main::CacheData::ObservableUserData::User();
    // Drops ids of earlier rooms. Otherwise the wait below would end at once on the second call
    // and return Ann's room as Bob's.
    opened.clear();
    client.Ask(ReqCreateArenaRoom{.arenaId = kDuoArena,
                                  .heroId = me.mainHeroId,
                                  .deckNo = me.mainDeckNo,
                                  .arenaType = kCasual});
    // The room id is taken from a push frame, not from the answer to the request, so the client
    // has to be stepped until the handler has stored one.
    EXPECT_TRUE(StepUntil([&] { return !opened.empty(); }));
    // EXPECT_TRUE does not stop the lambda when the wait fails, so 0 is returned then instead of
    // calling back() on an empty vector.
    return opened.empty() ? 0 : opened.back();
  };
  client.SignUp("Cy");
  client.SignIn("Ann");
  const int id = MakeOwls();
  const int annsRoom = newRoom();
  client.SignIn("Bob");
  const int roomId = newRoom();
  ReqInviteArenaRoomGuild invitation{.guildId = id,
                                     .roomId = roomId,
                                     .message = "Two seats",
                                     .arenaType = kCasual,
                                     .arenaId = kDuoArena};
  EXPECT_EQ(client.RefusalOf(invitation), Result::ERROR_GUILD_NOT_JOIN);
  client.Ask(ReqJoinGuild{.guildId = id});
  // Differs from the accepted invitation in roomId alone, so the refusal can only concern the
  // room. Bob is already a member by now.
  ReqInviteArenaRoomGuild elsewhere = invitation;
  elsewhere.roomId = annsRoom;
  EXPECT_EQ(client.RefusalOf(elsewhere), Result::ERROR_MATCHING_ROOM_NOT_FOUND);
  client.Ask(invitation);

  client.SignIn("Ann");
  // The guild timeline and the summary must both show the same single invitation, with every field
  // Bob sent and his id as the poster.
  for (const auto& rooms : {client.Ask(ReqGetGuildTweet{.guildId = id})->arenaRoom,
                            client.Ask(ReqGetHighlight{})->arenaRoom}) {
    ASSERT_EQ(rooms.size(), 1);
    const structure::RoomInfo& shown = *rooms.front();
    EXPECT_EQ(shown.roomId, roomId);
    EXPECT_EQ(shown.userId, bob);
    EXPECT_EQ(shown.userMessage, "Two seats");
    EXPECT_EQ(shown.roomType, static_cast<int>(kCasual));
    EXPECT_EQ(shown.arenaId, kDuoArena);
    EXPECT_EQ(shown.guildId, id);
  }
  // Cy never joins the guild. Asking for its timeline is an error for him, while his summary is
  // still answered, just without the room.
  client.SignIn("Cy");
  EXPECT_EQ(client.RefusalOf(ReqGetGuildTweet{.guildId = id}), Result::ERROR_GUILD_NOT_JOIN);
  EXPECT_TRUE(client.Ask(ReqGetHighlight{})->arenaRoom.empty());

  client.SignIn("Bob");
  // Has to be sent as Bob, who posted the invitation and is in the room. Ann then reads the guild
  // timeline again as a member, so an empty list means that the entry is gone, not that she was
  // refused.
  client.Ask(ReqLeaveArenaRoom{.roomId = roomId, .arenaType = kCasual, .arenaId = kDuoArena});
  client.SignIn("Ann");
  EXPECT_TRUE(client.Ask(ReqGetGuildTweet{.guildId = id})->arenaRoom.empty());
}

}  // namespace
}  // namespace varnex

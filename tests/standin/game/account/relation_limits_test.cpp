// How many players a player may follow, and how many guilds a player may belong to.
#include <gmock/gmock.h>

#include "engine/base/math.h"
#include "masterdata/records/packed_tables.h"
#include "protocol/message/follow.h"
#include "protocol/message/guild.h"
#include "standin/game/game_server.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {
namespace {

using packet::Result;

Result Follow(GameClient& from, const GameClient& to) {
  return from.Ask(message::ReqFollow{.userId = to.UserId()}).result;
}

// The follow limit goes up with the followers: 30 below 10 followers, 40 from 10.
TEST(RelationLimitsTest, ANewPlayerFollowsThirtyAndTenFollowersRaiseThatToForty) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  std::vector<GameClient*> others;
  for (int i = 1; i <= 41; ++i) others.push_back(&bed.SignUp("P" + std::to_string(i)));
  for (int i = 0; i < 30; ++i) ASSERT_EQ(Follow(ann, *others[i]), Result::SUCCESS) << i;
  EXPECT_EQ(Follow(ann, *others[30]), Result::ERROR_BAD_PARAMERTER);

  for (int i = 0; i < 9; ++i) ASSERT_EQ(Follow(*others[i], ann), Result::SUCCESS);
  EXPECT_EQ(Follow(ann, *others[30]), Result::ERROR_BAD_PARAMERTER);
  ASSERT_EQ(Follow(*others[9], ann), Result::SUCCESS);
  for (int i = 30; i < 40; ++i) EXPECT_EQ(Follow(ann, *others[i]), Result::SUCCESS) << i;
  EXPECT_EQ(Follow(ann, *others[40]), Result::ERROR_BAD_PARAMERTER);
}

// Only a followed player can be marked a favourite; the mark comes off with the follow, and the
// follow list shows each mark as it stands.
TEST(RelationLimitsTest, OnlyAFollowedPlayerIsAFavouriteAndTheMarkGoesWithTheFollow) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& bob = bed.SignUp("Bob");
  GameClient& cid = bed.SignUp("Cid");
  const auto mark = [&](const GameClient& other, bool favourite) {
    return ann
        .Ask(message::ReqChangeFavoriteFollow{.userId = other.UserId(), .favoriteFlg = favourite})
        .result;
  };
  const auto favourites = [&] {
    std::vector<int> marked;
    const auto list = ann.Ask(message::ReqGetFollowList{.limit = 50});
    for (const auto& follow : list.message->userFollowProfile) {
      if (follow->favoriteFlg) marked.push_back(follow->profile->userId);
    }
    return marked;
  };
  EXPECT_EQ(mark(bob, true), Result::ERROR_BAD_PARAMERTER);
  ASSERT_EQ(Follow(ann, bob), Result::SUCCESS);
  ASSERT_EQ(Follow(ann, cid), Result::SUCCESS);
  ASSERT_EQ(mark(bob, true), Result::SUCCESS);
  EXPECT_THAT(favourites(), testing::ElementsAre(bob.UserId()));
  ASSERT_EQ(mark(bob, false), Result::SUCCESS);
  EXPECT_THAT(favourites(), testing::IsEmpty());
  ASSERT_EQ(mark(cid, true), Result::SUCCESS);
  ASSERT_EQ(ann.Ask(message::ReqRemoveFollow{.userId = cid.UserId()}).result, Result::SUCCESS);
  ASSERT_EQ(Follow(ann, cid), Result::SUCCESS);
  EXPECT_THAT(favourites(), testing::IsEmpty());
}

// A player blocks as many players as the tables allow, and is refused one more until one is let go.
TEST(RelationLimitsTest, APlayerBlocksAsManyAsTheTablesAllowAndNoMore) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  const int limit = ToInt(bed.Game().Tables().Figure({"ACCOUNT_BLOCK_PARAM", 1}));
  ASSERT_GE(limit, 1);
  std::vector<GameClient*> others;
  for (int i = 0; i <= limit; ++i) others.push_back(&bed.SignUp("P" + std::to_string(i)));
  const auto block = [&](const GameClient& other) {
    return ann.Ask(message::ReqBlock{.userId = other.UserId()}).result;
  };
  for (int i = 0; i < limit; ++i) ASSERT_EQ(block(*others[i]), Result::SUCCESS) << i;
  EXPECT_EQ(block(*others[limit]), Result::ERROR_BAD_PARAMERTER);
  EXPECT_EQ(block(*others[0]), Result::SUCCESS) << "one already blocked";
  ASSERT_EQ(ann.Ask(message::ReqRemoveBlock{.userId = others[0]->UserId()}).result,
            Result::SUCCESS);
  EXPECT_EQ(block(*others[limit]), Result::SUCCESS);
}

// As many guilds as the tables allow, the guilds that the player makes among them.
TEST(RelationLimitsTest, APlayerBelongsToTheTablesCountOfGuildsAtMost) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  const int most = ToInt(bed.Game().Tables().Figure({"GUILD_JOIN_LIMIT", 1}));
  ASSERT_GE(most, 1);
  const auto create = [&](int number) {
    return ann
        .Ask(message::ReqCreateGuild{.guild = MakePtr<structure::Guild>(
                                         structure::Guild{.name = fmt::format("G{}", number)})})
        .result;
  };
  for (int number = 1; number <= most; ++number) {
    EXPECT_EQ(create(number), Result::SUCCESS) << number;
  }
  EXPECT_EQ(create(most + 1), Result::ERROR_GUILD_JOIN_CAPACITY_OVER);
}

}  // namespace
}  // namespace varnex::standin::hostile

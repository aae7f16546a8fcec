/*
 * Plays Ann and Bob through the life of a guild: founding, applying, approving, handing over,
 * closing and being turned away. One client speaks for whoever signed in or signed up last, so the
 * SignIn calls between requests decide whose rights the next request is judged by. Ask returns the
 * answer to a request that should succeed, RefusalOf the error of one that should fail. Guild
 * state carries over from step to step within a test, so the order of the requests is part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace message;
using packet::Result;
using structure::Guild;
using JoinStatus = Guild::JoinStatus;

class GuildFlowTest : public testing::Test {
 protected:
  // Ann signs in last, so a test body starts out speaking as Ann and the guilds made at its top
  // have her as their master.
  GuildFlowTest() {
    bob = client.SignUp("Bob");
    ann = client.SignIn("Ann");
  }

  // Founds the guild as the player now signed in. The short name is the same for all of them:
  // Night Owls and Larks share it below without a refusal, while a repeated full name is refused.
  int Create(const std::string& name, Guild::JoinType type) {
    const auto guild = MakePtr<Guild>(Guild{.name = name, .shortName = "NO", .joinType = type});
    return client.Ask(ReqCreateGuild{.guild = guild})->guild->guildId;
  }

  // Includes guilds merely applied to, not just joined ones: a pending application is listed, and
  // one turned down drops out again.
  std::vector<int> MyGuildIds() {
    std::vector<int> ids;
    for (const auto& guild : client.Ask(ReqGetGuildList{})->guildList)
      ids.push_back(guild->guildId);
    return ids;
  }

  SignedInClient client;
  int ann = 0;
  int bob = 0;
};

TEST_F(GuildFlowTest, AnApplicationIsApprovedHandedOverAndDissolved) {
  const int id = Create("Night Owls", Guild::JoinType::APPROVAL);
  EXPECT_EQ(client.RefusalOf(ReqCreateGuild{
                .guild = MakePtr<Guild>(Guild{.name = "Night Owls", .shortName = "X"})}),
            Result::ERROR_GUILD_DUPLICATE_GUILD_NAME);
  client.SignIn("Bob");
  // The search takes part of a name in any case, so "owl" finds "Night Owls". The result comes
  // without its members, which is no sign of an empty guild: Ann is in it.
  const auto found = client.Ask(ReqSearchGuild{.searchStr = "owl"})->guildList;
  ASSERT_EQ(found.size(), 1);
  EXPECT_TRUE(found[0]->members.empty());
  // With APPROVAL a join request succeeds but leaves Bob an applicant until the master approves
  // him.
  EXPECT_EQ(client.Ask(ReqJoinGuild{.guildId = id})->guild->joinStatus, JoinStatus::JOIN_REQUEST);
  EXPECT_EQ(MyGuildIds(), std::vector{id});

  client.SignIn("Ann");
  EXPECT_TRUE(client.Ask(ReqGetGuildInfo{.guildId = id})->guildInfo->isQueueRequest);
  EXPECT_EQ(client.Ask(ReqGetGuildJoinRequest{.guildId = id})->requestUsers.at(0)->userId, bob);
  client.Ask(ReqGuildJoinRequestApprove{.guildId = id, .userId = bob});
  EXPECT_EQ(client.Ask(ReqGetGuildInfo{.guildId = id})->guildInfo->members.size(), 2);

  client.SignIn("Bob");
  // Cancelling withdraws an application; once approved, Bob is a member and has to leave instead.
  EXPECT_EQ(client.RefusalOf(ReqCancelJoinGuild{.guildId = id}), Result::ERROR_GUILD_ALREADY_JOIN);
  // Bob never asked for a main guild: the first one he joined became it by itself.
  EXPECT_TRUE(client.Ask(ReqGetGuildList{})->guildList.at(0)->isMainGuild);
  EXPECT_EQ(client.RefusalOf(ReqEditGuild{.name = "Mine", .joinType = 2, .guildId = id}),
            Result::ERROR_BAD_PARAMERTER);

  client.SignIn("Ann");
  // A master cannot walk out of a guild that still has another member. Handing the role to Bob
  // first makes the same request succeed two lines on.
  EXPECT_EQ(client.RefusalOf(ReqLeaveGuild{.guildId = id}), Result::ERROR_GUILD_FAILED_LEAVE);
  client.Ask(ReqGuildMasterMigration{.guildId = id, .toGuildMasterId = bob});
  client.Ask(ReqLeaveGuild{.guildId = id});
  EXPECT_TRUE(MyGuildIds().empty());

  client.SignIn("Bob");
  // Bob can close the guild because he is now its master. It was his main one, so the answer
  // reports 0, no main guild.
  EXPECT_EQ(client.Ask(ReqCloseGuild{.guildId = id})->mainGuildId, 0);
  EXPECT_TRUE(MyGuildIds().empty());
  // A closed guild's id is still recognised: asking for it gives an error of its own.
  EXPECT_EQ(client.RefusalOf(ReqGetGuildInfo{.guildId = id}), Result::ERROR_GUILD_DISSOLVED);
}

// A member who is connected was last seen now, whenever they signed in; one who is not keeps the
// time when they were.
TEST_F(GuildFlowTest, AMemberOnlineNowWasLastSeenNow) {
  const int id = Create("Larks", Guild::JoinType::FREE);
  client.SignIn("Bob");
  client.Ask(ReqJoinGuild{.guildId = id});
  // Read while Bob is the one connected, so this is the time his record should keep once Ann takes
  // over the client.
  const int64_t signedInAt = std::stoll(client.Command("clock"));
  client.SignIn("Ann");
  const int64_t later = signedInAt + 48 * 60;
  // Ann signed in before the clock moves, so finding her at the later time shows that her
  // connection counts, not her sign-in. Holding the clock lets the test compare exact values.
  client.Command("clock hold " + std::to_string(later));

  std::map<int, int64_t> lastSeen;
  for (const auto& member : client.Ask(ReqGetGuildInfo{.guildId = id})->guildInfo->members) {
    lastSeen[member->userId] = member->lastLogin;
  }
  EXPECT_EQ(lastSeen.at(ann), later);
  EXPECT_EQ(lastSeen.at(bob), signedInAt);
}

// A guild holds 30 members, its master among them (GUILD_MEMBER_CAPACITY).
// Only the master turns an application down, and only once; the application may then come again.
// A guild becomes the player's main one only once joined, and the list then marks it alone.
TEST_F(GuildFlowTest, AnApplicationTurnedDownMayComeAgainAndOnlyAJoinedGuildBecomesMain) {
  const int owls = Create("Night Owls", Guild::JoinType::APPROVAL);
  const int larks = Create("Larks", Guild::JoinType::FREE);
  client.SignIn("Bob");
  client.Ask(ReqJoinGuild{.guildId = owls});
  client.Ask(ReqJoinGuild{.guildId = larks});
  // Bob has only applied to the Owls, though he is already a member of the Larks, so the refusal
  // concerns this guild's status alone.
  EXPECT_EQ(client.RefusalOf(ReqSetMainGuild{.guildId = owls}), Result::ERROR_GUILD_NOT_JOIN);
  EXPECT_EQ(client.RefusalOf(ReqGuildJoinRequestCancel{.guildId = owls, .userId = bob}),
            Result::ERROR_BAD_PARAMERTER);

  client.SignIn("Ann");
  client.Ask(ReqGuildJoinRequestCancel{.guildId = owls, .userId = bob});
  // The first rejection used up the application, so a repeat gets its own error rather than
  // passing silently.
  EXPECT_EQ(client.RefusalOf(ReqGuildJoinRequestCancel{.guildId = owls, .userId = bob}),
            Result::ERROR_GUILD_ALREADY_REJECT);
  EXPECT_TRUE(client.Ask(ReqGetGuildJoinRequest{.guildId = owls})->requestUsers.empty());

  client.SignIn("Bob");
  EXPECT_EQ(MyGuildIds(), std::vector{larks});
  EXPECT_EQ(client.Ask(ReqJoinGuild{.guildId = owls})->guild->joinStatus, JoinStatus::JOIN_REQUEST);
  client.SignIn("Ann");
  client.Ask(ReqGuildJoinRequestApprove{.guildId = owls, .userId = bob});

  client.SignIn("Bob");
  client.Ask(ReqSetMainGuild{.guildId = owls});
  // Gathers every marked guild instead of checking the Owls alone, so a mark left behind on the
  // Larks would fail the comparison.
  std::vector<int> mains;
  for (const auto& guild : client.Ask(ReqGetGuildList{})->guildList) {
    if (guild->isMainGuild) mains.push_back(guild->guildId);
  }
  EXPECT_EQ(mains, std::vector{owls});
}

TEST_F(GuildFlowTest, AGuildHoldsThirtyMembers) {
  const int id = Create("Full", Guild::JoinType::FREE);
  client.SignIn("Bob");
  client.Ask(ReqJoinGuild{.guildId = id});
  // Ann and Bob are members one and two; numbers 3 to 30 add 28 more, which makes exactly 30.
  // SignUp also signs the new player in, so the join that follows is theirs.
  for (int member = 3; member <= 30; ++member) {
    client.SignUp(fmt::format("m{}", member));
    client.Ask(ReqJoinGuild{.guildId = id});
  }
  EXPECT_EQ(client.Ask(ReqGetGuildInfo{.guildId = id})->guildInfo->members.size(), 30u);
  // Past the hour in which one address may make 30 accounts.
  client.Command("step 3601");
  client.SignUp("late");
  EXPECT_EQ(client.RefusalOf(ReqJoinGuild{.guildId = id}),
            Result::ERROR_GUILD_MEMBER_CAPACITY_OVER);
}

// A full guild takes no application either: the master's approval of the thirty-first is refused.
TEST_F(GuildFlowTest, AFullGuildsMasterCannotApproveOneMore) {
  const int id = Create("Waiting", Guild::JoinType::APPROVAL);
  client.SignIn("Bob");
  client.Ask(ReqJoinGuild{.guildId = id});
  std::vector<int> applicants{bob};
  for (int member = 3; member <= 31; ++member) {
    // Past the hour in which one address may make 30 accounts.
    if (member == 31) client.Command("step 3601");
    applicants.push_back(client.SignUp(fmt::format("a{}", member)));
    // Applications take no place in the guild: thirty wait here while Ann is its sole member. The
    // limit is met at approval.
    client.Ask(ReqJoinGuild{.guildId = id});
  }
  client.SignIn("Ann");
  // Leaves out the last applicant. Of the 30 (Bob and a3 to a31) 29 are approved, which with Ann
  // fills the guild, so the one left over must be refused.
  for (size_t i = 0; i + 1 < applicants.size(); ++i)
    client.Ask(ReqGuildJoinRequestApprove{.guildId = id, .userId = applicants[i]});
  EXPECT_EQ(client.Ask(ReqGetGuildInfo{.guildId = id})->guildInfo->members.size(), 30u);
  EXPECT_EQ(
      client.RefusalOf(ReqGuildJoinRequestApprove{.guildId = id, .userId = applicants.back()}),
      Result::ERROR_GUILD_MEMBER_CAPACITY_OVER);
}

TEST_F(GuildFlowTest, JoinsAreRefusedByTheirConditions) {
  const int closed = Create("Closed", Guild::JoinType::STOP);
  const int open = Create("Open", Guild::JoinType::FREE);
  // The rank condition is added by an edit, which Ann may make as master. Bob's new account is
  // below rank 14.
  client.Ask(ReqEditGuild{
      .name = "Open", .shortName = "O", .joinType = 2, .joinRank = 14, .guildId = open});
  client.SignIn("Bob");
  EXPECT_EQ(client.RefusalOf(ReqJoinGuild{.guildId = closed}),
            Result::ERROR_GUILD_RECRUIT_SUSPENDED);
  EXPECT_EQ(client.RefusalOf(ReqJoinGuild{.guildId = open}), Result::ERROR_GUILD_NOT_ENOUGH_RANK);
}

TEST_F(GuildFlowTest, OthersSeeOnlyTheGuildsJoinedAndHiddenMembersStayHidden) {
  const int id = Create("Quiet", Guild::JoinType::APPROVAL);
  client.Ask(ReqEditGuild{
      .name = "Quiet", .shortName = "Q", .joinType = 1, .guildId = id, .isHideMember = true});
  client.SignIn("Bob");
  EXPECT_TRUE(client.Ask(ReqGetGuildInfo{.guildId = id})->guildInfo->members.empty());
  client.Ask(ReqJoinGuild{.guildId = id});
  // Bob's own profile lists the guild he has merely applied to; Ann, asking for the same profile
  // below, does not see it.
  const auto bobSeen = client.Ask(ReqUser{.userId = bob})->user->guildList;
  EXPECT_EQ(bobSeen.size(), 1);
  client.SignIn("Ann");
  EXPECT_TRUE(client.Ask(ReqUser{.userId = bob})->user->guildList.empty());
  client.Ask(ReqGuildJoinRequestApprove{.guildId = id, .userId = bob});
  // Bob must be approved before he can be expelled. The expulsion then stays on record as his
  // status, and his later message is refused for that very reason.
  client.Ask(ReqForceLeaveGuild{.userId = bob, .guildId = id});
  client.SignIn("Bob");
  EXPECT_EQ(client.Ask(ReqGetGuildInfo{.guildId = id})->guildInfo->joinStatus,
            JoinStatus::FORCE_LEAVE);
  EXPECT_EQ(client.RefusalOf(ReqSetGuildUserMessage{.guildId = id, .guildUserMessage = "hi"}),
            Result::ERROR_GUILD_ALREADY_FORCE_LEAVE);
}

}  // namespace
}  // namespace varnex

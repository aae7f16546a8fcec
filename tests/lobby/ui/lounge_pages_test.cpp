// The game server's pages of custom lounges, as the lounge list asks for them.

#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/follow.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using message::ReqGetChatRoomList;

// Checks how the server orders, splits and filters the list of custom lounges. The fixture fills
// the server through its control channel and then signs in as Ann, whose requests the tests send.
// Each test collects the pages by passing the cursors of one answer into the next request, and
// then compares what the pages held.
constexpr int kBobsLounges = 23;

class LoungePages : public testing::Test {
 protected:
  LoungePages() {
    // More than a player may make: the control channel makes them.
    bob = client.SignUp("Bob");
    for (int index = 0; index < kBobsLounges; ++index) {
      client.Command(fmt::format("lounge-make {}", bob));
    }
    ann = client.SignIn("Ann");
    // The reply is one line of ids parted by spaces, read by position: 1 is the locked lounge, 2
    // the one Ann is invited to, 3 the one she holds.
    const std::vector<std::string> ids =
        Split(Trim(client.Command(fmt::format("lounge-samples {}", ann))), ' ');
    locked = *ParseInt64(ids.at(1));
    invited = *ParseInt64(ids.at(2));
    held = *ParseInt64(ids.at(3));
  }

  // Every page, at most ten from the first, and what each held.
  std::vector<std::vector<Ptr<common::ChatRoomInfo>>> AllPages(bool followedOnly) {
    // Starts from the request's default cursors and stops once the next sequence is negative. The
    // cap of ten pages ends the loop even if that never comes.
    std::vector<std::vector<Ptr<common::ChatRoomInfo>>> pages;
    ReqGetChatRoomList request{.isFollowHostOnly = followedOnly};
    do {
      const auto page = client.Ask(request);
      pages.push_back(page->chatRoomList);
      // Either cursor may stand still while the other moves, but not both, or the same page would
      // be asked for again.
      EXPECT_TRUE(page->nextRequestSeq != request.requestSeq ||
                  page->nextRequestInvitedIndex != request.requestInvitedIndex)
          << "a page that moves no cursor";
      request.requestSeq = page->nextRequestSeq;
      request.requestInvitedIndex = page->nextRequestInvitedIndex;
    } while (request.requestSeq >= 0 && pages.size() < 10);
    return pages;
  }

  SignedInClient client;
  int ann = 0;
  int bob = 0;
  int64_t locked = 0;
  int64_t invited = 0;
  int64_t held = 0;
};

TEST_F(LoungePages, TheHeldLoungeComesFirstThenTheInvitedThenEveryOtherOnce) {
  const auto pages = AllPages(false);
  // Bob's 23 lounges and the 3 samples make 26, more than the 21 a page may hold, so there must be
  // a second page.
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_GE(pages[0].size(), 2u);
  EXPECT_EQ(pages[0][0]->roomId, held);
  EXPECT_TRUE(pages[0][0]->joinedFlg);
  EXPECT_TRUE(pages[0][0]->passwordFlg);
  EXPECT_GT(pages[0][0]->returnJoinLimitDate, 0);
  EXPECT_EQ(pages[0][1]->roomId, invited);
  EXPECT_TRUE(pages[0][1]->invitedFlg);
  std::set<int64_t> seen;
  for (const auto& page : pages) {
    EXPECT_LE(page.size(), 21u);
    for (const auto& room : page) {
      EXPECT_TRUE(seen.insert(room->roomId).second) << room->roomId << " twice";
      EXPECT_EQ(room->roomType, common::ChatType::CHAT_TYPE_PRIVATE);
      // Checked only if the locked lounge turns up; the total of 26 below notices one that is left
      // out.
      if (room->roomId == locked) EXPECT_TRUE(room->passwordFlg);
    }
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(kBobsLounges + 3));
}

// Twenty more hosts invite Ann, making 21 invitations: a page holds twenty, and the last one leads
// the next page.
TEST_F(LoungePages, InvitationsPastAPageComeFirstOnTheNext) {
  std::vector<int64_t> invitations{invited};
  for (int host = 0; host < 20; ++host) {
    const auto ids = Split(Trim(client.Command(fmt::format("lounge-samples {}", ann))), ' ');
    invitations.push_back(*ParseInt64(ids.at(2)));
  }
  const auto pages = AllPages(false);
  ASSERT_GE(pages.size(), 2u);
  std::vector<std::vector<int64_t>> invitedOn(pages.size());
  for (size_t page = 0; page < pages.size(); ++page) {
    for (const auto& room : pages[page]) {
      if (room->invitedFlg) invitedOn[page].push_back(room->roomId);
    }
  }
  EXPECT_EQ(invitedOn[0].size(), 20u);
  EXPECT_THAT(invitedOn[1], testing::ElementsAre(invitations.back()));
  EXPECT_EQ(pages[1].at(0)->roomId, invitations.back());
  // The order of the invitations within the first page is left open; only the set of all 21 is
  // compared.
  std::vector<int64_t> seen = invitedOn[0];
  seen.insert(seen.end(), invitedOn[1].begin(), invitedOn[1].end());
  EXPECT_THAT(seen, testing::UnorderedElementsAreArray(invitations));
}

TEST_F(LoungePages, FollowedHostsOnlyListsTheirLounges) {
  // Ann follows nobody yet, so even the lounges she holds or is invited to stay out.
  EXPECT_TRUE(AllPages(true).at(0).empty());
  client.Ask(message::ReqFollow{.userId = bob});
  size_t count = 0;
  for (const auto& page : AllPages(true)) {
    for (const auto& room : page) {
      EXPECT_EQ(room->hostUserId, bob);
      ++count;
    }
  }
  EXPECT_EQ(count, static_cast<size_t>(kBobsLounges));
}

}  // namespace
}  // namespace varnex

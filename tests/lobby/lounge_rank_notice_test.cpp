#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "protocol/structure/user.h"
#include "support/battle/relay_bed.h"
#include "support/battle/two_at_home.h"
#include "support/home_test.h"

// The lounge tells its log when a player high in the season's ranking comes in.
namespace varnex {
namespace {

class LoungeRankNoticeTest : public HomeTest {
 protected:
  // Each command may hold a {} that takes the player's own user id, known only once "home" has
  // run. One without it, such as "standin rank 7", passes unchanged, as fmt ignores spare
  // arguments.
  std::vector<std::string> ChatAfterEntering(const std::vector<std::string>& before) {
    Do({"home", "standin grant 42"});
    const structure::User& user = *Main::CacheData::ObservableUserData::User();
    m_name = user.name;
    for (const std::string& command : before) {
      Do({fmt::format(fmt::runtime(command), user.userId)});
    }
    Do({"lounge public", "seconds 2"});
    std::vector<std::string> lines;
    const Json stats = drive::GatherStats();
    for (const Json& line : stats["lobby"]["chat"].Items()) {
      lines.push_back(line.TextOr(""));
    }
    return lines;
  }

  std::string m_name;
};

TEST_F(LoungeRankNoticeTest, TheOwnPlaceInTheSeasonIsToldOnEntering) {
  const std::vector<std::string> chat =
      ChatAfterEntering({"standin rank 7", "standin season {} 3 900 4 3"});
  EXPECT_THAT(chat,
              testing::Contains(fmt::format("No. 1 of the season, {}, has come in!", m_name)));
}

TEST_F(LoungeRankNoticeTest, APlayerOutsideTheSeasonsRankingIsNotTold) {
  // Below S1 a season's result gives no place in its ranking.
  const std::vector<std::string> chat = ChatAfterEntering({"standin season {} 3 900 4 3"});
  // Matches only the notice's tail, so a notice with any place or name fails the test.
  EXPECT_THAT(chat, testing::Not(testing::Contains(testing::HasSubstr("has come in"))));
}

// A member high in the ranking who comes in later is told to those already there.
TEST(LoungeRankNoticeLong, AMemberHighInTheRankingIsToldWhenComingIn) {
  RelayBed bed;
  const auto [ann, bob] = TwoAtHome(bed, "Ann", "Bob");
  bed.Control("grant 42");
  const int bobUser = bed.Stats(bob)["user"].AsInt();
  // Only Bob is given a rank and a season result, so Ann's own entry must leave her log empty.
  bed.Control(fmt::format("rank 7 {}", bobUser));
  bed.Control(fmt::format("season {} 3 900 4 3", bobUser));
  const auto lines = [&bed](int player) {
    std::vector<std::string> chat;
    const Json lobby = bed.Stats(player)["lobby"];
    for (const Json& line : lobby["chat"].Items()) chat.push_back(line.TextOr(""));
    return chat;
  };
  const auto members = [&bed](int player) {
    const Json lobby = bed.Stats(player)["lobby"];
    return lobby["members"].Items().size();
  };
  bed.Send(ann, "lounge public");
  // Ann must be inside before Bob is sent, or she would not be the one already there.
  ASSERT_TRUE(bed.RunUntil([&] { return members(ann) == 1; }, 30));
  EXPECT_THAT(lines(ann), testing::IsEmpty());
  bed.Send(bob, "lounge public");
  ASSERT_TRUE(bed.RunUntil([&] { return members(ann) == 2; }, 30));
  const std::string notice = "No. 1 of the season, Bob, has come in!";
  EXPECT_THAT(lines(ann), testing::Contains(notice));
  EXPECT_THAT(lines(bob), testing::Contains(notice));
}

}  // namespace
}  // namespace varnex

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"

// The lounge tells its log when a player high in the season's ranking comes in.
namespace varnex {
namespace {

class LoungeRankNoticeTest : public HomeTest {
 protected:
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
  EXPECT_THAT(chat, testing::Contains(fmt::format("No. 1 of the season, {}, has come in!", m_name)));
}

TEST_F(LoungeRankNoticeTest, APlayerOutsideTheSeasonsRankingIsNotTold) {
  // Below S1 a season's result gives no place in its ranking.
  const std::vector<std::string> chat = ChatAfterEntering({"standin season {} 3 900 4 3"});
  EXPECT_THAT(chat, testing::Not(testing::Contains(testing::HasSubstr("has come in"))));
}

}  // namespace
}  // namespace varnex

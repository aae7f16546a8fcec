#include "outgame/windows/notices/review_reminder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game_status.h"
#include "core/app.h"
#include "data/observable_user_data.h"
#include "engine/base/strings.h"
#include "engine/base/subscription.h"
#include "engine/device/device.h"
#include "masterdata/text/text_table.h"
#include "outgame/home/windows_manager.h"
#include "platform/qlm/core.h"
#include "platform/qlm/modules/util.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"

namespace varnex::Main::Windows {
namespace {

// The review reminder that follows the first rise to rank C, answered to its end.
class ReviewReminderTest : public HomeTest {
 protected:
  // Rank C for the first time: the rank-up window, then the reminder's question.
  void ReachRankC() {
    Do({"home"});
    CacheData::ObservableUserData::User()->battleRank = structure::BattleRank::BATTLE_RANK_C;
    AcGameStatus::Instance()->rankBattleResult = MakePtr<AcGameStatus::RankBattleResult>(
        AcGameStatus::RankBattleResult{.isMostRankUp = true});
    Do({"view SNSMenu", "seconds 1", "tap BattleRankUp/Frame/Body/ButtonClose", "seconds 1"});
    ASSERT_TRUE(WindowsManager::Instance()->Get<ReviewReminder>()->IsOpen());
  }
};

// The page that each answer leads to: the store review after a yes, the support inquiry after a
// no, this one with the member's number, the app's version, the game's number and the platform
// kit's version when the platform has signed the player in, and empty values otherwise.
TEST_F(ReviewReminderTest, EachAnswerOpensItsPageAndTheInquiryCarriesThePlayersFigures) {
  std::vector<std::string> opened;
  const auto resolved = [](TextKey key) {
    return ReplaceAll(AcMasterDataText::GetText(key), "{WEBVIEW_URL}",
                      AcGameStatus::Instance()->WebViewUrl);
  };
  for (const bool isFun : {true, false}) {
    SCOPED_TRACE(isFun);
    ReachRankC();
    const Subscription heard =
        Device::UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
    Do({isFun ? "tap ReviewReminder/IsFun/Frame/Body/Object/Ok"
              : "tap ReviewReminder/IsFun/Frame/Body/Object/Cancel",
        "seconds 1",
        isFun ? "tap ReviewReminder/ToReview/Frame/Body/Object/Ok"
              : "tap ReviewReminder/ToInquiry/Frame/Body/Object/Ok",
        "seconds 1"});
    ASSERT_EQ(opened.size(), 1u);
    if (isFun) {
      EXPECT_EQ(opened.back(), resolved(TEXT_ID_MAIN("TX_REVIEW_STORE_URL")));
    } else {
      const bool isMember = QLMCore::IsLoggedIn() && QLMCore::GetMemberNo() != 0;
      const auto value = [&](const std::string& text) { return isMember ? text : ""; };
      EXPECT_EQ(opened.back(), resolved(TEXT_ID_MAIN("TX_HOME_INQUIRY_URL")) +
                                   "&_memberNo=" + value(std::to_string(QLMCore::GetMemberNo())) +
                                   "&_gameVer=" + value(AcVersion::Text()) +
                                   "&_gameNo=" + value(std::to_string(QLMCore::GetGameNo())) +
                                   "&_qlmVer=" + value(QLMUtil::QLMEngineSdkVersion()));
    }
    EXPECT_FALSE(WindowsManager::Instance()->Get<ReviewReminder>()->IsOpen());
    opened.clear();
    Quit();
  }
}

}  // namespace
}  // namespace varnex::Main::Windows

#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "engine/ui/text/text.h"
#include "net/server/observable_socket.h"
#include "protocol/message/hero.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableUserData;
using testing::HasSubstr;

constexpr const char* kPlay = "MenuGacha/HeroGachaList/Content/GachaList/{Hero draw}/Play";
constexpr const char* kStock = "MedalChangeDialog/Frame/Body/Possession";

class HeroDrawMedalsTest : public HomeTest {
 protected:
  // Every costume that the hero draw gives is held, so each draw pays free medals in its place.
  void HoldEveryCostume() {
    Do({"home", "standin grant 201", "standin grant 202", "standin grant 203", "standin grant 204",
        "standin grant 205", "standin grant 206", "standin charge 400"});
    Do({"tap ButtonGacha", "wait NetworkError 20", "tap NetworkError/Close", "wait ButtonHome 60",
        "tap ButtonGacha", "wait MenuGacha/Buttons/HeroButton 10",
        "tap MenuGacha/Buttons/HeroButton", std::string("wait ") + kPlay + " 10"});
  }

  // From the Play button to the reward window after the result's Return.
  void DrawAndReturn() {
    Do({std::string("tap ") + kPlay, "wait ConfirmDialog 5", "tap ConfirmDialog/Ok",
        "wait HeroGachaStartRoot/CardButtonRoot/Window 15",
        "tap HeroGachaStartRoot/CardButtonRoot/Window", "wait HeroGachaStartRoot/Skip 10",
        "tap HeroGachaStartRoot/Skip", "wait HeroGachaResultRoot/ButtonReturn 20",
        "tap HeroGachaResultRoot/ButtonReturn", "wait SimpleRewardGet 10", "seconds 1"});
  }

  // The account's medals of a kind as the stand-in holds them, asked without touching the
  // client's kept copy.
  static int Held(int medalType) {
    const auto answer =
        Await(Network::WebSocket::ObservableSocket::Request(message::ReqGetUserMedal{}));
    for (const auto& medal : answer->userMedalList) {
      if (medal->medalType == medalType) return medal->count;
    }
    return 0;
  }

  static std::string Stock(int row) {
    return drive::ShownText(
        *drive::RequireObject(fmt::format("{}/Medal{}/Value", kStock, row)).GetComponent<UiText>());
  }
};

// Two draws that each give a costume already held: the reward window counts what each draw gave,
// and the Medal slot then counts the free medals that the draws paid, as the account holds them,
// without the data being loaded again.
TEST_F(HeroDrawMedalsTest, FreeMedalsOfADrawCountInTheMedalSlotAtOnce) {
  HoldEveryCostume();
  const int kaze = ObservableUserData::User()->mainHeroId;
  for (int draw = 0; draw < 2; ++draw) {
    DrawAndReturn();
    EXPECT_THAT(drive::Execute("tree SimpleRewardGet"), HasSubstr("Received in all: 20x"));
    Do({"tap SimpleRewardGet/ButtonNext"});
    EXPECT_THAT(drive::Execute("tree SimpleRewardGet"), HasSubstr("Received in all: 10x"));
    Do({"tap SimpleRewardGet/ButtonClose", std::string("wait ") + kPlay + " 10"});
  }
  drive::Execute("standin commands");
  Do({"tap ButtonHero", "wait MenuHero/HeroList 20", "tap MenuHero/Chosen/Info/Buttons/Custom",
      "wait HeroProfile/Bottom/Medals/Slots/Slot0 20", "tap HeroProfile/Bottom/Medals/Slots/Slot0",
      std::string("wait ") + kStock + " 10", "seconds 1"});
  EXPECT_EQ(CountOf(drive::Execute("standin commands"), "reqGetUserMedal"), 0);
  EXPECT_EQ(Held(0), 40);
  EXPECT_EQ(Stock(1), "40 left");
  EXPECT_EQ(Stock(0), fmt::format("{} left", Held(kaze)));
}

// The draw's details say what a costume already held brings, and the reward window after such a
// draw counts the same: the free medals in its place, then the hero's own.
TEST_F(HeroDrawMedalsTest, TheDetailsSayWhatADrawOfACostumeHeldBrings) {
  HoldEveryCostume();
  Do({"tap MenuGacha/HeroGachaList/Content/GachaList/{Hero draw}/Banner",
      "wait SimpleHtmlWindow/Page 10"});
  const std::string page = drive::Execute("tree SimpleHtmlWindow");
  std::smatch figures;
  ASSERT_TRUE(std::regex_search(page, figures,
                                std::regex(R"(and (\d+) of that hero's medals\. In place of a )"
                                           R"(costume that you have already, it brings (\d+) )"
                                           R"(free medals)")))
      << page;
  Do({"tap SimpleHtmlWindow/Close", std::string("wait ") + kPlay + " 10"});
  DrawAndReturn();
  const std::string first = drive::Execute("tree SimpleRewardGet");
  EXPECT_THAT(first, HasSubstr("Free medals"));
  EXPECT_THAT(first, HasSubstr(fmt::format("Received in all: {}x", figures[2].str())));
  Do({"tap SimpleRewardGet/ButtonNext"});
  EXPECT_THAT(drive::Execute("tree SimpleRewardGet"),
              HasSubstr(fmt::format("Received in all: {}x", figures[1].str())));
}

}  // namespace
}  // namespace varnex

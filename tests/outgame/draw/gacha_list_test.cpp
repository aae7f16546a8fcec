#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/gacha/card_gacha_tables.h"
#include "net/server/observable_socket.h"
#include "protocol/message/gacha.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/gacha.h"
#include "protocol/structure/user.h"
#include "protocol/user_print.h"
#include "support/home_test.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;

constexpr int kStandard = 2;

class GachaListTest : public HomeTest {
 protected:
  template <class Message>
  auto Ask(Message request) {
    Ptr<packet::Rpc::ResponseOf<Message>> answer;
    ObservableSocket::Request(std::move(request)).Subscribe(this, [&answer](const auto& heard) {
      answer = heard;
    });
    EXPECT_TRUE(StepUntil([&answer] { return answer != nullptr; }));
    return answer;
  }

  // One draw, sent as the gacha's screen sends it, whose state the cache takes as the screen's
  // answer writes it.
  void Play(int price, int draws = 1) {
    const auto user =
        Ask(message::ReqUser{.userId = ObservableUserData::User()->userId, .currentFlg = true})
            ->user;
    const auto drawn =
        Ask(message::ReqPlayCardGacha{.gachaId = kStandard,
                                      .pattern = 1,
                                      .playNum = draws,
                                      .cost = price,
                                      .userPrint = UserEx::UserPrintForZudOzori(*user)});
    ASSERT_TRUE(drawn && drawn->gachaInfo);
    ObservableUserData::CardGacha().Put(drawn->gachaInfo);
  }
};

// The plays still needed for a gacha's ticket reward show in the look of their band: 11 or more
// in the first text, 4 to 10 in the second, 3 or fewer in the third.
TEST_F(GachaListTest, ThePlaysLeftToATicketShowInTheTextOfTheirBand) {
  // The grant changes the account, which the client's next request hears of and loads again.
  Do({"home", "standin grant 6", "tap ButtonBattle", "wait NetworkError 10",
      "tap NetworkError/Frame/Body/Object/Close", "wait ButtonBattle 30"});
  const std::string home = View();
  const auto gacha = AcMasterDataCardGacha::GetRecordById(kStandard);
  ASSERT_TRUE(gacha);
  const int price = AcMasterDataCardGachaPrice::GetRecord(kStandard, 0)->button1_price;
  const std::string ticket = fmt::format(
      "MenuGacha/CardGachaList/Content/GachaList/{{gacha {}}}/Info/Tickets/HeroTicket", kStandard);
  const struct {
    int left;
    int text;
  } bands[] = {{11, 0}, {10, 1}, {4, 1}, {3, 2}};
  int played = 0;
  for (const auto& [left, text] : bands) {
    SCOPED_TRACE(left);
    for (; played < gacha->ticket_reward_num - left; ++played) Play(price);
    if (View() != home) Do({"view " + home});
    Do({"tap ButtonGacha", "wait " + ticket + " 10"});
    for (int i = 0; i < 3; ++i) {
      const SceneObject* count =
          drive::RequireObject(ticket).FindChild("Count" + std::to_string(i));
      ASSERT_NE(count, nullptr);
      EXPECT_EQ(count->IsActive(), i == text) << i;
      if (i == text)
        EXPECT_EQ(drive::ShownText(count->RequireComponent<UiText>()), std::to_string(left));
    }
  }
}

// A play counts once towards a ticket reward, however many cards it draws, and the countdown says
// plays: one ten-card draw of the standard draw leaves 29 of its 30 to the hero ticket.
TEST_F(GachaListTest, TheCountdownToATicketCountsPlays) {
  Do({"home", "standin grant 6", "tap ButtonBattle", "wait NetworkError 10",
      "tap NetworkError/Frame/Body/Object/Close", "wait ButtonBattle 30"});
  const auto gacha = AcMasterDataCardGacha::GetRecordById(kStandard);
  ASSERT_TRUE(gacha);
  const auto price = AcMasterDataCardGachaPrice::GetRecord(kStandard, 0);
  ASSERT_EQ(price->button2_count, 10);
  Play(price->button2_price, price->button2_count);
  const std::string ticket = fmt::format(
      "MenuGacha/CardGachaList/Content/GachaList/{{gacha {}}}/Info/Tickets/HeroTicket", kStandard);
  Do({"tap ButtonGacha", "wait " + ticket + " 10"});
  const std::string shown = drive::Execute("tree " + ticket);
  EXPECT_THAT(shown, testing::HasSubstr(fmt::format("\"{}\"", gacha->ticket_reward_num - 1)));
  EXPECT_THAT(shown, testing::HasSubstr("\"plays\""));
}

// A banner's locks cover its price buttons until its picture has come, and stay while a picture
// that never comes is awaited.
TEST_F(GachaListTest, ABannersLocksStayUntilItsPictureHasCome) {
  Do({"home", "standin fault missing gacha_standard.png", "tap ButtonGacha",
      fmt::format("wait MenuGacha/CardGachaList/Content/GachaList/{{gacha {}}}/Banner 10",
                  kStandard),
      "seconds 3"});
  const auto banner = [](int gachaId) -> const SceneObject& {
    return drive::RequireObject(
        fmt::format("MenuGacha/CardGachaList/Content/GachaList/{{gacha {}}}/Banner", gachaId));
  };
  const auto locked = [&banner](int gachaId) {
    return banner(gachaId).FindChild("Waiting1")->IsActiveSelf();
  };
  EXPECT_TRUE(locked(kStandard));
  EXPECT_FALSE(banner(kStandard).RequireComponent<UiImage>().IsEnabled());
  constexpr int kFree = 1;
  EXPECT_FALSE(locked(kFree));
  EXPECT_TRUE(banner(kFree).RequireComponent<UiImage>().IsEnabled());
}

// A draw's details open at their top, whatever page was left scrolled before: the standard draw's
// long page scrolled to its end, then the free draw's.
TEST_F(GachaListTest, ADrawsDetailsOpenAtTheirTop) {
  const auto banner = [](int gachaId) {
    return fmt::format("MenuGacha/CardGachaList/Content/GachaList/{{gacha {}}}/Banner", gachaId);
  };
  const auto page = [] {
    return drive::RequireObject("SimpleHtmlWindow/Page").GetComponentInChildren<UiScrollView>();
  };
  constexpr int kFree = 1;
  Do({"home", "tap ButtonGacha", "wait " + banner(kStandard) + " 10", "seconds 1",
      "tap " + banner(kStandard), "wait SimpleHtmlWindow/Page 10", "seconds 1"});
  ASSERT_NE(page(), nullptr);
  ASSERT_GT(page()->MaxOffset(), 0);
  for (int i = 0; i < 6; ++i) Do({"swipe 0 900 SimpleHtmlWindow/Page", "seconds 0.5"});
  ASSERT_GT(page()->Offset(), 0);
  Do({"tap SimpleHtmlWindow/Close", "seconds 1", "tap " + banner(kFree),
      "wait SimpleHtmlWindow/Page 10", "seconds 1"});
  ASSERT_GT(page()->MaxOffset(), 0);
  EXPECT_EQ(page()->Offset(), 0);
}

}  // namespace
}  // namespace varnex

#include "data/observable_user_data.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "masterdata/hero/hero_medal_table.h"
#include "net/server/observable_socket.h"
#include "outgame/collection/hero/hero_profile_view.h"
#include "protocol/message/hero.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Vavuze {
namespace {

using CacheData::ObservableUserData;

constexpr const char* kDialog = "MedalChangeDialog/Frame/Body";
constexpr const char* kConfirm = "Dialogs/ConfirmDialog/Frame/Body/Buttons/Ok";

class HeroProfileTest : public HomeTest {
 protected:
  HeroProfileTest() {
    Do({"home", "standin grant 201", "standin grant 1040"});
    Await(ObservableUserData::GetHero(false));
    Await(ObservableUserData::GetUserMedal(false));
    kaze = ObservableUserData::User()->mainHeroId;
    Do({"tap ButtonHero", "wait MenuHero/HeroList 20", "tap MenuHero/Chosen/Info/Buttons/Custom",
        "wait HeroProfile/Bottom/Medals/Slots/Slot0 20", "seconds 1"});
    drive::Execute("standin commands");
  }
  static HeroProfileView& Profile() {
    return drive::RequireObject("HeroProfile").RequireComponent<HeroProfileView>();
  }
  Ptr<structure::HeroInfo> ServerHero() {
    for (const auto& hero :
         Await(Network::WebSocket::ObservableSocket::Request(message::ReqGetHeroList{}))->hero) {
      if (hero->heroId == kaze) return hero;
    }
    return nullptr;
  }

  int kaze = 0;
};

TEST_F(HeroProfileTest, ACostumeSwitchIsSavedWithTheHeroOnLeaving) {
  EXPECT_EQ(Profile().HeroId(), kaze);
  Do({"tap HeroProfile/Bottom/Costumes/Scroll/Content/Costume1", "seconds 2"});
  EXPECT_EQ(Profile().CostumeNo(), 1);
  EXPECT_EQ(ServerHero()->costumeNo, 0);
  Do({"tap HeroProfile/Head/Return", "seconds 2"});
  EXPECT_EQ(View(), "MenuHero");
  EXPECT_EQ(CountOf(drive::Execute("standin commands"), "reqSetHeroList"), 1);
  EXPECT_EQ(ServerHero()->costumeNo, 1);
}

TEST_F(HeroProfileTest, AnAutomaticRunSpendsOneMedalAChangeAndStopsByItsCondition) {
  const int stock = Profile().TotalMedalCount();
  ASSERT_GE(stock, 3);
  Do({"tap HeroProfile/Bottom/Medals/Slots/Slot2",
      std::string("wait ") + kDialog + "/Buttons/Decide",
      std::string("tap ") + kDialog + "/Auto/Toggle",
      std::string("tap ") + kDialog + "/Buttons/Decide", std::string("wait ") + kConfirm,
      std::string("tap ") + kConfirm});
  ASSERT_TRUE(StepUntil([] { return !Profile().IsRunning(); }, 60));
  const int changes = CountOf(drive::Execute("standin commands"), "reqSetHeroMedal");
  EXPECT_GE(changes, 1);
  EXPECT_EQ(Profile().TotalMedalCount(), stock - changes);
  const auto shown = Profile().CurrentHeroMedalInfos();
  ASSERT_EQ(shown.size(), 1u);
  const int level = AcMasterDataHeroMedal::GetRecord(shown.front()->medalId)->level;
  // It stops at a good enough medal, at its count, or when the stock runs out.
  EXPECT_TRUE(level >= 4 || changes == 10 || changes == stock)
      << changes << " changes, level " << level;
  EXPECT_TRUE(
      drive::RequireObject("HeroProfile/Head/Return").GetComponent<UiButton>()->IsInteractable());
  Do({"tap HeroProfile/Head/Return", "seconds 2"});
  EXPECT_EQ(View(), "MenuHero");
}

TEST_F(HeroProfileTest, AFailedChangeEndsTheRunSoThatThePlayerCanLeave) {
  Do({"standin fault refuse reqSetHeroMedal"});
  Do({"tap HeroProfile/Bottom/Medals/Slots/Slot0",
      std::string("wait ") + kDialog + "/Buttons/Decide",
      std::string("tap ") + kDialog + "/Buttons/Decide", std::string("wait ") + kConfirm,
      std::string("tap ") + kConfirm,
      "tap StaticSystem/ServerConnection/ConnectionCanvas/NetworkError/Frame/Body/Object/Close"});
  EXPECT_FALSE(Profile().IsRunning());
  EXPECT_TRUE(
      drive::RequireObject("HeroProfile/Head/Return").GetComponent<UiButton>()->IsInteractable());
  Do({"standin fault refuse off", "tap HeroProfile/Head/Return", "seconds 2"});
  EXPECT_EQ(View(), "MenuHero");
}

}  // namespace
}  // namespace varnex::Main::Vavuze

// The plate over another member's hero: its scale and sorting by distance, the side of the screen
// that holds it while the member speaks out of view, and the mark of a joined gate.

#include <gmock/gmock.h>

#include "app/config_param.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/rules/battle_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "lobby/ui/plates/lobby_gui_player_name.h"
#include "lobby/ui/plates/lobby_gui_player_name_manager.h"
#include "lobby/world/heroes/lobby_controller.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/root/lobby_main.h"
#include "protocol/common/lobby_player.h"
#include "support/battle/hero_bounds.h"
#include "support/home_test.h"
#include "support/lounge_members.h"

namespace varnex {
namespace {

using Manager = AcLobbyGuiPlayerNameManager;
using common::LobbyAdapterJoinType;

constexpr int kMember = 998;

class MemberPlateTest : public HomeTest {
 protected:
  void SetUp() override {
    Do({"home", "standin grant 42", "lounge public", "seconds 2"});
    const auto member =
        MakePtr<common::LobbyPlayer>(common::LobbyPlayer{.userId = kMember, .heroId = 10});
    hero = CreateLoungeMember(member);
    ASSERT_TRUE(hero);
    AcLobbyController::Lobby()->AddPlayer(member, EUserType::Other, *hero);
    // The hero stands where the test puts it: its control, which would follow the member's
    // snapshots, is off.
    hero->SetEnabled(false);
    StepFrames(3);
    plate = Manager::Instance()->PlateOf(kMember);
    ASSERT_NE(plate, nullptr);
  }

  static SceneObject& Own() { return AcLobbyMain::Instance()->OwnerHero()->Hero()->Object(); }
  static SceneObject& Camera() { return AcBattleController::GetPlayerCamera()->Object(); }

  // The member this far from the own hero, horizontally, along `way`; the plate follows.
  void PlaceAt(Vec3 way, float distance) {
    way.y = 0;
    hero->Hero()->Object().SetPosition(Own().Position() + glm::normalize(way) * distance);
    StepFrames(1);
  }
  void PlaceAt(const Vec3& point) {
    const Vec3 way = point - Own().Position();
    PlaceAt(way, glm::length(Vec2(way.x, way.z)));
  }

  static void Speak() {
    Manager::Speak(common::ChatMessage{
        .userId = kMember, .chatMessage = "hi", .messageType = common::MessageType::MESTYPE_FREE});
  }

  Ref<AcLobbyHeroControl> hero;
  AcLobbyGuiPlayerName* plate = nullptr;
};

// Below 20 units a plate keeps its size; further away it shrinks as 20 / distance; from 50 on it is
// hidden. Without a balloon that holds only under the quality that scales plates.
TEST_F(MemberPlateTest, APlateShrinksWithDistanceAndASpeakerNearbyIsDrawnInFront) {
  const Vec3 ahead = Camera().Forward();
  AcConfigParam::SetQualityLevel(0);
  PlaceAt(ahead, 40);
  EXPECT_EQ(plate->Scale(), 1) << "not scaled without the quality";
  EXPECT_TRUE(plate->IsVisible());
  AcConfigParam::SetQualityLevel(AcConfigQualityLevelDefine::ENABLE_GUI_PLAYER_NAME_SCALE);
  PlaceAt(ahead, 40);
  EXPECT_FLOAT_EQ(plate->Scale(), 0.5f);
  EXPECT_TRUE(plate->IsVisible());
  PlaceAt(ahead, 50.01f);
  EXPECT_FALSE(plate->IsVisible());

  AcConfigParam::SetQualityLevel(0);
  Speak();
  PlaceAt(ahead, 40);
  EXPECT_FLOAT_EQ(plate->Scale(), 0.5f);
  PlaceAt(ahead, 10);
  EXPECT_EQ(plate->Scale(), 1);
  PlaceAt(ahead, 50.01f);
  EXPECT_FALSE(plate->IsVisible());
  // Closer than 15 units, a speaker is drawn above every plate.
  PlaceAt(ahead, 14.9f);
  EXPECT_EQ(plate->GetSortPosZ(), AcLobbyGuiPlayerName::kLowestSortKey);
  PlaceAt(ahead, 15.01f);
  EXPECT_GT(plate->GetSortPosZ(), 0);
}

// A speaker behind the camera stands at the screen's edge on the side of the own hero's right or
// left that the member is on.
TEST_F(MemberPlateTest, ASpeakerBehindTheCameraStandsAtTheEdgeOfItsSide) {
  const Vec3 behind = Camera().Position() - Camera().Forward() * 3.0f;
  const Vec3 right = Own().Right() * 5.0f;
  Speak();
  PlaceAt(behind + right);
  EXPECT_EQ(plate->Place(), Vec2(540, -300));
  PlaceAt(behind - right);
  EXPECT_EQ(plate->Place(), Vec2(-540, -300));
}

// A gate mark takes its symbol and colour from its join type; the same type again only shows it,
// and no type is ignored. With the names switched off, a member's first snapshot shows no name.
TEST_F(MemberPlateTest, AGateMarkTakesItsTypesColourAndNamesSwitchedOffStayHidden) {
  SceneObject& mark = *plate->Object().FindChild("Contents/Adapter");
  UiImage& base = *mark.FindChild("Base")->GetComponent<UiImage>();
  Manager::ShowAdapterIcon(LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_NONE, kMember);
  EXPECT_FALSE(plate->IsAdapterIconShown());
  Manager::ShowAdapterIcon(LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_RED, kMember);
  EXPECT_TRUE(mark.FindChild("Battle")->IsActiveSelf());
  EXPECT_EQ(base.GetColor().ToHex(), "E8483FFF");
  mark.SetActive(false);
  base.SetColor(kWhite);
  Manager::ShowAdapterIcon(LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_RED, kMember);
  EXPECT_TRUE(plate->IsAdapterIconShown());
  EXPECT_EQ(base.GetColor(), kWhite);
  Manager::ShowAdapterIcon(LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_LOUNGE, kMember);
  EXPECT_TRUE(mark.FindChild("Lounge")->IsActiveSelf());
  EXPECT_FALSE(mark.FindChild("Battle")->IsActiveSelf());
  Manager::HideAdapterIcon(kMember);
  EXPECT_FALSE(plate->IsAdapterIconShown());
  EXPECT_EQ(plate->AdapterInfoType(), LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_NONE);

  Manager::Instance()->SetIsForceHidePlayerName(true);
  Manager::HidePlayerName(kMember);
  Manager::ShowPlayerName(kMember);
  EXPECT_FALSE(plate->IsNameShown());
}

}  // namespace
}  // namespace varnex

namespace varnex {
namespace {

using LoungePlateHeightTest = HomeTest;

// The lowest edge of a plate's name on the screen.
float LowestEdge(const AcLobbyGuiPlayerName& plate) {
  return UiRect::Of(*Ref(plate.Object().FindChild("Contents/Info/NameRoot"))).ScreenRect().Min().y;
}

// In the lounge, as in a battle, a hero's name plate stands just over the top of its hair or hat:
// its lowest edge, the name's, lies between the model's top and a point 12 cm over it on the
// screen, where an empty guild line under the name stood it some 30 px higher. A member of a guild
// shows the guild beside its name, one of none keeps no room for it.
TEST_F(LoungePlateHeightTest, ThePlateStandsJustOverTheHerosTop) {
  Do({"home", "standin grant 42", "lounge public", "seconds 2"});
  const AcLobbyHeroControl& own = *AcLobbyMain::Instance()->OwnerHero();
  const AcBattleHero& hero = *own.Hero();
  const AcLobbyGuiPlayerName* plate = Manager::Instance()->PlateOf(own.UserId());
  ASSERT_NE(plate, nullptr);
  const Camera& camera = *AcBattleController::GetPlayerCamera();
  const auto onScreen = [&](float height) {
    return camera.WorldToScreenPoint(hero.Position() + kUp * height).y;
  };
  const float top = TopOfModel(hero);
  EXPECT_GT(LowestEdge(*plate), onScreen(top));
  EXPECT_LT(LowestEdge(*plate), onScreen(top + 0.12f));

  const auto member = MakePtr<common::LobbyPlayer>(
      common::LobbyPlayer{.userId = kMember, .heroId = 10, .guildShortName = "VX"});
  const Ref<AcLobbyHeroControl> other = CreateLoungeMember(member);
  ASSERT_TRUE(other);
  AcLobbyController::Lobby()->AddPlayer(member, EUserType::Other, *other);
  other->OnReceiveFirstSync();
  StepFrames(3);
  const AcLobbyGuiPlayerName* guildsPlate = Manager::Instance()->PlateOf(kMember);
  ASSERT_NE(guildsPlate, nullptr);
  EXPECT_TRUE(
      Ref(guildsPlate->Object().FindChild("Contents/Info/NameRoot/InfoRoot"))->IsActiveSelf());
  EXPECT_FALSE(Ref(plate->Object().FindChild("Contents/Info/NameRoot/InfoRoot"))->IsActiveSelf());
}

}  // namespace
}  // namespace varnex

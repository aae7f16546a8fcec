// The seats of a custom room as each push redraws them: the team rules' warnings, the host's
// start buttons and the marks of a pending team change.
#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "engine/io/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/hero/hero_table.h"
#include "net/server/observable_socket.h"
#include "outgame/battlemenu/rooms/custom_friend_decks.h"
#include "outgame/battlemenu/rooms/custom_room_view.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "support/engine/text_assets.h"
#include "support/scripted_server.h"

namespace varnex {
namespace {

using Main::Battle::Custom::CustomRoomView;
using Main::Battle::Custom::FriendDeckListItem;
using Main::Battle::Custom::FriendDeckListPanel;
using message::PshCustomRoom;
using Type = common::BattleRegulation::RegulationType;

constexpr int kMe = 1;

int HeroOfRole(int role) {
  for (const auto& hero : AcMasterDataHero::GetRecordList()) {
    if (hero->RoleType() == role) return hero->id;
  }
  return 0;
}

Ptr<structure::CardInfo> Card(int id) {
  return MakePtr<structure::CardInfo>(structure::CardInfo{.cardId = id});
}

Ptr<structure::Player> Member(int userId, int group, int role, std::array<int, 4> cards) {
  return MakePtr<structure::Player>(structure::Player{
      .user = MakePtr<structure::User>(structure::User{.userId = userId}),
      .groupId = group,
      .battleDeckInfo =
          MakePtr<structure::BattleDeckInfo>(structure::BattleDeckInfo{.card1 = Card(cards[0]),
                                                                       .card2 = Card(cards[1]),
                                                                       .card3 = Card(cards[2]),
                                                                       .card4 = Card(cards[3])}),
      .heroInfo = MakePtr<structure::HeroInfo>(structure::HeroInfo{.heroId = HeroOfRole(role)})});
}

Ptr<common::BattleRegulationList> Rules(bool role, bool card, int members = 3) {
  auto rules = MakePtr<common::BattleRegulationList>();
  rules->regulations.push_back(MakePtr<common::BattleRegulation>(
      common::BattleRegulation{.type = Type::TEAM_MEMBERS, .enabled = true, .valueInt = members}));
  rules->regulations.push_back(MakePtr<common::BattleRegulation>(common::BattleRegulation{
      .type = Type::TEAM_SAME_ROLE_LIMITED, .enabled = true, .valueBool = role}));
  rules->regulations.push_back(MakePtr<common::BattleRegulation>(common::BattleRegulation{
      .type = Type::TEAM_SAME_CARD_LIMITED, .enabled = true, .valueBool = card}));
  return rules;
}

class CustomRoomSeatsTest : public ScriptedServer<packet::GamePacket> {
 protected:
  CustomRoomSeatsTest() {
    Hear(Network::WebSocket::ObservableSocket::Request(message::ReqUser{}));
    Answer({});
    Main::CacheData::ObservableUserData::SetUser(
        MakePtr<structure::User>(structure::User{.userId = kMe}));
    Spawn("components: [MainViewArgs]");
    root = &Spawn("canvas: 0\nchildren: [{use: Main/battle/custom_room}]");
    StepFrames();
  }
  void Push(PshCustomRoom push) {
    Tell({}, std::move(push));
    StepFrames();
  }
  SceneObject& At(std::string_view path) {
    SceneObject* object = root;
    while (object && !path.empty()) {
      const size_t cut = path.find('/');
      object = object->FindDescendant(path.substr(0, cut));
      path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
    }
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  UiButton& Button(const char* path) { return *At(path).GetComponent<UiButton>(); }
  FriendDeckListPanel& Panel(int team) {
    return *At(team == 1 ? "Blue" : "Red")
                .FindDescendant("Seats")
                ->GetComponent<FriendDeckListPanel>();
  }
  std::vector<FriendDeckListItem> Seats(int team) {
    std::vector<FriendDeckListItem> seated;
    for (const auto& item : Panel(team).DataSource()) {
      if (!item.waiting) seated.push_back(item);
    }
    return seated;
  }
  // The start row lies above the lowest 312 of the screen's 1920 units, which the view leaves to
  // the row of Back and Close.
  void ExpectStartAboveTheCloseRow() {
    const Rect row = UiRect::Of(At("Foot")).ScreenRect();
    const float closeRowTop = Screen::Size().y * 312 / 1920;
    EXPECT_GE(std::min(row.y, row.Max().y), closeRowTop - 0.5f);
  }
  SceneObject* root = nullptr;
};

// Two tanks in team 1, two attackers in team 2: all four warned; the host can start neither way.
TEST_F(CustomRoomSeatsTest, RepeatedRolesWarnAndLockTheStart) {
  ASSERT_NE(HeroOfRole(20), 0);
  ASSERT_NE(HeroOfRole(10), 0);
  Push({.type = PshCustomRoom::EventType::EVENT_JOIN,
        .userId = kMe,
        .hostId = kMe,
        .regulationList = Rules(true, false),
        .player = {Member(kMe, 1, 20, {1, 2, 3, 4}), Member(2, 1, 20, {5, 6, 7, 8}),
                   Member(3, 2, 10, {9, 10, 11, 12}), Member(4, 2, 10, {13, 14, 15, 16})}});
  for (int team : {1, 2}) {
    auto seats = Seats(team);
    ASSERT_EQ(seats.size(), 2u);
    for (const auto& seat : seats) {
      EXPECT_TRUE(seat.isWarning207);
      EXPECT_FALSE(seat.isWarning208);
    }
  }
  EXPECT_FALSE(Button("Foot/StartForce").IsInteractable());
  EXPECT_TRUE(At("Foot/StartForce").IsActiveSelf());
  EXPECT_FALSE(Button("Foot/Start").IsInteractable());
  EXPECT_FALSE(At("Foot/Start").IsActiveSelf());
}

// The rule enabled with valueBool false warns of nothing; six clean of 3v3 show only Start, five
// only StartForce.
TEST_F(CustomRoomSeatsTest, ARuleOffWarnsNothingAndTheFullRoomShowsStart) {
  auto six = std::vector{Member(kMe, 1, 20, {1, 2, 3, 4}),   Member(2, 1, 20, {1, 6, 7, 8}),
                         Member(3, 1, 10, {9, 10, 11, 12}),  Member(4, 2, 10, {13, 14, 15, 16}),
                         Member(5, 2, 10, {17, 18, 19, 20}), Member(6, 2, 30, {21, 22, 23, 24})};
  Push({.type = PshCustomRoom::EventType::EVENT_JOIN,
        .userId = kMe,
        .hostId = kMe,
        .regulationList = Rules(false, false),
        .player = six});
  for (int team : {1, 2}) {
    for (const auto& seat : Seats(team)) EXPECT_FALSE(seat.isWarning207 || seat.isWarning208);
  }
  EXPECT_TRUE(At("Foot/Start").IsActiveSelf());
  EXPECT_TRUE(Button("Foot/Start").IsInteractable());
  EXPECT_FALSE(At("Foot/StartForce").IsActiveSelf());
  six.pop_back();
  Push({.type = PshCustomRoom::EventType::EVENT_LEAVE, .userId = 6, .hostId = kMe, .player = six});
  EXPECT_FALSE(At("Foot/Start").IsActiveSelf());
  EXPECT_TRUE(At("Foot/StartForce").IsActiveSelf());
  EXPECT_TRUE(Button("Foot/StartForce").IsInteractable());
}

// The same card twice in team 2 marks both; once in each team marks nobody; the audience count.
TEST_F(CustomRoomSeatsTest, TheSameCardInOneTeamWarnsBothAndAcrossTeamsNobody) {
  Push({.type = PshCustomRoom::EventType::EVENT_JOIN,
        .userId = kMe,
        .hostId = kMe,
        .regulationList = Rules(true, true),
        .player = {Member(kMe, 1, 20, {50, 2, 3, 4}), Member(2, 2, 10, {50, 6, 7, 8}),
                   Member(3, 2, 30, {9, 10, 11, 77}), Member(4, 2, 40, {13, 77, 15, 16})},
        .audiences = {MakePtr<structure::Profile>(), MakePtr<structure::Profile>()}});
  const auto blue = Seats(1);
  ASSERT_EQ(blue.size(), 1u);
  EXPECT_FALSE(blue[0].isWarning208);
  const auto red = Seats(2);
  ASSERT_EQ(red.size(), 3u);
  EXPECT_FALSE(red[0].isWarning208);
  EXPECT_TRUE(red[1].isWarning208);
  EXPECT_TRUE(red[2].isWarning208);
  EXPECT_FALSE(Button("Foot/StartForce").IsInteractable());
  EXPECT_EQ(At("Audience/Count").GetComponent<UiText>()->Text(), "2");
}

// Another member's request: the requester selected, members outside its team changeable; the
// answer button interactable and the mark shown only outside the requester's team.
TEST_F(CustomRoomSeatsTest, AnotherMembersRequestMarksTheRequesterAndTheOtherTeam) {
  auto players = std::vector{Member(kMe, 1, 20, {1, 2, 3, 4}), Member(2, 1, 10, {5, 6, 7, 8}),
                             Member(3, 2, 30, {9, 10, 11, 12})};
  Push({.type = PshCustomRoom::EventType::EVENT_JOIN,
        .userId = kMe,
        .hostId = 3,
        .regulationList = Rules(true, true),
        .player = players});
  EXPECT_TRUE(At("ChangeTeam/Ask").IsActiveSelf());
  Push({.type = PshCustomRoom::EventType::EVENT_CHANGE_USER_STATE,
        .changeTeamId = 3,
        .hostId = 3,
        .player = players});
  EXPECT_FALSE(At("ChangeTeam/Ask").IsActiveSelf());
  EXPECT_FALSE(At("ChangeTeam/Cancel").IsActiveSelf());
  EXPECT_TRUE(At("ChangeTeam/Answer").IsActiveSelf());
  EXPECT_TRUE(Button("ChangeTeam/Answer").IsInteractable());
  EXPECT_TRUE(At("ChangeTeam/Answer/Mark").IsActiveSelf());
  const auto blue = Seats(1);
  const auto red = Seats(2);
  ASSERT_EQ(blue.size(), 2u);
  ASSERT_EQ(red.size(), 1u);
  EXPECT_TRUE(red[0].isSelect);
  EXPECT_FALSE(red[0].isChange);
  for (const auto& seat : blue) {
    EXPECT_FALSE(seat.isSelect);
    EXPECT_TRUE(seat.isChange);
  }
  // A requester of the own team: the answer shown but locked, no mark.
  Push({.type = PshCustomRoom::EventType::EVENT_CHANGE_USER_STATE,
        .changeTeamId = 2,
        .hostId = 3,
        .player = players});
  EXPECT_TRUE(At("ChangeTeam/Answer").IsActiveSelf());
  EXPECT_FALSE(Button("ChangeTeam/Answer").IsInteractable());
  EXPECT_FALSE(At("ChangeTeam/Answer/Mark").IsActiveSelf());
  // The own request: only Cancel.
  Push({.type = PshCustomRoom::EventType::EVENT_CHANGE_USER_STATE,
        .changeTeamId = kMe,
        .hostId = 3,
        .player = players});
  EXPECT_TRUE(At("ChangeTeam/Cancel").IsActiveSelf());
  EXPECT_FALSE(At("ChangeTeam/Answer").IsActiveSelf());
  EXPECT_FALSE(At("ChangeTeam/Ask").IsActiveSelf());
  EXPECT_TRUE(Seats(1)[0].isSelect);
  EXPECT_TRUE(Seats(2)[0].isChange);
  EXPECT_FALSE(Seats(1)[1].isChange);
}

// A host who created the room as audience, with no players yet: StartForce not interactable.
TEST_F(CustomRoomSeatsTest, AnAudienceHostAloneCannotStart) {
  Push({.type = PshCustomRoom::EventType::EVENT_JOIN_AUDIENCE,
        .userId = kMe,
        .hostId = kMe,
        .regulationList = Rules(false, false),
        .player = {}});
  EXPECT_TRUE(At("Foot/StartForce").IsActiveSelf());
  EXPECT_FALSE(Button("Foot/StartForce").IsInteractable());
  Push({.type = PshCustomRoom::EventType::EVENT_JOIN,
        .userId = 2,
        .hostId = kMe,
        .player = {Member(2, 1, 20, {1, 2, 3, 4})}});
  EXPECT_TRUE(Button("Foot/StartForce").IsInteractable());
}

// A room whose team rule no editor makes, as any server may send it to a guest: each panel builds
// no more seats than a team holds, 3, and at least one; a room of two has two. A host whose room
// says two billion sees Start once six are in.
TEST_F(CustomRoomSeatsTest, NoPanelBuildsMoreSeatsThanATeamHolds) {
  for (const auto [members, seats] :
       {std::pair(2'000'000'000, 3u), std::pair(4, 3u), std::pair(2, 2u), std::pair(-7, 1u)}) {
    SCOPED_TRACE(members);
    Push({.type = PshCustomRoom::EventType::EVENT_JOIN,
          .userId = kMe,
          .hostId = 2,
          .regulationList = Rules(false, false, members),
          .player = {Member(2, 1, 20, {1, 2, 3, 4}), Member(kMe, 2, 10, {5, 6, 7, 8})}});
    for (int team : {1, 2}) {
      EXPECT_EQ(Panel(team).DataSource().size(), seats);
      EXPECT_EQ(Seats(team).size(), 1u);
    }
  }
  Push({.type = PshCustomRoom::EventType::EVENT_JOIN,
        .userId = kMe,
        .hostId = kMe,
        .regulationList = Rules(false, false, 2'000'000'000),
        .player = {Member(kMe, 1, 20, {1, 2, 3, 4}), Member(2, 1, 20, {1, 6, 7, 8}),
                   Member(3, 1, 10, {9, 10, 11, 12}), Member(4, 2, 10, {13, 14, 15, 16}),
                   Member(5, 2, 10, {17, 18, 19, 20}), Member(6, 2, 30, {21, 22, 23, 24})}});
  EXPECT_EQ(Seats(1).size(), 3u);
  EXPECT_EQ(Seats(2).size(), 3u);
  EXPECT_TRUE(At("Foot/Start").IsActiveSelf());
  EXPECT_TRUE(Button("Foot/Start").IsInteractable());
}

// A seat of a team of two bears its mark beside the member's name, which it does not cover; a seat
// of a team of three bears none.
TEST_F(CustomRoomSeatsTest, ASeatOfATeamOfTwoMarksItBesideTheName) {
  for (const int members : {2, 3}) {
    SCOPED_TRACE(members);
    Push({.type = PshCustomRoom::EventType::EVENT_JOIN,
          .userId = kMe,
          .hostId = kMe,
          .regulationList = Rules(false, false, members),
          .player = {Member(kMe, 1, 20, {1, 2, 3, 4})}});
    At("MenuCustomRoom").SetActive(true);
    StepFrames();
    SceneObject& seat = *At("Blue").FindDescendant("Seat0");
    SceneObject& mark = *seat.FindDescendant("Image");
    ASSERT_EQ(mark.IsActive(), members == 2);
    if (members == 3) continue;
    const Rect name = UiRect::Of(*seat.FindChild("Member/Head/Name")).ScreenRect();
    EXPECT_FALSE(UiRect::Of(mark).ScreenRect().Overlaps(name));
  }
}

// The start row stays above the row of Back and Close, wherever the room's seats and notice take
// the most: for a guest who watches, whose notice takes a row of its own, and for a host who
// watches, each with all six seats warned of both team rules.
TEST_F(CustomRoomSeatsTest, TheStartRowStaysAboveTheCloseRow) {
  const auto six =
      std::vector{Member(2, 1, 20, {1, 2, 3, 4}),    Member(3, 1, 20, {1, 6, 7, 8}),
                  Member(4, 1, 20, {1, 10, 11, 12}), Member(5, 2, 10, {1, 14, 15, 16}),
                  Member(6, 2, 10, {1, 18, 19, 20}), Member(7, 2, 10, {1, 22, 23, 24})};
  for (const int host : {2, kMe}) {
    SCOPED_TRACE(host == kMe ? "the host watches" : "a guest watches");
    Push({.type = PshCustomRoom::EventType::EVENT_JOIN_AUDIENCE,
          .userId = kMe,
          .hostId = host,
          .regulationList = Rules(true, true),
          .player = six,
          .audiences = {MakePtr<structure::Profile>()}});
    // Shown as the view manager shows it.
    At("MenuCustomRoom").SetActive(true);
    StepFrames();
    ASSERT_TRUE(At("AudienceNotice").IsActive());
    for (int team : {1, 2}) {
      for (const auto& seat : Seats(team)) EXPECT_TRUE(seat.isWarning207 && seat.isWarning208);
    }
    ASSERT_TRUE(At("Foot").IsActive());
    ExpectStartAboveTheCloseRow();
  }
}

}  // namespace
}  // namespace varnex

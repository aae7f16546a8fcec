#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <thread>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/base/time.h"
#include "engine/io/udp_socket.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "masterdata/records/vocabulary/skill_row_ids.h"
#include "net/standin_process.h"
#include "protocol/battle/session.h"
#include "protocol/battle_datagram.h"
#include "protocol/battle_enums.h"
#include "protocol/wire_frame.h"
#include "support/battle/hero_bounds.h"
#include "support/battle/relay_bed.h"

namespace varnex {
namespace {

using battle::TARGET_TYPE;
using structure::HeaderPlayerState;

constexpr const char* kRoom = "b9 1 1:40,3:40,b11:40 2:40,b14:40,b15:40";
// Player 3 and bots 14 and 15 play the hero whose hero skill sets a turret, with a deck of a mine,
// a banner, a strike on every land and a card that leaves nothing.
constexpr const char* kKitRoom =
    "b9 1 1:40,3:130:200003-300004-400001-100001,b11:40 "
    "2:40,b14:130:200003-300004-400001-100001,b15:130:200003-300004-400001-100001";
constexpr float kStartSeconds = 60;
constexpr float kBattleSeconds = 260;

// A device of its own on the relay's port, which says whatever the test has it say.
class Intruder {
 public:
  Intruder(const std::string& host, int senderId)
      : m_socket(OpenSystemUdpSocket(host, Settings::Int("relay_port"))), m_senderId(senderId) {}

  template <class Message>
  void Send(int userId, Message message, HeaderPlayerState state = HeaderPlayerState::IN_BATTLE) {
    datagram::GameData datagram;
    datagram.header = MakePtr<datagram::Header>(datagram::Header{
        .battleId = "b9",
        .userId = userId,
        .packetId = ++m_packetId,
        .playerState = state,
        .senderId = m_senderId,
        .localHostId = 1,
    });
    datagram.data = datagram::MakeData(std::move(message));
    SendRaw(SealFrame(datagram));
  }

  void SendRaw(std::span<const uint8_t> bytes) { m_socket->Send(bytes); }

  // Joins the battle as the user, at that index of the first team and of its players, and waits
  // for the answer: the relay answers a join at once, before the ping that it reads next.
  void Join(int userId, int index, int64_t deviceToken) {
    Send(
        userId,
        battle::ReqJoinGame{.player = MakePtr<structure::Player>(structure::Player{
                                .user = MakePtr<structure::User>(structure::User{.userId = userId}),
                                .playerIndex = index,
                                .groupId = 1,
                                .groupIndex = index}),
                            .deviceToken = deviceToken},
        HeaderPlayerState::LOADING);
    Sync();
  }

  // Waits until the relay has read all that this device sent before: it answers a ping for no
  // battle at once, in the order it reads them. That answer is taken; the relay's others count
  // for HeardAnything. Fails the test if none comes.
  void Sync() {
    const int sequence = ++m_lastPing;
    SendRaw(SealFrame(
        datagram::GameData{.header = MakePtr<datagram::Header>(),
                           .data = datagram::MakeData(battle::ReqPing{.sequence = sequence})}));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      while (const std::optional<Bytes> frame = m_socket->Receive()) {
        const auto answer = OpenFrame<datagram::GameData>(*frame);
        if (answer && answer->data && answer->data->resPing &&
            answer->data->resPing->sequence == sequence) {
          return;
        }
        m_hasHeard = true;
      }
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the relay did not answer a ping";
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Whether the relay has said anything but the answers to Sync since the last call.
  bool HeardAnything() {
    bool heard = std::exchange(m_hasHeard, false);
    while (m_socket->Receive()) heard = true;
    return heard;
  }

 private:
  std::unique_ptr<UdpSocket> m_socket;
  int m_senderId;
  int m_packetId = 0;
  int m_lastPing = 0;
  bool m_hasHeard = false;
};

Ptr<structure::Target> Hero(int userId) {
  return MakePtr<structure::Target>(
      structure::Target{.type = ToWire(TARGET_TYPE::PLAYER), .id = userId});
}

Ptr<structure::Position> Place(float x) {
  return MakePtr<structure::Position>(structure::Position{.x = x, .y = 0, .z = 0});
}

Ptr<structure::SyncGame> EndedGame() {
  return MakePtr<structure::SyncGame>(structure::SyncGame{
      .isStarted = true,
      .isEnded = true,
      .result = structure::SyncGame::BattleResult::RESULT_RED_WIN,
  });
}

// All that a member who is not the host, or a stranger, may try on the room.
void SayEverythingOutOfTurn(Intruder& speaker, int ownHero, RandomStream& random) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 20; ++i) {
    Bytes noise(1 + random.Range(0, 300));
    for (uint8_t& byte : noise) byte = static_cast<uint8_t>(random.Range(0, 256));
    speaker.SendRaw(noise);
  }
  for (const int hero : {ownHero, 1}) {
    speaker.Send(hero, battle::PshSyncGame{.syncGame = EndedGame()});
    speaker.Send(hero, battle::PshGameEnd{.winner = 2});
    speaker.Send(hero, battle::MltCaptureLand{.landId = 11, .from_id = Hero(hero)});
    speaker.Send(hero, battle::PshChangeHost{.hostId = ownHero, .cpuUserIds = {1, 2, 11, 14, 15}});
    speaker.Send(hero, battle::PshTimeOut{.hostId = ownHero});
    speaker.Send(hero, battle::PshAllReceivedGameEnd{});
    speaker.Send(hero, battle::MltPos{.pos = Place(kNan), .id = Hero(hero)});
    speaker.Send(hero, battle::MltPos{.pos = Place(kInfinity), .id = Hero(1)});
    speaker.Send(hero, battle::MltDamageList{
                           .damageList = {MakePtr<battle::MltDamage>(battle::MltDamage{
                               .to_id = Hero(2), .from_id = Hero(hero), .value = 99999})}});
  }
  for (const int stranger : {0, 777, -5}) {
    speaker.Send(stranger, battle::MltPos{.pos = Place(1), .id = Hero(stranger)});
    speaker.Send(stranger, battle::MltAction{.actionId = ToWire(battle::ACTION_ID::SKILL_ATTACK)});
    speaker.Send(stranger, battle::MltCaptureLand{.landId = 999, .from_id = Hero(stranger)});
  }
}

bool IsRunning(RelayBed& bed, int client) {
  const Json stats = bed.Stats(client);
  return stats["time"].IsNumber() && stats["time"].AsFloat() < 179.5f;
}

bool HasEnded(RelayBed& bed, int client) { return bed.Stats(client)["winner"].IsNumber(); }

std::map<int, int> ScoresOf(const Json& stats) {
  std::map<int, int> scores;
  for (const Json& entry : stats["scores"].Items()) {
    scores[entry["user"].AsInt()] = entry["score"].AsInt();
  }
  return scores;
}

// Player 3 joins with its own socket and is ready until players 1 and 2, the host and the guest,
// are playing; gives their clients.
std::pair<int, int> StartWithMember(RelayBed& bed, Intruder& member, const char* room = kRoom) {
  const int host = bed.AddClient();
  const int guest = bed.AddClient();
  member.Join(3, 2, 33);
  bed.Send(host, std::string("online 1 ") + room);
  bed.Send(guest, std::string("online 2 ") + room);
  EXPECT_TRUE(bed.RunUntil(
      [&] {
        member.Send(3, battle::PshGameReady{.userId = 3}, HeaderPlayerState::WAIT_START);
        return IsRunning(bed, host) && IsRunning(bed, guest);
      },
      kStartSeconds));
  return {host, guest};
}

// Player 3 is an intruder that joins with its own socket; a stranger speaks from another address
// in the names of the host and of player 3. Neither ends the battle, takes a land or moves a hero,
// and the relay and both clients go on to the same end.
TEST(OnlineBattleLong, ForgedAndRandomDatagramsChangeNothing) {
  RelayBed bed;
  bed.OpenRoom(kRoom);
  Intruder member(bed.Address(), 3);
  Intruder stranger(bed.Address(), 1);
  Intruder strangerAsMember(bed.Address(), 3);
  const auto [host, guest] = StartWithMember(bed, member);
  ASSERT_TRUE(IsRunning(bed, host) && IsRunning(bed, guest));
  EXPECT_TRUE(member.HeardAnything());
  // The bursts come in the battle's first seconds, while the bots still walk to the lands from
  // their base, so that a land taken would be the forgers' doing.
  const Json hostBefore = bed.Stats(host);

  RandomStream random(7);
  for (int burst = 0; burst < 5; ++burst) {
    SayEverythingOutOfTurn(member, 3, random);
    SayEverythingOutOfTurn(stranger, 1, random);
    SayEverythingOutOfTurn(strangerAsMember, 3, random);
    // The relay has read all of it before the clock moves and the clients are asked.
    for (Intruder* speaker : {&member, &stranger, &strangerAsMember}) speaker->Sync();
    bed.RunRounds(3);
  }
  for (const int client : {host, guest}) {
    const Json stats = bed.Stats(client);
    EXPECT_FALSE(stats["winner"].IsNumber()) << client;
    for (const Json& hero : stats["scores"].Items()) {
      const int user = hero["user"].AsInt();
      if (user != 1 && user != 2 && user != 3)
        ASSERT_EQ(hero["captures"].AsInt(), 0) << "bot " << user << " took a land meanwhile";
    }
    EXPECT_EQ(stats["lands"].Dump(), hostBefore["lands"].Dump()) << client;
    for (const Json& hero : stats["scores"].Items()) {
      for (const Json& coordinate : hero["position"].Items()) {
        EXPECT_TRUE(std::isfinite(coordinate.AsFloat())) << hero["user"].AsInt();
      }
      if (hero["user"].AsInt() == 2) EXPECT_GT(hero["hp"].AsInt(), 0);
    }
  }
  EXPECT_FALSE(stranger.HeardAnything());

  bed.Send(host, "autoplay on");
  bed.Send(guest, "autoplay on");
  ASSERT_TRUE(bed.RunUntil([&] { return HasEnded(bed, host) && HasEnded(bed, guest); },
                           kBattleSeconds, 100));
  bed.RunRounds(30);
  const Json hostStats = bed.Stats(host);
  const Json guestStats = bed.Stats(guest);
  EXPECT_EQ(hostStats["winner"].AsInt(), guestStats["winner"].AsInt());
  EXPECT_EQ(hostStats["lands"].Dump(), guestStats["lands"].Dump());
  EXPECT_EQ(ScoresOf(hostStats), ScoresOf(guestStats));
}

// A battle that players 1 and 2, the host and the guest, play with player 3, which has a socket of
// its own and says what the test has it say.
class OnlineBattleWithAMember : public testing::Test {
 protected:
  explicit OnlineBattleWithAMember(const char* room = kRoom) : m_room(room) {}

  void SetUp() override {
    bed.OpenRoom(m_room);
    std::tie(host, guest) = StartWithMember(bed, member, m_room);
    ASSERT_TRUE(IsRunning(bed, host) && IsRunning(bed, guest));
  }

  // Player 3 says it in its own name, and the other devices go on for a few rounds once the relay
  // has read it.
  template <class Message>
  void Say(Message message) {
    member.Send(3, std::move(message));
    member.Sync();
    bed.RunRounds(3);
  }

  const char* m_room;
  RelayBed bed;
  Intruder member{bed.Address(), 3};
  int host = 0;
  int guest = 0;
};

// This client sends a hero's place, hits and a player's health in lists and snapshots, but a peer
// of another build may send them one by one, and both other devices take each as it stands: the
// place, the health, then a hit on it.
TEST_F(OnlineBattleWithAMember, APeersSingleMessagesReachEveryDevice) {
  constexpr int kHealth = 2000;
  constexpr int kHit = 250;
  const structure::Position place{.x = -30, .y = 0, .z = -6};
  Say(battle::MltPos{.pos = MakePtr<structure::Position>(place),
                     .target = MakePtr<structure::Position>(place)});
  Say(battle::MltSyncPlayer{.hp = kHealth});
  Say(battle::MltDamage{.to_id = Hero(3), .from_id = Hero(14), .value = kHit});
  for (const int client : {host, guest}) {
    const Json hero = HeroIn(bed.Stats(client), 3);
    EXPECT_EQ(hero["hp"].AsInt(), kHealth - kHit) << client;
    const std::vector<Json>& at = hero["position"].Items();
    ASSERT_EQ(at.size(), 3u) << client;
    EXPECT_NEAR(at[0].AsFloat(), place.x, 0.01f) << client;
    EXPECT_NEAR(at[1].AsFloat(), place.y, 0.01f) << client;
    EXPECT_NEAR(at[2].AsFloat(), place.z, 0.01f) << client;
  }
}

// A member says of its own hero what no hero can be, alone or in its snapshots: a health of two
// billion where its most is some thousands, a place of 1e30 or a speed that carries it there in a
// frame. Every other device shows the hero within its most health and on the stage, and goes on
// taking what an honest hero sends.
TEST_F(OnlineBattleWithAMember, APeersOwnHeroStaysWithinWhatAHeroCanBeOnEveryDevice) {
  constexpr int kHuge = 2'000'000'000;
  constexpr float kFar = 1e30f;
  const auto at = [](float x, float y, float z) {
    return MakePtr<structure::Position>(structure::Position{.x = x, .y = y, .z = z});
  };
  const auto snapshot = [&](int hp, Ptr<structure::Position> place, float speed) {
    return battle::MltSyncHero{
        .heroes = {MakePtr<structure::SyncHeroInfo>(structure::SyncHeroInfo{
            .pos = std::move(place),
            .hp = hp,
            .userId = 3,
            .speed = MakePtr<structure::Speed>(structure::Speed{.x = speed, .y = 0, .z = -speed}),
            .elapsedTime = 0.1f,
        })}};
  };
  struct Case {
    std::string name;
    std::function<void()> say;
  };
  const Case cases[] = {
      {"a health alone", [&] { member.Send(3, battle::MltSyncPlayer{.hp = kHuge}); }},
      {"a place alone", [&] { member.Send(3, battle::MltPos{.pos = at(kFar, 0, kFar)}); }},
      {"a health below nothing", [&] { member.Send(3, battle::MltSyncPlayer{.hp = -kHuge}); }},
      {"a snapshot's health and place",
       [&] { member.Send(3, snapshot(kHuge, at(-kFar, kFar, kFar), 0)); }},
      {"a place under the stage", [&] { member.Send(3, battle::MltPos{.pos = at(0, -kFar, 0)}); }},
      {"a snapshot's speed", [&] { member.Send(3, snapshot(1000, at(-30, 0, -6), kFar)); }},
      {"a hit of less than nothing",
       [&] {
         member.Send(3, battle::MltDamage{.to_id = Hero(3), .from_id = Hero(14), .value = -kHuge});
       }},
      {"a jump's speed upwards",
       [&] {
         member.Send(3, battle::MltAction{.actionId = ToWire(battle::ACTION_ID::DASH_SKILLJUMP),
                                          .from = at(-30, 0, -6),
                                          .to = at(-30, 0, -5),
                                          .actionParam2 = kFar});
       }},
  };
  for (const Case& claim : cases) {
    claim.say();
    member.Sync();
    bed.RunRounds(3);
    for (const int client : {host, guest}) {
      ExpectWithinWhatAHeroCanBe(HeroIn(bed.Stats(client), 3),
                                 fmt::format("{}, client {}", claim.name, client));
    }
  }
  // What an honest hero sends is still taken as it stands.
  const structure::Position place{.x = -30, .y = 0, .z = -6};
  member.Send(3, snapshot(1234, MakePtr<structure::Position>(place), 0));
  member.Sync();
  bed.RunRounds(3);
  for (const int client : {host, guest}) {
    const Json hero = HeroIn(bed.Stats(client), 3);
    EXPECT_EQ(hero["hp"].AsInt(), 1234) << client;
    EXPECT_NEAR(hero["position"].Items().at(0).AsFloat(), place.x, 0.5f) << client;
    EXPECT_NEAR(hero["position"].Items().at(2).AsFloat(), place.z, 0.5f) << client;
  }
}

// What an honest hero can be is taken on every device, up to the edges: its most health, and one
// more is its most; the corners of the stage's area (HR_RESTRICTED_PARAM: 100 either way along x
// and z, down to 20 below the ground), and a place just past its edge and under its floor, where a
// hit threw the hero off. No floor bears a hero there, so each copy falls from where it was told,
// a little, as the hero did, and is not pulled back onto the stage, until its owner tells of its
// death.
TEST_F(OnlineBattleWithAMember, AnHonestHeroIsTakenUpToTheStagesEdgeAndItsMostHealth) {
  constexpr float kFloor = -20;
  // Of the place told, where a copy goes on falling for the three rounds.
  constexpr float kFallen = 0.4f;
  const int most = HeroIn(bed.Stats(host), 3)["maxHp"].AsInt();
  ASSERT_GT(most, 0);
  ASSERT_EQ(HeroIn(bed.Stats(guest), 3)["maxHp"].AsInt(), most);
  for (const auto& [told, shown] : {std::pair{most, most}, {most + 1, most}, {1, 1}}) {
    Say(battle::MltSyncPlayer{.hp = told});
    for (const int client : {host, guest}) {
      EXPECT_EQ(HeroIn(bed.Stats(client), 3)["hp"].AsInt(), shown)
          << "told " << told << ", client " << client;
    }
  }
  const structure::Position places[] = {
      {.x = 100, .y = 0, .z = -100},
      {.x = -100, .y = -20, .z = 100},
      {.x = 100.8f, .y = -20.5f, .z = 0},
  };
  for (const structure::Position& place : places) {
    Say(battle::MltPos{.pos = MakePtr<structure::Position>(place),
                       .target = MakePtr<structure::Position>(place)});
    for (const int client : {host, guest}) {
      const Json hero = HeroIn(bed.Stats(client), 3);
      const std::vector<Json>& at = hero["position"].Items();
      ASSERT_EQ(at.size(), 3u) << client;
      const std::string name =
          fmt::format("({}, {}, {}), client {}", place.x, place.y, place.z, client);
      EXPECT_NEAR(at[0].AsFloat(), place.x, kFallen) << name;
      EXPECT_LE(at[1].AsFloat(), place.y + 0.01f) << name;
      EXPECT_GE(at[1].AsFloat(), kFloor - 1) << name;
      EXPECT_NEAR(at[2].AsFloat(), place.z, kFallen) << name;
    }
  }
  // The fall that the owner's device saw.
  Say(battle::MltDead{.damage = MakePtr<battle::MltDamage>(
                          battle::MltDamage{.to_id = Hero(3),
                                            .from_id = Hero(3),
                                            .value = most,
                                            .attr = ToWire(battle::ATK_ATTR::FALL)})});
  for (const int client : {host, guest}) {
    const Json hero = HeroIn(bed.Stats(client), 3);
    EXPECT_EQ(hero["hp"].AsInt(), 0) << client;
    EXPECT_EQ(hero["deaths"].AsInt(), 1) << client;
  }
}

// A battle that players 1 and 2, the host and the guest, play with player 3, which has a socket of
// its own, on a relay that checks nothing of a hero's messages: player 3 may say anything of any
// hero, in its own name or another's. Player 3's hero and the host's bots 14 and 15 have skills
// that leave objects.
class ForgedHeroMessages : public OnlineBattleWithAMember {
 protected:
  ForgedHeroMessages() : OnlineBattleWithAMember(kKitRoom) {}

  void SetUp() override {
    bed.Control("fault unchecked-heroes");
    OnlineBattleWithAMember::SetUp();
  }
};

// Each device takes a hit only from the victim's driver or from the host, alone or in a list. Each
// hit comes from a foe of its victim, so that none is refused as friendly.
TEST_F(ForgedHeroMessages, AHitFromOneWhoDoesNotDriveTheVictimChangesNothing) {
  constexpr int kHit = 250;
  struct Case {
    int speaker;
    int victim;
    int attacker;
    bool isListed;
    bool takes;
  };
  // In the name of the host, only the guest is asked: the host drives those bots itself.
  const Case cases[] = {
      {3, 2, 3, false, false},   // the guest's hero
      {3, 1, 14, false, false},  // the host's
      {3, 14, 3, false, false},  // a bot, which the host drives
      {3, 2, 3, true, false},    // the same in lists
      {3, 11, 14, true, false},  // and the host's other bot
      {3, 3, 14, false, true},   // its own
      {3, 3, 14, true, true},    // in a list
      {1, 14, 1, false, true},   // the host's bot, in the host's name
      {1, 15, 1, true, true},    // in a list
  };
  for (const Case& hit : cases) {
    const std::string name =
        fmt::format("{} on {}{}", hit.speaker, hit.victim, hit.isListed ? " in a list" : "");
    const std::vector<int> clients =
        hit.speaker == 3 ? std::vector<int>{host, guest} : std::vector<int>{guest};
    std::map<int, int> healthBefore;
    for (const int client : clients) {
      healthBefore[client] = HeroIn(bed.Stats(client), hit.victim)["hp"].AsInt();
      ASSERT_GT(healthBefore[client], kHit) << name;
    }
    auto damage = MakePtr<battle::MltDamage>(
        battle::MltDamage{.to_id = Hero(hit.victim), .from_id = Hero(hit.attacker), .value = kHit});
    if (hit.isListed) {
      member.Send(hit.speaker, battle::MltDamageList{.damageList = {damage}});
    } else {
      member.Send(hit.speaker, *damage);
    }
    member.Sync();
    bed.RunRounds(1);
    for (const int client : clients) {
      EXPECT_EQ(HeroIn(bed.Stats(client), hit.victim)["hp"].AsInt(),
                healthBefore[client] - (hit.takes ? kHit : 0))
          << name << ", client " << client;
    }
  }
}

// A skill object of a hero's special skill, as its driver would announce it.
Ptr<structure::SyncSkillObjInfo> SkillObject(int id, int ownerId) {
  using Kind = structure::BattleSkillParam::Type;
  return MakePtr<structure::SyncSkillObjInfo>(structure::SyncSkillObjInfo{
      .objId = id,
      .pos = Place(-20),
      .initialVelocity = Place(0),
      .objName = "Forged",
      .ownerId = Hero(ownerId),
      .baseAttackParam = MakePtr<structure::BattleAttackParam>(
          structure::BattleAttackParam{.owner = Hero(ownerId), .sender = Hero(ownerId)}),
      .skillParam = MakePtr<structure::BattleSkillParam>(
          structure::BattleSkillParam{.type = Kind::HeroSkill, .user_id = ownerId}),
      .skillParamParameter =
          MakePtr<structure::BattleSkillParamParameter>(structure::BattleSkillParamParameter{
              .skillType = MASTER_CARD_ID::SKILL_HERO_TURRET, .param1 = 10}),
  });
}

bool HoldsSkillObject(const Json& stats, int id) {
  return std::ranges::any_of(stats["skillObjects"].Items(),
                             [id](const Json& held) { return held.AsInt() == id; });
}

// The same holds for a skill object that a member announces for a hero, alone or in a snapshot:
// every device makes it only for the hero's driver or for the host.
TEST_F(ForgedHeroMessages, ASkillObjectFromOneWhoDoesNotDriveItsOwnerIsNotMade) {
  struct Case {
    int speaker;
    int ownerId;
    bool isSnapshot;
    bool isMade;
  };
  const Case cases[] = {
      {3, 2, false, false},   // the guest's hero
      {3, 14, false, false},  // a bot, which the host drives
      {3, 2, true, false},    // the same in snapshots
      {3, 14, true, false},   // and the bot's
      {3, 3, false, true},    // its own
      {3, 3, true, true},     // in a snapshot
      {1, 14, false, true},   // the host's bot, in the host's name
      {1, 15, true, true},    // in a snapshot
  };
  int id = 777000;
  for (const Case& announced : cases) {
    const std::string name = fmt::format("{} for {}{}", announced.speaker, announced.ownerId,
                                         announced.isSnapshot ? " in a snapshot" : "");
    ++id;
    if (announced.isSnapshot) {
      member.Send(announced.speaker,
                  battle::MltSyncSkillObject{.ownerUserIds = {announced.speaker},
                                             .objs = {SkillObject(id, announced.ownerId)}});
    } else {
      member.Send(announced.speaker,
                  battle::MltCreateSkillObject{.obj = SkillObject(id, announced.ownerId)});
    }
    member.Sync();
    bed.RunRounds(1);
    for (const int client :
         announced.speaker == 3 ? std::vector<int>{host, guest} : std::vector<int>{guest}) {
      EXPECT_EQ(HoldsSkillObject(bed.Stats(client), id), announced.isMade)
          << name << ", client " << client;
    }
  }
}

// A card's banner, which stands where its snapshots place it.
Ptr<structure::SyncSkillObjInfo> Standing(Ptr<structure::SyncSkillObjInfo> record) {
  record->skillParam->type = structure::BattleSkillParam::Type::Skill;
  record->skillParam->data_id = MASTER_CARD_ID::CS_SET_DEBUF00;
  record->skillParamParameter->skillType = MASTER_CARD_ID::SKILL_SET_UP_ATTACK;
  record->skillParamParameter->param1 = 20;
  return record;
}

// Nor does a device move a skill object, to a place or by a snapshot, for one who does not drive
// its owner: here a bot's, which the host announces to the guest.
TEST_F(ForgedHeroMessages, ASkillObjectMovesOnlyForTheDriverOfItsOwner) {
  constexpr int kId = 777100;
  member.Send(1, battle::MltCreateSkillObject{.obj = Standing(SkillObject(kId, 14))});
  member.Sync();
  bed.RunRounds(1);
  ASSERT_TRUE(HoldsSkillObject(bed.Stats(guest), kId));
  const auto placeOnGuest = [&] {
    return bed.Stats(guest)["skillObjectPositions"][std::to_string(kId)].Items().at(0).AsFloat();
  };
  struct Case {
    int speaker;
    bool isSnapshot;
    bool moves;
  };
  // The member's snapshot names itself as the owner, and the object by its id.
  const Case cases[] = {{3, false, false}, {3, true, false}, {1, false, true}, {1, true, true}};
  float age = 0;
  for (const Case& move : cases) {
    const std::string name =
        fmt::format("{}{}", move.speaker, move.isSnapshot ? " in a snapshot" : "");
    const float before = placeOnGuest();
    const auto record = Standing(SkillObject(kId, move.speaker == 1 ? 14 : move.speaker));
    record->pos = Place(before + 5);
    // A snapshot counts when it is newer than the last.
    record->totalElapsedTime = ++age;
    if (move.isSnapshot) {
      member.Send(move.speaker, battle::MltSyncSkillObject{.objs = {record}});
    } else {
      member.Send(move.speaker, battle::MltPosSkillRangeObject{.objId = kId, .pos = record->pos});
    }
    member.Sync();
    bed.RunRounds(1);
    EXPECT_EQ(placeOnGuest() > before + 0.01f, move.moves) << name;
  }
}

// Player 3 plays the hero whose passive throws a bomb ahead as it runs: the throw carries the
// hero's own speed along the ground and rises at 7 a second, and every device flies the bomb from
// the launch that its owner tells.
class AMembersThrows : public OnlineBattleWithAMember {
 protected:
  AMembersThrows() : OnlineBattleWithAMember("b9 1 1:40,3:70,b11:40 2:40,b14:40,b15:40") {}
};

// A member tells of bombs launched at 1e30 along both axes, at no number, and, honestly, at 3
// along the ground. Every device holds a launch along the ground to the speed of the fastest hero
// and its rise to the throw's, and makes none of no number.
TEST_F(AMembersThrows, ItsBombFliesNoFasterThanAHeroThrows) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    structure::Position told;
    bool isMade;
    std::vector<float> held;
  };
  const Case cases[] = {
      {"no number", {.x = kNan, .y = 7, .z = 0}, false, {}},
      {"honest", {.x = 3, .y = 7, .z = 0}, true, {3, 7, 0}},
      {"1e30", {.x = 1e30f, .y = 1e30f, .z = 0}, true, {100, 7, 0}},
  };
  int id = 21'000'000;
  for (const Case& c : cases) {
    const auto bomb = MakePtr<structure::SyncSkillObjInfo>(structure::SyncSkillObjInfo{
        .objId = ++id,
        .pos = Place(-20),
        .initialVelocity = MakePtr<structure::Position>(c.told),
        .objName = "PassiveSkill",
        .ownerId = Hero(3),
        .baseAttackParam = MakePtr<structure::BattleAttackParam>(
            structure::BattleAttackParam{.owner = Hero(3), .sender = Hero(3)}),
        .skillParam = MakePtr<structure::BattleSkillParam>(structure::BattleSkillParam{
            .type = structure::BattleSkillParam::Type::HeroPassive, .user_id = 3}),
        .skillParamParameter =
            MakePtr<structure::BattleSkillParamParameter>(structure::BattleSkillParamParameter{
                .skillType = MASTER_CARD_ID::SKILL_SET_TIMER_LARGE_DAMAGE, .param1 = 1.5f}),
    });
    member.Send(3, battle::MltSyncSkillObject{.ownerUserIds = {3}, .objs = {bomb}});
    member.Sync();
    bed.RunRounds(1);
    for (const int client : {host, guest}) {
      const std::string name = fmt::format("{}, client {}", c.name, client);
      const Json stats = bed.Stats(client);
      ASSERT_EQ(HoldsSkillObject(stats, id), c.isMade) << name;
      if (!c.isMade) continue;
      std::vector<float> launch;
      for (const Json& axis : stats["skillObjectStates"][std::to_string(id)]["launch"].Items()) {
        launch.push_back(axis.AsFloat());
      }
      EXPECT_THAT(launch, testing::Pointwise(testing::FloatNear(0.01f), c.held)) << name;
      for (const Json& axis : stats["skillObjectPositions"][std::to_string(id)].Items()) {
        EXPECT_LE(std::abs(axis.AsFloat()), 101) << name;
      }
    }
  }
}

// A battle that players 1 and 2, the host and the guest, play with player 3, which has a socket of
// its own and a hero whose skills leave objects.
class AMembersSkillObjects : public OnlineBattleWithAMember {
 protected:
  AMembersSkillObjects() : OnlineBattleWithAMember(kKitRoom) {}
};

// One of player 3's skills, as its device names it in an object's record.
struct KitSkill {
  structure::BattleSkillParam::Type kind;
  int dataId;
  int effect;
  float life;
};

using Kind = structure::BattleSkillParam::Type;
constexpr KitSkill kTurret{Kind::HeroSkill, 0, MASTER_CARD_ID::SKILL_HERO_TURRET, 10};
constexpr KitSkill kMine{Kind::Card, 200003, MASTER_CARD_ID::SKILL_SET_LARGE_DAMAGE, 40};
constexpr KitSkill kBanner{Kind::Card, 300004, MASTER_CARD_ID::SKILL_SET_UP_ATTACK, 20};
constexpr KitSkill kStrike{Kind::Card, 400001, MASTER_CARD_ID::SKILL_REMOTE_LARGE_DAMAGE, 2.5f};

// An object of player 3's hero, as its device would announce it.
Ptr<structure::SyncSkillObjInfo> KitObject(int id, const KitSkill& skill, structure::Position at) {
  return MakePtr<structure::SyncSkillObjInfo>(structure::SyncSkillObjInfo{
      .objId = id,
      .pos = MakePtr<structure::Position>(at),
      .initialVelocity = Place(0),
      .objName = skill.kind == Kind::HeroSkill ? "HeroSkill" : "SkillRange",
      .ownerId = Hero(3),
      .baseAttackParam = MakePtr<structure::BattleAttackParam>(
          structure::BattleAttackParam{.owner = Hero(3), .sender = Hero(3)}),
      .skillParam = MakePtr<structure::BattleSkillParam>(
          structure::BattleSkillParam{.type = skill.kind, .user_id = 3, .data_id = skill.dataId}),
      .skillParamParameter = MakePtr<structure::BattleSkillParamParameter>(
          structure::BattleSkillParamParameter{.skillType = skill.effect, .param1 = skill.life}),
  });
}

// Player 3's own numbers for its objects start past these.
constexpr int kFirstObjectId = 21'000'000;

int CountHeld(const Json& stats, int first, int last) {
  return static_cast<int>(std::ranges::count_if(stats["skillObjects"].Items(), [&](const Json& id) {
    return id.AsInt() >= first && id.AsInt() <= last;
  }));
}

// A member announces 20,000 objects of its own hero, 100 a snapshot. Every other device makes the
// first that the hero's skills can keep in the field at once and no more. By the tables, in a
// battle of 180 s on a stage of five lands, each skill keeps the use just made, one whose end is
// not yet told, and those made within an object's life at one use a cooldown, and an object that
// ends by its time lives its life and a trap's 3 s of setting besides:
//   the hero skill's turret, 10 s, within a second of the last:    2 + 13 = 15
//   the mine (card 200003), which waits for an enemy, every 22 s:   2 + ceil(180 / 22) = 11
//   the banner (card 300004), 20 s, every 32 s:                     2 + 1 = 3
//   the strike on every land (card 400001), 2.5 s, every 45 s:      (2 + 1) x 5 lands = 15
// and the fourth card, the passive and the action leave nothing: 44 at once.
TEST_F(AMembersSkillObjects, AFloodOfItsOwnObjectsIsHeldToWhatItsSkillsMake) {
  constexpr int kFlood = 20'000;
  constexpr int kPerSnapshot = 100;
  constexpr int kSnapshotsBetweenSyncs = 20;
  constexpr int kMost = 44;
  ASSERT_EQ(bed.Stats(host)["lands"].Items().size(), 5u);
  const KitSkill skills[] = {kTurret, kMine, kBanner, kStrike};
  const int last = kFirstObjectId + kFlood;
  for (int sent = 0; sent < kFlood; sent += kPerSnapshot) {
    battle::MltSyncSkillObject snapshot{.ownerUserIds = {3}};
    for (int i = sent; i < sent + kPerSnapshot; ++i) {
      snapshot.objs.push_back(KitObject(kFirstObjectId + 1 + i, skills[i % std::size(skills)],
                                        {.x = -20, .y = 0, .z = static_cast<float>(i % 7)}));
    }
    member.Send(3, std::move(snapshot));
    if (sent == 0) {
      member.Sync();
      bed.RunRounds(1);
      for (const int client : {host, guest}) {
        EXPECT_EQ(CountHeld(bed.Stats(client), kFirstObjectId, last), kMost) << client;
      }
    }
    if ((sent / kPerSnapshot) % kSnapshotsBetweenSyncs == 0) member.Sync();
  }
  member.Sync();
  bed.RunRounds(3);
  for (const int client : {host, guest}) {
    const int held = CountHeld(bed.Stats(client), kFirstObjectId, last);
    EXPECT_GT(held, 0) << client;
    EXPECT_LE(held, kMost) << client;
  }
}

// Every device stands a member's skill object on the stage's area, as it does the hero, whatever
// place its record tells, when it is made, moved or corrected by a snapshot: 100 either way from
// the middle along x and z and from 20 below the ground to 100 above it, or just past the edge.
TEST_F(AMembersSkillObjects, ItsObjectsStandOnTheStageWhateverPlaceItTells) {
  constexpr float kFar = 1e30f;
  constexpr float kMost = std::numeric_limits<float>::max();
  const auto expectOnStage = [&](const std::string& name) {
    for (const int client : {host, guest}) {
      const Json stats = bed.Stats(client);
      for (const Json& at : stats["skillObjectPositions"].Items()) {
        const std::vector<Json>& axes = at.Items();
        ASSERT_EQ(axes.size(), 3u);
        const std::string where = fmt::format("{}: object {} on client {}", name, at.Key(), client);
        for (const Json& axis : axes) {
          ASSERT_TRUE(axis.IsNumber() && std::isfinite(axis.AsFloat())) << where;
        }
        EXPECT_LE(std::abs(axes[0].AsFloat()), 101) << where;
        EXPECT_GE(axes[1].AsFloat(), -21) << where;
        EXPECT_LE(axes[1].AsFloat(), 100) << where;
        EXPECT_LE(std::abs(axes[2].AsFloat()), 101) << where;
      }
    }
  };
  const structure::Position made[] = {
      {.x = kFar, .y = 0, .z = kFar},
      {.x = kMost, .y = 0, .z = -kMost},
      {.x = -kFar, .y = -kFar, .z = 0},
      {.x = 0, .y = kMost, .z = 0},
  };
  int id = kFirstObjectId;
  for (const structure::Position& at : made) {
    Say(battle::MltCreateSkillObject{.obj = KitObject(++id, kBanner, at)});
    expectOnStage(fmt::format("made at ({}, {}, {})", at.x, at.y, at.z));
  }
  // One made where a banner can stand is moved far off, alone and by a newer snapshot.
  const int banner = ++id;
  Say(battle::MltCreateSkillObject{.obj = KitObject(banner, kBanner, {.x = -20, .y = 0, .z = 0})});
  for (const int client : {host, guest}) ASSERT_TRUE(HoldsSkillObject(bed.Stats(client), banner));
  Say(battle::MltPosSkillRangeObject{
      .objId = banner,
      .pos = MakePtr<structure::Position>(structure::Position{.x = kFar, .z = kFar})});
  expectOnStage("moved to 1e30");
  const auto corrected = KitObject(banner, kBanner, {.x = kMost, .y = 0, .z = -kMost});
  corrected->totalElapsedTime = 1;
  Say(battle::MltSyncSkillObject{.objs = {corrected}});
  expectOnStage("corrected to the largest float");
  // And a place on the stage is taken as it stands.
  Say(battle::MltPosSkillRangeObject{
      .objId = banner, .pos = MakePtr<structure::Position>(structure::Position{.x = -25, .z = 2})});
  for (const int client : {host, guest}) {
    const Json at = bed.Stats(client)["skillObjectPositions"][std::to_string(banner)];
    ASSERT_EQ(at.Items().size(), 3u) << client;
    EXPECT_NEAR(at.Items()[0].AsFloat(), -25, 0.01f) << client;
    EXPECT_NEAR(at.Items()[2].AsFloat(), 2, 0.01f) << client;
  }
}

// Card 400001's strike on every land, SKILL_REMOTE_LARGE_DAMAGE, lands 2.5 s after it is set with
// 2.5 to 3.5 times its hero's attack. A member tells of such strikes of its own: one a million
// times as strong that waits 1e30 s, one a thousandth as strong that lands at once, and an honest
// one. Every device holds each within its record, and the honest one as told, where the strong one
// took a bot of 3,560 HP in one blow.
TEST_F(AMembersSkillObjects, ItsObjectsAreAsStrongAsTheirRecordMakesThem) {
  struct Case {
    float toldWait;
    float toldTimes;
    float heldWait;
    float heldTimes;
  };
  const Case cases[] = {{1e30f, 1e6f, 2.5f, 3.5f}, {0, 0.001f, 2.5f, 2.5f}, {2.5f, 3, 2.5f, 3}};
  int id = kFirstObjectId;
  for (const Case& c : cases) {
    const auto object = KitObject(++id, kStrike, {.x = 20, .y = 0, .z = 0});
    object->skillParamParameter->param1 = c.toldWait;
    object->skillParamParameter->param2 = c.toldTimes;
    Say(battle::MltCreateSkillObject{.obj = object});
    for (const int client : {host, guest}) {
      const std::string name =
          fmt::format("{} times after {} s, client {}", c.toldTimes, c.toldWait, client);
      const Json effect = bed.Stats(client)["skillObjectEffects"][std::to_string(id)];
      ASSERT_EQ(effect.Items().size(), 5u) << name;
      EXPECT_EQ(effect.Items()[0].AsInt(), kStrike.effect) << name;
      EXPECT_FLOAT_EQ(effect.Items()[1].AsFloat(), c.heldWait) << name;
      EXPECT_FLOAT_EQ(effect.Items()[2].AsFloat(), c.heldTimes) << name;
    }
  }
}

// A skill object's hits carry its own attack. A member tells of strikes of card 400001 whose
// attack is of kinds that go past every defence, which no object of a skill carries in play: the
// HP set to a share of 0, the whole HP taken as a share, a hero's own end, a heal; and that carry
// effects beside the strike's own: a freeze of 1e30 s, and the strike's at a million times. Every
// device holds each strike's attack without those kinds, its own effect within its record and any
// other emptied, and an honest one as told, where one that set the HP took the guest's hero of
// 2,787 HP in one blow, and one that took the HP as a share all 3,900 of 3,900.
TEST_F(AMembersSkillObjects, ItsObjectsHitAsTheirSkillMakesThem) {
  using battle::ATK_ATTR;
  constexpr int kFreeze = MASTER_CARD_ID::SKILL_FREEZE;
  const int honest = static_cast<int>(ATK_ATTR::SKILL | ATK_ATTR::FIRE);
  struct Case {
    const char* name;
    ATK_ATTR attr;
    std::vector<float> effects;
    std::vector<float> held;
  };
  const Case cases[] = {
      {"the HP set", ATK_ATTR::DAMAGE_SET_HP_PER, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
      {"a share of the HP", ATK_ATTR::DAMAGE_HP_PER, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}},
      {"a hero's own end", ATK_ATTR::SUICIDE | ATK_ATTR::FALL, {}, {}},
      {"a heal", ATK_ATTR::HEAL | ATK_ATTR::STOLEN, {}, {}},
      {"a freeze", ATK_ATTR::NONE, {kFreeze, 1e30f, 1e30f, 0, 0}, {0, 0, 0, 0, 0}},
      {"the strike a million times",
       ATK_ATTR::NONE,
       {static_cast<float>(kStrike.effect), 2.5f, 1e6f, 0, 8},
       {static_cast<float>(kStrike.effect), 2.5f, 3.5f, 0, 8}},
      {"an honest strike",
       ATK_ATTR::NONE,
       {static_cast<float>(kStrike.effect), 2.5f, 3, 0, 8},
       {static_cast<float>(kStrike.effect), 2.5f, 3, 0, 8}},
  };
  int id = kFirstObjectId;
  for (const Case& c : cases) {
    const auto object = KitObject(++id, kStrike, {.x = 20, .y = 0, .z = 0});
    object->baseAttackParam->attr = honest | static_cast<int>(c.attr);
    object->baseAttackParam->paramList = c.effects;
    object->baseAttackParam->paramList.push_back(
        static_cast<float>(MASTER_CARD_ID::CS_PORTAL_PUSH00));
    Say(battle::MltCreateSkillObject{.obj = object});
    for (const int client : {host, guest}) {
      const std::string name = fmt::format("{}, client {}", c.name, client);
      const Json attack = bed.Stats(client)["skillObjectAttacks"][std::to_string(id)];
      ASSERT_TRUE(attack.IsObject()) << name;
      EXPECT_EQ(attack["attr"].AsInt(), honest) << name;
      std::vector<float> held;
      for (const Json& effect : attack["effects"].Items()) {
        for (const Json& value : effect.Items()) held.push_back(value.AsFloat());
      }
      EXPECT_EQ(held, c.held) << name;
    }
  }
}

// Card 200003's mine is set 3 s before it works, and its owner's snapshots tell the seconds that
// are left. A member tells of mines that prepare 1e30 s, no time at all, or a number that is none,
// each in the snapshot after one that listed none of its objects, so that each can have been set
// no sooner than that one, and an honest one of 3 s. Every device holds each to what a mine set
// since then can have left, within the second that two snapshots may take to arrive apart, and
// makes none of a time that is no number; a mine first heard of 4 s after its owner last listed
// its objects, told as ready, is taken as set within a second of the gap and waits a second, where
// it worked at once.
TEST_F(AMembersSkillObjects, ItsTrapsPrepareAsLongAsTheirSettingLeaves) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    float told;
    bool isMade;
    float least;
    float most;
  };
  // A round of the bed is a tenth of a second: both snapshots come within one, and the mine has
  // prepared for one more when it is looked at.
  const Case cases[] = {
      {"1e30 s", 1e30f, true, 1.5f, 3},
      {"no time", 0, true, 1.5f, 3},
      {"no number", kNan, false, 0, 0},
      {"3 s", 3, true, 2.8f, 3},
  };
  int id = kFirstObjectId;
  const auto expectPrepares = [&](const Case& c) {
    for (const int client : {host, guest}) {
      const std::string name = fmt::format("{}, client {}", c.name, client);
      const Json stats = bed.Stats(client);
      ASSERT_EQ(HoldsSkillObject(stats, id), c.isMade) << name;
      if (!c.isMade) continue;
      const Json state = stats["skillObjectStates"][std::to_string(id)];
      EXPECT_GE(state["prepare"].AsFloat(), c.least) << name;
      EXPECT_LE(state["prepare"].AsFloat(), c.most) << name;
      EXPECT_EQ(state["works"].AsBool(), c.least == 0) << name;
    }
  };
  for (const Case& c : cases) {
    member.Send(3, battle::MltSyncSkillObject{.ownerUserIds = {3}});
    const auto mine = KitObject(++id, kMine, {.x = 20, .y = 0, .z = 0});
    mine->prepareTime = c.told;
    member.Send(3, battle::MltSyncSkillObject{.ownerUserIds = {3}, .objs = {mine}});
    member.Sync();
    bed.RunRounds(1);
    expectPrepares(c);
  }
  member.Send(3, battle::MltSyncSkillObject{.ownerUserIds = {3}});
  member.Sync();
  bed.RunRounds(40);
  const auto late = KitObject(++id, kMine, {.x = 20, .y = 0, .z = 0});
  late->prepareTime = 0;
  Say(battle::MltSyncSkillObject{.ownerUserIds = {3}, .objs = {late}});
  expectPrepares({"no time, 4 s after the last list", 0, true, 0.6f, 1});
  // An honest mine first told a second after the list, set then, keeps the 2 s that it has left,
  // less the three rounds that it has prepared since.
  member.Send(3, battle::MltSyncSkillObject{.ownerUserIds = {3}});
  member.Sync();
  bed.RunRounds(10);
  const auto honest = KitObject(++id, kMine, {.x = 20, .y = 0, .z = 0});
  honest->prepareTime = 2;
  Say(battle::MltSyncSkillObject{.ownerUserIds = {3}, .objs = {honest}});
  expectPrepares({"2 s, a second after the last list", 2, true, 1.6f, 2});
}

// Player 3's hero skill sets a turret that shoots the nearest enemy within its reach of 10, as its
// device finds it, and tells the other devices which hero it aims at. A member sets turrets by
// the guest's hero and tells of each aiming at a hero of its own team, at one not in the battle,
// at the guest's hero from 40 away, and, honestly, at the guest's hero beside it. Every device
// takes an aim only at a hero of the other team within the reach and the 12 by which a copy of a
// hero may stray from where its own device has it, where the turret 40 away took 772 HP of the
// guest's hero in 4 s on the guest's device.
TEST_F(AMembersSkillObjects, ItsTurretAimsOnlyAtAnEnemyWithinItsReach) {
  bed.Send(guest, "autoplay on");
  for (int second = 0; second < 6; ++second) {
    if (second == 5) bed.Send(guest, "autoplay off");
    member.Send(3, battle::MltSyncSkillObject{.ownerUserIds = {3}});
    member.Sync();
    bed.RunRounds(10);
  }
  const std::vector<Json> at = HeroIn(bed.Stats(guest), 2)["position"].Items();
  ASSERT_EQ(at.size(), 3u);
  const structure::Position byTheGuest{.x = at[0].AsFloat() + 2, .y = 0, .z = at[2].AsFloat()};
  // Toward the middle, so that the stage's edge holds it no nearer.
  const float towardTheMiddle = at[0].AsFloat() > 0 ? -40 : 40;
  const structure::Position farOff{
      .x = at[0].AsFloat() + towardTheMiddle, .y = 0, .z = at[2].AsFloat()};
  struct Case {
    const char* name;
    int aim;
    structure::Position place;
    int held;
  };
  const Case cases[] = {
      {"its own team's host", 1, byTheGuest, 0},
      {"one not in the battle", 99, byTheGuest, 0},
      {"the guest from 40 away", 2, farOff, 0},
      {"the guest beside it", 2, byTheGuest, 2},
  };
  int id = kFirstObjectId;
  for (const Case& c : cases) {
    member.Send(3, battle::MltSyncSkillObject{.ownerUserIds = {3}});
    const auto turret = KitObject(++id, kTurret, c.place);
    turret->targetId = Hero(c.aim);
    const int before = HeroIn(bed.Stats(guest), 2)["hp"].AsInt();
    // The turret readies itself for 45 frames, then shoots every half second.
    for (int second = 0; second < 4; ++second) {
      turret->totalElapsedTime = static_cast<float>(second);
      member.Send(3, battle::MltSyncSkillObject{.ownerUserIds = {3}, .objs = {turret}});
      member.Sync();
      bed.RunRounds(10);
    }
    for (const int client : {host, guest}) {
      const std::string name = fmt::format("{}, client {}", c.name, client);
      const Json stats = bed.Stats(client);
      ASSERT_TRUE(HoldsSkillObject(stats, id)) << name;
      EXPECT_EQ(stats["skillObjectStates"][std::to_string(id)]["aim"].AsInt(), c.held) << name;
    }
    // The bots may hit the guest's hero too, so only the shots of one that aims tell.
    if (c.held != 0) EXPECT_LT(HeroIn(bed.Stats(guest), 2)["hp"].AsInt(), before) << c.name;
  }
}

// Player 3 holds card 200001 in its deck, whose skill CS_BUF_ME_ATTACK00 makes an attack of 1.4 to
// 1.6 times for 10 s and comes round every 26 s, card 220003, whose CS_CONTINUE_HEAL_ME00 heals 5
// to 7 % of the HP a second for 10 s every 30 s, and card 420001, whose skill CS_BUF_FRIEND_ALL00
// buffs attack 1.2 to 1.3 times, defence 1.4 times and speed 1.15 times for 10 s at once. The host
// plays the trunk hero, bot 14 holds the poison card 220001, every 22 s, and bot 11 the first test
// deck, without any of them; bot 15 plays the hero whose hero skill hands each member of its team a
// silencing aura.
constexpr const char* kBuffRoom =
    "b9 1 1:460,3:40:200001-220003-400001-420001,b11:40 "
    "2:40,b14:40:220001-100002-120001-120002,b15:190";

class AMembersBuffs : public OnlineBattleWithAMember {
 protected:
  AMembersBuffs() : OnlineBattleWithAMember(kBuffRoom) {}

  void SetUp() override {
    OnlineBattleWithAMember::SetUp();
    for (const int client : {host, guest}) {
      before[client] = HeroIn(bed.Stats(client), 3)["buffs"].AsInt();
    }
  }

  // The battle goes on for that long, and the member speaks each second, as a device does, so
  // that the relay keeps its seat.
  void Wait(float seconds) {
    const int rounds =
        static_cast<int>(std::ceil(1 / Time::kFrameSeconds / RelayBed::kFramesPerRound));
    for (float waited = 0; waited < seconds; waited += 1) {
      member.Send(3, battle::MltSyncHeroBuff{});
      member.Sync();
      bed.RunRounds(rounds);
    }
  }

  // How many more buffs and debuffs player 3's hero holds on the client than it did at the start.
  int Held(int client) { return HeroIn(bed.Stats(client), 3)["buffs"].AsInt() - before[client]; }

  std::map<int, int> before;
};

// A buff or debuff on player 3's hero, as a hit names its skill: by the record alone.
Ptr<structure::BattleBuffParam> Buff(int id, int record, int effect, float seconds, float value,
                                     int giver = 3) {
  return MakePtr<structure::BattleBuffParam>(structure::BattleBuffParam{
      .id = id,
      .isEnable = true,
      .userId = giver,
      .area = structure::BattleBuffParam::AreaType::Personal,
      .skillParam = MakePtr<structure::BattleSkillParam>(structure::BattleSkillParam{
          .type = structure::BattleSkillParam::Type::Skill, .user_id = giver, .data_id = record}),
      .skillType = effect,
      .param = value,
      .param1 = seconds,
      .param2 = value,
      .sourceType = 5,
  });
}

// An attack buff of CS_BUF_ME_ATTACK00 that player 3 gave its own hero.
Ptr<structure::BattleBuffParam> AttackBuff(int id, float factor, float seconds, float age) {
  Ptr<structure::BattleBuffParam> buff = Buff(id, MASTER_CARD_ID::CS_BUF_ME_ATTACK00,
                                              MASTER_CARD_ID::SKILL_UP_ATTACK, seconds, factor);
  buff->lastTime = age;
  return buff;
}

battle::MltSyncHeroBuff BuffsOfItsOwnHero(std::vector<Ptr<structure::BattleBuffParam>> buffs) {
  return battle::MltSyncHeroBuff{
      .heroBuffs = {MakePtr<structure::SyncHeroBuffInfo>(structure::SyncHeroBuffInfo{
          .userId = 3,
          .buffDebuffCount = buffs.back()->id + 1,
          .buffList = std::move(buffs),
      })}};
}

// A member claims on its own hero 300 buffs of that skill, each of 1e30 times, or of half as a
// buff, for 1e30 s and younger than new. Every other device holds to what the skill can give: the
// uses that can stand at once, the one just made, one whose end is not yet told, and one in the
// record's 10 s at one use in 26 s, 3; each of 1.6 times at the most and gone after 10 s.
TEST_F(AMembersBuffs, ItsClaimedBuffsAreHeldToWhatTheirSkillGives) {
  constexpr int kClaimed = 300;
  constexpr int kMostAtOnce = 3;
  constexpr float kStrongest = 1.6f;
  int id = 0;
  for (const float claimed : {1e30f, 0.5f}) {
    std::vector<Ptr<structure::BattleBuffParam>> flood;
    for (int i = 0; i < kClaimed; ++i) flood.push_back(AttackBuff(++id, claimed, 1e30f, -1e30f));
    // Once the first has numbered the hero's entries, the second is taken whole.
    Say(BuffsOfItsOwnHero(flood));
    Say(BuffsOfItsOwnHero(flood));
    for (const int client : {host, guest}) {
      const Json hero = HeroIn(bed.Stats(client), 3);
      const std::string name = fmt::format("{} times, client {}", claimed, client);
      EXPECT_GT(Held(client), 0) << name;
      EXPECT_LE(Held(client), kMostAtOnce) << name;
      EXPECT_GE(hero["attackFactor"].AsFloat(), 1.4f - 0.001f) << name;
      EXPECT_LE(hero["attackFactor"].AsFloat(), std::pow(kStrongest, kMostAtOnce) + 0.001f) << name;
    }
    Wait(10.5f);
    for (const int client : {host, guest}) EXPECT_EQ(Held(client), 0) << client;
    // Until the card comes round again.
    Wait(26 - 10.5f);
  }
}

// A buff is an entry of its skill only as a road of the skill leaves it. A member claims 300 of
// each kind on its own hero, 1e30 times as strong for 1e30 s:
// - a defence buff of CS_BUF_ME_ATTACK00, whose one slot buffs attack and nothing else: no device
//   holds any;
// - an attack buff of CS_BUF_FRIEND_ALL00, whose slot buffs attack, defence and speed at once and
//   leaves the three as a follow-up of its hit: each device holds those of the uses that stand at
//   once, as for any buff, and none stronger than the slot's 1.3 times.
TEST_F(AMembersBuffs, ABuffIsHeldOnlyAsARoadOfItsSkillLeavesIt) {
  using namespace MASTER_CARD_ID;
  constexpr int kClaimed = 300;
  constexpr float kStrongestOfTheThree = 1.3f;
  struct Case {
    const char* name;
    int record;
    int effect;
    bool isHeld;
  };
  const Case cases[] = {
      {"a defence buff of the attack buff", CS_BUF_ME_ATTACK00, SKILL_UP_DEFENCE, false},
      {"an attack buff of the combined buff", CS_BUF_FRIEND_ALL00, SKILL_UP_ATTACK, true},
  };
  int id = 0;
  for (const Case& c : cases) {
    std::vector<Ptr<structure::BattleBuffParam>> flood;
    for (int i = 0; i < kClaimed; ++i)
      flood.push_back(Buff(++id, c.record, c.effect, 1e30f, 1e30f));
    Say(BuffsOfItsOwnHero(flood));
    Say(BuffsOfItsOwnHero(flood));
    for (const int client : {host, guest}) {
      const Json hero = HeroIn(bed.Stats(client), 3);
      const std::string name = fmt::format("{}, client {}", c.name, client);
      if (!c.isHeld) {
        EXPECT_EQ(Held(client), 0) << name;
        continue;
      }
      EXPECT_GE(Held(client), 1) << name;
      const float most = std::pow(kStrongestOfTheThree, static_cast<float>(Held(client)));
      EXPECT_LE(hero["attackFactor"].AsFloat(), most + 0.001f) << name;
    }
    Wait(10.5f);
  }
}

// The trunk hero's action HR_ACTION43 puts a speed buff of 600 s, longer than any battle, on the
// ally that a trunk guards, and takes it back when the trunk leaves; a trunk goes to one ally at a
// time and calls the other home. A member claims 300 such buffs of the host's trunk hero on its own
// hero: each device holds the one that stands and one whose end is not yet told, 2, where it held
// one a second of the battle's 180 s.
TEST_F(AMembersBuffs, AHeroActionsBuffThatOutlastsTheBattleIsHeldAsTheActionKeepsIt) {
  constexpr int kClaimed = 300;
  constexpr int kMostAtOnce = 2;
  constexpr int kTrunkHero = 1;
  std::vector<Ptr<structure::BattleBuffParam>> flood;
  for (int i = 1; i <= kClaimed; ++i) {
    flood.push_back(Buff(i, MASTER_CARD_ID::HR_ACTION43, MASTER_CARD_ID::SKILL_UP_SPEED, 600, 1.1f,
                         kTrunkHero));
  }
  Say(BuffsOfItsOwnHero(flood));
  Say(BuffsOfItsOwnHero(flood));
  for (const int client : {host, guest}) {
    EXPECT_GE(Held(client), 1) << client;
    EXPECT_LE(Held(client), kMostAtOnce) << client;
  }
}

// A hit names its skill by the record alone, and a record is a giver's only as its hero's own
// skills or a card of its deck make it. A member claims on its own hero 300 attack buffs of card
// 200001's CS_BUF_ME_ATTACK00, 1.6 times for 10 s, as bot 11 gave them, whose deck lacks the card,
// and 300 of the action HR_ACTION18 of another hero, 1.8 times for 15 s, as it gave them itself. No
// device holds any, where each held 12 and 17 at once, an attack of 281 and 21,859 times.
TEST_F(AMembersBuffs, ABuffOfASkillThatItsGiverLacksIsDropped) {
  constexpr int kClaimed = 300;
  struct Case {
    const char* name;
    int record;
    float factor;
    float seconds;
    int giver;
  };
  const Case cases[] = {
      {"a card's buff from a deck without it", MASTER_CARD_ID::CS_BUF_ME_ATTACK00, 1.6f, 10, 11},
      {"another hero's action", MASTER_CARD_ID::HR_ACTION18, 1.8f, 15, 3},
  };
  int id = 0;
  for (const Case& c : cases) {
    std::vector<Ptr<structure::BattleBuffParam>> flood;
    for (int i = 0; i < kClaimed; ++i) {
      flood.push_back(
          Buff(++id, c.record, MASTER_CARD_ID::SKILL_UP_ATTACK, c.seconds, c.factor, c.giver));
    }
    Say(BuffsOfItsOwnHero(flood));
    Say(BuffsOfItsOwnHero(flood));
    for (const int client : {host, guest}) {
      const std::string name = fmt::format("{}, client {}", c.name, client);
      EXPECT_EQ(Held(client), 0) << name;
      EXPECT_NEAR(HeroIn(bed.Stats(client), 3)["attackFactor"].AsFloat(), 1, 0.001f) << name;
    }
  }
}

// The hero skill SP_SKILL16 of bot 15 hands each member of the red team an aura that silences the
// enemies near it for 1.5 s in the member's own name. A member tells of such silences on its own
// hero: every device holds those of bot 14, bot 15's team mate, and none of bot 11 on the blue
// team.
TEST_F(AMembersBuffs, ATeamsSilencingAuraSilencesInEachCarriersName) {
  constexpr float kSilence = 1.5f;
  const auto silence = [](int id, int giver) {
    return Buff(id, MASTER_CARD_ID::SP_SKILL16, MASTER_CARD_ID::SKILL_SILENT, kSilence, 0, giver);
  };
  Say(BuffsOfItsOwnHero({silence(1, 11)}));
  for (const int client : {host, guest}) EXPECT_EQ(Held(client), 0) << client;
  Say(BuffsOfItsOwnHero({silence(1, 11), silence(2, 14)}));
  for (const int client : {host, guest}) EXPECT_EQ(Held(client), 1) << client;
}

// The member's CS_CONTINUE_HEAL_ME00 heals a share of the HP a tick, 5 to 7 % by its record, grown
// by the buffs of its giver, which has none here. The member tells of it on its own hero, of 6 % by
// its record, with a heal of its own: -1e30, 1e30 or an honest 6 %. Every device heals the hero 6 %
// each tick and keeps its HP within 0 and its most, where a heal of -1e30 showed it alive at
// -2,147,483,648 HP.
TEST_F(AMembersBuffs, ItsHealOverTimeHealsAsItsRecordMakesIt) {
  constexpr int kHealth = 1000;
  constexpr float kShare = 0.06f;
  int id = 0;
  for (const float told : {-1e30f, 1e30f, kShare}) {
    Say(battle::MltSyncPlayer{.hp = kHealth});
    Ptr<structure::BattleBuffParam> heal =
        Buff(++id, MASTER_CARD_ID::CS_CONTINUE_HEAL_ME00, MASTER_CARD_ID::SKILL_LIFE, 10, kShare);
    heal->param = told;
    Say(BuffsOfItsOwnHero({heal}));
    Wait(1.5f);
    for (const int client : {host, guest}) {
      const Json hero = HeroIn(bed.Stats(client), 3);
      const std::string name = fmt::format("a heal of {}, client {}", told, client);
      ASSERT_TRUE(hero["healTick"].IsNumber()) << name;
      EXPECT_NEAR(hero["healTick"].AsFloat(), kShare * hero["maxHp"].AsFloat(), 1) << name;
      EXPECT_GT(hero["hp"].AsInt(), kHealth) << name;
      EXPECT_LE(hero["hp"].AsInt(), hero["maxHp"].AsInt()) << name;
    }
    // Until the card comes round again, every 30 s.
    Wait(30 - 1.5f);
  }
}

// Bot 14 poisons player 3's hero with CS_FRONT_DOT00, whose poison takes 3 to 4 % of the HP each
// tick for 8 s. The member tells of the poison with ticks of its own: 1e30 of the HP each, or a
// heal. Every device makes each tick as the poisoner's hit made it, of the told share within the
// slot's 3 to 4 %; an honest share is taken as told.
TEST_F(AMembersBuffs, ItsPoisonTicksAsThePoisonersHitMadeIt) {
  using battle::ATK_ATTR;
  constexpr int kPoisoner = 14;
  constexpr float kShare = 0.035f;
  struct Case {
    const char* name;
    float share;
    ATK_ATTR attr;
  };
  const Case cases[] = {
      {"a tick of 1e30 of the HP", 1e30f, ATK_ATTR::DOT | ATK_ATTR::DAMAGE_HP_PER},
      {"a tick that heals", kShare, ATK_ATTR::HEAL},
      {"an honest tick", kShare, ATK_ATTR::DOT | ATK_ATTR::DAMAGE_HP_PER},
  };
  int id = 0;
  for (const Case& c : cases) {
    Ptr<structure::BattleBuffParam> poison =
        Buff(++id, MASTER_CARD_ID::CS_FRONT_DOT00, MASTER_CARD_ID::SKILL_DAMAGE_OVER_TIME, 8,
             kShare, kPoisoner);
    poison->additionalAttackParam =
        MakePtr<structure::BattleAttackParam>(structure::BattleAttackParam{
            .owner = Hero(kPoisoner),
            .sender = Hero(kPoisoner),
            .attr_ratio = 1,
            .attr = static_cast<int32_t>(c.attr),
            .power = 2'000'000'000,
            .cardId = 220001,
            .paramList = {0, c.share, 0, 0, 0, static_cast<float>(MASTER_CARD_ID::CS_FRONT_DOT00)},
        });
    Say(BuffsOfItsOwnHero({poison}));
    for (const int client : {host, guest}) {
      const Json hero = HeroIn(bed.Stats(client), 3);
      const std::string name = fmt::format("{}, client {}", c.name, client);
      ASSERT_TRUE(hero["poisonTick"].IsObject()) << name;
      EXPECT_FALSE(hero["poisonTick"]["heals"].AsBool()) << name;
      const float life = hero["maxHp"].AsFloat();
      EXPECT_NEAR(hero["poisonTick"]["takes"].AsFloat(), std::floor(kShare * life), 1) << name;
    }
    // Until the poison is over and the card comes round again, every 22 s.
    Wait(22);
  }
}

// An honest buff is taken as the member tells it: its strength within the record's and its age,
// and it lasts the rest of its 10 s; so is one that a follow-up of its skill leaves.
TEST_F(AMembersBuffs, AnHonestBuffIsTakenAsItTellsIt) {
  Ptr<structure::BattleBuffParam> followUp =
      Buff(2, MASTER_CARD_ID::CS_BUF_FRIEND_ALL00, MASTER_CARD_ID::SKILL_UP_ATTACK, 10, 1.25f);
  followUp->lastTime = 4;
  Say(BuffsOfItsOwnHero({AttackBuff(1, 1.5f, 10, 4), followUp}));
  for (const int client : {host, guest}) {
    EXPECT_NEAR(HeroIn(bed.Stats(client), 3)["attackFactor"].AsFloat(), 1.5f * 1.25f, 0.001f)
        << client;
  }
  Wait(6.5f);
  for (const int client : {host, guest}) {
    EXPECT_NEAR(HeroIn(bed.Stats(client), 3)["attackFactor"].AsFloat(), 1, 0.001f) << client;
  }
}

// An entry's giver is the hero whose skill it is. A member claims on its own hero 300 attack buffs
// of card 200001 of its own deck, each told as given by another: by each of the battle's other five
// heroes, or by one of no hero at all, 1,001 to 1,300. No device holds any, where each held 15
// at once, an attack of 1,153 times, or all 300 of the heroes that are not there, an infinite one.
TEST_F(AMembersBuffs, ABuffToldAsAnotherGiversIsDropped) {
  constexpr int kClaimed = 300;
  const int others[] = {1, 2, 11, 14, 15};
  int id = 0;
  for (const bool isOfTheBattle : {true, false}) {
    std::vector<Ptr<structure::BattleBuffParam>> flood;
    for (int i = 1; i <= kClaimed; ++i) {
      Ptr<structure::BattleBuffParam> buff = AttackBuff(++id, 1.6f, 10, 0);
      buff->userId = isOfTheBattle ? others[i % std::size(others)] : 1000 + i;
      flood.push_back(buff);
    }
    Say(BuffsOfItsOwnHero(flood));
    Say(BuffsOfItsOwnHero(flood));
    for (const int client : {host, guest}) {
      const std::string name =
          fmt::format("{}, client {}", isOfTheBattle ? "the battle's heroes" : "no hero", client);
      EXPECT_EQ(Held(client), 0) << name;
      EXPECT_NEAR(HeroIn(bed.Stats(client), 3)["attackFactor"].AsFloat(), 1, 0.001f) << name;
    }
  }
}

// Card 200001's attack buff lasts 10 s and comes round every 26 s. A member tells of a fresh one on
// its own hero each second for 26 s, as soon as the last has gone: every device takes the second
// only once the card could have come round, less the 2 s that the snapshots of two uses may take
// to arrive apart, so the hero is buffed 12 of the 26 s at most, where it was buffed 24.
TEST_F(AMembersBuffs, ABuffComesNoSoonerThanItsCardComesRound) {
  constexpr int kSeconds = 26;
  constexpr int kMostBuffed = 10 + 2;
  const int roundsASecond = static_cast<int>(1 / Time::kFrameSeconds) / RelayBed::kFramesPerRound;
  std::map<int, int> buffed;
  for (int second = 1; second <= kSeconds; ++second) {
    member.Send(3, BuffsOfItsOwnHero({AttackBuff(second, 1.6f, 10, 0)}));
    member.Sync();
    bed.RunRounds(roundsASecond);
    for (const int client : {host, guest}) {
      if (HeroIn(bed.Stats(client), 3)["attackFactor"].AsFloat() > 1.001f) ++buffed[client];
    }
  }
  for (const int client : {host, guest}) {
    EXPECT_GE(buffed[client], 10) << client;
    EXPECT_LE(buffed[client], kMostBuffed) << client;
  }
}

// What a device sent before a round is taken at the time before it, however long it takes to reach
// the relay: the battle that its host ends is recorded at the time of the end.
TEST(OnlineBattle, TheRelayTakesWhatCameBeforeARoundAtItsTime) {
  RelayBed bed;
  bed.OpenRoom("b9 1 1:40 b11:40");
  Intruder host(bed.Address(), 1);
  host.Join(1, 1, 11);
  bed.Control("fault transit 1");
  host.Send(1, battle::PshGameEnd{.winner = 1});
  bed.RunRounds(10);
  EXPECT_THAT(Printed(bed.Control("replays")),
              testing::HasSubstr(
                  fmt::format("b9 {} 1\n", static_cast<int64_t>(StandinProcess::kTestStart))));
}

}  // namespace
}  // namespace varnex

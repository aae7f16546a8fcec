#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "assets/cipher.h"
#include "engine/base/files.h"
#include "engine/base/time.h"
#include "masterdata/records/tunable.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/battle_datagram.h"
#include "protocol/battle_enums.h"
#include "protocol/serializer.h"
#include "protocol/structure/battle_replay_data.h"
#include "support/battle/hero_bounds.h"
#include "support/battle/relay_bed.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kSoloRoom = "b1 1 1:40,b11:40,b12:40 b13:40,b14:40,b15:40";
constexpr const char* kPairRoom = "b2 1 1:40,b11:40,b12:40 2:40,b14:40,b15:40";
constexpr float kStartSeconds = 60;
constexpr float kBattleSeconds = 260;

bool IsRunning(RelayBed& bed, int client) {
  const Json stats = bed.Stats(client);
  return stats["time"].IsNumber() && stats["time"].AsFloat() < 179.5f;
}

bool HasEnded(RelayBed& bed, int client) { return bed.Stats(client)["winner"].IsNumber(); }

bool Shows(RelayBed& bed, int client, const std::string& text) {
  for (const std::string& line : bed.Send(client, "tree")) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

bool ShowsTimeOut(RelayBed& bed, int client) { return Shows(bed, client, "Connection lost"); }

// 2024-01-01 17:30 UTC, which is the next day in the server's zone.
constexpr const char* kLateEvening = "1704130200";

// A file that holds no playable record shows the dialog, and its button leads home.
TEST(OnlineBattle, AnUnplayableRecordingShowsTheDialog) {
  RelayBed bed;
  const Path folder = bed.DataFolder() / "replays/20240102/vnx_rank_replay_info";
  WriteFile(folder / "junk.zip", std::string("not a recording"));
  const Bytes empty = GZipHelper::CompressBuffer({});
  WriteFile(folder / "empty.zip", std::string(empty.begin(), empty.end()));
  for (const char* battleId : {"junk", "empty", "missing"}) {
    const int viewer = bed.AddClient();
    bed.Send(viewer, std::string("replay 1 ") + kLateEvening + " " + battleId +
                         " 1 1:40,b11:40 b12:40,b13:40");
    EXPECT_TRUE(bed.RunUntil([&] { return Shows(bed, viewer, "Replay unavailable"); }, 10, 5))
        << battleId;
    bed.Send(viewer, "tap Return home");
    EXPECT_TRUE(
        bed.RunUntil([&] { return bed.Stats(viewer)["scene"].TextOr("") == "Main"; }, 10, 5));
    bed.Kill(viewer);
  }
}

// A recording from one who spoke out of turn: captures of unknown lands or by unknown heroes, hits
// on a land, a stranger and a protected hero without shares, and cards of no slot. Replay files
// come from a server, so the client checks them as it checks datagrams.
class ForgedRecording {
 public:
  // A battle that counts down and starts in its ninth second.
  ForgedRecording() {
    Add(8000, 1, battle::PshGameTeamAppearance{});
    Add(8100, 1, battle::PshGameCountdown{.countdown = 0.1f});
    Add(8200, 1, battle::PshGameStart{});
  }

  template <class Message>
  void Add(int milliseconds, int userId, Message message) {
    const Bytes packet = VnxSerializer::Write(*datagram::MakeData(std::move(message)));
    m_list.list.push_back(MakePtr<structure::BattleReplayData>(structure::BattleReplayData{
        .header = MakePtr<structure::BattleReplayHeader>(structure::BattleReplayHeader{
            .timeDiff = milliseconds, .userId = userId, .packetId = ++m_packetId}),
        .packets = packet,
    }));
  }

  // Ends the battle at that time with the blue team's win and keeps it as the battle's recording.
  void End(RelayBed& bed, int milliseconds, const std::string& battleId) {
    Add(milliseconds, 1,
        battle::PshSyncGame{.syncGame = MakePtr<structure::SyncGame>(structure::SyncGame{
                                .isStarted = true,
                                .isEnded = true,
                                .result = structure::SyncGame::BattleResult::RESULT_BLUE_WIN})});
    const Bytes bytes = GZipHelper::CompressBuffer(VnxSerializer::Write(m_list));
    WriteFile(bed.DataFolder() / "replays/20240102/vnx_rank_replay_info" / (battleId + ".zip"),
              std::string(bytes.begin(), bytes.end()));
  }

  // A new client that plays the kept recording back, signed in as that user.
  static int Replay(RelayBed& bed, const std::string& battleId, int viewerId = 1) {
    const int viewer = bed.AddClient();
    bed.Send(viewer, fmt::format("replay {} {} {} 1 1:40,b12:40 b13:40,b14:40", viewerId,
                                 kLateEvening, battleId));
    return viewer;
  }

  // Ends and replays it: the viewer's stats once the replay has ended, or none if it never does.
  std::optional<Json> EndAndReplay(RelayBed& bed, int milliseconds, const std::string& battleId) {
    End(bed, milliseconds, battleId);
    const int viewer = Replay(bed, battleId);
    if (!bed.RunUntil([&] { return HasEnded(bed, viewer); }, 60)) return std::nullopt;
    return bed.Stats(viewer);
  }

 private:
  structure::BattleReplayDataList m_list;
  int m_packetId = 0;
};

Ptr<structure::Target> Target(battle::TARGET_TYPE type, int id) {
  return MakePtr<structure::Target>(structure::Target{.type = ToWire(type), .id = id});
}

Ptr<battle::MltDamage> Hit(Ptr<structure::Target> victim) {
  return MakePtr<battle::MltDamage>(
      battle::MltDamage{.to_id = std::move(victim),
                        .from_id = Target(battle::TARGET_TYPE::PLAYER, 1),
                        .value = 99999});
}

TEST(OnlineBattle, ARecordingOfMessagesOutOfTurnChangesNothing) {
  using battle::TARGET_TYPE;
  RelayBed bed;
  ForgedRecording recording;
  recording.Add(20000, 1,
                battle::MltCaptureLand{.landId = 999, .from_id = Target(TARGET_TYPE::PLAYER, 1)});
  recording.Add(20000, 1,
                battle::MltCaptureLand{.landId = 11, .from_id = Target(TARGET_TYPE::PLAYER, 777)});
  auto shielded = Hit(Target(TARGET_TYPE::PLAYER, 13));
  shielded->protectHeroId.push_back(Target(TARGET_TYPE::PLAYER, 12));
  recording.Add(
      3000, 1,
      battle::MltDamageList{.damageList = {Hit(Target(TARGET_TYPE::LAND, 11)),
                                           Hit(Target(TARGET_TYPE::PLAYER, 777)), shielded,
                                           Hit(Target(TARGET_TYPE::PLAYER, 14))}});
  for (const int slot : {100, -1}) {
    recording.Add(
        3000, 1,
        battle::MltAction{.actionId = ToWire(battle::ACTION_ID::EQUIP_CARD), .subId = slot});
    recording.Add(
        3000, 1,
        battle::MltAction{.actionId = ToWire(battle::ACTION_ID::SKILL_ATTACK), .subId = slot});
  }

  const std::optional<Json> ended = recording.EndAndReplay(bed, 5000, "forged");
  ASSERT_TRUE(ended);
  const Json& stats = *ended;
  EXPECT_EQ(stats["winner"].AsInt(), 1);
  for (const Json& land : stats["lands"].Items()) EXPECT_EQ(land.AsInt(), 11);
  // The one sound hit, on 14, shows that the others came when they could count.
  for (const Json& hero : stats["scores"].Items()) {
    EXPECT_EQ(hero["hp"].AsInt() > 0, hero["user"].AsInt() != 14) << hero["user"].AsInt();
  }
}

// The end card and the scoreboard mark the side of the one who watches a replay, and the
// scoreboard tells it its side's win or loss; a viewer who did not play in it sees no side marked
// and is told which team won. The end card, which goes by the lands, calls the recording's even
// lands a draw for both. The land counters above the battle mark no side for either.
TEST(OnlineBattle, AReplayMarksTheViewersOwnSideOnly) {
  RelayBed bed;
  ForgedRecording recording;
  recording.End(bed, 9000, "marks");
  const auto shownMarks = [&](int viewer, const std::string& place) {
    std::vector<std::string> marks;
    for (const std::string& line : bed.Send(viewer, "tree " + place)) {
      if (line.find("\"YOU\"") != std::string::npos) marks.push_back(line);
      if (line.find("\"Your team\"") != std::string::npos) marks.push_back(line);
    }
    return marks;
  };
  const auto verdicts = [&](int viewer, const std::string& place) {
    std::vector<std::string> shown;
    for (const std::string& line : bed.Send(viewer, "tree " + place)) {
      for (const char* verdict : {"VICTORY", "DEFEAT", "DRAW", "BLUE WINS", "RED WINS"}) {
        if (line.find(fmt::format("\"{}\"", verdict)) != std::string::npos)
          shown.push_back(verdict);
      }
    }
    return shown;
  };
  // User 1 played for blue; user 7 only watches.
  for (const int viewerId : {1, 7}) {
    SCOPED_TRACE(viewerId);
    const int viewer = ForgedRecording::Replay(bed, "marks", viewerId);
    // While it plays, the land counters mark no side for anyone.
    ASSERT_TRUE(bed.RunUntil([&] { return IsRunning(bed, viewer); }, 60));
    EXPECT_THAT(shownMarks(viewer, "Counters"), IsEmpty());
    // The card's plate, with the verdict and the marks, stands up once the land counts' pictures
    // have come, a frame or more after the card itself.
    ASSERT_TRUE(bed.RunUntil(
        [&] {
          return Shows(bed, viewer, "GameCallWinLose") &&
                 !verdicts(viewer, "GameCallWinLose").empty();
        },
        60, 3));
    const std::vector<std::string> card = shownMarks(viewer, "GameCallWinLose");
    const std::vector<std::string> cardVerdict = verdicts(viewer, "GameCallWinLose");
    bed.Send(viewer, "wait Scoreboard/Next 30");
    const std::vector<std::string> board = shownMarks(viewer, "Scoreboard");
    const std::vector<std::string> boardVerdict = verdicts(viewer, "Scoreboard");
    EXPECT_THAT(cardVerdict, ElementsAre("DRAW"));
    if (viewerId == 1) {
      EXPECT_THAT(card, ElementsAre(HasSubstr("YOU")));
      EXPECT_THAT(board, ElementsAre(HasSubstr("Your team")));
      EXPECT_NO_THROW(bed.Send(viewer, "expect Scoreboard/Blue/Side Your team"));
      EXPECT_THAT(boardVerdict, ElementsAre("VICTORY"));
    } else {
      EXPECT_THAT(card, IsEmpty());
      EXPECT_THAT(board, IsEmpty());
      EXPECT_THAT(boardVerdict, ElementsAre("BLUE WINS"));
    }
    bed.Kill(viewer);
  }
}

// One who watches a replay has no hero to hand to the AI, even one who played in it: the top bar
// offers the menu, the eye and the turns, and no autoplay button.
TEST(OnlineBattle, AReplayOffersNoAutoplayButton) {
  RelayBed bed;
  ForgedRecording recording;
  recording.End(bed, 9000, "autoplay");
  const int viewer = ForgedRecording::Replay(bed, "autoplay");
  ASSERT_TRUE(bed.RunUntil([&] { return IsRunning(bed, viewer); }, 60));
  std::string buttons;
  for (const std::string& line : bed.Send(viewer, "tree Header/Bar/Buttons")) buttons += line;
  EXPECT_THAT(buttons, HasSubstr("Menu"));
  EXPECT_THAT(buttons, HasSubstr("Overhead"));
  EXPECT_THAT(buttons, HasSubstr("Turn"));
  EXPECT_THAT(buttons, testing::Not(HasSubstr("AutoPlay")));
  bed.Kill(viewer);
}

// This client never sends a hero's position, one hit or a player's health, gauge and card alone,
// but a peer of another build may, and the relay records them: each is taken as it stands. Hero 12
// takes a hit, 13 one while invincible; 13 is put on a place, and 14 gets health, gauge and the
// card of its last slot, which turns the hero to that card's attribute, and then a card of no slot,
// which changes nothing. Hero 1 is left alone: all are the same hero, so it shows their whole
// health.
TEST(OnlineBattle, ARecordingOfSingleMessagesAppliesEachAsSent) {
  using battle::TARGET_TYPE;
  constexpr int kHit = 250;
  constexpr int kHealth = 123;
  constexpr float kGauge = 600;
  // A hero's gauge holds 0 to 1000.
  constexpr float kFullGauge = 1000;
  constexpr int kSlot = 3;
  const structure::Position place{.x = 30, .y = 0, .z = 6};
  const structure::Position aim{.x = 20, .y = 0, .z = 0};
  RelayBed bed;
  ForgedRecording recording;
  auto hit = *Hit(Target(TARGET_TYPE::PLAYER, 12));
  hit.value = kHit;
  recording.Add(10000, 12, hit);
  auto shielded = *Hit(Target(TARGET_TYPE::PLAYER, 13));
  shielded.value = kHit;
  shielded.isMuteki = true;
  recording.Add(10000, 13, shielded);
  recording.Add(10000, 13,
                battle::MltPos{.pos = MakePtr<structure::Position>(place),
                               .target = MakePtr<structure::Position>(aim)});
  recording.Add(10000, 14,
                battle::MltSyncPlayer{.hp = kHealth, .equipSlot = kSlot, .skillGauge = kGauge});
  recording.Add(11000, 14,
                battle::MltSyncPlayer{.hp = kHealth, .equipSlot = 4, .skillGauge = kGauge});

  const std::optional<Json> ended = recording.EndAndReplay(bed, 15000, "single");
  ASSERT_TRUE(ended);
  const Json& stats = *ended;
  const int whole = HeroIn(stats, 1)["hp"].AsInt();
  EXPECT_EQ(HeroIn(stats, 12)["hp"].AsInt(), whole - kHit);
  EXPECT_EQ(HeroIn(stats, 13)["hp"].AsInt(), whole);
  const Json placed = HeroIn(stats, 13)["position"];
  EXPECT_NEAR(placed.Items()[0].AsFloat(), place.x, 0.01f);
  EXPECT_NEAR(placed.Items()[1].AsFloat(), place.y, 0.01f);
  EXPECT_NEAR(placed.Items()[2].AsFloat(), place.z, 0.01f);
  const Json synced = HeroIn(stats, 14);
  EXPECT_EQ(synced["hp"].AsInt(), kHealth);
  EXPECT_FLOAT_EQ(synced["gauge"].AsFloat(), kGauge / kFullGauge);
  EXPECT_EQ(synced["attributeChanges"].AsInt(), 1);
}

// A recording keeps what a player said of its own hero, so a replay holds it to what a hero can be
// as a device in the battle does: 12 tells a health of two billion, 13 a place of 1e30, 14, in a
// snapshot, both and a speed that would carry it off the stage in a frame, and 1 a jump of 1e30
// upwards.
TEST(OnlineBattle, AReplayKeepsEachHeroWithinWhatAHeroCanBe) {
  constexpr int kHuge = 2'000'000'000;
  constexpr float kFar = 1e30f;
  RelayBed bed;
  ForgedRecording recording;
  recording.Add(10000, 12, battle::MltSyncPlayer{.hp = kHuge});
  recording.Add(10000, 13,
                battle::MltPos{.pos = MakePtr<structure::Position>(
                                   structure::Position{.x = kFar, .y = 0, .z = kFar})});
  recording.Add(
      10000, 14,
      battle::MltSyncHero{
          .heroes = {MakePtr<structure::SyncHeroInfo>(structure::SyncHeroInfo{
              .pos = MakePtr<structure::Position>(
                  structure::Position{.x = -kFar, .y = kFar, .z = kFar}),
              .hp = kHuge,
              .userId = 14,
              .speed = MakePtr<structure::Speed>(structure::Speed{.x = kFar, .y = 0, .z = -kFar}),
              .elapsedTime = 0.1f,
          })}});
  recording.Add(10000, 1,
                battle::MltAction{
                    .actionId = ToWire(battle::ACTION_ID::DASH_SKILLJUMP),
                    .from = MakePtr<structure::Position>(structure::Position{.x = -30, .z = -6}),
                    .to = MakePtr<structure::Position>(structure::Position{.x = -30, .z = -5}),
                    .actionParam2 = kFar});
  const std::optional<Json> ended = recording.EndAndReplay(bed, 12000, "claims");
  ASSERT_TRUE(ended);
  for (const int hero : {1, 12, 13, 14}) {
    ExpectWithinWhatAHeroCanBe(HeroIn(*ended, hero), fmt::format("hero {}", hero));
  }
}

std::map<int, int> HealthOf(const Json& stats) {
  std::map<int, int> health;
  for (const Json& entry : stats["scores"].Items())
    health[entry["user"].AsInt()] = entry["hp"].IntOr(-1);
  return health;
}

// Each hero's value of one key of its score.
std::map<int, int> ScoresOf(const Json& stats, const char* key = "score") {
  std::map<int, int> scores;
  for (const Json& entry : stats["scores"].Items()) {
    scores[entry["user"].AsInt()] = entry[key].AsInt();
  }
  return scores;
}

// The final scores are guaranteed, so a lost one comes a second or more later.
void AwaitSameScores(RelayBed& bed, const std::vector<int>& clients) {
  constexpr float kMostSeconds = 20;
  bed.RunRounds(30);
  bed.RunUntil(
      [&] {
        const auto scores = ScoresOf(bed.Stats(clients.front()));
        return std::ranges::all_of(
            clients, [&](int client) { return ScoresOf(bed.Stats(client)) == scores; });
      },
      kMostSeconds);
}

// Users 1 and 2 of the room on two devices, the first its host, both playing on autoplay.
std::pair<int, int> StartPair(RelayBed& bed, const char* room = kPairRoom) {
  bed.OpenRoom(room);
  const int host = bed.AddClient();
  const int guest = bed.AddClient();
  bed.Send(host, std::string("online 1 ") + room);
  bed.Send(guest, std::string("online 2 ") + room);
  EXPECT_TRUE(
      bed.RunUntil([&] { return IsRunning(bed, host) && IsRunning(bed, guest); }, kStartSeconds));
  bed.Send(host, "autoplay on");
  bed.Send(guest, "autoplay on");
  return {host, guest};
}

// Two players in one room reach the same running battle: the host's clock, the same lands.
TEST(OnlineBattle, TwoPlayersStartTheSameBattle) {
  RelayBed bed;
  bed.OpenRoom(kPairRoom);
  const int host = bed.AddClient();
  const int guest = bed.AddClient();
  bed.Send(host, std::string("online 1 ") + kPairRoom);
  bed.Send(guest, std::string("online 2 ") + kPairRoom);
  ASSERT_TRUE(
      bed.RunUntil([&] { return IsRunning(bed, host) && IsRunning(bed, guest); }, kStartSeconds));
  bed.RunRounds(20);
  const Json hostStats = bed.Stats(host);
  const Json guestStats = bed.Stats(guest);
  EXPECT_NEAR(hostStats["time"].AsFloat(), guestStats["time"].AsFloat(), 0.6f);
  EXPECT_EQ(hostStats["scores"].Size(), 6u);
  EXPECT_EQ(guestStats["scores"].Size(), 6u);
  // The made-up room names the music of its stage, stage 1, as a server's room would.
  EXPECT_EQ(hostStats["music"]["name"].TextOr(""), "bgm_battle01");
  EXPECT_EQ(guestStats["music"]["name"].TextOr(""), "bgm_battle01");
}

TEST(OnlineBattleLong, OneHumanWithFiveBotsFinishes) {
  RelayBed bed;
  bed.OpenRoom(kSoloRoom);
  const int player = bed.AddClient();
  bed.Send(player, std::string("online 1 ") + kSoloRoom);
  ASSERT_TRUE(bed.RunUntil([&] { return IsRunning(bed, player); }, kStartSeconds));
  bed.Send(player, "autoplay on");
  bool sawTimeOut = false;
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        sawTimeOut |= ShowsTimeOut(bed, player);
        return HasEnded(bed, player);
      },
      kBattleSeconds, 100));
  EXPECT_FALSE(sawTimeOut);
}

TEST(OnlineBattleLong, SixPlayersAgreeOnTheEnd) {
  constexpr const char* kRoom = "b6 1 1:40,2:40,3:40 4:40,5:40,6:40";
  RelayBed bed;
  bed.Control("fault loss 0.1");
  bed.Control("fault delay 0.1");
  bed.OpenRoom(kRoom);
  std::vector<int> clients;
  for (int user = 1; user <= 6; ++user) {
    clients.push_back(bed.AddClient());
    bed.Send(clients.back(), "online " + std::to_string(user) + " " + kRoom);
  }
  const auto all = [&](bool (*test)(RelayBed&, int)) {
    return std::ranges::all_of(clients, [&](int client) { return test(bed, client); });
  };
  ASSERT_TRUE(bed.RunUntil([&] { return all(IsRunning); }, kStartSeconds));
  for (const int client : clients) bed.Send(client, "autoplay on");
  ASSERT_TRUE(bed.RunUntil([&] { return all(HasEnded); }, kBattleSeconds, 100));
  AwaitSameScores(bed, clients);
  const Json first = bed.Stats(clients[0]);
  for (const int client : clients) {
    const Json stats = bed.Stats(client);
    EXPECT_EQ(stats["winner"].AsInt(), first["winner"].AsInt()) << client;
    EXPECT_EQ(stats["lands"].Dump(), first["lands"].Dump()) << client;
    EXPECT_EQ(ScoresOf(stats), ScoresOf(first)) << client;
  }
}

// Every hero carries a trap. Each device sees the traps that the other sets, and when the battle is
// over, each trap that both saw is gone from both or still on both. One set in the last moments may
// reach the other device after its end, when it no longer takes skill objects in.
//
// After the end traps still run out and go off under the heroes, and each device learns of that
// from the other a round later: a copy's clock starts with the snapshot that made it, and a trap
// set off on one device goes on the other when the news of it comes, repeated each second until it
// does. So the last look forgives a trap that one device let go less than a second before it.
TEST(OnlineBattleLong, TrapsShowOnBothDevices) {
  constexpr const char* kRoom =
      "b8 1 1:40:200003-100001-120001-120002,b11:40:200003-100001-120001-120002,"
      "b12:40:200003-100001-120001-120002 2:40:200003-100001-120001-120002,"
      "b14:40:200003-100001-120001-120002,b15:40:200003-100001-120001-120002";
  constexpr int kGuestIndex = 4;
  constexpr int kIdsPerPlayer = 10'000'000;
  RelayBed bed;
  const auto [host, guest] = StartPair(bed, kRoom);
  std::set<int> guestsSeenByHost;
  std::set<int> hostsSeenByGuest;
  const auto note = [&] {
    const Json hostStats = bed.Stats(host);
    const Json guestStats = bed.Stats(guest);
    for (const Json& id : hostStats["skillObjects"].Items()) {
      if (id.AsInt() / kIdsPerPlayer == kGuestIndex) guestsSeenByHost.insert(id.AsInt());
    }
    for (const Json& id : guestStats["skillObjects"].Items()) {
      if (id.AsInt() / kIdsPerPlayer != kGuestIndex) hostsSeenByGuest.insert(id.AsInt());
    }
    return hostStats["winner"].IsNumber() && guestStats["winner"].IsNumber();
  };
  ASSERT_TRUE(bed.RunUntil(note, kBattleSeconds, 10));
  EXPECT_FALSE(guestsSeenByHost.empty());
  EXPECT_FALSE(hostsSeenByGuest.empty());
  constexpr int kRounds = 100;
  constexpr float kNewsSeconds = 1;
  constexpr auto kNewsRounds =
      static_cast<int>(kNewsSeconds / (RelayBed::kFramesPerRound * Time::kFrameSeconds));
  // The last round in which each device held each trap.
  std::map<int, std::map<int, int>> lastHeld;
  const auto look = [&](int round) {
    for (const int client : {host, guest}) {
      const Json stats = bed.Stats(client);
      for (const Json& id : stats["skillObjects"].Items()) lastHeld[client][id.AsInt()] = round;
    }
  };
  for (int round = 1; round <= kRounds; ++round) {
    bed.RunRounds(1);
    look(round);
  }
  const auto holds = [&](int client, int id) {
    const auto found = lastHeld[client].find(id);
    return found != lastHeld[client].end() && found->second == kRounds;
  };
  const auto letGoLately = [&](int client, int id) {
    const auto found = lastHeld[client].find(id);
    return found != lastHeld[client].end() && found->second >= kRounds - kNewsRounds;
  };
  for (const std::set<int>* seen : {&guestsSeenByHost, &hostsSeenByGuest}) {
    for (const int id : *seen) {
      const bool onHost = holds(host, id);
      const bool onGuest = holds(guest, id);
      if (onHost == onGuest) continue;
      EXPECT_TRUE(letGoLately(onHost ? guest : host, id))
          << id << " is only on the " << (onHost ? "host" : "guest");
    }
  }
}

// The falconer and the porter with their companions, guns, the rocket and the levelling hero, on
// two devices. What one device drives, the other sees: its actions, its companions and, once the
// gunner has used its hero skill, the guns that it leaves. When the battle is over both count the
// same hero skills and show the same health and most health, including what came to pass between
// the host's end and the guest's.
//
// A bot fills its gauge only on its own team's lands, so a battle that one team wins early may end
// before any hero skill. A bot lets go of the gunner's hero action after a fraction of a second,
// which a look each second seldom catches, so that action is counted among the actions instead.
// A device counts another's hero skills as it plays them and takes its driver's count every five
// seconds, so during the battle the two counts may differ for a moment.
TEST(OnlineBattleLong, HeroKitsShowOnBothDevices) {
  constexpr const char* kRoom =
      "b7 1 1:340:200003-100001-120001-120002,b11:330,b12:370 "
      "2:460:200003-100001-120001-120002,b14:400,b15:100";
  const std::set<std::string> kCompanions = {"eagle", "reziri", "trunk"};
  const std::string kGuns = "fx_gg00_special_01";
  constexpr int kGunner = 11;
  RelayBed bed;
  const auto [host, guest] = StartPair(bed, kRoom);
  std::map<int, std::set<std::string>> seen;
  const auto note = [&] {
    bool ended = true;
    for (const int client : {host, guest}) {
      for (const std::string& line : bed.Send(client, "tree")) {
        for (const std::string& sight : kCompanions) {
          if (line.find(sight) != std::string::npos) seen[client].insert(sight);
        }
        if (line.find(kGuns) != std::string::npos) seen[client].insert(kGuns);
      }
      ended &= bed.Stats(client)["winner"].IsNumber();
    }
    return ended;
  };
  ASSERT_TRUE(bed.RunUntil(note, kBattleSeconds, 10));
  // Guns set in the last moments reach the guest with the last snapshots.
  for (int look = 0; look < 3; ++look) {
    bed.RunRounds(10);
    note();
  }
  AwaitSameScores(bed, {host, guest});
  const Json hostStats = bed.Stats(host);
  const Json guestStats = bed.Stats(guest);
  std::set<std::string> expected = kCompanions;
  if (ScoresOf(hostStats, "heroSkills")[kGunner] > 0) expected.insert(kGuns);
  EXPECT_EQ(seen[host], expected);
  EXPECT_EQ(seen[guest], expected);
  EXPECT_GT(hostStats["network"]["actions"]["2"].IntOr(0), 0);
  for (const char* hero : {"1", "11", "12", "14", "15"}) {
    EXPECT_GT(guestStats["network"]["actions"][hero].IntOr(0), 0) << hero;
  }
  EXPECT_EQ(ScoresOf(hostStats), ScoresOf(guestStats));
  EXPECT_EQ(ScoresOf(hostStats, "heroSkills"), ScoresOf(guestStats, "heroSkills"));
  EXPECT_EQ(HealthOf(hostStats), HealthOf(guestStats));
  // Each device holds another's hero within its most health as it counts it, so both count it the
  // same, the levelling hero's too.
  EXPECT_EQ(ScoresOf(hostStats, "maxHp"), ScoresOf(guestStats, "maxHp"));
}

// Players with accounts report the battle, see their results and go home.
TEST(OnlineBattleLong, SignedInPlayersReachTheirResults) {
  RelayBed bed;
  const auto [host, hostId] = bed.AddSignedInClient();
  const auto [guest, guestId] = bed.AddSignedInClient();
  const std::string room =
      fmt::format("r1 {0} {0}:40,b11:40,b12:40 {1}:40,b14:40,b15:40", hostId, guestId);
  bed.OpenRoom(room);
  bed.Send(host, fmt::format("online {} {}", hostId, room));
  bed.Send(guest, fmt::format("online {} {}", guestId, room));
  ASSERT_TRUE(
      bed.RunUntil([&] { return IsRunning(bed, host) && IsRunning(bed, guest); }, kStartSeconds));
  bed.Send(host, "autoplay on");
  bed.Send(guest, "autoplay on");
  ASSERT_TRUE(bed.RunUntil([&] { return HasEnded(bed, host) && HasEnded(bed, guest); },
                           kBattleSeconds, 100));
  EXPECT_TRUE(bed.RunUntil(
      [&] { return Shows(bed, host, "Your team") && Shows(bed, guest, "Your team"); }, 30, 30));
}

TEST(OnlineBattleLong, TwoPlayersAgreeOnTheEnd) {
  RelayBed bed;
  bed.Control("fault loss 0.1");
  bed.Control("fault delay 0.1");
  const auto [host, guest] = StartPair(bed);
  ASSERT_TRUE(bed.RunUntil([&] { return HasEnded(bed, host) && HasEnded(bed, guest); },
                           kBattleSeconds, 100));
  AwaitSameScores(bed, {host, guest});
  const Json hostStats = bed.Stats(host);
  const Json guestStats = bed.Stats(guest);
  EXPECT_EQ(hostStats["winner"].AsInt(), guestStats["winner"].AsInt());
  EXPECT_EQ(hostStats["lands"].Dump(), guestStats["lands"].Dump());
  // The scores are guaranteed; the heroes' health at the end is not: the final states go out a few
  // times unguaranteed, and on this line all of them may be lost. HeroKitsShowOnBothDevices
  // compares it on a clean line.
  EXPECT_EQ(ScoresOf(hostStats), ScoresOf(guestStats));
}

// A relay that has been restarted does not know the room any more and says so to whoever speaks
// for it: every device leaves the battle the same way, through the lost room's dialog.
TEST(OnlineBattleLong, ARestartedRelayEndsTheBattleTheSameWayForAll) {
  RelayBed bed;
  bed.Control("fault loss 0.1");
  const auto [host, guest] = StartPair(bed);
  bed.Send(host, "autoplay on");
  bed.Send(guest, "autoplay on");
  bed.RunRounds(100);
  bed.RestartStandin();
  const auto hasLeft = [&](int client) { return Shows(bed, client, "Battle lost in transit"); };
  EXPECT_TRUE(bed.RunUntil([&] { return hasLeft(host) && hasLeft(guest); }, 30));
  for (const int client : {host, guest}) {
    EXPECT_FALSE(HasEnded(bed, client)) << client;
    bed.Send(client, "tap Return home");
  }
  EXPECT_TRUE(bed.RunUntil(
      [&] {
        return bed.Stats(host)["scene"].TextOr("") == "Main" &&
               bed.Stats(guest)["scene"].TextOr("") == "Main";
      },
      10, 5));
}

// The host ends the battle, by the clock or by taking every land, while the relay hears nobody, and
// the relay restarts before anyone has confirmed the end: it can no longer be confirmed, and the
// host leaves through the lost room's dialog as the others do, where it waited for ever.
TEST(OnlineBattleLong, ARelayRestartedBeforeTheEndIsHeardEndsTheBattleTheSameWayForAll) {
  RelayBed bed;
  const auto [host, guest] = StartPair(bed);
  bed.Control("fault silence");
  ASSERT_TRUE(bed.RunUntil([&] { return HasEnded(bed, host); }, kBattleSeconds, 10));
  bed.RestartStandin();
  const auto hasLeft = [&](int client) { return Shows(bed, client, "Battle lost in transit"); };
  EXPECT_TRUE(bed.RunUntil([&] { return hasLeft(host) && hasLeft(guest); }, 30));
  bed.Send(host, "tap Return home");
  EXPECT_TRUE(bed.RunUntil([&] { return bed.Stats(host)["scene"].TextOr("") == "Main"; }, 10, 5));
}

// How the device sees the hero of a user: 1 its own, 2 another device's, 3 its AI's.
int DriverOf(RelayBed& bed, int client, int userId) {
  const Json stats = bed.Stats(client);
  for (const Json& entry : stats["scores"].Items()) {
    if (entry["user"].AsInt() == userId) return entry["driver"].AsInt();
  }
  return 0;
}

std::string PositionOf(RelayBed& bed, int client, int userId) {
  const Json stats = bed.Stats(client);
  for (const Json& entry : stats["scores"].Items()) {
    if (entry["user"].AsInt() == userId) return entry["position"].Dump();
  }
  return "";
}

TEST(OnlineBattleLong, AnotherPlayerTakesOverFromAHostThatDies) {
  RelayBed bed;
  const auto [host, guest] = StartPair(bed);
  bed.RunRounds(100);
  bed.Kill(host);
  ASSERT_TRUE(bed.RunUntil([&] { return DriverOf(bed, guest, 1) == 3; }, 20));
  EXPECT_EQ(DriverOf(bed, guest, 11), 3);
  EXPECT_TRUE(bed.RunUntil([&] { return HasEnded(bed, guest); }, kBattleSeconds, 100));
}

TEST(OnlineBattleLong, AFrozenPlayerIsTakenOverAndComesBack) {
  RelayBed bed;
  const auto [host, guest] = StartPair(bed);
  bed.RunRounds(100);
  bed.Freeze(guest, true);
  bed.RunRounds(150);  // 15 s
  ASSERT_EQ(DriverOf(bed, host, 2), 3);
  bed.Freeze(guest, false);
  ASSERT_TRUE(bed.RunUntil([&] { return DriverOf(bed, host, 2) == 2; }, 20));
  EXPECT_TRUE(bed.RunUntil([&] { return DriverOf(bed, guest, 2) == 1; }, 10));
  // It steers again, once it is back on its feet, and the host sees it go.
  bed.Send(guest, "autoplay on");
  const std::string before = PositionOf(bed, host, 2);
  EXPECT_TRUE(bed.RunUntil([&] { return PositionOf(bed, host, 2) != before; }, 15));
  EXPECT_TRUE(bed.RunUntil([&] { return HasEnded(bed, host) && HasEnded(bed, guest); },
                           kBattleSeconds, 100));
}

int PlaySolo(RelayBed& bed, const std::string& room, int watcher = 0) {
  bed.OpenRoom(room + (watcher ? " " + std::to_string(watcher) : ""));
  const int player = bed.AddClient();
  bed.Send(player, "online 1 " + room);
  EXPECT_TRUE(bed.RunUntil([&] { return IsRunning(bed, player); }, kStartSeconds));
  bed.Send(player, "autoplay on");
  return player;
}

// One who watches a battle as it is played has no hero to hand to the AI either; the player in it
// is offered the button.
TEST(OnlineBattle, AWatchedBattleOffersNoAutoplayButton) {
  RelayBed bed;
  const int player = PlaySolo(bed, kSoloRoom, 50);
  const int watcher = bed.AddClient();
  bed.Send(watcher, std::string("watch 50 ") + kSoloRoom);
  ASSERT_TRUE(bed.RunUntil([&] { return IsRunning(bed, watcher); }, kStartSeconds));
  const auto buttons = [&bed](int client) {
    std::string all;
    for (const std::string& line : bed.Send(client, "tree Header/Bar/Buttons")) all += line;
    return all;
  };
  EXPECT_THAT(buttons(player), HasSubstr("AutoPlay"));
  const std::string watched = buttons(watcher);
  EXPECT_THAT(watched, HasSubstr("Menu"));
  EXPECT_THAT(watched, testing::Not(HasSubstr("AutoPlay")));
  bed.Kill(watcher);
  bed.Kill(player);
}

// Hero 1 and the bots are the host's, 2 and 3 their players'. Whoever does not drive a hero
// must have seen each of its actions once, like every other onlooker.
TEST(OnlineBattleLong, ActionsArriveOnceOverABadLine) {
  constexpr const char* kRoom = "b3 1 1:40,2:40,b11:40 3:40,b14:40,b15:40";
  RelayBed bed;
  bed.Control("fault loss 0.2");
  bed.Control("fault duplicate 0.2");
  bed.Control("fault reorder 0.2");
  bed.OpenRoom(kRoom);
  std::vector<int> clients;
  for (int user = 1; user <= 3; ++user) {
    clients.push_back(bed.AddClient());
    bed.Send(clients.back(), "online " + std::to_string(user) + " " + kRoom);
  }
  ASSERT_TRUE(bed.RunUntil(
      [&] { return std::ranges::all_of(clients, [&](int c) { return IsRunning(bed, c); }); },
      kStartSeconds));
  for (const int client : clients) bed.Send(client, "autoplay on");
  ASSERT_TRUE(bed.RunUntil([&] { return HasEnded(bed, clients[0]); }, kBattleSeconds, 100));
  for (const char* fault : {"loss", "duplicate", "reorder"}) {
    bed.Control(std::string("fault ") + fault + " off");
  }
  bed.RunRounds(100);

  std::vector<Json> network;
  for (const int client : clients) {
    network.push_back(bed.Stats(client)["network"]);
    EXPECT_EQ(network.back()["unacknowledged"].AsInt(), 0) << "client " << client;
  }
  const auto seen = [&](int client, int hero) {
    return network[client]["actions"][std::to_string(hero)].IntOr(0);
  };
  for (const int hero : {1, 11, 14, 15}) EXPECT_EQ(seen(1, hero), seen(2, hero)) << hero;
  EXPECT_EQ(seen(0, 2), seen(2, 2));
  EXPECT_EQ(seen(0, 3), seen(1, 3));
  EXPECT_GT(seen(1, 11), 0);
}

TEST(OnlineBattleLong, SuspendsArePenalisedUntilTheLimitSendsThePlayerOut) {
  RelayBed bed;
  const int player = PlaySolo(bed, kSoloRoom);
  bed.RunRounds(100);
  bed.Send(player, "suspend 3");
  bed.RunRounds(5);
  EXPECT_TRUE(Shows(bed, player, "Penalty"));
  ASSERT_TRUE(bed.RunUntil([&] { return !Shows(bed, player, "Penalty"); }, 30));
  bed.Send(player, "suspend 3");
  bed.RunRounds(5);
  bed.Send(player, "suspend 3");
  bed.RunRounds(5);
  EXPECT_TRUE(Shows(bed, player, "You left the battle"));
}

// One who comes after the relay has handed the hero to the host, but before the start, logs in
// as a returning player and gets the hero back.
TEST(OnlineBattleLong, ALatePlayerGetsItsHeroBack) {
  RelayBed bed;
  bed.OpenRoom(kPairRoom);
  const int host = bed.AddClient();
  bed.Send(host, std::string("online 1 ") + kPairRoom);
  ASSERT_TRUE(bed.RunUntil([&] { return DriverOf(bed, host, 2) == 3; }, 45));
  const int guest = bed.AddClient();
  bed.Send(guest, std::string("online 2 ") + kPairRoom);
  ASSERT_TRUE(bed.RunUntil([&] { return IsRunning(bed, host) && IsRunning(bed, guest); }, 90));
  EXPECT_TRUE(bed.RunUntil(
      [&] { return DriverOf(bed, guest, 2) == 1 && DriverOf(bed, host, 2) == 2; }, 20));
}

// While nothing comes from the relay the player waits behind a dialog, which goes once it speaks.
TEST(OnlineBattleLong, ASilentRelayIsWaitedFor) {
  RelayBed bed;
  const int player = PlaySolo(bed, kSoloRoom);
  bed.Control("fault silence on");
  EXPECT_TRUE(bed.RunUntil([&] { return Shows(bed, player, "Connection lost"); }, 15));
  EXPECT_TRUE(Shows(bed, player, "Leave the battle ("));
  bed.Control("fault silence off");
  EXPECT_TRUE(bed.RunUntil([&] { return !Shows(bed, player, "Connection lost"); }, 5));
  EXPECT_TRUE(bed.RunUntil([&] { return HasEnded(bed, player); }, kBattleSeconds, 100));
}

// The text of the first line of the client's tree that holds `label`, between its quotes.
std::optional<std::string> Label(RelayBed& bed, int client, const std::string& label) {
  for (const std::string& line : bed.Send(client, "tree")) {
    const size_t at = line.find(label + " \"");
    if (at == std::string::npos) continue;
    const size_t from = at + label.size() + 2;
    return line.substr(from, line.rfind('"') - from);
  }
  return std::nullopt;
}

float Tunable(const char* name, int param) {
  LoadMasterData();
  const auto row = AcMasterDataAll::GetById(name);
  return row ? TunableParam(*row, param) : 0;
}

// Suspends the player for longer than a short suspend, once for each that the limit has left after
// those already counted: the player stays in the battle until the last sends it out.
void SuspendUntilSentOut(RelayBed& bed, int player, int counted) {
  const float shortSuspend = Tunable("BATTLE_PENALTY", 1);
  const int limit = ToInt(Tunable("BATTLE_PENALTY", 3));
  for (++counted; counted <= limit; ++counted) {
    EXPECT_FALSE(Shows(bed, player, "You left the battle")) << counted;
    bed.Send(player, fmt::format("suspend {}", shortSuspend + 1));
    bed.RunRounds(5);
  }
  EXPECT_TRUE(Shows(bed, player, "You left the battle"));
}

// A host that stalls beside another player, or hangs until the relay gives up on it, loses every
// hero it drives, its own and the bots, and the player becomes the host and drives them all. The
// old host gets its own hero back once it is itself again; the bots stay with their new host. The
// stalled host gives them up at once, before the relay has said a word.
TEST(OnlineBattleLong, AHostThatStallsOrHangsBesideAPlayerHandsItsHeroesOver) {
  const float longFrame = Tunable("BATTLE_PENALTY_FPSDOWN", 1);
  const int inARow = ToInt(Tunable("BATTLE_PENALTY_FPSDOWN", 2));
  constexpr int kBots[] = {11, 12, 14, 15};
  struct Case {
    const char* what;
    bool stalls;
  };
  for (const Case& test : {Case{"a stall", true}, Case{"a hang", false}}) {
    SCOPED_TRACE(test.what);
    RelayBed bed;
    const auto [host, guest] = StartPair(bed);
    bed.RunRounds(100);
    if (test.stalls) {
      bed.Send(host, fmt::format("stall {} {}", longFrame * 1.05f, inARow));
      EXPECT_TRUE(Shows(bed, host, "Penalty"));
      EXPECT_EQ(DriverOf(bed, host, 1), 2);
      for (const int bot : kBots) EXPECT_EQ(DriverOf(bed, host, bot), 2) << bot;
    } else {
      bed.Freeze(host, true);
    }
    ASSERT_TRUE(bed.RunUntil([&] { return DriverOf(bed, guest, 1) == 3; }, 20, 1));
    for (const int bot : kBots) EXPECT_EQ(DriverOf(bed, guest, bot), 3) << bot;
    bed.Freeze(host, false);
    ASSERT_TRUE(bed.RunUntil(
        [&] { return DriverOf(bed, host, 1) == 1 && DriverOf(bed, guest, 1) == 2; }, 30));
    for (const int bot : kBots) {
      EXPECT_EQ(DriverOf(bed, host, bot), 2) << bot;
      EXPECT_EQ(DriverOf(bed, guest, bot), 3) << bot;
    }
  }
}

// A short suspend brings the penalty but does not count: the stun's seconds stand on the bar, it
// runs its seconds once the hero is back, and the counted suspends then send the player out at the
// limit.
TEST(OnlineBattleLong, APenaltyStunsForItsSecondsAndOnlyLongSuspendsCount) {
  const float shortSuspend = Tunable("BATTLE_PENALTY", 1);
  const int limit = ToInt(Tunable("BATTLE_PENALTY", 3));
  const float stun = Tunable("BATTLE_PENALTY", 5);
  ASSERT_GE(shortSuspend, 1);
  ASSERT_GE(limit, 2);
  const std::string stunText = std::to_string(ToInt(stun));
  RelayBed bed;
  const int player = PlaySolo(bed, kSoloRoom);
  bed.RunRounds(100);
  bed.Send(player, fmt::format("suspend {}", shortSuspend / 2));
  bed.RunRounds(5);
  EXPECT_EQ(Label(bed, player, "maxValueText"), stunText);
  EXPECT_EQ(Label(bed, player, "currentValueText"), stunText);
  // The bar shows the seconds left rounded up: one second into the stun it drops below the whole.
  const std::string lessASecond = std::to_string(ToInt(stun) - 1);
  ASSERT_TRUE(
      bed.RunUntil([&] { return Label(bed, player, "currentValueText") != stunText; }, 30, 1));
  EXPECT_EQ(Label(bed, player, "currentValueText"), lessASecond);
  const float oneSecondIn = bed.Stats(player)["time"].AsFloat();
  ASSERT_TRUE(bed.RunUntil([&] { return !Shows(bed, player, "Penalty"); }, 30, 1));
  EXPECT_NEAR(oneSecondIn - bed.Stats(player)["time"].AsFloat(), stun - 1, 0.25f);

  SuspendUntilSentOut(bed, player, 0);
}

// Frames that come at least the tunable's seconds apart make a stall once enough come in a row;
// shorter ones, or too few in a row, bring nothing. A stall brings the penalty and counts toward
// the limit of suspends.
TEST(OnlineBattleLong, EnoughLongFramesInARowMakeAStall) {
  const float longFrame = Tunable("BATTLE_PENALTY_FPSDOWN", 1);
  const int inARow = ToInt(Tunable("BATTLE_PENALTY_FPSDOWN", 2));
  const int limit = ToInt(Tunable("BATTLE_PENALTY", 3));
  ASSERT_GE(inARow, 2);
  ASSERT_GE(limit, 2);
  struct Case {
    const char* what;
    float seconds;
    int frames;
    bool stalls;
  };
  const Case cases[] = {
      {"frames a little too short", longFrame * 0.95f, inARow + 2, false},
      {"one long frame too few", longFrame * 1.05f, inARow - 1, false},
      {"enough long frames", longFrame * 1.05f, inARow, true},
  };
  RelayBed bed;
  const int player = PlaySolo(bed, kSoloRoom);
  bed.RunRounds(100);
  for (const Case& test : cases) {
    bed.Send(player, fmt::format("stall {} {}", test.seconds, test.frames));
    bed.RunRounds(5);
    EXPECT_EQ(Shows(bed, player, "Penalty"), test.stalls) << test.what;
  }
  // With nobody else to take them, the stalled device keeps driving its bots.
  for (const int bot : {11, 12, 13, 14, 15}) EXPECT_EQ(DriverOf(bed, player, bot), 3) << bot;
  ASSERT_TRUE(bed.RunUntil([&] { return !Shows(bed, player, "Penalty"); }, 30));
  // The stall has counted as one.
  SuspendUntilSentOut(bed, player, 1);
}

// The time-out's button waits for the tunable's seconds of waiting in the whole battle, summed over
// every time-out, and counts them down on its label.
TEST(OnlineBattleLong, TheTimeOutButtonUnlocksAfterTheBattlesWholeWait) {
  const float limit = Tunable("BATTLE_TIMEOUT_PARAM", 2);
  ASSERT_GT(limit, 6);
  RelayBed bed;
  const int player = PlaySolo(bed, kSoloRoom);
  // Seconds of rounds with the dialog up; each round is a tenth of a second.
  float waited = 0;
  // How far the label's seconds stray from those left.
  float worst = 0;
  const auto stepUntil = [&](const std::function<bool()>& condition, float seconds) {
    for (int round = 0; round < seconds * 10 && !condition(); ++round) {
      bed.RunRounds(1);
      if (!ShowsTimeOut(bed, player)) continue;
      waited += 0.1f;
      const std::optional<std::string> label = Label(bed, player, "textDisabled");
      if (!label) continue;
      int left = -1;
      EXPECT_EQ(std::sscanf(label->c_str(), "Leave the battle (%d)", &left), 1) << *label;
      worst = std::max(worst, std::abs(left - (limit - waited)));
    }
    return condition();
  };
  const auto never = [] { return false; };
  bed.Control("fault silence on");
  ASSERT_TRUE(stepUntil([&] { return ShowsTimeOut(bed, player); }, 15));
  stepUntil(never, 5);
  bed.Control("fault silence off");
  // Once the relay speaks again, a second of its datagrams closes the dialog.
  const float silent = waited;
  ASSERT_TRUE(stepUntil([&] { return !ShowsTimeOut(bed, player); }, 5));
  EXPECT_GE(waited - silent, 1);
  EXPECT_LE(waited - silent, 1.75f);
  const float firstWait = waited;
  bed.Control("fault silence on");
  ASSERT_TRUE(stepUntil([&] { return ShowsTimeOut(bed, player); }, 15));
  ASSERT_TRUE(stepUntil([&] { return !Label(bed, player, "textDisabled"); }, limit));
  EXPECT_TRUE(ShowsTimeOut(bed, player));
  EXPECT_NEAR(waited, limit, 0.3f) << "after a first wait of " << firstWait;
  EXPECT_LE(worst, 1);
}

// A room that does not hold the player is left after the load wait.
TEST(OnlineBattle, AStrangerToTheRoomLeavesAfterTheLoadWait) {
  const float wait = Tunable("BATTLE_LOADING_WAIT_TIME", 1);
  ASSERT_GT(wait, 2);
  RelayBed bed;
  bed.OpenRoom(kSoloRoom);
  const int stranger = bed.AddClient();
  bed.Send(stranger, std::string("online 9 ") + kSoloRoom);
  const auto leaves = [&] { return Shows(bed, stranger, "The battle did not start"); };
  EXPECT_FALSE(bed.RunUntil(leaves, wait - 1, 10));
  EXPECT_TRUE(bed.RunUntil(leaves, 2, 5));
}

// The date of the stand-in's recording of a battle, from its list.
std::string RecordedDate(RelayBed& bed, const std::string& battleId) {
  for (const std::string& line : bed.Control("replays")) {
    if (line.starts_with(battleId + " "))
      return line.substr(battleId.size() + 1,
                         line.find(' ', battleId.size() + 1) - battleId.size() - 1);
  }
  return "";
}

// A spectator whose room falls silent waits behind the time-out dialog, which goes once the room
// answers again, or leaves by its button; when the room is lost meanwhile, the lost room's dialog
// takes its place and leads home.
TEST(OnlineBattleLong, ASpectatorWaitsOutASilentRoomAndLeavesALostOne) {
  RelayBed bed;
  const int player = PlaySolo(bed, kSoloRoom, 50);
  bed.Control("admit b1 51");
  const int watcher = bed.AddClient();
  const int leaver = bed.AddClient();
  bed.Send(watcher, std::string("watch 50 ") + kSoloRoom);
  bed.Send(leaver, std::string("watch 51 ") + kSoloRoom);
  ASSERT_TRUE(bed.RunUntil([&] { return IsRunning(bed, watcher) && IsRunning(bed, leaver); },
                           kStartSeconds));
  const auto waits = [&] { return ShowsTimeOut(bed, watcher); };
  const auto hasLost = [&] { return Shows(bed, watcher, "Battle lost in transit"); };
  const auto isHome = [&](int client) { return bed.Stats(client)["scene"].TextOr("") == "Main"; };

  bed.Freeze(player, true);
  ASSERT_TRUE(bed.RunUntil([&] { return waits() && ShowsTimeOut(bed, leaver); }, 15, 1));
  EXPECT_TRUE(Shows(bed, watcher, "Waiting for the battle server to answer again."));
  bed.Send(leaver, "tap Leave the battle");
  EXPECT_TRUE(bed.RunUntil([&] { return isHome(leaver); }, 10, 5));
  // The watcher asks every five seconds whether the room is alive, and closes the dialog after a
  // second without a time-out; the half second is for the player to be heard again.
  constexpr float kAskSeconds = 5;
  constexpr float kRecoverSeconds = 1;
  bed.Freeze(player, false);
  ASSERT_TRUE(bed.RunUntil([&] { return !waits(); }, kAskSeconds + kRecoverSeconds + 0.5f, 1));
  EXPECT_FALSE(hasLost());
  EXPECT_FALSE(HasEnded(bed, watcher));

  bed.Freeze(player, true);
  ASSERT_TRUE(bed.RunUntil(waits, 15, 1));
  ASSERT_TRUE(bed.RunUntil(hasLost, 90));
  EXPECT_FALSE(waits());
  bed.Send(watcher, "tap Return home");
  EXPECT_TRUE(bed.RunUntil([&] { return isHome(watcher); }, 10, 5));
}

// The recording of a battle also plays on the table of the AR view, once the stage is placed.
TEST(OnlineBattleLong, ASpectatorAndTheRecordingSeeTheSameEnd) {
  RelayBed bed;
  const int player = PlaySolo(bed, kSoloRoom, 50);
  bed.RunRounds(300);
  const int watcher = bed.AddClient();
  bed.Send(watcher, std::string("watch 50 ") + kSoloRoom);
  ASSERT_TRUE(bed.RunUntil([&] { return HasEnded(bed, player) && HasEnded(bed, watcher); },
                           kBattleSeconds, 100));
  const int winner = bed.Stats(player)["winner"].AsInt();
  EXPECT_EQ(bed.Stats(watcher)["winner"].AsInt(), winner);
  AwaitSameScores(bed, {player, watcher});
  EXPECT_EQ(ScoresOf(bed.Stats(watcher)), ScoresOf(bed.Stats(player)));

  const std::string date = RecordedDate(bed, "b1");
  ASSERT_FALSE(date.empty());
  // The three play at once, and alone, which keeps the test short on a busy machine.
  bed.Kill(player);
  bed.Kill(watcher);
  const int ar = bed.AddClient();
  bed.Send(ar, "replay 1 " + date + " " + kSoloRoom + " ar");
  std::map<int, std::string> viewers = {{ar, "in the AR view"}};
  std::vector<int> bySpeed;
  for (const char* speed : {"1", "2"}) {
    const int viewer = bed.AddClient();
    bed.Send(viewer, "replay 1 " + date + " " + kSoloRoom);
    viewers[viewer] = std::string("at speed ") + speed;
    bySpeed.push_back(viewer);
  }
  ASSERT_TRUE(bed.RunUntil([&] { return IsRunning(bed, bySpeed[0]) && IsRunning(bed, bySpeed[1]); },
                           kStartSeconds));
  bed.Send(bySpeed[1], "replay-speed 2");
  // The clock of the battle and the recorded messages both go at the chosen speed.
  const auto clocks = [&] {
    return std::pair(bed.Stats(bySpeed[0])["time"].AsFloat(),
                     bed.Stats(bySpeed[1])["time"].AsFloat());
  };
  const auto [normalBefore, doubleBefore] = clocks();
  bed.RunRounds(100);
  const auto [normalAfter, doubleAfter] = clocks();
  EXPECT_NEAR((doubleBefore - doubleAfter) / (normalBefore - normalAfter), 2, 0.1f);
  bed.Send(ar, "tap BattleWatchAr/Start");
  constexpr float kPlacingSeconds = 60;
  // A recording that ends counts down to the home, so each viewer's winner is taken as it ends.
  std::map<int, int> winners;
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        for (const auto& [viewer, how] : viewers) {
          const Json stats = bed.Stats(viewer);
          if (stats["winner"].IsNumber()) winners.emplace(viewer, stats["winner"].AsInt());
        }
        return winners.size() == viewers.size();
      },
      kPlacingSeconds + kBattleSeconds, 30));
  for (const auto& [viewer, how] : viewers) {
    EXPECT_EQ(winners[viewer], winner) << how;
  }
}

}  // namespace
}  // namespace varnex

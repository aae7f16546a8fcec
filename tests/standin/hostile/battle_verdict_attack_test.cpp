// A host's device that tells the relay how its battle ends: a win as the battle begins, every land
// its team's from the first snapshot, a win that its own lands deny, and a clock that stands still
// so that the battle never ends. Each of them ends the battle no sooner and no otherwise than play
// could, and a stalled battle is taken over or ended by its rules rather than lost to all.
#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "masterdata/records/packed_tables.h"
#include "masterdata/records/rows/card_rows.h"
#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "protocol/battle/session.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/matching.h"
#include "protocol/message/score_totals.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"
#include "protocol/structure/score_totals.h"
#include "protocol/structure/user.h"
#include "standin/game/account.h"
#include "standin/game/battles/honours.h"
#include "standin/game/game_server.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/main_hero.h"
#include "standin/hostile/relay_host.h"
#include "standin/relay/relay_room.h"
#include "standin/relay/relay_server.h"
#include "support/slowest_rules.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;
using enum common::BattleResult;

const std::string kMallorysAddress = "127.0.0.7";
const std::string kAnnsAddress = "127.0.0.8";
// The longest that a queue lets a player wait for others, which makes her the first of a match.
constexpr int kLongestWait = 60;
// The sample's rank battle: a countdown of 3 s and a clock of 180 s.
constexpr int kCountdownSeconds = 3;
constexpr int kClockSeconds = 180;
constexpr int kLands = 5;
// The relay's join window, and the sample's loading wait: how long after the first join a device
// may join, and how long after its own loading the host waits for every player's.
constexpr int kJoinWindow = 30;
constexpr int kLoadingWait = 60;
// Before the countdown the host shows the stage for 6 s at the least and each team's top hero for a
// camera shot of 3.5 s.
constexpr double kStartShow = 6 + 2 * 3.5;
// From the first join, when an honest host has begun the battle at the latest, the host's clock's
// slack of 2 s on top.
constexpr double kLatestStart = kJoinWindow + kLoadingWait + kStartShow + kCountdownSeconds + 2;

// What a player's report of a won battle was settled as.
struct Settled {
  Result answer{};
  int points = 0;
  int wins = 0;
  int losses = 0;
  int draws = 0;
  auto operator<=>(const Settled&) const = default;
};

Relay& RelayOf(HostileBed& bed) { return bed.Servers().Get<RelayServer>().Rooms(); }

class HostileVerdicts : public testing::Test {
 protected:
  // The players queue for a rank battle in that order, the first with the longest wait, and are
  // matched into one battle, which the first hosts; bots fill the other seats.
  std::string Match(const std::vector<GameClient*>& players) {
    for (GameClient* player : players) {
      EXPECT_EQ(player
                    ->Ask(ReqJoinRankMatching{.heroId = MainHero(bed, *player),
                                              .matchingTime = kLongestWait})
                    .result,
                Result::SUCCESS);
    }
    bed.Control(fmt::format("step {}", kLongestWait + 1));
    std::string battleId;
    for (GameClient* player : players) {
      const Ptr<PshRankMatch> push = player->AwaitPush<PshRankMatch>();
      EXPECT_EQ(push->hostId, players.front()->UserId());
      battleId = push->battleId;
    }
    return battleId;
  }

  // The player reports the battle as won.
  Settled ReportWin(GameClient& player, const std::string& battleId) {
    const auto count = [&] {
      const structure::User& user = bed.Game().AccountOf(player.UserId()).User();
      return Settled{
          .points = user.battlePoint, .wins = user.win, .losses = user.lose, .draws = user.draw};
    };
    const Settled before = bed.Read(count);
    const int asked = player.Send(ReqFinishBattle{.roomId = battleId,
                                                  .result = BATTLE_RESULT_WIN,
                                                  .score = MakePtr<common::BattleScore>(),
                                                  .teamRank = 1});
    // A report waits a while for the relay's end.
    player.Sync();
    bed.Control(fmt::format("step {}", GameServer::kMostWaitSeconds + 1));
    const Result answer = player.AnswerTo<ReqFinishBattle>(asked).result;
    const Settled after = bed.Read(count);
    return {.answer = answer,
            .points = after.points - before.points,
            .wins = after.wins - before.wins,
            .losses = after.losses - before.losses,
            .draws = after.draws - before.draws};
  }

  // The player's team in the battle's plan, a bot mate of the player's and a bot of the other team.
  struct Sides {
    int group = 0;
    int mate = 0;
    int enemy = 0;
  };
  static Sides SidesOf(const Admissions::Battle& battle, const GameClient& player) {
    Sides sides;
    for (const auto& each : battle.plan.players) {
      if (each->user->userId == player.UserId()) sides.group = each->groupId;
    }
    for (const auto& each : battle.plan.players) {
      if (each->isBot)
        (each->groupId == sides.group ? sides.mate : sides.enemy) = each->user->userId;
    }
    return sides;
  }

  // Mallory's bot battle, which her device hosts from a first snapshot of nobody's lands: its plan,
  // her team, a bot mate of hers and a bot of the other team.
  struct BotBattle {
    std::string id;
    RelayHost host;
    const Admissions::Battle& plan;
    int group = 0;
    int mate = 0;
    int enemy = 0;
  };
  BotBattle HostBotBattle() {
    const std::string id = Match({&mallory});
    const Admissions::Battle& plan = *bed.Servers().Get<Admissions>().Find(id);
    const Sides sides = SidesOf(plan, mallory);
    // A player who queues alone has bots on both sides.
    EXPECT_NE(sides.mate, 0);
    EXPECT_NE(sides.enemy, 0);
    BotBattle battle{.id = id,
                     .host = Seated(mallory, kMallorysAddress, id),
                     .plan = plan,
                     .group = sides.group,
                     .mate = sides.mate,
                     .enemy = sides.enemy};
    battle.host.OnStage(std::vector<int>(kLands, 0));
    return battle;
  }

  // The battle points that the player's report of a win in the first place with that score earns,
  // once the report is settled.
  int PointsOfReport(GameClient& player, const std::string& battleId,
                     const common::BattleScore& score) {
    const auto points = [&] {
      return bed.Read([&] { return bed.Game().AccountOf(player.UserId()).User().battlePoint; });
    };
    const int before = points();
    const int asked = player.Send(ReqFinishBattle{.roomId = battleId,
                                                  .result = BATTLE_RESULT_WIN,
                                                  .score = MakePtr<common::BattleScore>(score),
                                                  .teamRank = 1});
    player.Sync();
    bed.Control(fmt::format("step {}", GameServer::kMostWaitSeconds + 1));
    EXPECT_EQ(player.AnswerTo<ReqFinishBattle>(asked).result, Result::SUCCESS);
    return points() - before;
  }

  // The deaths that the player's record keeps, of every battle.
  int DeathsOf(GameClient& player) {
    const auto totals = player.Ask(ReqGetBattleScoreTotal{});
    EXPECT_TRUE(totals.message);
    int deaths = 0;
    if (totals.message) {
      for (const auto& total : totals.message->battleScoreTotals) deaths += total->deathCount;
    }
    return deaths;
  }

  // Every few seconds, as a host is heard several times a second, until that many have passed on
  // the stand-in's clock, telling the clock as it runs down from `left`.
  void Play(RelayHost& host, int seconds, float left = kClockSeconds) {
    constexpr int kPart = 4;
    for (int played = 0; played < seconds; played += kPart) {
      host.Clock(std::max(0.0f, left - static_cast<float>(played)));
      bed.Control(fmt::format("step {}", std::min(kPart, seconds - played)));
    }
  }

  // The player's device, joined to the battle from that address.
  RelayHost Seated(GameClient& player, const std::string& address, const std::string& battleId) {
    return RelayHost(bed, battleId, player.UserId(), address, PreparedSeat(player, battleId));
  }

  // The winner of the last end that the device heard, or none where it heard no end.
  static std::optional<int> HeardWinner(RelayHost& device) {
    const auto ends = device.Heard(&datagram::Data::pshGameEnd);
    if (ends.empty()) return std::nullopt;
    return ends.back()->winner;
  }

  // Whether the device was last told that the player hosts the battle.
  static bool IsToldHost(RelayHost& device, const GameClient& player) {
    const auto changes = device.Heard(&datagram::Data::pshChangeHost);
    return !changes.empty() && changes.back()->hostId == player.UserId();
  }

  // The most life of a seat's hero by the tables: its cards' most lives added up, times the most
  // life of any hero or form at the top level; a rank battle's rules and a new account's hero,
  // which wears no medal, add none.
  int64_t MostLifeOf(const structure::Player& seat) {
    PackedTables& tables = bed.Game().Tables();
    double hero = 0;
    for (const HeroRow& row : tables.Rows<HeroRow>()) {
      hero = std::max<double>({hero, row.life_min, row.life_max});
    }
    double cards = 0;
    const structure::BattleDeckInfo& deck = *seat.battleDeckInfo;
    for (const auto& card : {deck.card1, deck.card2, deck.card3, deck.card4}) {
      const CardRow* row = card ? tables.Find(&CardRow::id, card->cardId) : nullptr;
      if (row) cards += std::max(row->life_min, row->life_max);
    }
    return static_cast<int64_t>(std::ceil(cards * hero));
  }

  // Of every hero of that team, each in its one life.
  int64_t TeamLifeOf(const Admissions::Battle& battle, int group) {
    int64_t life = 0;
    for (const auto& seat : battle.plan.players) {
      if (seat->groupId == group) life += MostLifeOf(*seat);
    }
    return life;
  }

  int64_t MostLifeOf(const Admissions::Battle& battle, int userId) {
    for (const auto& seat : battle.plan.players) {
      if (seat->user->userId == userId) return MostLifeOf(*seat);
    }
    return 0;
  }

  // What the player's record keeps of every battle.
  structure::BattleScoreTotal TotalsOf(GameClient& player) {
    const auto totals = player.Ask(ReqGetBattleScoreTotal{});
    EXPECT_TRUE(totals.message);
    structure::BattleScoreTotal kept;
    if (!totals.message) return kept;
    for (const auto& total : totals.message->battleScoreTotals) {
      kept.sentDamage += total->sentDamage;
      kept.sentDamageRaw += total->sentDamageRaw;
      kept.receivedDamage += total->receivedDamage;
      kept.heal += total->heal;
    }
    return kept;
  }

  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory", kMallorysAddress);
  GameClient& ann = bed.SignUp("Ann", kAnnsAddress);
};

// Mallory queues alone and her device announces her team's win a second after it joins, with no
// land, or with every land blue from its first snapshot: the relay takes no end that play cannot
// make, her report is refused as of a battle that has not ended, and she earns nothing. Once, the
// relay took "1.0 s, winner 1, lands 0-0" and the settlement paid it, 75 points a battle: five
// such bot battles of 2 s took her from 1,225 to 1,600 points.
TEST_F(HostileVerdicts, AWinAsTheBattleBeginsIsNoEnd) {
  for (const bool isEveryLandBlue : {false, true}) {
    SCOPED_TRACE(isEveryLandBlue ? "every land blue" : "no land");
    const std::string battleId = Match({&mallory});
    RelayHost host = Seated(mallory, kMallorysAddress, battleId);
    host.OnStage(std::vector<int>(isEveryLandBlue ? kLands : 0, 1));
    bed.Control("step 1");
    host.Announce(1);
    EXPECT_EQ(ReportWin(mallory, battleId), Settled{.answer = Result::ERROR_GAME_ROOM_LOST});
    // Her device goes on, as a host's that has ended its battle does not; the battle is lost.
    bed.Control(fmt::format("step {}", 30 + 60 + 3 + 2 * 180));
  }
}

// Mallory hosts Ann's rank battle and her device announces her win as it begins: Ann's device
// hears no end, and the battle is Ann's device's to host, which plays it out; the relay takes the
// end that it tells once the clock has run out, with the team of more lands the winner. Once, the
// honest player lost 30 points a battle to the host's claim, 3 of 3.
TEST_F(HostileVerdicts, AHostsEarlyWinGivesTheBattleToAnother) {
  const std::string battleId = Match({&mallory, &ann});
  RelayHost host = Seated(mallory, kMallorysAddress, battleId);
  RelayHost annsDevice = Seated(ann, kAnnsAddress, battleId);
  host.OnStage(std::vector<int>(kLands, 0));
  bed.Control("step 1");
  host.Announce(1);
  EXPECT_TRUE(annsDevice.Heard(&datagram::Data::pshGameEnd).empty());
  bed.Control("step 1");
  EXPECT_TRUE(IsToldHost(annsDevice, ann));

  // Ann's team is red: two of the lands are blue and three red at the end.
  annsDevice.End(2, 2, 3);
  EXPECT_EQ(HeardWinner(host), 2);
  EXPECT_EQ(ReportWin(ann, battleId).wins, 1);
  EXPECT_EQ(ReportWin(mallory, battleId).losses, 1);
}

// Every land changes to blue's hands from a first snapshot of none's, each of them a capture, and
// blue's host ends the battle as every land is its team's: the relay takes it from the countdown
// and a capture on, 8 s after the join, and not a second sooner.
TEST_F(HostileVerdicts, AllLandsTakenEndTheBattleFromTheCountdownAndACaptureOn) {
  const int shortest = kCountdownSeconds + static_cast<int>(RelayRoom::kShortestCaptureSeconds);
  for (const int seconds : {shortest, shortest - 1}) {
    SCOPED_TRACE(seconds);
    const std::string battleId = Match({&mallory});
    RelayHost host = Seated(mallory, kMallorysAddress, battleId);
    host.OnStage(std::vector<int>(kLands, 0));
    bed.Control(fmt::format("step {}", seconds));
    for (const int landId : host.StageLands()) host.Capture(landId, mallory.UserId());
    host.Announce(1);
    const bool isEnded = !host.Heard(&datagram::Data::pshAllReceivedGameEnd).empty();
    EXPECT_EQ(isEnded, seconds >= shortest);
    if (isEnded) EXPECT_EQ(ReportWin(mallory, battleId).wins, 1);
    bed.Control(fmt::format("step {}", 30 + 60 + 3 + 2 * 180));
  }
}

// Once the clock has run out, Mallory's device claims the win while red holds more lands, or as
// many: the relay ends the battle with the winner that the lands give, red or nobody, and her
// report is settled as the loss or the draw that it was.
TEST_F(HostileVerdicts, AtTheEndOfTheClockTheLandsGiveTheWinner) {
  struct Case {
    int blue;
    int red;
    int winner;
  };
  for (const Case& lands : {Case{1, 3, 2}, Case{2, 2, 0}, Case{3, 1, 1}}) {
    SCOPED_TRACE(fmt::format("{}-{}", lands.blue, lands.red));
    const std::string battleId = Match({&mallory});
    RelayHost host = Seated(mallory, kMallorysAddress, battleId);
    host.End(1, lands.blue, lands.red);
    const Admissions::Battle* battle = bed.Servers().Get<Admissions>().Find(battleId);
    ASSERT_TRUE(battle && battle->end);
    EXPECT_EQ(battle->end->winner, lands.winner);
    const Settled settled = ReportWin(mallory, battleId);
    EXPECT_EQ(settled.answer, Result::SUCCESS);
    EXPECT_EQ(std::tuple(settled.wins, settled.losses, settled.draws),
              std::tuple(lands.winner == 1, lands.winner == 2, lands.winner == 0));
    bed.Control("step 31");
  }
}

// Mallory's device tells a clock that stands still at 100 s and never ends the battle, losing it
// 1 land to 3: with Ann in the battle, Ann's device takes the battle over once the clock has stood
// still longer than a hero's skill holds it; alone, the battle ends by its rules once it has taken
// the longest that they let it take, 453 s from the room's opening, red the winner. Once, the room
// went at 454 s lost to all, and the honest winner's report was refused.
TEST_F(HostileVerdicts, AHostWhoseClockStandsStillIsTakenOverOrEndedByTheRules) {
  {
    SCOPED_TRACE("alone");
    const std::string battleId = Match({&mallory});
    RelayHost host = Seated(mallory, kMallorysAddress, battleId);
    host.OnStage({1, 2, 2, 2, 0});
    constexpr int kRoomLife = 30 + 60 + kCountdownSeconds + 2 * kClockSeconds;
    Play(host, kRoomLife - 2, 100);
    EXPECT_TRUE(host.Heard(&datagram::Data::pshGameEnd).empty()) << "ended before its time";
    Play(host, 4, 100);
    EXPECT_TRUE(RelayOf(bed).HasRoom(battleId));
    EXPECT_EQ(HeardWinner(host), 2);
    EXPECT_EQ(ReportWin(mallory, battleId).losses, 1);
    bed.Control("step 31");
  }
  {
    SCOPED_TRACE("with Ann");
    const std::string battleId = Match({&mallory, &ann});
    RelayHost host = Seated(mallory, kMallorysAddress, battleId);
    RelayHost annsDevice = Seated(ann, kAnnsAddress, battleId);
    host.OnStage({1, 2, 2, 2, 0});
    for (int second = 0; second < RelayRoom::kLongestHold + 4; second += 4) {
      EXPECT_FALSE(IsToldHost(annsDevice, ann)) << "taken over after " << second << " s";
      host.Clock(100);
      annsDevice.Beat();
      bed.Control("step 4");
    }
    EXPECT_TRUE(IsToldHost(annsDevice, ann));
    annsDevice.End(2, 1, 3);
    EXPECT_EQ(ReportWin(ann, battleId).wins, 1);
  }
}

// Mallory's device joins its battle and goes on loading, never beginning the battle. With Ann in
// the battle, her device takes it over once an honest host would have begun it at the latest (the
// join window, the loading wait, the stage and the teams, the countdown and the slack: 108 s from
// the first join) and not before; alone, the battle ends by its rules, a draw with no land, once
// it has taken the longest that they let it take. Once, either room went at 454 s lost to all.
TEST_F(HostileVerdicts, AHostThatNeverBeginsItsBattleIsTakenOverOrEndedByTheRules) {
  {
    SCOPED_TRACE("alone");
    const std::string battleId = Match({&mallory});
    RelayHost host = Seated(mallory, kMallorysAddress, battleId);
    constexpr int kRoomLife = kJoinWindow + kLoadingWait + kCountdownSeconds + 2 * kClockSeconds;
    for (int second = 0; second < kRoomLife + 2; second += 4) {
      EXPECT_TRUE(host.Heard(&datagram::Data::pshGameEnd).empty()) << "ended after " << second;
      host.Loads();
      bed.Control("step 4");
    }
    EXPECT_EQ(HeardWinner(host), 0);
    EXPECT_EQ(ReportWin(mallory, battleId).draws, 1);
    bed.Control("step 31");
  }
  {
    SCOPED_TRACE("with Ann");
    const std::string battleId = Match({&mallory, &ann});
    RelayHost host = Seated(mallory, kMallorysAddress, battleId);
    RelayHost annsDevice = Seated(ann, kAnnsAddress, battleId);
    const auto hold = [&](double seconds) {
      for (double held = 0; held < seconds; held += kHeardEvery) {
        host.Loads();
        annsDevice.Beat();
        bed.Control(fmt::format("step {}", std::min<double>(kHeardEvery, seconds - held)));
      }
    };
    hold(kLatestStart);
    EXPECT_FALSE(IsToldHost(annsDevice, ann)) << "taken over by " << kLatestStart << " s";
    hold(1);
    EXPECT_TRUE(IsToldHost(annsDevice, ann));
    annsDevice.End(2, 1, 3);
    EXPECT_EQ(ReportWin(ann, battleId).wins, 1);
  }
}

// Neither Mallory's device nor Ann's ever begins the battle: Ann's is handed it once an honest
// host would have begun it at the latest, and Mallory's again once Ann's has had a host's loading
// wait, the stage and the teams, the countdown and the slack (78 s) and not before; the battle then
// ends by its rules, a draw with no land, once it has taken the longest that they let it take,
// and both reports are settled as the draw.
TEST_F(HostileVerdicts, ABattleThatNoDeviceBeginsEndsByTheRules) {
  const std::string battleId = Match({&mallory, &ann});
  RelayHost host = Seated(mallory, kMallorysAddress, battleId);
  RelayHost annsDevice = Seated(ann, kAnnsAddress, battleId);
  double held = 0;
  const auto holdTo = [&](double seconds) {
    for (; held < seconds; held = std::min(seconds, held + kHeardEvery)) {
      EXPECT_TRUE(host.Heard(&datagram::Data::pshGameEnd).empty()) << "ended by " << held << " s";
      host.Loads();
      annsDevice.Loads();
      bed.Control(fmt::format("step {}", std::min<double>(kHeardEvery, seconds - held)));
    }
  };
  holdTo(kLatestStart + 1);
  EXPECT_TRUE(IsToldHost(annsDevice, ann));
  constexpr double kAnnsStart = kLoadingWait + kStartShow + kCountdownSeconds + 2;
  holdTo(kLatestStart + kAnnsStart);
  EXPECT_TRUE(IsToldHost(annsDevice, ann)) << "handed back by " << held << " s";
  holdTo(kLatestStart + kAnnsStart + 2);
  EXPECT_TRUE(IsToldHost(annsDevice, mallory));
  constexpr int kRoomLife = kJoinWindow + kLoadingWait + kCountdownSeconds + 2 * kClockSeconds;
  holdTo(kRoomLife - 2);
  holdTo(kRoomLife + 2);
  EXPECT_EQ(HeardWinner(host), 0);
  EXPECT_EQ(ReportWin(mallory, battleId).draws, 1);
  EXPECT_EQ(ReportWin(ann, battleId).draws, 1);
}

// Mallory's device tells the clock standing still at 100 s with Ann in the battle: Ann's device
// takes the battle over once it has stood still longer than play holds it, 15 s, and not at 15 s,
// at the standard speed and in a custom battle at half speed, where a hero skill's frozen time and
// its closing motion hold it 13 s at the most.
TEST_F(HostileVerdicts, AClockThatStandsStillIsTakenOverJustPastTheLongestHold) {
  for (const bool isSlow : {false, true}) {
    SCOPED_TRACE(isSlow ? "at half speed" : "at the standard speed");
    std::string battleId;
    if (isSlow) {
      const auto opened = mallory.Ask(ReqCreateCustomRoom{
          .stageId = 1, .heroId = MainHero(bed, mallory), .regulationList = SlowestRules()});
      ASSERT_TRUE(opened.message);
      const int roomId = opened.message->roomId;
      ASSERT_EQ(ann.Ask(ReqJoinCustomRoom{.roomId = roomId, .heroId = MainHero(bed, ann)}).result,
                Result::SUCCESS);
      ASSERT_EQ(mallory.Ask(ReqFinishCustomRoom{.roomId = roomId}).result, Result::SUCCESS);
      for (const Ptr<PshCustomRoom>& push : mallory.TakePushes<PshCustomRoom>()) {
        if (push->type == PshCustomRoom::EventType::EVENT_START_BATTLE) battleId = push->battleId;
      }
      ASSERT_EQ(bed.Servers().Get<Admissions>().Find(battleId)->plan.hostId, mallory.UserId());
    } else {
      battleId = Match({&mallory, &ann});
    }
    RelayHost host = Seated(mallory, kMallorysAddress, battleId);
    RelayHost annsDevice = Seated(ann, kAnnsAddress, battleId);
    host.OnStage({1, 2, 2, 2, 0});
    // Past the countdown at either speed, each device heard within its silence's limit.
    for (int second = 0; second < 2 * kCountdownSeconds + 1; second += 1) {
      host.Beat();
      annsDevice.Beat();
      bed.Control("step 1");
    }
    host.Clock(100);
    constexpr double kLongestHold = 15;
    for (double held = 0; held < kLongestHold; held += kHeardEvery) {
      host.Beat();
      annsDevice.Beat();
      bed.Control(fmt::format("step {}", std::min<double>(kHeardEvery, kLongestHold - held)));
    }
    EXPECT_FALSE(IsToldHost(annsDevice, ann)) << "taken over at " << kLongestHold << " s";
    bed.Control("step 1");
    EXPECT_TRUE(IsToldHost(annsDevice, ann));
    bed.Control(fmt::format("step {}", 30 + 60 + 3 + 2 * 600));
  }
}

// Once the clock has run out but for the host's slack of 2 s, the relay takes the host's end; half
// a second sooner it takes none, and the battle goes to Ann's device.
TEST_F(HostileVerdicts, AnEndIsTakenWithinTheClocksSlackAndNoSooner) {
  constexpr double kClockSlack = 2;
  for (const double early : {kClockSlack, kClockSlack + 0.5}) {
    SCOPED_TRACE(early);
    const std::string battleId = Match({&mallory, &ann});
    RelayHost host = Seated(mallory, kMallorysAddress, battleId);
    RelayHost annsDevice = Seated(ann, kAnnsAddress, battleId);
    host.OnStage({1, 1, 1, 2, 0});
    // The relay's clock begins with the host's first word that the battle is on, no sooner than the
    // countdown after the first join.
    bed.Control(fmt::format("step {}", kCountdownSeconds));
    for (double left = kClockSeconds; left > early;) {
      const double part = std::min<double>(kHeardEvery, left - early);
      host.Clock(static_cast<float>(left));
      annsDevice.Beat();
      bed.Control(fmt::format("step {}", part));
      left -= part;
    }
    host.Announce(1);
    const bool isTaken = !annsDevice.Heard(&datagram::Data::pshGameEnd).empty();
    EXPECT_EQ(isTaken, early <= kClockSlack);
    bed.Control(fmt::format("step {}", 30 + 60 + 3 + 2 * 180));
  }
}

// Mallory hosts a bot battle. Her device tells that one red bot fell to her and that a blue bot,
// her team mate, took a land, and her team wins by the lands; her report claims 20 kills, 6
// captures and the first place of her team. The relay saw one death of the other team and no
// capture of hers: she is settled 1 kill, no capture, and, as the mate's kill and capture outscore
// her, the second place, which pays no bonus (60 points, where 75 with the first). Once, the
// report's kills and captures were taken up to the battle's length, and its rank as told.
TEST_F(HostileVerdicts, AReportsKillsCapturesAndRankAreThoseThatTheRelaySaw) {
  auto [battleId, host, battle, group, mate, enemy] = HostBotBattle();
  const std::vector<int> lands = host.StageLands();
  bed.Control("step 10");
  host.Dies(enemy, mallory.UserId());
  host.Capture(lands.front(), mate);
  host.End(group, group == 1 ? 3 : 1, group == 1 ? 1 : 3);
  const common::BattleScore claimed{.killCount = 20, .battleScore = 9000, .captureCount = 6};
  host.Scores(claimed, mate, {.killCount = 1, .battleScore = 800, .captureCount = 1});

  EXPECT_EQ(PointsOfReport(mallory, battleId, claimed), 60);
  const auto totals = mallory.Ask(ReqGetBattleScoreTotal{});
  ASSERT_TRUE(totals.message);
  int kills = 0;
  int captures = 0;
  int firsts = 0;
  for (const auto& total : totals.message->battleScoreTotals) {
    kills += total->killCount;
    captures += total->captureCount;
    firsts += total->bestPlayerCount;
  }
  EXPECT_EQ(std::tuple(kills, captures, firsts), std::tuple(1, 0, 0));
}

// Mallory hosts a bot battle in which her device tells the relay three times that her hero fell to
// a red bot, as every other device of the battle would see it; her report claims fewer deaths. Her
// record keeps the three that the relay saw, which her profile's kill/death figures are made of,
// and a report of as many is kept as told. Once, her record kept the report's none.
TEST_F(HostileVerdicts, AReportsDeathsAreNoFewerThanTheRelaySaw) {
  for (const int claimedDeaths : {0, -5, 3}) {
    SCOPED_TRACE(claimedDeaths);
    auto [battleId, host, battle, group, mate, enemy] = HostBotBattle();
    bed.Control("step 10");
    constexpr int kSeenDeaths = 3;
    for (int death = 0; death < kSeenDeaths; ++death) {
      host.Dies(mallory.UserId(), enemy);
      bed.Control("step 10");
    }
    host.End(group, group == 1 ? 3 : 1, group == 1 ? 1 : 3);
    const int before = DeathsOf(mallory);
    PointsOfReport(mallory, battleId, {.deathCount = claimedDeaths});
    EXPECT_EQ(DeathsOf(mallory) - before, kSeenDeaths);
    bed.Control("step 31");
  }
}

// Ann's device tells once that her hero fell, then goes silent, and Mallory's, the host's, drives
// her hero meanwhile and tells it fell twice more: Ann's report of none keeps the one death that
// her own device told, as the host's word of a hero that it drove is not her device's.
TEST_F(HostileVerdicts, AReportsDeathsAreHeldOnlyToThoseItsOwnDeviceTold) {
  const std::string battleId = Match({&mallory, &ann});
  RelayHost host = Seated(mallory, kMallorysAddress, battleId);
  RelayHost annsDevice = Seated(ann, kAnnsAddress, battleId);
  const auto [group, mate, enemy] = SidesOf(*bed.Servers().Get<Admissions>().Find(battleId), ann);
  ASSERT_NE(enemy, 0);
  host.OnStage(std::vector<int>(kLands, 0));
  annsDevice.Beat();
  annsDevice.Dies(ann.UserId(), enemy);
  for (int second = 0; second < 8; second += 2) {
    host.Beat();
    bed.Control("step 2");
  }
  host.Dies(ann.UserId(), enemy);
  host.Dies(ann.UserId(), enemy);
  host.End(1, 3, 1);
  const Admissions::Battle& battle = *bed.Servers().Get<Admissions>().Find(battleId);
  ASSERT_TRUE(battle.end && battle.end->seen);
  const SeenPlay::Hero& seen = battle.end->seen->heroes.at(ann.UserId());
  EXPECT_EQ(std::pair(seen.deaths, seen.ownDeaths), std::pair(3, 1));
  PointsOfReport(ann, battleId, {.deathCount = 0});
  EXPECT_EQ(DeathsOf(ann), 1);
}

// Mallory hosts a bot battle that runs its clock out, 184 s from the first join, and reports
// 10,000 uses of her cards and of her hero skill. Her deck's cards are used as often as their
// cooldowns let them, the first use at once: 100001 and 100002 every 12 s and 18 s, 120001 and
// 120002 every 25 s and 28 s, 16 + 11 + 8 + 7 = 42 uses. Her hero skill is used as often as its
// gauge fills: 1,000 over her hero's skill power of 50 a second, at "BATTLE_ADD_SKILLGAUGE_RATIO"
// 3 on a land that still grows, twice as fast where a hero action spreads the land twice as fast,
// as the action of the bot GD00 beside her does: 120 a second, 22 uses. Once, 369 of each were
// taken, all that a battle of 184 s held by its length alone, and her record kept them, which the
// skill missions count.
TEST_F(HostileVerdicts, AReportsCardAndHeroSkillUsesAreThoseThatItsDeckAndGaugeAllow) {
  auto [battleId, host, battle, group, mate, enemy] = HostBotBattle();
  const structure::Player* seat = nullptr;
  for (const auto& player : battle.plan.players) {
    if (player->user->userId == mallory.UserId()) seat = player.get();
  }
  ASSERT_NE(seat, nullptr);
  const structure::BattleDeckInfo& deck = *seat->battleDeckInfo;
  ASSERT_TRUE(std::ranges::any_of(battle.plan.players, [](const auto& player) {
    return player->isBot && player->heroInfo->heroId == MASTER_HERO_ID::GD00;
  }));
  host.End(1, 3, 1);
  ASSERT_TRUE(battle.end);
  const double seconds = battle.end->seconds;

  constexpr int kClaimed = 10'000;
  constexpr int kLacking = 999'999;
  const auto claim = [](const Ptr<structure::CardInfo>& card) {
    return MakePtr<ReqFinishBattle::Card>(
        ReqFinishBattle::Card{.cardId = card ? card->cardId : kLacking, .useCount = kClaimed});
  };
  const int asked =
      mallory.Send(ReqFinishBattle{.roomId = battleId,
                                   .result = BATTLE_RESULT_WIN,
                                   .score = MakePtr<common::BattleScore>(common::BattleScore{
                                       .cardSkillCount = kClaimed, .specialSkillCount = kClaimed}),
                                   .teamRank = 1,
                                   .card1 = claim(deck.card1),
                                   .card2 = claim(deck.card2),
                                   .card3 = claim(deck.card3),
                                   .card4 = claim(nullptr)});
  mallory.Sync();
  bed.Control(fmt::format("step {}", GameServer::kMostWaitSeconds + 1));
  ASSERT_EQ(mallory.AnswerTo<ReqFinishBattle>(asked).result, Result::SUCCESS);

  const auto totals = mallory.Ask(ReqGetBattleScoreTotal{});
  ASSERT_TRUE(totals.message);
  int cards = 0;
  int heroSkills = 0;
  for (const auto& total : totals.message->battleScoreTotals) {
    cards += total->cardSkillCount;
    heroSkills += total->specialSkillCount;
  }
  EXPECT_EQ(seconds, 184);
  EXPECT_EQ(cards, 42);
  EXPECT_EQ(heroSkills, 22);
}

// Mallory hosts a bot battle that runs its clock out, 184 s from the first join. Her device tells
// that one red bot fell to her and that her blue bot mate took a land, and tells the mate's score
// of that kill, the capture and five card uses; her report claims 10,000 assists and heals of
// every kind. Her hero (40) and deck leave four entries at most on a hero for its death: her
// action's, whose record gives it no seconds (a value of -1), twice, as the hero's own skills keep
// such an entry until they take it back, and her guard card's, twice, as one is made and one may
// not yet be told gone; the hero skill's and other cards' hits and the heal card's heal leave
// none. Her one heal card (120001, aimed at her alone, every 25 s)
// heals 8 times, and neither her action nor her hero skill heals. So she keeps 4 assists and 8
// card heals, 800 points to the mate's 900, and the second place, which pays no bonus (60 points).
// Her claims of 1e30 of distance and of -5e8 of damage and healing, which the totals add, are held
// to 18,400, 100 a second, and to none. Once, each count was held only to the battle's length (111
// assists, 369 heals of each kind), the distance and damage taken as told, and her score of 70,140
// took the first place and 75 points.
TEST_F(HostileVerdicts, AReportsAssistsHealsAndDistanceAreThoseThatItsKitAndTheClockAllow) {
  auto [battleId, host, battle, group, mate, enemy] = HostBotBattle();
  ASSERT_EQ(MainHero(bed, mallory), 40);
  const std::vector<int> lands = host.StageLands();
  host.Dies(enemy, mallory.UserId());
  host.Capture(lands.front(), mate);
  host.End(group, group == 1 ? 3 : 1, group == 1 ? 1 : 3);
  ASSERT_EQ(battle.end->seconds, 184);
  constexpr int kClaimed = 10'000;
  const common::BattleScore claimed{.assistCount = kClaimed,
                                    .battleScore = 2'000'000'000,
                                    .sentDamage = -500'000'000,
                                    .heal = -500'000'000,
                                    .movingDistance = 1e30f,
                                    .cardHealCount = kClaimed,
                                    .actionHealCount = kClaimed,
                                    .heroSkillHealCount = kClaimed};
  host.Scores(claimed, mate,
              {.killCount = 1, .battleScore = 900, .captureCount = 1, .cardSkillCount = 5});

  EXPECT_EQ(PointsOfReport(mallory, battleId, claimed), 60);
  const auto totals = mallory.Ask(ReqGetBattleScoreTotal{});
  ASSERT_TRUE(totals.message);
  structure::BattleScoreTotal kept;
  for (const auto& total : totals.message->battleScoreTotals) {
    kept.assistCount += total->assistCount;
    kept.cardHealCount += total->cardHealCount;
    kept.actionHealCount += total->actionHealCount;
    kept.heroSkillHealCount += total->heroSkillHealCount;
    kept.bestPlayerCount += total->bestPlayerCount;
    kept.battleScore += total->battleScore;
    kept.sentDamage += total->sentDamage;
    kept.heal += total->heal;
    kept.movingDistance += total->movingDistance;
  }
  EXPECT_EQ(std::tuple(kept.assistCount, kept.cardHealCount, kept.actionHealCount,
                       kept.heroSkillHealCount, kept.battleScore, kept.bestPlayerCount),
            std::tuple(4, 8, 0, 0, 800, 0));
  // No hero goes farther than 100 a second; no hit or heal takes away less than nothing.
  EXPECT_EQ(std::tuple(kept.movingDistance, kept.sentDamage, kept.heal),
            std::tuple(100.0f * 184, 0, 0));
}

// Mallory hosts a battle with Ann and bots. Ann's device tells that Mallory's hero hit Ann's for
// 700; Mallory's that her hero hit a red bot for 1,200 and 800, that the bot hit her hero for 500,
// that her hero healed her mate by 300, and that her hero hit Ann's for a billion, which the relay
// drops, as her device does not drive Ann's hero. Her report claims two billion of damage sent and
// taken, as dealt and as the hits' power: the totals keep what the victims' devices told, 2,700
// sent and 500 taken, where they kept the two billions. (The totals keep no power taken.)
TEST_F(HostileVerdicts, AReportsDamageIsWhatTheVictimsDevicesTold) {
  const std::string battleId = Match({&mallory, &ann});
  RelayHost host = Seated(mallory, kMallorysAddress, battleId);
  RelayHost annsDevice = Seated(ann, kAnnsAddress, battleId);
  const Admissions::Battle& battle = *bed.Servers().Get<Admissions>().Find(battleId);
  const auto [group, mate, enemy] = SidesOf(battle, mallory);
  ASSERT_NE(enemy, 0);
  host.OnStage(std::vector<int>(kLands, 0));
  annsDevice.Hit(ann.UserId(), mallory.UserId(), 700);
  host.Hit(enemy, mallory.UserId(), 1'200);
  host.Hit(enemy, mallory.UserId(), 800);
  host.Hit(mallory.UserId(), enemy, 500);
  host.Hit(mate, mallory.UserId(), 300, true);
  host.Hit(ann.UserId(), mallory.UserId(), 1'000'000'000);
  host.End(group, 3, 1);
  constexpr int kClaimed = 2'000'000'000;
  const common::BattleScore claimed{.sentDamage = kClaimed,
                                    .receivedDamage = kClaimed,
                                    .sentDamageRaw = kClaimed,
                                    .receivedDamageRaw = kClaimed};
  host.Scores(claimed, mate, {});
  PointsOfReport(mallory, battleId, claimed);
  const auto totals = mallory.Ask(ReqGetBattleScoreTotal{});
  ASSERT_TRUE(totals.message);
  structure::BattleScoreTotal kept;
  for (const auto& total : totals.message->battleScoreTotals) {
    kept.sentDamage += total->sentDamage;
    kept.sentDamageRaw += total->sentDamageRaw;
    kept.receivedDamage += total->receivedDamage;
  }
  EXPECT_EQ(std::tuple(kept.sentDamage, kept.sentDamageRaw, kept.receivedDamage),
            std::tuple(2'700, 2'700, 500));
}

// Mallory hosts a bot battle, in which no hero falls. Her device tells that a red bot hit her hero
// for 500 and that she healed her mate by 300, and her report claims two billion of healing. A
// hero takes back no more than it loses, and what a rise of its life leaves free, at most its life:
// her team could take back each hero's life and the 500, each hero's life being its cards' most
// lives times the most life of any hero. Once, the two billion went into her totals, as no heal
// over time or drain is told to the relay.
TEST_F(HostileVerdicts, AReportsHealingIsWhatItsTeamCouldTakeBack) {
  auto [battleId, host, battle, group, mate, enemy] = HostBotBattle();
  host.Hit(mallory.UserId(), enemy, 500);
  host.Hit(mate, mallory.UserId(), 300, true);
  host.End(group, 3, 1);
  constexpr int kClaimed = 2'000'000'000;
  PointsOfReport(mallory, battleId, {.heal = kClaimed});
  const int64_t teamLife = TeamLifeOf(battle, group);
  ASSERT_GT(teamLife, 3 * 1'000);
  ASSERT_LT(teamLife + 500, kClaimed);
  EXPECT_EQ(TotalsOf(mallory).heal, teamLife + 500);
}

// Mallory hosts a bot battle, in which no hero falls. Her device tells a hit of a billion by her
// hero on itself, one on a red bot, which it drives, and one on her blue bot mate, and her report
// claims two billion of damage sent, as dealt and as the hits' power. Each hero loses at most its
// life and its team's life, which heals give back: the red bot its life and the red team's; she
// on herself her life and what her team could take back (each hero's life and what each could
// lose: she and the mate each their life and the blue team's), her hits' power at most ten times
// that (the stall's penalty is ten lives'); a hit on a team mate, which play makes none of, counts
// for nobody's damage sent. Once, the two billion was kept both ways.
TEST_F(HostileVerdicts, AReportsDamageOnItselfAndOnTheHostsBotsIsWhatTheirLivesHold) {
  auto [battleId, host, battle, group, mate, enemy] = HostBotBattle();
  constexpr int kBillion = 1'000'000'000;
  host.Hit(mallory.UserId(), mallory.UserId(), kBillion);
  host.Hit(enemy, mallory.UserId(), kBillion);
  host.Hit(mate, mallory.UserId(), kBillion);
  host.End(group, 3, 1);
  constexpr int kClaimed = 2'000'000'000;
  PointsOfReport(mallory, battleId, {.sentDamage = kClaimed, .sentDamageRaw = kClaimed});

  const int64_t blue = TeamLifeOf(battle, group);
  const int64_t own = MostLifeOf(battle, mallory.UserId());
  const int64_t takenBack = blue + (own + blue) + (MostLifeOf(battle, mate) + blue);
  const int64_t onItself = own + takenBack;
  const int64_t onTheBot = MostLifeOf(battle, enemy) + TeamLifeOf(battle, 3 - group);
  ASSERT_LT(10 * onItself, kBillion);
  ASSERT_LT(onTheBot, kBillion);
  const structure::BattleScoreTotal kept = TotalsOf(mallory);
  EXPECT_EQ(kept.sentDamage, onTheBot + onItself);
  EXPECT_EQ(kept.sentDamageRaw, kBillion + 10 * onItself);
}

// Mallory hosts a bot battle, in which no hero falls, and her device tells one hit of her hero on
// itself; her report claims two billion of damage sent, as dealt and as the hits' power. The hit
// takes at most her life and what her team could take back: each blue hero's life, and her own
// loss of her life and the blue team's. Its power is kept up to ten times that and no further, as
// the stall's penalty hits for ten lives.
TEST_F(HostileVerdicts, AHitOnItselfIsKeptUpToItsLivesAndItsPowerToTenTimesThat) {
  struct Case {
    int64_t times;
    int plus;
  };
  constexpr int kClaimed = 2'000'000'000;
  for (const auto& [times, plus] : {Case{1, 0}, Case{1, 1}, Case{10, 0}, Case{10, 1}}) {
    SCOPED_TRACE(fmt::format("{} lives' worth and {}", times, plus));
    auto [battleId, host, battle, group, mate, enemy] = HostBotBattle();
    const int64_t lost = MostLifeOf(battle, mallory.UserId()) + TeamLifeOf(battle, group);
    const int64_t onItself = lost + lost;
    const int64_t power = times * onItself + plus;
    ASSERT_LT(power, kClaimed);
    host.Hit(mallory.UserId(), mallory.UserId(), static_cast<int>(power));
    host.End(group, 3, 1);
    const structure::BattleScoreTotal before = TotalsOf(mallory);
    PointsOfReport(mallory, battleId, {.sentDamage = kClaimed, .sentDamageRaw = kClaimed});
    const structure::BattleScoreTotal after = TotalsOf(mallory);
    EXPECT_EQ(after.sentDamage - before.sentDamage, onItself);
    EXPECT_EQ(after.sentDamageRaw - before.sentDamageRaw, std::min(power, 10 * onItself));
    bed.Control("step 31");
  }
}

// Ann's device tells three hits on her hero by Mallory's, each of the largest power told as
// repeated the most times that a count holds, and Mallory's report claims the most power of hits
// sent that a count holds. The power heard is summed without going round, and the report keeps
// that most, where the sum went round below nothing and the settlement's bound of it had no order.
TEST_F(HostileVerdicts, HitsOfTheLargestPowerRepeatedPastCountingHoldTheDamageAtItsMost) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const std::string battleId = Match({&mallory, &ann});
  RelayHost host = Seated(mallory, kMallorysAddress, battleId);
  RelayHost annsDevice = Seated(ann, kAnnsAddress, battleId);
  const auto [group, mate, enemy] = SidesOf(*bed.Servers().Get<Admissions>().Find(battleId), ann);
  host.OnStage(std::vector<int>(kLands, 0));
  for (int hit = 0; hit < 3; ++hit) {
    annsDevice.Hit(ann.UserId(), mallory.UserId(), kMost, false, kMost);
  }
  host.End(group, 3, 1);
  PointsOfReport(mallory, battleId, {.sentDamageRaw = kMost});
  const auto totals = mallory.Ask(ReqGetBattleScoreTotal{});
  ASSERT_TRUE(totals.message);
  int64_t power = 0;
  for (const auto& total : totals.message->battleScoreTotals) power += total->sentDamageRaw;
  EXPECT_EQ(power, kMost);
}

// Ann and Mallory play a rank battle with Carol outside it. After her report, Mallory marks Ann
// good twice over in one request and then in 99 more, Carol bad in each, and herself and a player
// both ways: Ann is given one mark, and nobody else any. Once, Ann held 100 good marks and Carol
// 100 bad ones, as the server took marks of anyone, any number of times.
TEST_F(HostileVerdicts, AGiverMarksEachOtherPlayerOfItsBattleOnce) {
  GameClient& carol = bed.SignUp("Carol", "127.0.0.9");
  const std::string battleId = Match({&mallory, &ann});
  RelayHost host = Seated(mallory, kMallorysAddress, battleId);
  RelayHost annsDevice = Seated(ann, kAnnsAddress, battleId);
  host.OnStage(std::vector<int>(kLands, 0));
  host.End(1, 3, 1);
  ASSERT_EQ(ReportWin(mallory, battleId).answer, Result::SUCCESS);
  const auto marksOf = [&](const GameClient& player) {
    return bed.Read([&] {
      const Honors& honours = bed.Game().AccountOf(player.UserId()).State<Honors>();
      return std::pair(honours.good, honours.bad);
    });
  };
  for (int round = 0; round < 100; ++round) {
    ASSERT_EQ(mallory
                  .Ask(ReqRegistHonor{.goodUserId = {ann.UserId(), ann.UserId(), mallory.UserId()},
                                      .badUserId = {carol.UserId(), mallory.UserId()}})
                  .result,
              Result::SUCCESS);
  }
  EXPECT_EQ(marksOf(ann), std::pair(1, 0));
  EXPECT_EQ(marksOf(carol), std::pair(0, 0));
  EXPECT_EQ(marksOf(mallory), std::pair(0, 0));

  // Ann's own window, once her report is in: one player marked both ways is marked neither way.
  ASSERT_EQ(ReportWin(ann, battleId).answer, Result::SUCCESS);
  ann.Ask(ReqRegistHonor{.goodUserId = {mallory.UserId()}, .badUserId = {mallory.UserId()}});
  EXPECT_EQ(marksOf(mallory), std::pair(0, 0));
}

}  // namespace
}  // namespace varnex::standin::hostile

/*
 * Plays whole battles between simulated clients and a relay, then checks what the clients took in
 * and what the relay recorded. StartBattle, or OpenRoom followed by Join, sets the scene; faults
 * on the line or frozen clients disturb it; and Run moves time on so that messages, timeouts and
 * handovers happen before the checks. The seconds given to Run are measured against limits such as
 * the five seconds of silence allowed to a loaded player, so changing one can change what a test
 * proves.
 */
#include <gmock/gmock.h>

#include "engine/base/compression.h"
#include "net/battle/battle_bed.h"
#include "protocol/common/battle_score.h"
#include "protocol/structure/battle_replay_data.h"

namespace varnex {
namespace {

using datagram::Data;
using structure::HeaderPlayerState;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using JoinResult = battle::ResJoinGame::ResultType;
using AliveStatus = battle::ResCheckRoomAlive::RoomAliveStatus;

// Repeats are kept, so an action delivered twice shows as the same subId twice and fails an exact
// comparison.
std::vector<int> ActionsSeenBy(const TestClient& client) {
  std::vector<int> subIds;
  for (const auto& action : client.Got(&Data::mltAction)) subIds.push_back(action.subId);
  return subIds;
}

// Each hero carries its userId alone, which is enough both for steady traffic and for seeing which
// heroes the relay lets through.
battle::MltSyncHero SnapshotOf(std::initializer_list<int> userIds) {
  battle::MltSyncHero snapshot;
  for (const int userId : userIds) {
    snapshot.heroes.push_back(
        MakePtr<structure::SyncHeroInfo>(structure::SyncHeroInfo{.userId = userId}));
  }
  return snapshot;
}

// Numbers every action uniquely across the three senders, so that a loss, a repeat or a wrong
// addressee each makes a received list differ from the expected one.
TEST_F(BattleBed, EachActionArrivesExactlyOnceOverABadLine) {
  StartBattle(3);
  for (const char* fault : {"loss", "duplicate", "reorder"}) m_faults.Set(fault, "0.2");
  std::map<int, std::vector<int>> expected;
  int next = 0;
  Run(20, [&] {
    for (int sender = 1; sender <= 3; ++sender) {
      Client(sender).network.Send(battle::MltAction{.subId = ++next});
      // The peers are read at the moment of sending, and next only rises, so each expected list is
      // ascending without being sorted.
      for (const int other : Client(sender).network.Peers().Ids()) expected[other].push_back(next);
    }
  });
  // No new actions go out in these 40 seconds. Snapshots keep the line busy while the actions
  // still missing are resent and acknowledged.
  Run(40, [&] {
    for (int sender = 1; sender <= 3; ++sender) Client(sender).network.Send(SnapshotOf({sender}));
  });

  for (int userId = 1; userId <= 3; ++userId) {
    std::vector<int> seen = ActionsSeenBy(Client(userId));
    // The reorder fault may swap arrivals, so only the content and the number of copies are
    // compared, not the order.
    std::ranges::sort(seen);
    EXPECT_EQ(seen, expected[userId]);
    // An empty cache shows that no sender is still waiting to resend an action.
    EXPECT_EQ(Client(userId).network.SendCache().Size(), 0U);
  }
}

// Score snapshots are sent once, but the final one, which stands for the results, must arrive.
TEST_F(BattleBed, FinalScoresArriveExactlyOnceOverABadLine) {
  StartBattle(3);
  for (const char* fault : {"loss", "duplicate", "reorder"}) m_faults.Set(fault, "0.4");
  for (int sender = 1; sender <= 3; ++sender) {
    // The score doubles as the sender's mark: user 2 sends a score of 2, so the receiver's list
    // tells whose results came.
    const auto score = MakePtr<common::BattleScore>(common::BattleScore{.battleScore = sender});
    Client(sender).network.Send(battle::MltSyncBattleScore{.score = score, .isFinal = true});
  }
  Run(30);

  for (int userId = 1; userId <= 3; ++userId) {
    std::vector<int> senders;
    for (const auto& score : Client(userId).Got(&Data::mltSyncBattleScore)) {
      senders.push_back(score.score->battleScore);
    }
    std::ranges::sort(senders);
    std::vector<int> others{1, 2, 3};
    // User 2, for example, must hold exactly {1, 3}: its own score does not come back, and a
    // second copy of either would lengthen the list.
    std::erase(others, userId);
    EXPECT_EQ(senders, others) << userId;
    EXPECT_EQ(Client(userId).network.SendCache().Size(), 0U);
  }
}

TEST_F(BattleBed, RoutesToAllButTheSenderToTheHostAndToOne) {
  m_faults.Set("delay", "0.1");
  StartBattle(3);
  // The second argument is the user that the message speaks for, here the host's bot, and the
  // third, where given, is the one user it goes to.
  Client(1).network.Send(battle::MltAction{.subId = 604}, kBot);
  Client(1).network.Send(battle::MltAction{.subId = 607}, kBot);
  // The host addresses itself here, and the request still comes back to it once through the relay.
  Client(1).network.Send(battle::ReqGameRule{}, 0, 1);
  Client(1).network.Send(
      battle::ResGameRule{MakePtr<structure::GameRule>(), MakePtr<structure::SyncGame>()}, 0, 3);
  Run(2);

  EXPECT_THAT(ActionsSeenBy(Client(1)), IsEmpty());
  EXPECT_THAT(ActionsSeenBy(Client(2)), ElementsAre(604, 607));
  // This reads the last datagram of all, so nothing else may reach client 2 after the second
  // action.
  EXPECT_EQ(Client(2).received.back().header->userId, kBot);
  EXPECT_EQ(Client(1).Got(&Data::reqGameRule).size(), 1U);
  EXPECT_EQ(Client(2).Got(&Data::resGameRule).size(), 0U);
  EXPECT_EQ(Client(3).Got(&Data::resGameRule).size(), 1U);
}

// Nobody else sends to a human who hosts only bots, and the HUD shows a stalled line after a
// second without a datagram (the first figure of BATTLE_NETWORK_STATE), also on a line whose
// delay varies by a tenth of a second.
TEST_F(BattleBed, ALoneHumanHearsTheRelayWellWithinTheStallWarningAndEndsAtOnce) {
  constexpr float kStallWarningSeconds = 1;
  m_faults.Set("reorder", "0.1");
  StartBattle(1);
  AcNetworkManager& network = Client(1).network;
  float longestSilence = 0;
  Run(30, [&] {
    // The human's own traffic never pauses, so whatever keeps the timer low has to come from the
    // relay.
    network.Send(SnapshotOf({1, kBot}));
    longestSilence = std::max(longestSilence, network.HeartbeatTimer());
  });
  EXPECT_LT(longestSilence, kStallWarningSeconds);
  network.Send(battle::PshGameEnd{2});
  // A tenth of a second is enough because there is no other human whose confirmation the relay
  // must await.
  Run(0.1f);
  EXPECT_EQ(Client(1).Got(&Data::pshAllReceivedGameEnd).size(), 1U);
  EXPECT_THAT(Client(1).Got(&Data::pshGameEnd), IsEmpty());
}

TEST_F(BattleBed, TheEndWaitsForEveryLiveHumanOnly) {
  StartBattle(3);
  Client(3).isFrozen = true;
  const auto repeatEnd = [&] { Client(1).network.Send(battle::PshGameEnd{1}); };
  // Eight seconds outlast the silence that a player is allowed, so client 3 has stopped counting
  // by the end of them. Client 2 is alive but has not confirmed, and that alone holds the end
  // back.
  Run(8, repeatEnd);
  EXPECT_THAT(Client(1).Got(&Data::pshAllReceivedGameEnd), IsEmpty());

  Client(2).network.Send(battle::ReqReceivedGameEnd{}, 0, 1);
  // The host goes on repeating its end, so the answer may come more than once; hence the check
  // below for at least one.
  Run(0.1f, repeatEnd);
  EXPECT_EQ(Client(2).Got(&Data::resReceivedGameEnd).size(), 1U);
  EXPECT_FALSE(Client(1).Got(&Data::pshAllReceivedGameEnd).empty());
  // The end was sent in every frame for over eight seconds, yet the battle is recorded as finished
  // once.
  EXPECT_EQ(m_finished.size(), 1U);
}

TEST_F(BattleBed, AFrozenPlayerIsTakenOverAndReturns) {
  StartBattle(3);
  m_faults.Set("loss", "0.1");
  m_faults.Set("delay", "0.1");
  Client(2).isFrozen = true;
  // This action is sent while client 2 cannot acknowledge it. The sender's cache must still empty
  // once the player is taken over, or it would wait for somebody who is gone.
  Client(3).network.Send(battle::MltAction{.subId = 1});
  Run(15);
  // The host, client 1, now drives hero 2.
  EXPECT_THAT(Client(1).cpuHeroes, ElementsAre(2));
  EXPECT_EQ(Client(3).network.SendCache().Size(), 0U);

  Client(2).isFrozen = false;
  Run(6);
  EXPECT_THAT(Client(1).cpuHeroes, IsEmpty());
  EXPECT_FALSE(Client(2).isReturning);
  EXPECT_EQ(Client(2).relogins, 1);

  Client(2).network.Send(battle::MltAction{.subId = 2});
  Run(6);
  // Client 3 sent subId 1 itself, so only the returned player's 2 is in its list.
  EXPECT_THAT(ActionsSeenBy(Client(3)), ElementsAre(2));
}

// A device that drops for two seconds no longer counts as playing, so that its player may queue,
// yet it comes back to the same battle and plays on as before, since no queue came. Once the player
// does queue, the seat ends at once: the host takes the hero without waiting out the silence, and
// what the old device sends there afterwards reaches nobody.
TEST_F(BattleBed, AReturnKeepsTheSeatThatANewQueueEnds) {
  StartBattle(3);
  Client(2).isFrozen = true;
  // Two seconds are enough to stop counting as playing, but well short of the silence after which
  // the host takes the hero.
  Run(2);
  EXPECT_FALSE(m_relay.IsPlaying(2));
  Client(2).isFrozen = false;
  Run(2);
  EXPECT_TRUE(m_relay.IsPlaying(2));
  Client(2).network.Send(battle::MltAction{.subId = 1});
  Run(2);
  EXPECT_THAT(ActionsSeenBy(Client(3)), ElementsAre(1));
  EXPECT_THAT(Client(1).cpuHeroes, IsEmpty());

  // Left from the settings menu, then queued.
  Client(2).isFrozen = true;
  // Together with the second after Unseat this makes three seconds of silence, too few for a
  // takeover by timeout, so only Unseat can explain the one checked below.
  Run(2);
  m_relay.Unseat(2);
  Run(1);
  EXPECT_THAT(Client(1).cpuHeroes, ElementsAre(2));
  Client(2).isFrozen = false;
  Client(2).network.Send(battle::MltAction{.subId = 2});
  Run(8);
  // The list still holds only the action from before the queue: subId 2 was sent from an ended
  // seat.
  EXPECT_THAT(ActionsSeenBy(Client(3)), ElementsAre(1));
  EXPECT_THAT(Client(1).cpuHeroes, ElementsAre(2));
  EXPECT_FALSE(m_relay.IsPlaying(2));
}

// A host who left from the settings menu and queued is replaced at once, and the new host drives
// the hero that it left.
TEST_F(BattleBed, AHostWhoQueuesElsewhereIsReplacedAtOnce) {
  StartBattle(3);
  Client(1).isFrozen = true;
  // Two seconds and one more stay under the five that a silent host is given, so the replacement
  // comes from Unseat.
  Run(2);
  m_relay.Unseat(1);
  Run(1);
  EXPECT_TRUE(Client(2).network.IsHostUser());
  EXPECT_EQ(Client(3).network.HostUserId(), 2);
  // The new host takes over the bot along with the hero of the one who left.
  EXPECT_THAT(Client(2).cpuHeroes, ElementsAre(1, kBot));
}

TEST_F(BattleBed, ASilentHostIsReplacedAndComesBackAsAPeer) {
  StartBattle(3);
  Client(1).isFrozen = true;
  Run(8);
  EXPECT_TRUE(Client(2).network.IsHostUser());
  EXPECT_EQ(Client(3).network.HostUserId(), 2);
  EXPECT_THAT(Client(2).cpuHeroes, ElementsAre(1, kBot));

  // Sent before the old host thaws, so before it can have learned of its replacement. An end from
  // a former host must not finish the battle.
  Client(1).network.Send(battle::PshGameEnd{1});
  Client(1).isFrozen = false;
  Run(3);
  EXPECT_THAT(m_finished, IsEmpty());
  EXPECT_EQ(Client(1).network.HostUserId(), 2);
  // Hero 1 goes back to its returned player, while the bot stays with the new host.
  EXPECT_THAT(Client(2).cpuHeroes, ElementsAre(kBot));
}

// A loaded player is given five seconds of silence; the relay looks every half second.
TEST_F(BattleBed, AHostSilentForFiveSecondsIsKeptAndOneSilentForSixIsNot) {
  StartBattle(3);
  Client(1).isFrozen = true;
  // At 4.5 s the host is still within its time. The next run brings the silence to 6.5 s, past the
  // limit and the relay's next look.
  Run(4.5f);
  EXPECT_EQ(Client(2).network.HostUserId(), 1);
  Run(2);
  EXPECT_EQ(Client(2).network.HostUserId(), 2);
}

// Six heroes fill a room: with two humans, four of the six bots that the host brings are taken.
TEST_F(BattleBed, ARoomOfSixTakesOnlyTheBotsThatFit) {
  // The room is filled by hand because the host has to bring six bots.
  OpenRoom(2);
  std::vector<Ptr<structure::Player>> bots;
  for (int userId = kBot; userId < kBot + 6; ++userId) {
    bots.push_back(PlayerOf(userId));
    bots.back()->isBot = true;
  }
  AcNetworkManager& host = Client(1).network;
  PrepareSeat(1);
  host.BeginBattle({kBattleId, 1}, PlayerOf(1), bots);
  for (const int userId : {1, 2}) host.RegistRealPlayer(userId);
  Join(2);
  for (const int userId : {1, 2}) {
    Client(userId).network.SetPlayerState(HeaderPlayerState::IN_BATTLE);
  }
  Run(2);
  Client(1).isFrozen = true;
  Run(8);
  // What the relay accepted shows only when the host role moves: the new host gets hero 1 and the
  // bots kBot to kBot + 3, while the last two, kBot + 4 and kBot + 5, found no place.
  EXPECT_THAT(Client(2).cpuHeroes, ElementsAre(1, kBot, kBot + 1, kBot + 2, kBot + 3));
}

TEST_F(BattleBed, AStalledLoneHostIsKeptAndAnswersItsOwnReturn) {
  StartBattle(1);
  // With no other human to take over, the host has to come back to its own battle. Its list then
  // holds the bot alone, not its own hero.
  Client(1).network.SelfTimeOut();
  Run(3);
  EXPECT_EQ(Client(1).relogins, 1);
  EXPECT_FALSE(Client(1).isReturning);
  EXPECT_THAT(Client(1).cpuHeroes, ElementsAre(kBot));
}

TEST_F(BattleBed, ABrokenSocketIsReplacedAndTheBattleIsTold) {
  StartBattle(2);
  m_brokenPorts.insert(2);
  // Three seconds leave room for a new socket and login, yet are too few for the host to take over
  // hero 2.
  Run(3);
  EXPECT_EQ(Client(2).relogins, 1);
  EXPECT_FALSE(Client(2).network.IsConnectionLost());
  EXPECT_FALSE(Client(2).isReturning);
  EXPECT_THAT(Client(1).cpuHeroes, IsEmpty());
}

TEST_F(BattleBed, AHostThatHearsNobodyStepsDown) {
  StartBattle(2);
  // The refusal time is cut to three seconds and the test sends nothing, so a run of four seconds
  // passes it.
  Client(1).network.Peers().SetRefusalTime(3);
  Run(4);
  EXPECT_TRUE(Client(2).network.IsHostUser());
}

TEST_F(BattleBed, TheJoinAnswerDependsOnHowLateItComes) {
  OpenRoom(3);
  // Each join is given two seconds and its last answer is read, so users join one after another
  // while the host's state moves on.
  const auto answerTo = [&](int userId) {
    TestClient& client = Join(userId);
    Run(2);
    return client.Got(&Data::resJoinGame).back().result;
  };
  EXPECT_EQ(answerTo(1), JoinResult::SUCCESS);
  Client(1).network.SetPlayerState(HeaderPlayerState::BEFORE_BATTLE);
  // The host's new state needs time to reach the relay before the next join is judged by it.
  Run(2);
  EXPECT_EQ(answerTo(2), JoinResult::ALT_FIRST_LOGIN);
  Client(1).network.SetPlayerState(HeaderPlayerState::IN_BATTLE);
  Run(2);
  EXPECT_EQ(answerTo(3), JoinResult::ALREADY_START_BATTLE);

  Client(1).network.Send(battle::MltChat{"1"});
  Run(1);
  // The refused user holds nothing but its join answer: the chat did not reach it.
  EXPECT_EQ(Client(3).received.size(), 1U);
}

TEST_F(BattleBed, JoiningOutlastsASilentRelay) {
  OpenRoom(1);
  m_faults.Set("silence", "");
  TestClient& client = Join(1);
  Run(11);
  EXPECT_TRUE(client.network.IsConnectionLost());
  EXPECT_TRUE(client.network.IsHeartbeatOver());
  m_faults.Clear("silence");
  // The join is still being repeated after the connection was called lost, so it succeeds by
  // itself once the relay speaks, without a new login.
  Run(2);
  EXPECT_EQ(client.Got(&Data::resJoinGame).at(0).result, JoinResult::SUCCESS);
  EXPECT_FALSE(client.network.IsConnectionLost());
  EXPECT_EQ(client.relogins, 0);
}

// The join goes at once and is repeated every second; once five repeats have gone unanswered,
// when the sixth is due, the connection is called lost, and not a second before.
TEST_F(BattleBed, ASilentRelayIsCalledLostWhenTheSixthRepeatIsDue) {
  OpenRoom(1);
  m_faults.Set("silence", "");
  TestClient& client = Join(1);
  // Repeats are due at 1, 2, 3, 4 and 5 s, so at 5.5 s the sixth is still to come; at 6.5 s it has
  // fallen due.
  Run(5.5f);
  EXPECT_FALSE(client.network.IsConnectionLost());
  Run(1);
  EXPECT_TRUE(client.network.IsConnectionLost());
}

TEST_F(BattleBed, ASpectatorLearnsThatTheRoomIsSilentAndThenLost) {
  StartBattle(1);
  TestClient& spectator = Spectate();
  Run(6);
  EXPECT_EQ(spectator.Got(&Data::resCheckRoomAlive).at(0).status, AliveStatus::ROOM_ALIVE);
  const auto asked = [&] {
    return static_cast<int>(Client(1).Got(&Data::pshRequestSyncGame).size());
  };
  // Taking the count first leaves out the requests of the first six seconds.
  const int askedBefore = asked();
  EXPECT_GT(askedBefore, 0);
  // While no state comes, the spectator asks for it once a second.
  Run(10);
  EXPECT_NEAR(asked() - askedBefore, 10, 1);
  Client(1).isFrozen = true;
  Run(15);
  EXPECT_EQ(spectator.Got(&Data::resCheckRoomAlive).back().status, AliveStatus::ROOM_TIMEOUT);
  // With the 15 seconds before, the host has been silent for 65 s, long enough for the relay to
  // drop the room.
  Run(50);
  EXPECT_TRUE(spectator.network.IsGameRoomLost());
  EXPECT_FALSE(m_relay.HasRoom(kBattleId));
}

TEST_F(BattleBed, SpectatorAndReplaySeeTheSameBattle) {
  StartBattle(2);
  TestClient& spectator = Spectate();
  m_faults.Set("duplicate", "0.5");
  for (int subId = 1; subId <= 4; ++subId) {
    // The sender alternates: subId 1 comes from client 2, subId 2 from client 1, and so on. The
    // second between them gives the recording its spacing.
    Client(1 + subId % 2).network.Send(battle::MltAction{.subId = subId});
    Run(1);
  }
  Client(1).network.Send(battle::PshGameEnd{2});
  Run(1);
  EXPECT_THAT(ActionsSeenBy(spectator), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(spectator.Got(&Data::pshGameEnd).at(0).winner, 2);

  const std::string file = Gunzip(standin::PackReplay(*m_finished.at(0).recording.records));
  auto records =
      VnxSerializer::Read<structure::BattleReplayDataList>(Bytes(file.begin(), file.end()))->list;
  // An extra record whose body is a single byte is slipped in behind the first. Playback has to
  // get past it without losing the actions that follow.
  records.insert(records.begin() + 1,
                 MakePtr<structure::BattleReplayData>(records[0]->header, Bytes{0xFF}));
  TestClient& viewer = Client(99);
  viewer.network.Replay().Append(records);
  viewer.network.BeginReplay(kBattleId, {});
  viewer.network.Replay().SetSpeedRatio(2);
  // The end was sent about 4 s into the recording, so at double speed it is due at about 2 s: not
  // yet at 1.8 s, but by 2.3 s.
  Run(1.8f);
  EXPECT_THAT(viewer.Got(&Data::pshGameEnd), IsEmpty());
  Run(0.5f);
  EXPECT_THAT(ActionsSeenBy(viewer), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(viewer.Got(&Data::pshGameEnd).at(0).winner, 2);
}

TEST_F(BattleBed, APeerCannotSpeakForTheHostTheRelayOrAnotherHero) {
  StartBattle(3);
  Spectate().network.Send(battle::MltAction{});
  // Emptied so that the count at the end covers only what arrives from here on.
  Client(3).received.clear();
  AcNetworkManager& cheat = Client(2).network;
  cheat.Send(battle::PshGameEnd{2});
  cheat.Send(battle::PshGameEnd{2}, 1);
  cheat.Send(battle::MltCaptureLand{.from_id = MakePtr<structure::Target>(1, 2)});
  cheat.Send(battle::PshChangeHost{2});
  cheat.Send(battle::PshAllReceivedGameEnd{});
  cheat.Send(battle::PshPlayerTimeOut{3});
  cheat.Send(battle::ReqAltPlayer{3});
  cheat.Send(battle::ReqPlayerReturn{3});
  // These actions speak for another human, for the host's bot and for an id that is not in the
  // battle.
  cheat.Send(battle::MltAction{}, 3);
  cheat.Send(battle::MltAction{}, kBot);
  cheat.Send(battle::MltAction{}, 12345);
  // This one speaks for the sender itself, but its position is not a number, and it must not be
  // passed on either.
  cheat.Send(battle::MltAction{.to = MakePtr<structure::Position>(NAN)});
  // The one message that gets through, cut down to hero 2, which is the sender's own.
  cheat.Send(SnapshotOf({3, 2, kBot}));
  Run(2);

  ASSERT_EQ(Client(3).received.size(), 1U);
  EXPECT_EQ(VnxSerializer::Dump(Client(3).Got(&Data::mltSyncHero).at(0)),
            "{heroes: [{userId: 2}]}");
  EXPECT_THAT(Client(1).Got(&Data::reqPlayerReturn), IsEmpty());
  EXPECT_THAT(Client(1).cpuHeroes, IsEmpty());
  EXPECT_THAT(m_finished, IsEmpty());
  // Messages that were turned away must not stay behind and be resent.
  EXPECT_EQ(cheat.SendCache().Size(), 0U);
}

TEST_F(BattleBed, StrangersAndNoiseChangeNothing) {
  StartBattle(2);
  Client(2).received.clear();
  AcNetworkManager& impostor = Client(99).network;
  impostor.BeginBattle({kBattleId, 1}, PlayerOf(1), {});
  impostor.Send(battle::PshGameEnd{2});

  // The fixed seed makes every run use the same noise.
  RandomStream random(7);
  const Bytes genuine = VnxSerializer::Write(datagram::GameData{
      MakePtr<datagram::Header>(impostor.Header()), datagram::MakeData(SnapshotOf({1}))});
  for (int round = 0; round < 2000; ++round) {
    Bytes noise = genuine;
    // The frame is cut or padded with zeros to a random length, and then one byte is overwritten.
    noise.resize(random.Range(1, 80));
    noise.at(random.Range(0, static_cast<int>(noise.size()))) = random.Range(0, 256);
    m_relay.Receive({"stranger", 9}, noise, m_now);
    // The same bytes in encrypted form get past deciphering, so the reading of the message itself
    // meets the noise as well.
    m_relay.Receive({"stranger", 9}, *LcAes::EncryptWithIV(noise), m_now);
    m_inboxes[2].push_back(noise);
  }
  Run(3);
  EXPECT_THAT(Client(2).received, IsEmpty());
  // The impostor shows no seat token of user 1's, and is told that the room is lost to it.
  EXPECT_THAT(Client(99).received, SizeIs(1));
  EXPECT_THAT(Client(99).Got(&Data::pshGameLost), SizeIs(1));

  Client(1).network.Send(battle::PshGameEnd{1});
  // Winner 1, not the impostor's 2, shows that the real host still controls the battle.
  EXPECT_EQ(m_finished.at(0).winner, 1);
}

}  // namespace
}  // namespace varnex

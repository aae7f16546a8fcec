// The piles of one account all at once: 10,000 tournaments that are over, 4,000 guilds made and
// closed and 10,000 lines in an honest tournament's chat. What an honest player's sign-in,
// tournament list, chat line and join cost is measured by the bytes that the store reads and writes
// for them, before the piles and after; the run prints the figures, with the time, which only
// tells.
#include <algorithm>
#include <chrono>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "protocol/message/competition.h"
#include "protocol/message/competition_chat.h"
#include "protocol/message/guild.h"
#include "protocol/message/sign_in.h"
#include "protocol/message/timeline.h"
#include "standin/game/account.h"
#include "standin/game/account/guild_document.h"
#include "standin/game/tournaments/tournament_document.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/largest_rooms.h"
#include "standin/socket/web_socket_listener.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;

constexpr int kTournaments = 10'000;
constexpr int kClosedGuilds = 4'000;
constexpr int kChatLines = 10'000;
constexpr int kBatch = 100;

// Requests sent a batch at a time, each answered with success.
template <class Make>
void SendInBatches(GameClient& sender, int count, Make make) {
  using Request = decltype(make(0));
  for (int first = 0; first < count; first += kBatch) {
    std::vector<int> sent;
    for (int i = first; i < std::min(count, first + kBatch); ++i)
      sent.push_back(sender.Send(make(i)));
    for (const int id : sent) ASSERT_EQ(sender.AnswerTo<Request>(id).result, Result::SUCCESS);
  }
}

// Guilds that one account makes and closes, as many as it likes: the day's bound on making them
// is forgotten after each five, as if a day had passed.
void MakeAndCloseGuilds(HostileBed& bed, GameClient& maker, int count) {
  for (int guild = 0; guild < count; ++guild) {
    if (guild % kMostGuildsMadeInADay == 0) {
      bed.Read([&] {
        bed.Game().AccountOf(maker.UserId()).State<GuildsMade>().dates.clear();
        return true;
      });
    }
    const auto made = maker.Ask(ReqCreateGuild{
        .guild = MakePtr<structure::Guild>(structure::Guild{.name = fmt::format("G{}", guild)})});
    ASSERT_EQ(made.result, Result::SUCCESS);
    ASSERT_EQ(maker.Ask(ReqCloseGuild{.guildId = made.message->guild->guildId}).result,
              Result::SUCCESS);
  }
}

// Tournaments made a day ago and over, as one account leaves them that makes them one after
// another, in the store as the servers keep them.
void PileTournamentsThatAreOver(HostileBed& bed, int model, int ownerId, int count) {
  bed.Read([&] {
    Store& store = bed.Game().GetStore();
    const TournamentDocument& honest = store.Get<TournamentDocument>(model);
    for (int made = 0; made < count; ++made) {
      const int id = store.NextNumber("tournament");
      TournamentDocument& over = store.Get<TournamentDocument>(id);
      over.room = VnxSerializer::DeepCopy(*honest.room);
      over.room->roomId = id;
      over.room->createUserId = ownerId;
      over.room->competitionStartTime = bed.Game().Now() - 24 * 60 * 60;
      over.isSettled = true;
      NoteTournamentOf(bed.Game(), ownerId, id);
    }
    return true;
  });
}

TEST(HostileFloods, AllPilesOfOneAccountCostAnHonestPlayerLittle) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& bob = bed.SignUp("Bob");
  GameClient& cid = bed.SignUp("Cid");
  GameClient& mallory = bed.SignUp("Mallory");
  for (const GameClient* player : {&ann, &bob, &cid, &mallory})
    bed.Control(fmt::format("rank 5 {}", player->UserId()));
  const auto created = ann.Ask(Cup(nullptr, "Cup", true));
  ASSERT_EQ(created.result, Result::SUCCESS);
  const int roomId = created.message->roomId;
  ASSERT_EQ(bob.Ask(ReqJoinCompetition{.roomId = roomId}).result, Result::SUCCESS);
  ASSERT_EQ(mallory.Ask(ReqJoinCompetition{.roomId = roomId}).result, Result::SUCCESS);
  // A chat as long as the room shows, so that only what lies past it differs.
  SendInBatches(ann, 50, [&](int line) {
    return ReqSendChat{.roomId = roomId, .chatMessage = fmt::format("line {}", line)};
  });

  const auto measure = [&] {
    return TournamentVisitCosts(bed, bob, cid, roomId, [&] {
      EXPECT_EQ(bob.Ask(ReqLogin{.userId = bob.UserId()}).result, Result::SUCCESS);
      EXPECT_EQ(bob.Ask(ReqUser{.userId = bob.UserId()}).result, Result::SUCCESS);
    });
  };
  const Costs fresh = measure();

  MakeAndCloseGuilds(bed, mallory, kClosedGuilds);
  SendInBatches(mallory, kChatLines, [&](int line) {
    return ReqSendChat{.roomId = roomId, .chatMessage = fmt::format("{:05} {}", line, "x")};
  });
  PileTournamentsThatAreOver(bed, roomId, mallory.UserId(), kTournaments);

  const Costs piled = measure();
  ExpectAtMostTwiceTheBytes(fresh, piled);

  // A connection that asks for its own tournament list again and again and reads none of it: it is
  // read no further once its answers wait, or ended at its bound.
  const auto own = mallory.Ask(ReqGetJoinCompetition{});
  ASSERT_EQ(own.result, Result::SUCCESS);
  fmt::print("the list asked again: {} bytes\n", own.bytes);
  mallory.StopReading();
  const size_t before = WebSocketBytesWaiting();
  const size_t notReadBefore = WebSocketConnectionsNotRead();
  size_t most = before;
  packet::GamePacket again{.session = MakePtr<packet::Session>(mallory.NextSession()),
                           .rpc = MakePtr<packet::Rpc>()};
  again.rpc->Set(MakePtr<ReqGetJoinCompetition>());
  for (int i = 0; i < 20'000; ++i) mallory.SendPacket(again);
  const auto isHeld = [&] {
    return !bed.Game().IsOnline(mallory.UserId()) || WebSocketConnectionsNotRead() > notReadBefore;
  };
  bed.Until([&] {
    most = std::max(most, WebSocketBytesWaiting());
    return isHeld();
  });
  bed.ExpectServing(ann);
  most = std::max(most, WebSocketBytesWaiting());
  fmt::print("held for a reader that never reads: {} bytes at most\n", most - before);
  EXPECT_TRUE(isHeld()) << "a reader that never reads is read on";
  EXPECT_LT(most - before, size_t{6} << 20);
}

}  // namespace
}  // namespace varnex::standin::hostile

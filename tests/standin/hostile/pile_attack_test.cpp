// What one account can pile up for every other player to pay for: answers that it never reads,
// guilds made and closed, posts without end, a host's recording, friend-code guesses. Each pile is
// built fast through the bed's own server, and its cost is measured before and after within the
// run, by what the servers hold, read or write rather than by the process's memory, which a
// sanitizer's quarantine swells.
#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <tuple>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/compression.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/io/loopback.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/friend.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/message/guild_timeline.h"
#include "protocol/message/matching.h"
#include "protocol/message/replay_list.h"
#include "protocol/message/report.h"
#include "protocol/message/sign_in.h"
#include "protocol/message/timeline.h"
#include "protocol/serializer.h"
#include "protocol/structure/battle_replay_data.h"
#include "protocol/structure/replay_list.h"
#include "protocol/structure/report.h"
#include "standin/game/account.h"
#include "standin/game/account/guild_document.h"
#include "standin/game/limits.h"
#include "standin/game/rooms/rooms.h"
#include "standin/guess_limiter.h"
#include "standin/hostile/allocated_bytes.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/main_hero.h"
#include "standin/hostile/raw_wire.h"
#include "standin/hostile/relay_host.h"
#include "standin/relay/relay_server.h"
#include "standin/relay/replay_recorder.h"
#include "standin/relay/replay_store.h"
#include "standin/socket/address_limits.h"
#include "standin/socket/web_socket_listener.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;

// A text of that many units of the client's count, three bytes each.
std::string Text(int units) {
  std::string text;
  for (int i = 0; i < units; ++i) text += "語";
  return text;
}

// A page of the timeline as large as the client lets a player make it: five posts of the longest
// text, each with fifty replies as long.
void FillTimelinePage(GameClient& author) {
  constexpr int kPostLimit = 140;
  constexpr int kPageSize = 5;
  constexpr int kReplies = 50;
  for (int post = 0; post < kPageSize; ++post) {
    const auto made = author.Ask(ReqTweet{.message = Text(kPostLimit), .hashTag = {0}});
    ASSERT_EQ(made.result, Result::SUCCESS);
    std::vector<int> sent;
    for (int reply = 0; reply < kReplies; ++reply) {
      sent.push_back(author.Send(
          ReqTweet{.message = Text(kPostLimit), .tweetId = made.message->tweetInfo->id}));
    }
    for (const int id : sent) ASSERT_EQ(author.AnswerTo<ReqTweet>(id).result, Result::SUCCESS);
  }
}

// A request for the timeline page, as sent again and again under one request id.
packet::GamePacket PageAgain(GameClient& asker) {
  packet::GamePacket again{.session = MakePtr<packet::Session>(asker.NextSession()),
                           .rpc = MakePtr<packet::Rpc>()};
  again.rpc->Set(MakePtr<ReqGetTweet>());
  return again;
}

// The server has more to tell one connection than it may leave waiting, notices of 100 kB one
// after another, and the connection reads none of it: what waits for it stops at a few megabytes,
// where the connection is ended, and an honest player is served throughout.
TEST(HostilePiles, AReaderThatNeverReadsHoldsAFewMegabytes) {
  constexpr size_t kNotice = 100'000;
  constexpr size_t kFlood = 48 * kMiB;
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ann = bed.SignUp("Ann");
  // Signed in on this connection, which hears the pushes of its player.
  ASSERT_EQ(mallory.Ask(ReqUser{.userId = mallory.UserId()}).result, Result::SUCCESS);
  ASSERT_TRUE(bed.Game().IsOnline(mallory.UserId()));
  mallory.StopReading();
  const std::string notice(kNotice, 'x');
  const size_t before = WebSocketBytesWaiting();
  size_t most = before;
  for (size_t told = 0; told < kFlood && bed.Game().IsOnline(mallory.UserId()); told += kNotice) {
    bed.Read([&] {
      bed.Game().Push(mallory.UserId(), PshAnnounce{.announce = notice});
      return true;
    });
    most = std::max(most, WebSocketBytesWaiting());
    if (told % (10 * kNotice) == 0) bed.ExpectServing(ann);
  }
  bed.Until([&] {
    most = std::max(most, WebSocketBytesWaiting());
    return !bed.Game().IsOnline(mallory.UserId());
  });
  fmt::print("held for a reader that never reads: {} kB at most\n", (most - before) / 1000);
  EXPECT_FALSE(bed.Game().IsOnline(mallory.UserId())) << "the reader that never reads stays";
  EXPECT_LT(most - before, 6 * kMiB) << "held for a reader that never reads";
  EXPECT_GT(most - before, 2 * kMiB) << "the flood held little: it tells nothing";
  bed.ExpectServing(ann);
}

// One connection asks again and again for the same large page, more than would fill what it may
// leave waiting, and reads none of the answers: once what waits for it passes a few hundred kB,
// the server reads no more of what it sends, so it is served a handful of times, however often it
// asks, and holds little until its silent time ends it; an honest player signs in meanwhile.
TEST(HostilePiles, AReaderThatNeverReadsIsNoLongerRead) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ann = bed.SignUp("Ann");
  FillTimelinePage(mallory);
  const auto page = mallory.Ask(ReqGetTweet{});
  ASSERT_EQ(page.result, Result::SUCCESS);
  ASSERT_GT(page.bytes, 64'000U);
  const packet::GamePacket again = PageAgain(mallory);
  const size_t frame = SealFrame(again).size();
  // Twice what a connection may leave waiting.
  const size_t count = 8 * kMiB / page.bytes;

  mallory.StopReading();
  const size_t notReadBefore = WebSocketConnectionsNotRead();
  const uint64_t readBefore = WebSocketBytesRead();
  const size_t waitingBefore = WebSocketBytesWaiting();
  for (size_t i = 0; i < count; ++i) mallory.SendPacket(again);
  // Until it is read no further, or has been read whole or ended.
  ASSERT_TRUE(bed.Until([&] {
    return WebSocketConnectionsNotRead() > notReadBefore ||
           WebSocketBytesRead() - readBefore >= count * frame ||
           !bed.Game().IsOnline(mallory.UserId());
  }));
  const size_t waiting = WebSocketBytesWaiting() - waitingBefore;
  const uint64_t read = WebSocketBytesRead() - readBefore;
  const Cost cost = CostOf(bed, [&] {
    EXPECT_EQ(ann.Ask(ReqLogin{.userId = ann.UserId()}).result, Result::SUCCESS);
    EXPECT_EQ(ann.Ask(ReqUser{.userId = ann.UserId()}).result, Result::SUCCESS);
  });
  const size_t served = read / frame;
  fmt::print("served {} of {} asks, {} kB each, {} kB waiting; a sign-in {:.2f} ms\n", served,
             count, page.bytes / 1000, waiting / 1000, cost.milliseconds);
  EXPECT_TRUE(bed.Game().IsOnline(mallory.UserId())) << "the reader that never reads was ended";
  EXPECT_GT(WebSocketConnectionsNotRead(), notReadBefore) << "read on while the answers wait";
  // What the sockets' buffers take, and the bound past them.
  EXPECT_LT(served * page.bytes, 2 * kMiB) << served << " asks served";
  EXPECT_LT(waiting, kMiB);
}

// A signed-in player asks for its large timeline page, then again under the same request id: the
// answer that was saved goes out again as its bytes, only read from the store. Asking again then
// allocates some eight times the page's bytes, for the store's reading, the frame and the client's
// own reading of it; opened to be changed, the saved answer took some fourteen, and read and
// written anew some thirty. What is allocated on the bed's thread tells it, the same however busy
// the machine is.
TEST(HostilePiles, APageAskedAgainIsNotWrittenAnew) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  FillTimelinePage(mallory);
  const auto ask = [&](const packet::GamePacket& request) {
    mallory.SendPacket(request);
    const auto page = mallory.AnswerTo<ReqGetTweet>(request.session->reqestId);
    EXPECT_EQ(page.result, Result::SUCCESS);
    return page.bytes;
  };
  // Once each first, so that the buffers that the connection keeps have grown before the counts.
  const packet::GamePacket warm = PageAgain(mallory);
  ask(warm);
  ask(warm);
  const packet::GamePacket request = PageAgain(mallory);
  size_t pageBytes = 0;
  const size_t first = BytesAllocatedBy([&] { pageBytes = ask(request); });
  const size_t again = BytesAllocatedBy([&] { EXPECT_EQ(ask(request), pageBytes); });
  const std::string figures = fmt::format(
      "a page of {} bytes allocates {} bytes asked first, {} asked again", pageBytes, first, again);
  RecordProperty("asked again", figures);
  fmt::print("{}\n", figures);
  ASSERT_GT(pageBytes, 64'000U);
  EXPECT_LT(again, 11 * pageBytes);
}

// The connections of one address whose answers wait unwritten: those that the server reads no
// further, and the rest, which it has ended.
size_t ConnectionsOfAddresses(const std::vector<std::string>& addresses) {
  size_t open = 0;
  for (const std::string& address : addresses) open += WebSocketConnectionsFrom(address);
  return open;
}

// Many connections of each of several addresses, in the name of one player, ask for the same large
// page again and again and read none of the answers, each being read no further once a few hundred
// kB wait for it; then each address begins on other connections messages of 1 MiB that it never
// finishes. What is held for an address stops at its bound, where connections are ended: for two
// addresses whose readers alone pass what an account that signed in elsewhere may hold of it, and
// for ten whose unfinished messages take them to the
// bound of all addresses together, which only those that hold little may pass. Once each round's
// connections have closed, nothing is held for them and the allocator has given its memory back;
// an honest player is served throughout.
TEST(HostilePiles, ReadersThatNeverReadHoldAFewMegabytesAnAddress) {
  struct Round {
    int addresses = 0;
    int readersEach = 0;
    int unfinishedEach = 0;
    size_t mostInAll = 0;
  };
  constexpr size_t kMessage = kMiB;
  constexpr size_t kAddressesUnderTheFloor = 10;
  const Round rounds[] = {
      // The player never signed in from them, so her connections there hold no more than the
      // part of each address that is not kept for accounts of before.
      {.addresses = 2,
       .readersEach = 64,
       .mostInAll = 2 * (HeldBytes::kMostPerAddress - HeldBytes::kKeptPerAddress)},
      {.addresses = 10,
       .readersEach = 8,
       .unfinishedEach = 16,
       .mostInAll = HeldBytes::kMostInAll + kAddressesUnderTheFloor * HeldBytes::kAlwaysHeld},
  };
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ann = bed.SignUp("Ann");
  FillTimelinePage(mallory);
  const auto page = mallory.Ask(ReqGetTweet{});
  ASSERT_EQ(page.result, Result::SUCCESS);
  const packet::GamePacket again = PageAgain(mallory);
  mallory.SendPacket(again);
  ASSERT_EQ(mallory.AnswerTo<ReqGetTweet>(again.session->reqestId).result, Result::SUCCESS);
  const int port = Settings::Int("game_port");

  for (const Round& round : rounds) {
    SCOPED_TRACE(fmt::format("{} addresses", round.addresses));
    std::vector<std::string> addresses;
    std::vector<GameClient*> readers;
    for (int from = 0; from < round.addresses; ++from) {
      addresses.push_back(PrivateLoopbackAddress());
      for (int reader = 0; reader < round.readersEach; ++reader) {
        readers.push_back(&bed.Connect(mallory, addresses.back()));
        readers.back()->StopReading();
      }
    }
    const size_t heldBefore = BytesHeldInAll();
    const size_t residentBefore = ResidentBytes();
    const int returnsBefore = MemoryReturns();
    const size_t notReadBefore = WebSocketConnectionsNotRead();
    size_t mostFromOne = 0;
    size_t most = 0;
    const auto measure = [&] {
      for (const std::string& address : addresses) {
        mostFromOne = std::max(mostFromOne, BytesHeldFrom(address));
      }
      most = std::max(most, BytesHeldInAll() - std::min(heldBefore, BytesHeldInAll()));
    };
    // Twice what a connection may leave waiting, each.
    const size_t count = 8 * kMiB / page.bytes;
    for (GameClient* reader : readers) {
      for (size_t i = 0; i < count; ++i) reader->SendPacket(again);
    }
    // Until each reader that the server has not ended is read no further.
    EXPECT_TRUE(bed.Until([&] {
      measure();
      return ConnectionsOfAddresses(addresses) == WebSocketConnectionsNotRead() - notReadBefore;
    })) << ConnectionsOfAddresses(addresses)
        << " open, " << WebSocketConnectionsNotRead() - notReadBefore << " read no further";
    std::vector<std::shared_ptr<Wire>> unfinished;
    for (const std::string& address : addresses) {
      for (int message = 0; message < round.unfinishedEach; ++message) {
        const auto& wire = unfinished.emplace_back(Upgraded(bed, address, port, "/Corvane"));
        const uint64_t read = WebSocketBytesRead();
        wire->Write(FrameHead(kMessage, false) + SignedInPayload(mallory, kMessage));
        EXPECT_TRUE(bed.Until([&] {
          measure();
          return wire->IsEnded() || WebSocketBytesRead() >= read + kMessage;
        }));
      }
    }
    measure();
    EXPECT_LE(mostFromOne, HeldBytes::kMostPerAddress) << "held for one address";
    EXPECT_LE(most, round.mostInAll) << "held for all";
    EXPECT_GT(most, round.mostInAll / 2) << "the flood held little: it tells nothing";
    EXPECT_LT(ConnectionsOfAddresses(addresses), readers.size() + unfinished.size())
        << "no connection was ended at a bound";
    bed.ExpectServing(ann);

    for (GameClient* reader : readers) reader->Close();
    for (const auto& wire : unfinished) wire->Close();
    EXPECT_TRUE(bed.Until([&] {
      return std::ranges::all_of(
          addresses, [](const std::string& address) { return BytesHeldFrom(address) == 0; });
    }));
    EXPECT_EQ(BytesHeldInAll(), heldBefore);
    EXPECT_GT(MemoryReturns(), returnsBefore) << "the memory of the flood was kept";
    fmt::print(
        "{} addresses: held for one {} MiB at most, for all {} MiB; resident {} MiB, then "
        "{} MiB\n",
        round.addresses, mostFromOne / kMiB, most / kMiB, residentBefore / kMiB,
        ResidentBytes() / kMiB);
    if (!kIsSanitized) {
      EXPECT_LT(ResidentBytes(), residentBefore + HeldBytes::kMostPerAddress)
          << "resident after the flood, from " << residentBefore / kMiB << " MiB";
    }
  }
}

// Connections of one address in a player's name send error reports of a megabyte one after
// another (a guest's would be read no further than their heads), each read and let go at once, so
// that what is held never rises far; once their connections have closed, the stand-in gives the
// memory of the flood back on its own loop within a second of its clock.
TEST(HostilePiles, AFloodOfReportsGivesItsMemoryBackOnceItsConnectionsClose) {
  // As many as the address keeps for anyone.
  constexpr int kGuests =
      ConnectionsByAddress::kMostPerAddress - ConnectionsByAddress::kKeptPerAddress;
  constexpr int kReportsEach = 4;
  constexpr size_t kReport = kMiB - 4096;
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  const std::string address = PrivateLoopbackAddress();
  const ReqSendErrorReport report{
      .errorReport = MakePtr<structure::ErrorReport>(structure::ErrorReport{
          .text = std::string(kReport, 'x'), .os = "Linux", .version = "1.0"})};
  // Once first, so that what the process keeps for any report is there before the count.
  GameClient& first = bed.Connect(mallory, address);
  ASSERT_EQ(first.Ask(report).result, Result::SUCCESS);
  first.Close();
  ASSERT_TRUE(bed.Until([&] { return ConnectionsOfAddresses({address}) == 0; }));
  bed.Control("step 2");
  const size_t residentBefore = ResidentBytes();
  const int returnsBefore = MemoryReturns();

  std::vector<GameClient*> guests;
  for (int guest = 0; guest < kGuests; ++guest) {
    guests.push_back(&bed.Connect(mallory, address));
    for (int sent = 0; sent < kReportsEach; ++sent) {
      ASSERT_EQ(guests.back()->Ask(report).result, Result::SUCCESS);
    }
  }
  const size_t residentAtHeight = ResidentBytes();
  for (GameClient* guest : guests) guest->Close();
  ASSERT_TRUE(bed.Until([&] { return ConnectionsOfAddresses({address}) == 0; }));
  EXPECT_EQ(BytesHeldFrom(address), 0u);
  bed.Control("step 2");
  EXPECT_GT(MemoryReturns(), returnsBefore) << "the memory of the flood was kept";
  fmt::print("reports: resident {} KiB, {} KiB at the height, then {} KiB\n", residentBefore >> 10,
             residentAtHeight >> 10, ResidentBytes() >> 10);
  if (!kIsSanitized) {
    EXPECT_LT(ResidentBytes(), residentBefore + 3 * kMiB)
        << "resident after the flood, from " << residentBefore / kMiB << " MiB";
  }
}

// One connection asks for fewer answers than it may leave waiting, reads none of them, and goes on
// sending a heartbeat now and then, as a live client would: a reader that has taken nothing for
// the silent time is ended as a silent one is, while an honest player is served.
TEST(HostilePilesLong, AReaderThatStopsReadingIsEndedAfterTheSilentTime) {
  constexpr double kSilentSeconds = 60;
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ann = bed.SignUp("Ann");
  FillTimelinePage(mallory);
  const auto page = mallory.Ask(ReqGetTweet{});
  ASSERT_EQ(page.result, Result::SUCCESS);
  mallory.StopReading();
  const size_t count = 3 * kMiB / page.bytes;
  for (size_t i = 0; i < count; ++i) mallory.Send(ReqGetTweet{});
  const auto start = std::chrono::steady_clock::now();
  const auto seconds = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  double lastBeat = 0;
  const auto isOver = [&] {
    if (seconds() - lastBeat > 5) {
      lastBeat = seconds();
      mallory.Send(ReqHeartbeat{});
    }
    return !bed.Game().IsOnline(mallory.UserId()) || seconds() > kSilentSeconds + 20;
  };
  while (!bed.Until(isOver)) {
  }
  EXPECT_FALSE(bed.Game().IsOnline(mallory.UserId())) << "a reader that reads nothing stays";
  EXPECT_GT(seconds(), kSilentSeconds / 2);
  bed.ExpectServing(ann);
}

// The bytes of documents that the store reads while the player's request is served.
template <class Request>
int64_t BytesLoadedBy(HostileBed& bed, GameClient& player, Request request) {
  const int64_t before = bed.Game().GetStore().Counted().loaded;
  EXPECT_EQ(player.Ask(std::move(request)).result, Result::SUCCESS);
  return bed.Game().GetStore().Counted().loaded - before;
}

// Many players each make as many guilds as they may in a day and close them again: one more is
// refused, and the closed guilds cost an honest player's own record and guild search nothing,
// where each once read them all.
TEST(HostilePiles, ClosedGuildsCostNobodysRecord) {
  constexpr int kMakers = 200;
  constexpr int kMade = 5;
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  ASSERT_EQ(
      ann.Ask(ReqCreateGuild{.guild = MakePtr<structure::Guild>(structure::Guild{
                                 .name = "Ann's", .joinType = structure::Guild::JoinType::FREE})})
          .result,
      Result::SUCCESS);
  const auto costs = [&] {
    return std::pair(BytesLoadedBy(bed, ann, ReqUser{.userId = ann.UserId()}),
                     BytesLoadedBy(bed, ann, ReqSearchGuild{.searchStr = "nothing like it"}));
  };
  const auto fresh = costs();

  for (int maker = 0; maker < kMakers; ++maker) {
    GameClient& mallory = bed.SignUp(fmt::format("Mallory{}", maker));
    std::vector<int> made;
    for (int guild = 0; guild <= kMade; ++guild) {
      made.push_back(
          mallory.Send(ReqCreateGuild{.guild = MakePtr<structure::Guild>(structure::Guild{
                                          .name = fmt::format("M{}-{}", maker, guild)})}));
      const auto answer = mallory.AnswerTo<ReqCreateGuild>(made.back());
      if (guild == kMade) {
        ASSERT_EQ(answer.result, Result::ERROR_GUILD_JOIN_RESTRICTION);
        break;
      }
      ASSERT_EQ(answer.result, Result::SUCCESS);
      ASSERT_EQ(mallory.Ask(ReqCloseGuild{.guildId = answer.message->guild->guildId}).result,
                Result::SUCCESS);
    }
    mallory.Close();
  }

  const auto piled = costs();
  EXPECT_LE(piled.first, 2 * fresh.first) << "bytes read for the own record";
  EXPECT_LE(piled.second, 2 * fresh.second) << "bytes read for a guild search";
  const auto record = ann.Ask(ReqUser{.userId = ann.UserId()});
  ASSERT_EQ(record.result, Result::SUCCESS);
  EXPECT_EQ(record.message->user->guildList.size(), 1U);
}

// The documents that a store from before the guild and friend-code indexes lacks, by their kinds.
template <const char* Kind>
struct Index {
  static constexpr const char* kKind = Kind;
};
constexpr char kGuildIndex[] = "guild_index";
constexpr char kCodeIndex[] = "friend_code_index";
constexpr char kCodeOwner[] = "friend_code_owner";

// A store as it stood before the indexes: every guild in the one kind, a closed one among them,
// no member's list of guilds, no owner by code. The stand-in that starts on it shows every player
// the guilds that were shown before, finds a friend by code, and puts the closed guild away.
TEST(HostilePiles, AStoreFromBeforeTheIndexesShowsTheSame) {
  HostileBed bed;
  int annId = 0;
  int bobId = 0;
  int open = 0;
  int closed = 0;
  std::string bobsCode;
  std::vector<int> bobsGuilds;
  {
    GameClient& ann = bed.SignUp("Ann");
    GameClient& bob = bed.SignUp("Bob");
    annId = ann.UserId();
    bobId = bob.UserId();
    const auto made = ann.Ask(
        ReqCreateGuild{.guild = MakePtr<structure::Guild>(structure::Guild{
                           .name = "Ann's", .joinType = structure::Guild::JoinType::FREE})});
    ASSERT_EQ(made.result, Result::SUCCESS);
    open = made.message->guild->guildId;
    ASSERT_EQ(bob.Ask(ReqJoinGuild{.guildId = open}).result, Result::SUCCESS);
    const auto gone = bob.Ask(
        ReqCreateGuild{.guild = MakePtr<structure::Guild>(structure::Guild{.name = "Bob's"})});
    ASSERT_EQ(gone.result, Result::SUCCESS);
    closed = gone.message->guild->guildId;
    ASSERT_EQ(bob.Ask(ReqCloseGuild{.guildId = closed}).result, Result::SUCCESS);
    const auto record = bob.Ask(ReqUser{.userId = bobId});
    ASSERT_EQ(record.result, Result::SUCCESS);
    for (const auto& guild : record.message->user->guildList) bobsGuilds.push_back(guild->guildId);
    bobsCode = bed.Read([&] { return bed.Game().AccountOf(bobId).User().friendCode; });
    bed.Read([&] {
      Store& store = bed.Game().GetStore();
      store.Erase<Index<kGuildIndex>>(0);
      store.Erase<Index<kCodeIndex>>(0);
      for (const int64_t number : store.Ids<Index<kCodeOwner>>()) {
        store.Erase<Index<kCodeOwner>>(number);
      }
      for (const int64_t userId : store.Ids<MemberGuilds>()) store.Erase<MemberGuilds>(userId);
      GuildDocument& older = store.Get<GuildDocument>(closed);
      older = store.Get<ClosedGuild>(closed);
      older.isDissolved = true;
      store.Erase<ClosedGuild>(closed);
      return true;
    });
  }
  ASSERT_EQ(bobsGuilds, std::vector<int>{open});

  bed.Restart();
  GameClient& ann = bed.SignIn(annId);
  GameClient& bob = bed.SignIn(bobId);
  const auto record = bob.Ask(ReqUser{.userId = bobId});
  ASSERT_EQ(record.result, Result::SUCCESS);
  std::vector<int> shown;
  for (const auto& guild : record.message->user->guildList) shown.push_back(guild->guildId);
  EXPECT_EQ(shown, bobsGuilds);
  const auto found = ann.Ask(ReqSearchGuild{.searchStr = "'s"});
  ASSERT_EQ(found.result, Result::SUCCESS);
  shown.clear();
  for (const auto& guild : found.message->guildList) shown.push_back(guild->guildId);
  EXPECT_EQ(shown, std::vector<int>{open});
  EXPECT_EQ(ann.Ask(ReqGetGuildInfo{.guildId = closed}).result, Result::ERROR_GUILD_DISSOLVED);
  EXPECT_TRUE(bed.Read([&] { return bed.Game().GetStore().Has<ClosedGuild>(closed); }));
  EXPECT_EQ(ann.Ask(ReqFriendInvite{.friendCode = bobsCode}).result, Result::SUCCESS);
}

// The bytes of documents that the store writes while the player's request is served.
template <class Request>
int64_t BytesSavedBy(HostileBed& bed, GameClient& player, Request request) {
  const int64_t before = bed.Game().GetStore().Counted().saved;
  EXPECT_EQ(player.Ask(std::move(request)).result, Result::SUCCESS);
  return bed.Game().GetStore().Counted().saved - before;
}

// One player posts to a guild and to the own timeline without end: a post writes as much after
// twelve hundred as after four hundred, where each once wrote again all that came before it, and
// the newest pages still read the newest posts.
TEST(HostilePiles, APostWritesTheSameHoweverManyCameBefore) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  const auto created = mallory.Ask(
      ReqCreateGuild{.guild = MakePtr<structure::Guild>(structure::Guild{.name = "Posters"})});
  ASSERT_EQ(created.result, Result::SUCCESS);
  const int guildId = created.message->guild->guildId;
  int posted = 0;
  const auto pile = [&](int count) {
    for (int batch = 0; batch < count; batch += 100) {
      std::vector<std::pair<int, int>> sent;
      for (int post = 0; post < 100; ++post) {
        const std::string text = fmt::format("post {}", ++posted);
        sent.emplace_back(mallory.Send(ReqTweet{.message = text, .hashTag = {0}}),
                          mallory.Send(ReqGuildTweet{.message = text, .guildId = guildId}));
      }
      for (const auto& [own, guild] : sent) {
        ASSERT_EQ(mallory.AnswerTo<ReqTweet>(own).result, Result::SUCCESS);
        ASSERT_EQ(mallory.AnswerTo<ReqGuildTweet>(guild).result, Result::SUCCESS);
      }
    }
  };
  const auto costs = [&] {
    const std::string text = fmt::format("post {}", ++posted);
    return std::pair(
        BytesSavedBy(bed, mallory, ReqTweet{.message = text, .hashTag = {0}}),
        BytesSavedBy(bed, mallory, ReqGuildTweet{.message = text, .guildId = guildId}));
  };
  pile(400);
  const auto early = costs();
  pile(800);
  const auto late = costs();
  EXPECT_LE(late.first * 4, early.first * 5) << "bytes written for a timeline post";
  EXPECT_LE(late.second * 4, early.second * 5) << "bytes written for a guild post";

  const std::string newest = fmt::format("post {}", posted);
  const auto own = mallory.Ask(ReqGetTweet{});
  ASSERT_EQ(own.result, Result::SUCCESS);
  ASSERT_FALSE(own.message->tweetInfo.empty());
  EXPECT_EQ(own.message->tweetInfo[0]->message, newest);
  const auto guild = mallory.Ask(ReqGetGuildTweet{.guildId = guildId});
  ASSERT_EQ(guild.result, Result::SUCCESS);
  ASSERT_FALSE(guild.message->tweetInfo.empty());
  EXPECT_EQ(guild.message->tweetInfo[0]->message, newest);
  const auto older = mallory.Ask(
      ReqGetGuildTweet{.offsetId = guild.message->tweetInfo[0]->seq, .guildId = guildId});
  ASSERT_EQ(older.result, Result::SUCCESS);
  ASSERT_FALSE(older.message->tweetInfo.empty());
  EXPECT_EQ(older.message->tweetInfo[0]->message,
            fmt::format("post {}", posted - static_cast<int>(guild.message->tweetInfo.size())));
}

// The bytes of the replay files that the stand-in keeps, by their paths.
std::map<std::string, uintmax_t> ReplayFiles(HostileBed& bed) {
  const Path folder = bed.Servers().GetOptions().data / "replays";
  std::map<std::string, uintmax_t> files;
  for (const std::string& path : ListFiles(folder)) {
    files[path] = std::filesystem::file_size(folder / path);
  }
  return files;
}

Ptr<structure::BattleReplayDataList> RecordsOf(HostileBed& bed, const std::string& path) {
  const std::string plain = Gunzip(ReadFile(bed.Servers().GetOptions().data / "replays" / path));
  return VnxSerializer::Read<structure::BattleReplayDataList>(Bytes(plain.begin(), plain.end()));
}

// The bytes of the datagrams in a replay file.
size_t DatagramBytesIn(HostileBed& bed, const std::string& path) {
  size_t recorded = 0;
  const auto records = RecordsOf(bed, path);
  for (const auto& record : records->list) recorded += record->packets->size();
  return recorded;
}

// Opens a battle that the player hosts alone with bots, as queueing alone does, on the relay; its
// device speaks from the bed's address or another one.
RelayHost HostAlone(HostileBed& bed, const GameClient& host, const std::string& battleId,
                    const std::string& from = "") {
  bed.Control(fmt::format("room {} {} {}:40,b11:40,b12:40 b14:40,b15:40,b16:40", battleId,
                          host.UserId(), host.UserId()));
  return RelayHost(bed, battleId, host.UserId(), from);
}

// Whether the battle's recording is kept and listed, once the files handed to the store's writer
// are written; the relay has read the battle's end before.
bool IsListed(HostileBed& bed, const std::string& battleId) {
  bed.Servers().Get<ReplayStore>().AwaitWrites();
  return Contains(bed.Control("replays"), battleId + " ");
}

// A host sends game states that carry 40 kB each in a field of no known number, then land
// snapshots past the recording's cap: the recording holds none of the extra bytes and stops at its
// cap but for the end.
TEST(HostilePiles, AHostsRecordingKeepsToItsCap) {
  constexpr size_t kPadding = 40'000;
  constexpr int kStates = 1000;
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ann = bed.SignUp("Ann");
  RelayHost padded = HostAlone(bed, mallory, "padded");
  for (int state = 0; state < kStates; ++state) padded.SyncGame(kPadding);
  padded.End(1, 1, 0);
  ASSERT_TRUE(IsListed(bed, "padded")) << "no replay of padded";
  const auto files = ReplayFiles(bed);
  ASSERT_EQ(files.size(), 1U);
  EXPECT_LT(files.begin()->second, kStates * kPadding / 100) << "the padded states' file";
  EXPECT_LT(DatagramBytesIn(bed, files.begin()->first), kStates * kPadding / 100)
      << "the padded states' recording";
  bed.ExpectServing(ann);

  // Snapshots of six thousand lands, whose ids the stage may not have, are each some 50 kB of
  // known fields.
  RelayHost lands = HostAlone(bed, mallory, "lands");
  const int kSnapshots = static_cast<int>(ReplayRecorder::kMaxRecordedBytes / 40'000);
  for (int snapshot = 0; snapshot < kSnapshots; ++snapshot) lands.SyncLands(6000);
  lands.End(2, 0, 1);
  bed.ExpectServing(ann);
  ASSERT_TRUE(IsListed(bed, "lands")) << "no replay of lands";
  std::string path;
  for (const auto& [file, size] : ReplayFiles(bed)) {
    if (Contains(file, "lands")) path = file;
  }
  ASSERT_FALSE(path.empty()) << "no file of lands";
  const size_t recorded = DatagramBytesIn(bed, path);
  EXPECT_LE(recorded, ReplayRecorder::kMaxRecordedBytes + 1024);
  const auto records = RecordsOf(bed, path);
  EXPECT_GT(recorded, ReplayRecorder::kMaxRecordedBytes / 2);
  const auto last = VnxSerializer::Read<datagram::Data>(*records->list.back()->packets);
  ASSERT_NE(last->pshGameEnd, nullptr) << "the end is recorded past the cap";
  EXPECT_EQ(last->pshGameEnd->winner, 2);
  bed.ExpectServing(ann);
}

// A host's battle with bots carries chat remarks of sixty thousand letters, and of twenty lines:
// the recording keeps of each no more than the lobby lets a player's chat line be, and a remark as
// the client makes it, a phrase's number, whole.
TEST(HostilePiles, AHostsChatIsRecordedNoLongerThanAChatLine) {
  constexpr int kRemarks = 100;
  constexpr int kLetters = 60'000;
  constexpr int kCharacters = 60;
  constexpr int kLines = 10;
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  RelayHost chatty = HostAlone(bed, mallory, "chatty");
  chatty.Chat("1001", "");
  std::string lines;
  for (int line = 0; line < 2 * kLines; ++line) lines += fmt::format("{}\n", line);
  chatty.Chat(lines, "");
  for (int remark = 0; remark < kRemarks; ++remark) {
    chatty.Chat(std::string(kLetters, '7'), std::string(kCharacters * 50, '8'));
  }
  chatty.End(1, 1, 0);
  ASSERT_TRUE(IsListed(bed, "chatty")) << "no replay of chatty";
  const auto files = ReplayFiles(bed);
  ASSERT_EQ(files.size(), 1U);
  std::vector<Ptr<battle::MltChat>> remarks;
  const auto records = RecordsOf(bed, files.begin()->first);
  for (const auto& record : records->list) {
    const auto data = VnxSerializer::Read<datagram::Data>(*record->packets);
    if (data && data->mltChat) remarks.push_back(data->mltChat);
  }
  ASSERT_EQ(remarks.size(), kRemarks + 2U);
  EXPECT_EQ(remarks[0]->chat, "1001");
  EXPECT_EQ(std::ranges::count(remarks[1]->chat, '\n'), kLines - 1) << remarks[1]->chat;
  for (const auto& remark : remarks) {
    EXPECT_LE(remark->chat.size(), size_t{kCharacters});
    EXPECT_LE(remark->ex_msg.size(), size_t{kCharacters});
  }
  EXPECT_LT(DatagramBytesIn(bed, files.begin()->first), size_t{kRemarks} * 4 * kCharacters);
  bed.ExpectServing(mallory);
}

// What the allocator has handed out and not taken back, from its heap and in blocks of their own.
// Six accounts of one address host a battle with bots each, at once, and send in every one land
// snapshots of random lands, 8 MB a battle: the recordings of the address's open battles hold no
// more in all than one address may, while a battle whose host speaks from another address is
// recorded whole. Once, the six held 8 MB each, and as many battles as many times that; once the
// battles end and their files are written, nothing is held.
TEST(HostilePiles, OneAddressesBattlesRecordABoundedSumInAll) {
  constexpr int kBattles = 6;
  constexpr int kSnapshots = 200;
  constexpr int kHonestSnapshots = 1000;
  HostileBed bed;
  std::vector<GameClient*> hosts;
  for (int host = 0; host < kBattles; ++host)
    hosts.push_back(&bed.SignUp(fmt::format("Mal{}", host)));
  GameClient& ann = bed.SignUp("Ann");
  const std::string elsewhere = bed.Address() == "127.0.0.1" ? "127.0.0.2" : "127.0.0.1";
  RelayHost honest = HostAlone(bed, ann, "honest", elsewhere);
  for (int snapshot = 0; snapshot < kHonestSnapshots / 2; ++snapshot) honest.SyncLands(3);

  const size_t before = BytesInUse();
  std::deque<RelayHost> piles;
  for (int host = 0; host < kBattles; ++host) {
    piles.push_back(HostAlone(bed, *hosts[host], fmt::format("pile{}", host)));
  }
  for (int snapshot = 0; snapshot < kSnapshots; ++snapshot) {
    for (RelayHost& pile : piles) pile.SyncLands(6000);
  }
  for (int snapshot = kHonestSnapshots / 2; snapshot < kHonestSnapshots; ++snapshot) {
    honest.SyncLands(3);
  }
  const size_t grown = BytesInUse() - std::min(before, BytesInUse());
  if (!kIsSanitized) {
    EXPECT_LT(grown, RecordedBytes::kMostPerAddress + 4 * kMiB) << grown / kMiB << " MiB held";
  }
  const Relay& relay = bed.Servers().Get<RelayServer>().Rooms();
  EXPECT_LE(relay.Recorded().From(bed.Address()), RecordedBytes::kMostPerAddress);
  EXPECT_GT(relay.Recorded().From(bed.Address()), RecordedBytes::kMostPerAddress / 2);
  bed.ExpectServing(ann);

  for (int host = 0; host < kBattles; ++host) piles[host].End(1, 1, 0);
  honest.End(2, 0, 1);
  for (int host = 0; host < kBattles; ++host) {
    EXPECT_TRUE(IsListed(bed, fmt::format("pile{}", host))) << "no replay of pile" << host;
  }
  ASSERT_TRUE(IsListed(bed, "honest"));
  size_t piled = 0;
  for (const auto& [path, size] : ReplayFiles(bed)) {
    if (Contains(path, "pile")) piled += DatagramBytesIn(bed, path);
    if (!Contains(path, "honest")) continue;
    const auto records = RecordsOf(bed, path);
    // Its snapshots and the lands and the end that close it.
    EXPECT_EQ(records->list.size(), kHonestSnapshots + 2U);
  }
  EXPECT_LE(piled, RecordedBytes::kMostPerAddress);
  EXPECT_EQ(relay.Recorded().InAll(), 0U);
}

// A player who queues again while the battle that the last queue found goes on is refused, before
// the device has come and while it plays; once the battle has ended, or the device has said
// nothing for a second, as one that has left its battle from the settings menu, the player queues
// as anyone.
TEST(HostilePiles, APlayerQueuesForOneBattleAtATime) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  const ReqJoinRankMatching join{.heroId = MainHero(bed, mallory), .matchingTime = 1};
  ASSERT_EQ(mallory.Ask(join).result, Result::SUCCESS);
  bed.Control("step 2");
  const Ptr<PshRankMatch> matched = mallory.AwaitPush<PshRankMatch>();
  ASSERT_EQ(matched->type, PshRankMatch::EventType::EVENT_COMPLETE_MATCHING);
  EXPECT_EQ(mallory.Ask(join).result, Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  // A seat is taken from where its player's game connection is.
  const std::string home = bed.Game().HostOf(mallory.UserId());
  RelayHost host(bed, matched->battleId, mallory.UserId(), home,
                 PreparedSeat(mallory, matched->battleId));
  host.SyncLands(3);
  EXPECT_EQ(mallory.Ask(join).result, Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  host.End(1, 1, 0);
  ASSERT_EQ(mallory.Ask(join).result, Result::SUCCESS);

  // The next battle's device comes and leaves.
  bed.Control("step 2");
  const Ptr<PshRankMatch> next = mallory.AwaitPush<PshRankMatch>();
  ASSERT_EQ(next->type, PshRankMatch::EventType::EVENT_COMPLETE_MATCHING);
  RelayHost silent(bed, next->battleId, mallory.UserId(), home,
                   PreparedSeat(mallory, next->battleId));
  silent.SyncLands(3);
  EXPECT_EQ(mallory.Ask(join).result, Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  bed.Control("step 2");
  EXPECT_EQ(mallory.Ask(join).result, Result::SUCCESS);
}

// A player whose game connection is new after a battle that a queue found, on a stand-in run again
// or not, is queued and matched as anyone: the ended seat and the old connection hold nothing back.
// The new connection numbers its requests from 1 again, and the account's last request was the
// queue numbered 1, which a first request alike would repeat and have answered again, not queued
// anew; it asks for something first, as the game does before its battle menu.
TEST(HostilePiles, APlayerSignedInAgainAfterAQueuedBattleIsMatched) {
  for (const bool restarts : {false, true}) {
    SCOPED_TRACE(restarts ? "restarted" : "running");
    HostileBed bed;
    GameClient& mallory = bed.SignUp("Mallory");
    const ReqJoinRankMatching join{.heroId = MainHero(bed, mallory), .matchingTime = 1};
    ASSERT_EQ(mallory.Ask(join).result, Result::SUCCESS);
    bed.Control("step 2");
    const Ptr<PshRankMatch> matched = mallory.AwaitPush<PshRankMatch>();
    ASSERT_EQ(matched->type, PshRankMatch::EventType::EVENT_COMPLETE_MATCHING);
    // The seat's token as the game server would tell it, taken from the relay so that the
    // account's last request stays the queue.
    const int64_t seat =
        bed.Servers().Get<RelayServer>().Rooms().SeatTokenOf(matched->battleId, mallory.UserId());
    RelayHost(bed, matched->battleId, mallory.UserId(), bed.Game().HostOf(mallory.UserId()), seat)
        .End(1, 1, 0);

    const int userId = mallory.UserId();
    if (restarts) bed.Restart();
    GameClient& again = bed.SignIn(userId);
    ASSERT_EQ(again.Ask(ReqGetReplay{.featuredCount = 1, .latestCount = 1}).result,
              Result::SUCCESS);
    ASSERT_EQ(again.Ask(join).result, Result::SUCCESS);
    ASSERT_EQ(bed.Control("queued"), fmt::format("{}\nok", userId));
    bed.Control("step 2");
    EXPECT_EQ(again.AwaitPush<PshRankMatch>()->type,
              PshRankMatch::EventType::EVENT_COMPLETE_MATCHING);
  }
}

// Battle after battle ends: the stand-in keeps the files of the newest that its replay list names,
// and removes the oldest.
TEST(HostilePiles, OnlyTheNewestReplaysAreKept) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  const int battles = static_cast<int>(ReplayStore::kMostKeptFiles) + 5;
  for (int battle = 0; battle < battles; ++battle) {
    const std::string battleId = fmt::format("battle{:03}", battle);
    HostAlone(bed, mallory, battleId).End(1, 1, 0);
    ASSERT_TRUE(IsListed(bed, battleId)) << "no replay of " << battleId;
  }
  const auto files = ReplayFiles(bed);
  EXPECT_EQ(files.size(), ReplayStore::kMostKeptFiles);
  const auto has = [&](const std::string& battleId) {
    return std::ranges::any_of(files,
                               [&](const auto& file) { return Contains(file.first, battleId); });
  };
  EXPECT_FALSE(has("battle000"));
  EXPECT_TRUE(has(fmt::format("battle{:03}", battles - 1)));
  bed.ExpectServing(mallory);
}

// The list that an earlier run kept may name a file that went after it was written: a stand-in
// run again lists only the files that it serves, and its console's replays the same, where they
// named only the battles of the run.
TEST(HostilePiles, AStandinRunAgainListsOnlyTheReplaysThatItServes) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  for (const char* battleId : {"kept", "gone"}) {
    HostAlone(bed, mallory, battleId).End(1, 1, 0);
    ASSERT_TRUE(IsListed(bed, battleId)) << "no replay of " << battleId;
  }
  const Path folder = bed.Servers().GetOptions().data / "replays";
  for (const auto& [path, bytes] : ReplayFiles(bed)) {
    if (Contains(path, "gone")) RemovePath(folder / path);
  }
  const int userId = mallory.UserId();
  bed.Restart();
  GameClient& again = bed.SignIn(userId);
  const auto list = again.Ask(ReqGetReplay{.featuredCount = 10, .latestCount = 10});
  ASSERT_EQ(list.result, Result::SUCCESS);
  std::vector<std::string> listed;
  for (const auto& info : list.message->latestReplays) listed.push_back(info->battleId);
  EXPECT_EQ(listed, std::vector<std::string>{"kept"});
  EXPECT_TRUE(IsListed(bed, "kept"));
  EXPECT_FALSE(IsListed(bed, "gone"));
  bed.ExpectServing(again);
}

// The player's queue, as its client sends it, alone and for a second at most.
ReqJoinRankMatching QueueOf(HostileBed& bed, const GameClient& player) {
  return {.heroId = MainHero(bed, player), .matchingTime = 1};
}

// The battle with bots that the player's queue finds: its id, once the queue has let the player
// through; the queue is the player's own, which may be refused.
std::string QueuedBattle(HostileBed& bed, GameClient& player) {
  EXPECT_EQ(player.Ask(QueueOf(bed, player)).result, Result::SUCCESS);
  bed.Control("step 2");
  const Ptr<PshRankMatch> matched = player.AwaitPush<PshRankMatch>();
  EXPECT_EQ(matched->type, PshRankMatch::EventType::EVENT_COMPLETE_MATCHING);
  return matched->battleId;
}

// Queues the player and ends at once the battle that the queue finds, from the address of the
// player's game connection; gives the battle's id.
std::string PlayAQueuedBattle(HostileBed& bed, GameClient& player) {
  const std::string battleId = QueuedBattle(bed, player);
  RelayHost(bed, battleId, player.UserId(), bed.Game().HostOf(player.UserId()),
            PreparedSeat(player, battleId))
      .End(1, 1, 0);
  return battleId;
}

bool HasReplayFile(HostileBed& bed, const std::string& battleId) {
  return std::ranges::any_of(ReplayFiles(bed),
                             [&](const auto& file) { return Contains(file.first, battleId); });
}

// The battle ids of the replay list, newest first, whole.
std::vector<std::string> ReplayListOf(GameClient& asker) {
  const auto list = asker.Ask(ReqGetReplay{.featuredCount = 0, .latestCount = 1000});
  EXPECT_EQ(list.result, Result::SUCCESS);
  std::vector<std::string> listed;
  if (!list.message) return listed;
  for (const auto& info : list.message->latestReplays) listed.push_back(info->battleId);
  return listed;
}

// One account queues alone for battle after battle and ends each at once, past the hundred replay
// files that the stand-in keeps: its own oldest go, and the battle that a player elsewhere played
// before keeps its file and its row in the replay list. That player's next battle pushes out the
// oldest of the many in turn. Once, the first of them pushed out the other player's.
TEST(HostilePiles, OneAddressesBattlesPushOutOnlyItsOwnReplays) {
  constexpr int kKeptFiles = 100;
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ann = bed.SignUp("Ann", "127.0.0.3");
  const std::string honest = PlayAQueuedBattle(bed, ann);
  std::vector<std::string> piled;
  for (int battle = 0; battle < kKeptFiles; ++battle) {
    piled.push_back(PlayAQueuedBattle(bed, mallory));
  }
  bed.Servers().Get<ReplayStore>().AwaitWrites();
  EXPECT_EQ(ReplayFiles(bed).size(), size_t{kKeptFiles});
  EXPECT_FALSE(HasReplayFile(bed, piled.front())) << "the many's oldest stayed";
  EXPECT_TRUE(HasReplayFile(bed, honest)) << "the honest file went";
  EXPECT_TRUE(HasReplayFile(bed, piled.back()));
  std::vector<std::string> listed = ReplayListOf(ann);
  EXPECT_EQ(listed.size(), size_t{kKeptFiles});
  EXPECT_TRUE(std::ranges::count(listed, honest)) << "the honest row went";
  EXPECT_EQ(listed.front(), piled.back());

  const std::string next = PlayAQueuedBattle(bed, ann);
  bed.Servers().Get<ReplayStore>().AwaitWrites();
  EXPECT_EQ(ReplayFiles(bed).size(), size_t{kKeptFiles});
  EXPECT_FALSE(HasReplayFile(bed, piled[1]));
  EXPECT_TRUE(HasReplayFile(bed, honest));
  EXPECT_TRUE(HasReplayFile(bed, next));
  listed = ReplayListOf(ann);
  EXPECT_EQ(listed.size(), size_t{kKeptFiles});
  EXPECT_EQ(std::ranges::count(listed, piled[1]), 0);
  EXPECT_TRUE(std::ranges::count(listed, honest)) << "the honest row went";
  bed.ExpectServing(ann);
}

// An honest player keeps five replays among many more of rooms opened by hand, and the stand-in
// is run again: a stranger's hundred battles after it push out the many rooms' oldest and none of
// the honest player's files or rows. Once, every file of the earlier run counted as nobody's, and
// the stranger pushed out their oldest half, the honest player's among them.
TEST(HostilePiles, AReplaysAddressOutlivesARestart) {
  constexpr int kKeptFiles = 100;
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann", "127.0.0.3");
  std::vector<std::string> honest;
  for (int battle = 0; battle < 5; ++battle) honest.push_back(PlayAQueuedBattle(bed, ann));
  for (int battle = 0; battle < kKeptFiles - 5; ++battle) {
    HostAlone(bed, ann, fmt::format("byhand{:02}", battle)).End(1, 1, 0);
  }
  bed.Servers().Get<ReplayStore>().AwaitWrites();
  const int annId = ann.UserId();
  bed.Restart();

  GameClient& mallory = bed.SignUp("Mallory");
  for (int battle = 0; battle < kKeptFiles; ++battle) PlayAQueuedBattle(bed, mallory);
  bed.Servers().Get<ReplayStore>().AwaitWrites();
  EXPECT_EQ(ReplayFiles(bed).size(), size_t{kKeptFiles});
  EXPECT_FALSE(HasReplayFile(bed, "byhand00"));
  const std::vector<std::string> listed = ReplayListOf(bed.SignIn(annId));
  for (const std::string& battleId : honest) {
    EXPECT_TRUE(HasReplayFile(bed, battleId)) << "the honest file " << battleId << " went";
    EXPECT_EQ(std::ranges::count(listed, battleId), 1) << "the honest row " << battleId << " went";
  }
}

// Battles of three addresses end while the replay store's writer is held, as behind a disk that is
// busy, and the stand-in stops before it goes on: it writes their files as it stops, and leaves
// the next run each file's address and host. Once, a file that the writer finished at the stop had
// no line, and 48 of 65 files counted as nobody's after a restart.
TEST(HostilePiles, AFileWrittenAsTheStandinStopsKeepsItsAddress) {
  HostileBed bed;
  bed.Servers().Get<ReplayStore>().HoldWrites(true);
  std::map<std::string, std::string> played;
  for (int battle = 0; battle < 6; ++battle) {
    const std::string address = fmt::format("127.0.0.{}", 20 + battle % 3);
    GameClient& host = bed.SignUp(fmt::format("Host{}", battle), address);
    played[PlayAQueuedBattle(bed, host)] = fmt::format("{} {}", address, host.UserId());
  }
  EXPECT_TRUE(ReplayFiles(bed).empty()) << "written while the writer was held";
  const Path data = bed.Servers().GetOptions().data;
  bed.Restart();

  std::map<std::string, std::string> kept;
  for (const std::string& line : Split(TryReadFile(data / "replay_hosts").value_or(""), '\n')) {
    const std::vector<std::string> fields = Split(line, '\t');
    for (const auto& [battleId, address] : played) {
      if (fields.size() == 3 && Contains(fields[1], battleId + ".zip")) {
        kept[battleId] = fields[0] + " " + fields[2];
      }
    }
  }
  EXPECT_EQ(kept, played);
  EXPECT_EQ(ReplayFiles(bed).size(), played.size());
}

// A file of an earlier run that no address played and the battles of one address keep 256 MiB of
// replay files to the byte, and all stay; the address's next battle goes past, and the oldest file
// of the share that keeps the most bytes goes, the large one and not the address's oldest.
TEST(HostilePiles, ReplayFilesPastTheirBytesLetTheLargestShareGo) {
  constexpr uintmax_t kMostKeptBytes = uintmax_t{256} << 20;
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  const std::string oldest = PlayAQueuedBattle(bed, mallory);
  bed.Servers().Get<ReplayStore>().AwaitWrites();
  ASSERT_EQ(ReplayFiles(bed).size(), 1U);
  const uintmax_t battleBytes = ReplayFiles(bed).begin()->second;
  // Sparse, so that it costs the disk nothing.
  const Path large =
      bed.Servers().GetOptions().data / "replays/20270101/vnx_rank_replay_info/l.zip";
  WriteFile(large, "");
  std::filesystem::resize_file(large, kMostKeptBytes - 2 * battleBytes);
  bed.Restart();

  // Another account of the same address.
  GameClient& again = bed.SignUp("Bob");
  const std::string atTheBound = PlayAQueuedBattle(bed, again);
  bed.Servers().Get<ReplayStore>().AwaitWrites();
  const auto files = ReplayFiles(bed);
  uintmax_t kept = 0;
  for (const auto& [path, bytes] : files) kept += bytes;
  ASSERT_EQ(kept, kMostKeptBytes) << "the battles' files differ in size";
  EXPECT_EQ(files.size(), 3U);

  const std::string past = PlayAQueuedBattle(bed, again);
  bed.Servers().Get<ReplayStore>().AwaitWrites();
  EXPECT_FALSE(std::filesystem::exists(large));
  for (const std::string& battleId : {oldest, atTheBound, past}) {
    EXPECT_TRUE(HasReplayFile(bed, battleId)) << battleId << " went";
  }
  EXPECT_EQ(ReplayFiles(bed).size(), 3U);
}

// Battles end while the replay store's writer is held, as behind a disk that is busy: one of an
// ordinary battle's size and one of nearly 4 MiB. Everyone is served, and neither file is written
// or listed until the writer goes on. Once, the loop packed and wrote both itself, and an honest
// request waited for them.
TEST(HostilePiles, NobodyWaitsForARecordingToBePacked) {
  constexpr size_t kNearly4MiB = 4 * kMiB - kMiB / 8;
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ann = bed.SignUp("Ann");
  ReplayStore& replays = bed.Servers().Get<ReplayStore>();
  replays.HoldWrites(true);
  RelayHost ordinary = HostAlone(bed, mallory, "ordinary");
  ordinary.SyncLands(3);
  ordinary.End(1, 1, 0);
  RelayHost large = HostAlone(bed, mallory, "large");
  // A hundred snapshots of six thousand lands, some 41 kB each.
  for (int snapshot = 0; snapshot < 100; ++snapshot) large.SyncLands(6000);
  large.End(2, 0, 1);
  bed.ExpectServing(ann);
  EXPECT_TRUE(ReplayFiles(bed).empty()) << "written while the writer was held";
  EXPECT_FALSE(IsListed(bed, "ordinary"));
  EXPECT_FALSE(IsListed(bed, "large"));

  replays.HoldWrites(false);
  EXPECT_TRUE(IsListed(bed, "ordinary"));
  ASSERT_TRUE(IsListed(bed, "large"));
  for (const auto& [path, size] : ReplayFiles(bed)) {
    if (!Contains(path, "large")) continue;
    EXPECT_GT(DatagramBytesIn(bed, path), kNearly4MiB - kMiB / 8);
    EXPECT_LT(DatagramBytesIn(bed, path), 4 * kMiB);
  }
  bed.ExpectServing(ann);
}

// A player's device goes silent for a second in a battle with bots, as one that has left it from
// the settings menu, and the player queues again: the older battle's seat is ended, so that what
// the device sends there afterwards is not recorded, and its end makes no replay. Once, one
// account hosted several such battles at once, each recording what it sent.
TEST(HostilePiles, ANewQueueEndsThePlayersSeatInTheOlderBattle) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  const std::string older = QueuedBattle(bed, mallory);
  const std::string home = bed.Game().HostOf(mallory.UserId());
  RelayHost device(bed, older, mallory.UserId(), home, PreparedSeat(mallory, older));
  device.SyncLands(3);
  bed.Control("step 2");
  ASSERT_EQ(mallory.Ask(QueueOf(bed, mallory)).result, Result::SUCCESS);

  const Relay& relay = bed.Servers().Get<RelayServer>().Rooms();
  const size_t recorded = relay.Recorded().From(home);
  device.SyncLands(3);
  EXPECT_EQ(relay.Recorded().From(home), recorded) << "recorded after the seat ended";
  device.End(1, 1, 0);
  EXPECT_FALSE(IsListed(bed, older));
  bed.ExpectServing(mallory);
}

// A team room that its host finishes queues its members too: a member whose battle goes on keeps
// the room from queueing, and once the member's device has said nothing for a second, the room's
// queue ends the member's seat in the older battle. Once, a room of one queued its host again and
// again while each battle went on, and every one of them recorded what the device sent.
TEST(HostilePiles, ATeamRoomsQueueEndsItsMembersSeatsInOlderBattles) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  const std::string older = QueuedBattle(bed, mallory);
  const std::string home = bed.Game().HostOf(mallory.UserId());
  RelayHost device(bed, older, mallory.UserId(), home, PreparedSeat(mallory, older));
  device.SyncLands(3);
  ASSERT_EQ(mallory
                .Ask(ReqCreateArenaRoom{.arenaId = 2,
                                        .heroId = QueueOf(bed, mallory).heroId,
                                        .arenaType = structure::ArenaType::ARENA_TYPE_ENJOY})
                .result,
            Result::SUCCESS);
  const int roomId = bed.Servers().Get<Rooms>().ArenaOf(mallory.UserId())->id;
  EXPECT_EQ(mallory.Ask(ReqFinishArenaRoom{.roomId = roomId}).result,
            Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  bed.Control("step 2");
  ASSERT_EQ(mallory.Ask(ReqFinishArenaRoom{.roomId = roomId}).result, Result::SUCCESS);

  const Relay& relay = bed.Servers().Get<RelayServer>().Rooms();
  const size_t recorded = relay.Recorded().From(home);
  device.SyncLands(3);
  EXPECT_EQ(relay.Recorded().From(home), recorded) << "recorded after the seat ended";
  bed.ExpectServing(mallory);
}

// A player enters friend code after friend code among thousands of accounts: a guess reads what
// it read among a few, and of an address's ten wrong ones an hour, one account tries half, after
// which even a right one waits; suggestions, however many are asked for, stay a page within the
// budget.
TEST(HostilePiles, FriendCodeGuessesAndSuggestionsStayCheap) {
  constexpr int kAccounts = 2000;
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ann = bed.SignUp("Ann");
  const std::string annsCode =
      bed.Read([&] { return bed.Game().AccountOf(ann.UserId()).User().friendCode; });
  int wrong = 0;
  const auto guess = [&] {
    const int64_t before = bed.Game().GetStore().Counted().loaded;
    ++wrong;
    EXPECT_EQ(mallory.Ask(ReqFriendInvite{.friendCode = "ZZZZZZZZZZ"}).result,
              Result::ERROR_FRIEND_INVITE_NOT_FOUND);
    return bed.Game().GetStore().Counted().loaded - before;
  };
  const int64_t fresh = guess();
  bed.Read([&] {
    for (int i = 0; i < kAccounts; ++i) Account::Create(bed.Game(), fmt::format("Extra{}", i), 1);
    return true;
  });
  EXPECT_LE(guess(), 2 * fresh) << "bytes read for a guess among many accounts";
  while (wrong < GuessLimiter::kAddressWrong / 2) guess();
  EXPECT_EQ(mallory.Ask(ReqFriendInvite{.friendCode = annsCode}).result,
            Result::ERROR_FRIEND_INVITE_INVLID_CODE);
  EXPECT_FALSE(bed.Read([&] {
    return bed.Game().AccountOf(mallory.UserId()).State<Relations>().follows.contains(ann.UserId());
  }));

  const auto suggested = mallory.Ask(ReqGetRecommendUser{.limit = 1'000'000});
  ASSERT_EQ(suggested.result, Result::SUCCESS);
  EXPECT_LE(suggested.message->recommendUser.size(), 50U);
  EXPECT_FALSE(suggested.message->recommendUser.empty());
  EXPECT_LT(suggested.bytes, kMostAnswerBytes + (16 << 10));
  bed.ExpectServing(ann);
}

// Filler accounts, "Zed0000" on, each signed in a second after the one before and all before now.
void MakeFillers(HostileBed& bed, int first, int count) {
  bed.Read([&] {
    for (int index = first; index < first + count; ++index) {
      const Account filler = Account::Create(bed.Game(), fmt::format("Zed{:04}", index), 1);
      filler.User().lastLogin = bed.Game().Now() - 100'000 + index;
    }
    return true;
  });
}

// 3,000 accounts, each signed in at another time: the suggestions and a search by name read the
// accounts that they answer with, as many as among sixty, and answer as before: the last signed in
// first, and the names that hold the words by their order. Once, each read every account (0.115 s
// a request at 3,000).
TEST(HostilePiles, SuggestionsAndTheSearchReadOnlyWhomTheyAnswer) {
  constexpr int kFew = 60;
  constexpr int kMany = 3'000;
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  MakeFillers(bed, 0, kFew);
  std::vector<std::string> suggested;
  std::vector<std::string> found;
  const auto suggest = [&] {
    const auto answer = ann.Ask(ReqGetRecommendUser{.limit = 20});
    ASSERT_EQ(answer.result, Result::SUCCESS);
    suggested.clear();
    for (const auto& entry : answer.message->recommendUser)
      suggested.push_back(entry->profile->name);
  };
  const auto search = [&] {
    const auto answer = ann.Ask(ReqSearchUser{.words = "ZED005"});
    ASSERT_EQ(answer.result, Result::SUCCESS);
    found.clear();
    for (const auto& profile : answer.message->profile) found.push_back(profile->name);
  };
  const Cost freshSuggestions = CostOf(bed, suggest);
  EXPECT_EQ(suggested.size(), 20u);
  EXPECT_EQ(suggested.front(), fmt::format("Zed{:04}", kFew - 1)) << "the last signed in first";
  const Cost freshSearch = CostOf(bed, search);
  ASSERT_EQ(found.size(), 10u);
  EXPECT_EQ(found.front(), "Zed0050");

  MakeFillers(bed, kFew, kMany - kFew);
  const Cost manySuggestions = CostOf(bed, suggest);
  EXPECT_EQ(suggested.size(), 20u);
  EXPECT_EQ(suggested.front(), fmt::format("Zed{:04}", kMany - 1));
  EXPECT_EQ(suggested.back(), fmt::format("Zed{:04}", kMany - 20));
  const Cost manySearch = CostOf(bed, search);
  ASSERT_EQ(found.size(), 10u);
  EXPECT_EQ(found.front(), "Zed0050");
  EXPECT_EQ(found.back(), "Zed0059");

  for (const auto& [what, fresh, many] :
       {std::tuple("suggestions", freshSuggestions, manySuggestions),
        std::tuple("search", freshSearch, manySearch)}) {
    const std::string figures = fmt::format(
        "{} bytes and {:.2f} ms among {}, then {} bytes and {:.2f} ms among {}", fresh.bytes,
        fresh.milliseconds, kFew + 1, many.bytes, many.milliseconds, kMany + 1);
    RecordProperty(what, figures);
    fmt::print("{}: {}\n", what, figures);
    EXPECT_LE(many.bytes, 2 * fresh.bytes) << what;
  }
  bed.ExpectServing(ann);
}

}  // namespace
}  // namespace varnex::standin::hostile

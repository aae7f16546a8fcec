// What one address can make the stand-in hold with all that its accounts may open at once: custom
// rooms and tournaments with the largest rules that the stand-in takes, and battles whose hosts
// send every datagram that the relay records. Measured by the allocator's bytes in use, the
// process's resident memory and the data folder's size, before and after; and the tournament list
// that a stranger reads meanwhile.
#include <deque>
#include <filesystem>
#include <ranges>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/base/strings.h"
#include "protocol/message/competition.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/matching.h"
#include "protocol/message/replay_list.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/replay_list.h"
#include "protocol/structure/user.h"
#include "standin/game/account.h"
#include "standin/hostile/allocated_bytes.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/largest_rooms.h"
#include "standin/hostile/main_hero.h"
#include "standin/hostile/relay_host.h"
#include "standin/relay/relay_server.h"
#include "standin/relay/replay_recorder.h"
#include "standin/relay/replay_store.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;

constexpr int kAccounts = 20;
constexpr int kBattles = 8;
// Land snapshots of 6,000 random lands, some 50 kB each: 7 MB a battle.
constexpr int kSnapshots = 140;

// A file that the replay writer renames while the folder is read, such as its list of hosts, is
// counted once under its new name and not under the old.
uintmax_t FolderBytes(const Path& folder) {
  uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::error_code gone;
    const uintmax_t size = entry.is_regular_file(gone) ? entry.file_size(gone) : 0;
    if (!gone) bytes += size;
  }
  return bytes;
}

double Megabytes(uintmax_t bytes) { return static_cast<double>(bytes) / kMiB; }

// Queues the player alone for a rank battle, lets the clock fill it with bots, and gives the
// battle's id.
std::string Matched(HostileBed& bed, GameClient& player) {
  const int hero = MainHero(bed, player);
  EXPECT_EQ(player.Ask(ReqJoinRankMatching{.heroId = hero, .matchingTime = 1}).result,
            Result::SUCCESS);
  for (int step = 0; step < 30; ++step) {
    for (const Ptr<PshRankMatch>& push : player.TakePushes<PshRankMatch>()) {
      if (push->type == PshRankMatch::EventType::EVENT_COMPLETE_MATCHING) return push->battleId;
    }
    bed.Control("step 1");
  }
  ADD_FAILURE() << "no battle for " << player.UserId();
  return "";
}

// The player queues alone for a battle with bots whose host sends that many land snapshots, each
// of `lands` lands, through `sync`, then ends it; gives the battle's id once its replay is written.
std::string PlayedBattle(HostileBed& bed, GameClient& player, int snapshots,
                         void (RelayHost::*sync)(int), int lands) {
  const std::string battleId = Matched(bed, player);
  RelayHost host(bed, battleId, player.UserId(), bed.Game().HostOf(player.UserId()),
                 PreparedSeat(player, battleId));
  for (int snapshot = 0; snapshot < snapshots; ++snapshot) (host.*sync)(lands);
  host.End(1, 1, 0);
  bed.Servers().Get<ReplayStore>().AwaitWrites();
  return battleId;
}

// An honest player's battle: a hundred snapshots of three lands.
std::string PlayedHonestBattle(HostileBed& bed, GameClient& player) {
  return PlayedBattle(bed, player, 100, &RelayHost::SyncLands, 3);
}

// A battle whose host sends 140 snapshots of 1,100 lands that hardly compress, some 6 MB.
std::string PlayedNoisyBattle(HostileBed& bed, GameClient& player) {
  return PlayedBattle(bed, player, 140, &RelayHost::SyncNoisyLands, 1100);
}

// The replay files of the stand-in's data folder, found by the battle whose replay each holds.
class ReplayFiles {
 public:
  explicit ReplayFiles(HostileBed& bed) : m_folder(bed.Servers().GetOptions().data / "replays") {}

  // The battle's file, or an empty path where none is kept.
  Path Of(const std::string& battleId) const {
    for (const std::string& path : ListFiles(m_folder)) {
      if (Contains(path, battleId)) return m_folder / path;
    }
    return Path();
  }

 private:
  Path m_folder;
};

// Twenty accounts of one address each open a custom room and a tournament, both with the largest
// rules that the stand-in takes, and eight more each queue alone for a battle with bots whose host
// sends 7 MB of land snapshots, all at once; a stranger and a player of another address list the
// tournaments meanwhile. The stand-in holds a few tens of MB more for it in all, every tournament
// is listed, and once the battles end their files take no more than the address recorded.
TEST(HostileAddressTotal, OneAddressHoldsAFewTensOfMegabytesInAll) {
  HostileBed bed;
  const std::string mallory = "127.0.0.2";
  GameClient& ann = bed.SignUp("Ann", "127.0.0.3");
  GameClient& bob = bed.SignUp("Bob", "127.0.0.4");
  bed.Control("charge 100000");
  bed.Control(fmt::format("rank 5 {}", bob.UserId()));
  const auto bobs = bob.Ask(LargestCup(bed));
  ASSERT_EQ(bobs.result, Result::SUCCESS);
  ASSERT_EQ(ann.Ask(ReqGetCompetitionList{}).result, Result::SUCCESS);
  ASSERT_EQ(ann.Ask(ReqSearchCompetition{.searchStr = "Cup"}).result, Result::SUCCESS);

  std::vector<GameClient*> accounts;
  for (int account = 0; account < kAccounts + kBattles; ++account) {
    GameClient& player = bed.SignUp(fmt::format("Mallory{}", account), mallory);
    bed.Control(fmt::format("rank 5 {}", player.UserId()));
    // Each signs in before any opens a room, so the address's rooms kept for such take them too.
    ASSERT_EQ(player.Ask(ReqLogin{.userId = player.UserId()}).result, Result::SUCCESS);
    accounts.push_back(&player);
  }
  bed.Control("charge 100000");
  const Path data = bed.Servers().GetOptions().data;
  malloc_trim(0);
  const size_t inUseBefore = BytesInUse();
  const size_t residentBefore = ResidentBytes();
  const size_t peakBefore = ResidentBytes("VmHWM:");
  const uintmax_t folderBefore = FolderBytes(data);

  const Ptr<common::BattleRegulationList> largestOff = LargestEditorList(bed, false);
  int rooms = 0;
  std::vector<int> tournaments;
  for (GameClient* player : accounts | std::views::take(kAccounts)) {
    const int hero = MainHero(bed, *player);
    const auto room = player->Ask(ReqCreateCustomRoom{.stageId = 1,
                                                      .ruleValue = std::vector<float>(30),
                                                      .heroId = hero,
                                                      .regulationList = largestOff});
    rooms += room.result == Result::SUCCESS;
    const auto cup = player->Ask(LargestCup(bed));
    if (!cup.message) continue;
    tournaments.push_back(cup.message->roomId);
    EXPECT_EQ(player
                  ->Ask(ReqEditCompetitionComment{.roomId = cup.message->roomId,
                                                  .comment = LongestComment(bed)})
                  .result,
              Result::SUCCESS);
  }
  const size_t roomsInUse = BytesInUse() - std::min(inUseBefore, BytesInUse());

  std::deque<RelayHost> hosts;
  for (GameClient* player : accounts | std::views::drop(kAccounts)) {
    const std::string battleId = Matched(bed, *player);
    ASSERT_FALSE(battleId.empty());
    EXPECT_EQ(player->Ask(ReqJoinRankMatching{.heroId = 1, .matchingTime = 1}).result,
              Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
    hosts.emplace_back(bed, battleId, player->UserId(), bed.Game().HostOf(player->UserId()));
  }
  for (int snapshot = 0; snapshot < kSnapshots; ++snapshot) {
    for (RelayHost& host : hosts) host.SyncLands(6000);
  }
  const Relay& relay = bed.Servers().Get<RelayServer>().Rooms();
  const size_t recorded = relay.Recorded().From(mallory);

  // Every open tournament is listed to a stranger and to a player whose own is among them.
  for (GameClient* viewer : {&ann, &bob}) {
    const auto list = viewer->Ask(ReqGetCompetitionList{});
    ASSERT_EQ(list.result, Result::SUCCESS);
    EXPECT_EQ(list.message->competitionRoomList.size(), tournaments.size() + 1);
  }
  const size_t inUse = BytesInUse() - std::min(inUseBefore, BytesInUse());
  const size_t resident = ResidentBytes() - std::min(residentBefore, ResidentBytes());

  for (RelayHost& host : hosts) host.End(1, 1, 0);
  bed.Servers().Get<ReplayStore>().AwaitWrites();
  const uintmax_t folder = FolderBytes(data) - std::min(folderBefore, FolderBytes(data));
  const size_t peak = ResidentBytes("VmHWM:") - std::min(peakBefore, ResidentBytes("VmHWM:"));
  const std::string figures = fmt::format(
      "{} custom rooms and {} tournaments held {:.1f} MiB; with {} battles recording {:.1f} MiB, "
      "{:.1f} MiB in use and {:.1f} MiB resident more, {:.1f} MiB more at the peak as their files "
      "were written; the data folder grew by {:.1f} MiB once they ended",
      rooms, tournaments.size(), Megabytes(roomsInUse), hosts.size(), Megabytes(recorded),
      Megabytes(inUse), Megabytes(resident), Megabytes(peak), Megabytes(folder));
  RecordProperty("held", figures);
  fmt::print("{}\n", figures);
  EXPECT_EQ(rooms, kAccounts);
  EXPECT_EQ(tournaments.size(), size_t{kAccounts});
  EXPECT_LE(recorded, RecordedBytes::kMostPerAddress);
  if (!kIsSanitized) {
    EXPECT_LT(inUse, 32 * kMiB);
    EXPECT_LT(resident, 48 * kMiB);
    EXPECT_LT(peak, 64 * kMiB);
  }
  EXPECT_LT(folder, RecordedBytes::kMostPerAddress + 4 * kMiB);
  EXPECT_EQ(relay.Recorded().InAll(), 0U);
  bed.ExpectServing(ann);
}

// Two accounts of one address play battle after battle with bots, each host sending 6 MB of land
// snapshots that hardly compress, as fast as the queue lets them: the files of the address's
// battles take no more than one address may keep, the oldest going first, and an honest player's
// replay of before is still served, where the address's files grew to the store's 256 MiB and
// pushed out everyone's.
TEST(HostileAddressTotal, OneAddressesReplayFilesPushOutNoOthers) {
  constexpr int kRounds = 10;
  HostileBed bed;
  const ReplayFiles replays(bed);
  GameClient& ann = bed.SignUp("Ann", "127.0.0.3");
  const std::string annBattle = PlayedHonestBattle(bed, ann);
  const Path annFile = replays.Of(annBattle);
  ASSERT_FALSE(annFile.empty());

  GameClient* mallorys[] = {&bed.SignUp("Mallory0", "127.0.0.2"),
                            &bed.SignUp("Mallory1", "127.0.0.2")};
  std::vector<std::string> battles;
  for (int round = 0; round < kRounds; ++round) {
    battles.push_back(PlayedNoisyBattle(bed, *mallorys[round % 2]));
  }
  uintmax_t kept = 0;
  uintmax_t largest = 0;
  int files = 0;
  for (const std::string& battleId : battles) {
    const Path file = replays.Of(battleId);
    if (file.empty()) continue;
    ++files;
    kept += std::filesystem::file_size(file);
    largest = std::max(largest, std::filesystem::file_size(file));
  }
  const std::string figures =
      fmt::format("{} battles of one address keep {} files of {:.1f} MiB, the largest {:.1f} MiB",
                  kRounds, files, Megabytes(kept), Megabytes(largest));
  RecordProperty("kept", figures);
  fmt::print("{}\n", figures);
  EXPECT_GT(largest * kRounds, ReplayStore::kMostKeptBytesPerAddress) << "the files fit anyway";
  EXPECT_LE(kept, ReplayStore::kMostKeptBytesPerAddress);
  EXPECT_FALSE(replays.Of(battles.back()).empty()) << "the newest is kept";
  EXPECT_TRUE(FileExists(annFile));

  // The replay list, as the client asks for it, names each file that is kept and no other.
  const auto list = ann.Ask(ReqGetReplay{.featuredCount = 100, .latestCount = 100});
  ASSERT_EQ(list.result, Result::SUCCESS);
  std::vector<std::string> listed;
  for (const auto& info : list.message->latestReplays) {
    listed.push_back(info->battleId);
    EXPECT_FALSE(replays.Of(info->battleId).empty())
        << info->battleId << " is listed without its file";
  }
  EXPECT_EQ(std::ranges::count_if(battles, [&](const auto& id) { return !replays.Of(id).empty(); }),
            std::ssize(listed) - 1);
  EXPECT_EQ(list.message->featuredRankReplays.size(), listed.size());
  EXPECT_EQ(listed.back(), annBattle);
  bed.ExpectServing(ann);
}

// Ann and Mallory share an address (a household behind one router, a café's network). Ann plays a
// battle; then Mallory plays battle after battle with bots, each host sending 6 MB of land
// snapshots that hardly compress, past what the address may keep: Mallory's own oldest go, and
// Ann's replay stays, where the address's oldest went first and Ann's was the first to go.
TEST(HostileAddressTotal, ANeighboursReplayFilesPushOutNoneOfAPlayersOfTheSameAddress) {
  constexpr int kRounds = 9;
  constexpr const char* kHome = "127.0.0.2";
  HostileBed bed;
  const ReplayFiles replays(bed);
  GameClient& ann = bed.SignUp("Ann", kHome);
  const std::string annBattle = PlayedHonestBattle(bed, ann);
  const Path annFile = replays.Of(annBattle);
  ASSERT_FALSE(annFile.empty());
  const uintmax_t annBytes = std::filesystem::file_size(annFile);

  GameClient& mallory = bed.SignUp("Mallory", kHome);
  std::vector<std::string> battles;
  for (int round = 0; round < kRounds; ++round) battles.push_back(PlayedNoisyBattle(bed, mallory));
  uintmax_t kept = FileExists(annFile) ? annBytes : 0;
  int files = 0;
  for (const std::string& battleId : battles) {
    const Path file = replays.Of(battleId);
    if (file.empty()) continue;
    ++files;
    kept += std::filesystem::file_size(file);
  }
  fmt::print("{} battles of Mallory's keep {} files; the address keeps {:.1f} MiB\n", kRounds,
             files, Megabytes(kept));
  EXPECT_LT(files, kRounds) << "past what the address keeps";
  EXPECT_LE(kept, ReplayStore::kMostKeptBytesPerAddress);
  EXPECT_FALSE(replays.Of(battles.back()).empty()) << "the newest is kept";
  EXPECT_TRUE(FileExists(annFile)) << "Ann's replay is pushed out by Mallory's";
  bed.ExpectServing(ann);
}

}  // namespace
}  // namespace varnex::standin::hostile

#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "standin/relay/relay_types.h"
#include "standin/standin.h"

namespace varnex::standin {

// Keeps the recording of every finished battle, and serves it from the content server. Each is
// packed and written on a thread of its own, so that nobody waits for it, and kept and listed on
// the loop once its file is there. On a held clock, as a stepped client's, each step first takes
// what the writer was handed before it, so that a stepped run lists a battle at the same step.
class ReplayStore : public Service {
 public:
  // The newest files are kept, as many as the replay list names and no more bytes than this. Past
  // either, a file of the host's address that keeps the most goes (files past the count, bytes past
  // the bytes), never the one just kept: one address's battles push out another's only while that
  // one keeps more. Of the address's, the oldest of its host that keeps the most there goes, so
  // that of players who share an address (a household behind one router, a café's network) one's
  // battles push out another's only while it keeps more too. A run keeps the files' addresses and
  // hosts for the next one; the files of rooms opened from the control line, and those that a run
  // found without an address, count as nobody's, and nobody as one address.
  static constexpr size_t kMostKeptFiles = 100;
  static constexpr uintmax_t kMostKeptBytes = uintmax_t{256} << 20;
  // Of the battles that a host's address played, the newest files are kept within this, so that
  // one address's battles make room only by letting its own go: some three of the largest that the
  // relay records, or a hundred ordinary ones; the oldest of its host that keeps the most go
  // first.
  static constexpr uintmax_t kMostKeptBytesPerAddress = uintmax_t{32} << 20;

  explicit ReplayStore(Standin& standin);
  ~ReplayStore() override;

  // What the text TX_NETWORK_URL_CDN must say for a client to find the files.
  const std::string& BaseUrl() const { return m_baseUrl; }

  // The file can be fetched. The number is the `date` (Unix seconds) that the battle's entry in the
  // replay list must carry, since the client derives the file's address from it.
  Event<const FinishedBattle&, int64_t>& Saved() { return m_saved; }

  // A kept file has been removed to keep within the bounds; the text is its path, as PathOf gives.
  Event<const std::string&>& Removed() { return m_removed; }
  bool Keeps(const std::string& path) const;

  // Below the base address.
  static std::string PathOf(const RoomPlan& plan, int64_t date);
  static std::string PathOf(const std::string& battleId, common::BattleType type, int64_t date);

  // On the loop: returns once every recording handed to the writer's thread so far is written, and
  // keeps and tells of them as the loop would next; while the writes are held, keeps and tells of
  // what is written already. The loop itself never waits so.
  void AwaitWrites();
  // While held, the writer starts on nothing more, as behind a disk that is busy elsewhere; what it
  // was handed is written once the hold ends, or as the store goes.
  void HoldWrites(bool isHeld);

 private:
  class Writer;
  // A file that the writer has written and the loop has yet to keep.
  struct Written {
    FinishedBattle battle;
    int64_t date = 0;
    std::string path;
  };

  void Save(const FinishedBattle& battle, int64_t date);
  // On the loop, once the file is written: keeps it, lets the oldest go, and tells.
  void Keep(const FinishedBattle& battle, int64_t date, const std::string& path);
  // A kept file, and the address of its battle's host: that of the host's game connection, none
  // for a room opened from the control line; and the host, 0 where a run found none.
  struct Kept {
    std::string path;
    uintmax_t bytes = 0;
    std::string address;
    int hostId = 0;
  };

  // What the files of one host's address hold.
  struct Share {
    size_t files = 0;
    uintmax_t bytes = 0;
  };

  void Count(const Kept& file);
  // Hands the writer what the next run needs to count the kept files for their addresses.
  void WriteHosts();
  std::string HostsText() const;
  // The address of the battle's host that its file counts for.
  static std::string HostOf(const FinishedBattle& battle);
  // Removes the file, and gives the one after it.
  std::deque<Kept>::iterator Forget(std::deque<Kept>::iterator file);
  std::deque<Kept>::iterator OldestOfTheLargest(bool byFiles);
  // The oldest of the address's files, but the one just kept, of its host that keeps the most
  // there (the one just kept counted too); the end where there is none.
  std::deque<Kept>::iterator OldestOfTheLargestHost(const std::string& address, bool byFiles);
  Kept KeptOf(const FinishedBattle& battle, const std::string& path) const;
  // On the loop: keeps what the writer has written, in the order it was written.
  void KeepWritten();

  Path m_folder;
  Path m_hostsFile;
  std::string m_baseUrl;
  Event<const FinishedBattle&, int64_t> m_saved;
  Event<const std::string&> m_removed;
  // The files kept, oldest first.
  std::deque<Kept> m_files;
  uintmax_t m_keptBytes = 0;
  // By address, nobody's under the empty one.
  std::map<std::string, Share> m_shares;
  boost::asio::io_context* m_io;
  // Null once the store has gone, for what its writer posted to the loop.
  std::shared_ptr<ReplayStore*> m_self;
  std::mutex m_writtenMutex;
  std::deque<Written> m_written;
  std::unique_ptr<Writer> m_writer;
};

}  // namespace varnex::standin

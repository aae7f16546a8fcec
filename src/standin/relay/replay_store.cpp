#include "standin/relay/replay_store.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "standin/content/content_server.h"
#include "standin/relay/relay_server.h"

namespace varnex::standin {
namespace {

constexpr const char* kRoute = "/replay/";
constexpr int kServerZoneHours = 8;
// Beside the files and not among them, since the content server serves all that they hold.
constexpr const char* kHostsFile = "replay_hosts";

const bool kRegistered = RegisterService<ReplayStore>();

uintmax_t SizeOf(const Path& file) {
  std::error_code ignored;
  const uintmax_t size = std::filesystem::file_size(file, ignored);
  return ignored ? 0 : size;
}

}  // namespace

// Runs what it is given one after another on a thread of its own; what is left when it goes is
// still run first.
class ReplayStore::Writer {
 public:
  Writer() : m_thread([this](const std::stop_token& stop) { Run(stop); }) {}
  ~Writer() {
    Hold(false);
    m_thread.request_stop();
    m_thread.join();
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void Add(std::function<void()> work) {
    const std::lock_guard lock(m_mutex);
    m_queue.push_back(std::move(work));
    m_ready.notify_one();
  }

  void Hold(bool isHeld) {
    const std::lock_guard lock(m_mutex);
    m_isHeld = isHeld;
    m_ready.notify_one();
  }
  // Set and asked on the loop alone.
  bool IsHeld() {
    const std::lock_guard lock(m_mutex);
    return m_isHeld;
  }

  // Returns once all that was added before has run.
  void AwaitIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_isRunning; });
  }

 private:
  void Run(const std::stop_token& stop) {
    for (;;) {
      std::function<void()> work;
      {
        std::unique_lock lock(m_mutex);
        if (!m_ready.wait(lock, stop, [this] { return !m_queue.empty() && !m_isHeld; })) return;
        work = std::move(m_queue.front());
        m_queue.pop_front();
        m_isRunning = true;
      }
      Guarded("writing a replay", work);
      // What it holds, a recording among it, goes before anyone hears that it has run.
      work = nullptr;
      const std::lock_guard lock(m_mutex);
      m_isRunning = false;
      m_idle.notify_all();
    }
  }

  std::mutex m_mutex;
  std::condition_variable_any m_ready;
  std::condition_variable m_idle;
  bool m_isRunning = false;
  bool m_isHeld = false;
  std::deque<std::function<void()>> m_queue;
  std::jthread m_thread;
};

ReplayStore::ReplayStore(Standin& standin)
    : m_folder(standin.GetOptions().data / "replays"),
      m_hostsFile(standin.GetOptions().data / kHostsFile),
      m_io(&standin.Io()),
      m_self(std::make_shared<ReplayStore*>(this)),
      m_writer(std::make_unique<Writer>()) {
  auto& content = standin.Get<ContentServer>();
  content.Mount(kRoute, m_folder);
  m_baseUrl = content.Origin() + kRoute;
  // Those of earlier runs, oldest first, count towards the bound too, each for the address that it
  // was kept for.
  // A line is the address, the path and the host; a run before hosts were kept wrote no host.
  std::map<std::string, std::pair<std::string, int>> hosts;
  for (const std::string& line : Split(TryReadFile(m_hostsFile).value_or(""), '\n')) {
    const std::vector<std::string> fields = Split(line, '\t');
    if (fields.size() != 2 && fields.size() != 3) continue;
    const int hostId = fields.size() == 3 ? ParseInt(fields[2]).value_or(0) : 0;
    hosts[fields[1]] = {fields[0], hostId};
  }
  std::vector<std::pair<std::filesystem::file_time_type, std::string>> found;
  for (const std::string& path : ListFiles(m_folder)) {
    std::error_code ignored;
    found.emplace_back(std::filesystem::last_write_time(m_folder / path, ignored), path);
  }
  std::ranges::sort(found);
  for (const auto& [time, path] : found) {
    const auto host = hosts.find(path);
    const bool isKnown = host != hosts.end();
    m_files.push_back({.path = path,
                       .bytes = SizeOf(m_folder / path),
                       .address = isKnown ? host->second.first : "",
                       .hostId = isKnown ? host->second.second : 0});
    Count(m_files.back());
  }
  standin.Get<RelayServer>().Rooms().Finished().Subscribe(
      this, [this, &standin](const FinishedBattle& battle) {
        Save(battle, standin.GetClock().UnixSeconds());
      });
  Clock& clock = standin.GetClock();
  clock.OnTick(this, [this, &clock](Clock::Due&) {
    if (clock.IsHeld()) AwaitWrites();
  });
}

// The writer writes what it was handed before it goes, and the files that it wrote since the loop
// last kept some have their lines too, after its last file.
ReplayStore::~ReplayStore() {
  *m_self = nullptr;
  m_writer.reset();
  for (const Written& file : m_written) m_files.push_back(KeptOf(file.battle, file.path));
  Guarded("writing the replays' addresses", [this] { WriteFile(m_hostsFile, HostsText()); });
}

bool ReplayStore::Keeps(const std::string& path) const {
  return std::ranges::any_of(m_files, [&](const Kept& file) { return file.path == path; });
}

std::string ReplayStore::PathOf(const RoomPlan& plan, int64_t date) {
  return PathOf(plan.battleId, plan.battleType, date);
}

std::string ReplayStore::PathOf(const std::string& battleId, common::BattleType type,
                                int64_t date) {
  const bool isCustom = type == common::BattleType::BATTLE_TYPE_CUSTOM;
  return DateTime::FromUnixSeconds(date).AddHours(kServerZoneHours).ToString("yyyyMMdd") +
         (isCustom ? "/vnx_custom_replay_info/" : "/vnx_rank_replay_info/") + battleId + ".zip";
}

void ReplayStore::Save(const FinishedBattle& battle, int64_t date) {
  const std::string path = PathOf(battle.plan, date);
  if (!IsSafeRelativePath(path)) throw IoError("a battle id must be usable as a file name");
  // The writer goes before the store does, and runs what is left first.
  m_writer->Add([this, records = battle.recording.records, file = m_folder / path,
                 written = Written{.battle = battle, .date = date, .path = path},
                 self = std::weak_ptr<ReplayStore*>(m_self)]() mutable {
    WriteFile(file, PackReplay(*records));
    {
      const std::lock_guard lock(m_writtenMutex);
      m_written.push_back(std::move(written));
    }
    boost::asio::post(*m_io, [self = std::move(self)] {
      const auto store = self.lock();
      if (store && *store) (*store)->KeepWritten();
    });
  });
}

void ReplayStore::AwaitWrites() {
  if (!m_writer->IsHeld()) m_writer->AwaitIdle();
  KeepWritten();
}

void ReplayStore::HoldWrites(bool isHeld) { m_writer->Hold(isHeld); }

void ReplayStore::KeepWritten() {
  std::deque<Written> written;
  {
    const std::lock_guard lock(m_writtenMutex);
    written.swap(m_written);
  }
  for (const Written& file : written) Keep(file.battle, file.date, file.path);
}

std::string ReplayStore::HostOf(const FinishedBattle& battle) {
  const auto host = battle.plan.seatHosts.find(battle.plan.hostId);
  return host == battle.plan.seatHosts.end() ? "" : host->second;
}

ReplayStore::Kept ReplayStore::KeptOf(const FinishedBattle& battle, const std::string& path) const {
  return {.path = path,
          .bytes = SizeOf(m_folder / path),
          .address = HostOf(battle),
          .hostId = battle.plan.hostId};
}

void ReplayStore::Keep(const FinishedBattle& battle, int64_t date, const std::string& path) {
  m_files.push_back(KeptOf(battle, path));
  Count(m_files.back());
  const std::string& address = m_files.back().address;
  while (!address.empty() && m_shares.at(address).bytes > kMostKeptBytesPerAddress) {
    const auto oldest = OldestOfTheLargestHost(address, false);
    if (oldest == m_files.end()) break;
    Forget(oldest);
  }
  while (m_files.size() > 1 && (m_files.size() > kMostKeptFiles || m_keptBytes > kMostKeptBytes)) {
    const bool byFiles = m_files.size() > kMostKeptFiles;
    const auto largest = OldestOfTheLargest(byFiles);
    const auto oldest = OldestOfTheLargestHost(largest->address, byFiles);
    Forget(oldest == m_files.end() ? largest : oldest);
  }
  WriteHosts();
  m_saved.Emit(battle, date);
}

// Written by the writer, after the files before it: a name of a file that has gone since is
// passed over, and a file without a line counts as nobody's.
void ReplayStore::WriteHosts() {
  m_writer->Add([file = m_hostsFile, text = HostsText()] { WriteFile(file, text); });
}

std::string ReplayStore::HostsText() const {
  std::string text;
  for (const Kept& file : m_files) {
    text += fmt::format("{}\t{}\t{}\n", file.address, file.path, file.hostId);
  }
  return text;
}

void ReplayStore::Count(const Kept& file) {
  m_keptBytes += file.bytes;
  Share& share = m_shares[file.address];
  ++share.files;
  share.bytes += file.bytes;
}

// Files are visited oldest first, so that the first of the largest share is its oldest, and of
// shares as large the one whose oldest is oldest wins.
std::deque<ReplayStore::Kept>::iterator ReplayStore::OldestOfTheLargest(bool byFiles) {
  auto oldest = m_files.begin();
  uintmax_t most = 0;
  for (auto file = m_files.begin(); file + 1 != m_files.end(); ++file) {
    const Share& share = m_shares.at(file->address);
    const uintmax_t kept = byFiles ? share.files : share.bytes;
    if (kept > most) {
      most = kept;
      oldest = file;
    }
  }
  return oldest;
}

// Of hosts that keep as many, the one that kept a file last goes first, so that a battle pushes
// out a file of a host that keeps as much as its own host only when that host played since.
std::deque<ReplayStore::Kept>::iterator ReplayStore::OldestOfTheLargestHost(
    const std::string& address, bool byFiles) {
  struct Hosted {
    uintmax_t kept = 0;
    size_t last = 0;
    std::optional<size_t> oldest;
  };
  std::map<int, Hosted> hosts;
  for (size_t index = 0; index < m_files.size(); ++index) {
    const Kept& file = m_files[index];
    if (file.address != address) continue;
    Hosted& host = hosts[file.hostId];
    host.kept += byFiles ? 1 : file.bytes;
    host.last = index;
    if (!host.oldest && index + 1 != m_files.size()) host.oldest = index;
  }
  const Hosted* chosen = nullptr;
  for (const auto& [hostId, host] : hosts) {
    if (!host.oldest) continue;
    if (!chosen || host.kept > chosen->kept ||
        (host.kept == chosen->kept && host.last > chosen->last)) {
      chosen = &host;
    }
  }
  return chosen ? m_files.begin() + static_cast<std::ptrdiff_t>(*chosen->oldest) : m_files.end();
}

std::deque<ReplayStore::Kept>::iterator ReplayStore::Forget(std::deque<Kept>::iterator file) {
  const Kept gone = std::move(*file);
  const auto next = m_files.erase(file);
  m_keptBytes -= gone.bytes;
  const auto share = m_shares.find(gone.address);
  share->second.bytes -= gone.bytes;
  if (--share->second.files == 0) m_shares.erase(share);
  Guarded("removing a replay", [&] { RemovePath(m_folder / gone.path); });
  m_removed.Emit(gone.path);
  return next;
}

}  // namespace varnex::standin

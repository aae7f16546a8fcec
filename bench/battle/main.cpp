// Whole six-bot battles as the driver plays them: time per frame, drawing, memory, and the start.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <numeric>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "app/entry_point.h"
#include "battle/flow/offline/offline_battle.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "draw_profile.h"
#include "drive/driver.h"
#include "drive/session.h"
#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/json.h"
#include "engine/base/paths.h"
#include "engine/base/random.h"
#include "engine/io/screen.h"
#include "engine/render/gl/pipeline.h"
#include "engine/render/graphics.h"
#include "engine/scene/stepped_run.h"
#include "figures.h"
#include "masterdata/single/single_tables.h"
#include "screens.h"

using namespace varnex;
using namespace varnex::bench;

namespace {

constexpr int kBattles = 10;
constexpr int kDrawnFrames = 600;
constexpr float kLoadSeconds = 60;
constexpr float kBattleSeconds = 400;
constexpr double kMegabyte = 1 << 20;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double ResidentMegabytes() {
  int64_t totalPages = 0;
  int64_t residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / kMegabyte;
}

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024 / kMegabyte;
}

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Loads a battle of the sample hero against five bots and gives it to the AI.
void StartBattle(int number) {
  Random::Seed(number);
  Require(SteppedRun::StepUntil(
              [] {
                return AcMasterDataSingleBot::IsLoaded() && AcMasterDataSingleChallenge::IsLoaded();
              },
              kLoadSeconds),
          "tables");
  StartOfflineBattle({.allies = {{}, {}}, .enemies = {{}, {}, {}}});
  SteppedRun::Step();
  Require(SteppedRun::StepUntil(PassBattleIntro, kLoadSeconds), "start of the battle");
  AcBattlePlayerManager::SetIsEnableBattleHeroAiMyself(true);
}

// Frames above this many milliseconds are listed; none when negative.
double g_slowFrameMs = -1;

int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

constexpr size_t kLongestBattleFrames = static_cast<size_t>(kBattleSeconds * 30);

// The main thread's time for each frame from the start to the end of one battle, added to `frames`.
void PlayBattle(int number, std::vector<double>& frames) {
  StartBattle(number);
  const size_t first = frames.size();
  const size_t longest = first + kLongestBattleFrames;
  while (!Flow().IsGameEnded() && frames.size() < longest) {
    const int64_t began = MonotonicNanoseconds();
    const double start = ThreadMilliseconds();
    SteppedRun::Step();
    frames.push_back(ThreadMilliseconds() - start);
    if (g_slowFrameMs >= 0 && frames.back() > g_slowFrameMs) {
      fmt::print(stderr, "slow {} {} {:.3f} {} {}\n", number, frames.size() - 1 - first,
                 frames.back(), began, MonotonicNanoseconds());
    }
  }
  Require(Flow().IsGameEnded(), "end of the battle");
  SteppedRun::Step(30);
}

// Drops the packed content's pages from the page cache, whatever left them there. A file written
// in one piece may be cached in large blocks, and a block is mapped, and counted resident, whole
// once one of its pages is read: a bundle that the build has just written then adds some 25 MB to
// the peak that the same bundle, read afresh, does not. The peak is the game's, not the build's.
void ForgetCachedContent() {
  const Path folder = Paths::PackedContent();
  for (const std::string& name : ListFiles(folder)) {
    const int descriptor = open((folder / name).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) continue;
    posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
    close(descriptor);
  }
}

// The growth is the game's own: the record of the frames' times is made whole, and written over,
// before the first battle, and the memory is read before the percentile's copy of it. A reading
// is taken and dropped first: the first call of each library function that a reading makes binds
// it, which reads its name from the program's file, and the 16 pages that the kernel maps around
// that name would count as grown whenever no page near them had been read before (the program is
// loaded at a random page, so that differs from run to run).
void MeasureBattles(Json& figures) {
  std::vector<double> frames(kBattles * kLongestBattleFrames, -1.0);
  frames.clear();
  ResidentMegabytes();
  double afterSecond = 0;
  for (int number = 1; number <= kBattles; ++number) {
    PlayBattle(number, frames);
    if (number == 2) afterSecond = ResidentMegabytes();
  }
  const double afterLast = ResidentMegabytes();
  figures.Set("battle_frame_ms", Mean(frames));
  figures.Set("battle_frame_p99_ms", Percentile(frames, 0.99));
  figures.Set("battle_rss_mb", PeakResidentMegabytes());
  figures.Set("rss_growth_percent", (afterLast - afterSecond) / afterSecond * 100);
}

// With a listener, each draw call is drawn alone, which makes the times much longer.
int MeasureDrawing(Json& figures, DrawCallListener* listener = nullptr) {
  // As the window does on a machine without a graphics card.
  Pipeline& pipeline = Pipeline::Open(GlContext::Kind::Offscreen, "", {1, 1});
  pipeline.SetSmoothsEdges(false);
  StartBattle(kBattles + 1);
  pipeline.SetDrawCallListener(listener);
  std::vector<double> drawn;
  std::vector<double> calls;
  for (int frame = 0; frame < kDrawnFrames && !Flow().IsGameEnded(); ++frame) {
    const auto start = Clock::now();
    SteppedRun::Step();
    Graphics::Draw();
    drawn.push_back(MillisecondsSince(start));
    calls.push_back(Graphics::LastStats().drawCalls);
  }
  figures.Set("battle_draw_ms", Mean(drawn));
  figures.Set("battle_draw_calls", Mean(calls));
  pipeline.SetDrawCallListener(nullptr);
  return static_cast<int>(drawn.size());
}

// The drawn battle's calls, by kind.
void ProfileDrawing() {
  Json figures = Json::Object();
  DrawProfile profile(Screen::PictureSize());
  const int frames = MeasureDrawing(figures, &profile);
  fmt::print("{}", profile.Table(frames));
}

// In a process of its own: from launch to the home view, or to the end of the screens' figures.
int RunInProfile(const std::string& mode, const std::string& profile) {
  {
    drive::Options options;
    options.profile = profile;
    drive::Session session(options);
    drive::Execute("home");
    Json figures = Json::Object();
    if (mode == "--start") {
      figures.Set("cpu_s", ProcessorSeconds());
    } else {
      MeasureScreens(figures);
    }
    fmt::print("{}\n", figures.Dump());
  }
  ResetGlobals();
  return 0;
}

// The figures that the last line of the run prints.
Json RunAside(const std::string& self, const std::string& mode, const std::string& profile) {
  const std::string command = fmt::format("'{}' {} '{}'", self, mode, profile);
  FILE* pipe = popen(command.c_str(), "r");
  Require(pipe != nullptr, "run of its own");
  std::string output;
  char buffer[4096];
  while (fgets(buffer, sizeof buffer, pipe)) output = buffer;
  Require(pclose(pipe) == 0, "end of the run of its own");
  return Json::Parse(output);
}

double StartSeconds(const std::string& self, const std::string& profile) {
  return RunAside(self, "--start", profile)["cpu_s"].DoubleOr(0);
}

}  // namespace

// With "--draw", only the battle that is drawn, and with "--battles" only the ten that are not,
// for a profiler; with "--draw-calls", a table of what the drawn battle's draw calls cost. After
// "--draw" or "--draw-calls", "--after-battles" plays the ten undrawn battles first, as the whole
// run does: the drawn battle follows from what they leave, though it is seeded anew. With
// "--slow-frames MS", the ten undrawn battles, listing each frame above MS on standard error: its
// battle, its number in the battle, its milliseconds, and its start and end on the monotonic
// clock in nanoseconds (to match a profile taken with `perf record -k CLOCK_MONOTONIC`).
int main(int argc, char** argv) {
  if (argc == 3 && (std::string(argv[1]) == "--start" || std::string(argv[1]) == "--screens")) {
    return RunInProfile(argv[1], argv[2]);
  }
  Json figures = Json::Object();
  const bool isAfterBattles = argc == 3 && std::string(argv[2]) == "--after-battles";
  if ((argc == 2 || isAfterBattles) && std::string(argv[1]) == "--draw-calls") {
    EntryPoint::StartOffline();
    if (isAfterBattles) MeasureBattles(figures);
    ProfileDrawing();
    ResetGlobals();
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--slow-frames") {
    g_slowFrameMs = std::stod(argv[2]);
    ForgetCachedContent();
    EntryPoint::StartOffline();
    MeasureBattles(figures);
    fmt::print("{}\n", figures.Dump());
    ResetGlobals();
    return 0;
  }
  if ((argc == 2 && std::string(argv[1]) == "--battles") ||
      ((argc == 2 || isAfterBattles) && std::string(argv[1]) == "--draw")) {
    ForgetCachedContent();
    EntryPoint::StartOffline();
    if (std::string(argv[1]) == "--draw") {
      if (isAfterBattles) MeasureBattles(figures);
      MeasureDrawing(figures);
    } else {
      MeasureBattles(figures);
    }
    fmt::print("{}\n", figures.Dump());
    ResetGlobals();
    return 0;
  }
  {
    const TemporaryFolder profile;
    // The first start fills the caches.
    StartSeconds(argv[0], profile.Location().string());
    figures.Set("warm_start_cpu_s", StartSeconds(argv[0], profile.Location().string()));
    const Json screens = RunAside(argv[0], "--screens", profile.Location().string());
    for (const Json& figure : screens.Items()) figures.Set(figure.Key(), figure);
  }
  ForgetCachedContent();
  EntryPoint::StartOffline();
  MeasureBattles(figures);
  MeasureDrawing(figures);
  fmt::print("{}\n", figures.Dump());
  ResetGlobals();
}

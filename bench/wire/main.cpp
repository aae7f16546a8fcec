#include <algorithm>
#include <map>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

// The benchmarks take turns, and the best round counts, so that other load cancels out.
constexpr int kRounds = 5;

// Prints as usual, and keeps the best processor time of each benchmark.
class BestTimes : public benchmark::ConsoleReporter {
 public:
  BestTimes() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      double& best =
          m_times.try_emplace(run.benchmark_name(), run.GetAdjustedCPUTime()).first->second;
      best = std::min(best, run.GetAdjustedCPUTime());
    }
  }

  double Ratio(const std::string& ours, const std::string& baseline) const {
    return m_times.at(ours) / m_times.at(baseline);
  }

 private:
  std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  BestTimes times;
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RunSpecifiedBenchmarks(&times);
  }
  if (!benchmark::GetBenchmarkFilter().empty()) return 0;
  const double worstCodec =
      std::max(times.Ratio("snapshot", "snapshot_stock"), times.Ratio("answer", "answer_stock"));
  fmt::print("{{\"codec_vs_stock\": {:.3f}, \"cipher_vs_openssl\": {:.3f}}}\n", worstCodec,
             times.Ratio("cipher", "cipher_openssl"));
}

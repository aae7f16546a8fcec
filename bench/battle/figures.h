#pragma once

// What the benchmark programs measure with: processor time, means and percentiles.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <vector>

#include <fmt/format.h>

namespace varnex::bench {

// The processor time of the calling thread, so that a wait for a worker does not count.
inline double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

inline double Percentile(std::vector<double> values, double fraction) {
  std::ranges::sort(values);
  return values.at(static_cast<size_t>(fraction * static_cast<double>(values.size() - 1)));
}

inline void Require(bool holds, const char* what) {
  if (holds) return;
  fmt::print(stderr, "no {}\n", what);
  std::exit(1);
}

}  // namespace varnex::bench

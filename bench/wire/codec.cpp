// Encodes a filled record and decodes the bytes into a new one, with our codec and with stock code.

#include <benchmark/benchmark.h>

#include "message/follow.pb.h"
#include "protocol/message/follow.h"
#include "protocol/oracle/sample_values.h"
#include "protocol/serializer.h"
#include "protocol/structure/sync_hero.h"
#include "structure/sync_hero.pb.h"

namespace varnex {
namespace {

// List lengths for the samples. Both codecs of a pair must get the same one, or their ratio would
// compare different amounts of data.
constexpr int kStickInputs = 6;
constexpr int kFollowedUsers = 100;

template <class Stock, int kListSize>
void StockCodec(benchmark::State& state) {
  Stock record;
  FillWithSamples(record, kListSize);
  // The sample is filled before the loop. Each pass then encodes it and parses into a new object,
  // so the cost of building that object counts.
  for ([[maybe_unused]] auto iteration : state) {
    Stock received;
    benchmark::DoNotOptimize(received.ParseFromString(record.SerializeAsString()));
  }
}

template <class Record, class Stock, int kListSize>
void OurCodec(benchmark::State& state) {
  // The sample is filled as the stock type and carried over as bytes, so both codecs work on the
  // same content. This relies on the two sharing one wire format.
  Stock sample;
  FillWithSamples(sample, kListSize);
  const std::string bytes = sample.SerializeAsString();
  const Ptr<Record> record = VnxSerializer::Read<Record>(Bytes(bytes.begin(), bytes.end()));
  for ([[maybe_unused]] auto iteration : state) {
    Record received;
    VnxSerializer::Read(received, VnxSerializer::Write(*record));
    benchmark::DoNotOptimize(received);
  }
}

// The stock type also provides the sample here. The names without and with _stock are paired by
// the program's main to form the ratios.
BENCHMARK(OurCodec<structure::SyncHeroInfo, ::structure::SyncHeroInfo, kStickInputs>)
    ->Name("snapshot");
BENCHMARK(StockCodec<::structure::SyncHeroInfo, kStickInputs>)->Name("snapshot_stock");
BENCHMARK(OurCodec<message::ResGetFollowList, ::message::ResGetFollowList, kFollowedUsers>)
    ->Name("answer");
BENCHMARK(StockCodec<::message::ResGetFollowList, kFollowedUsers>)->Name("answer_stock");

}  // namespace
}  // namespace varnex

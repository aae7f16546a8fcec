#include "protocol/codec/record_pool.h"

#include <array>
#include <mutex>
#include <new>
#include <tuple>
#include <utility>
#include <vector>

namespace varnex::wire {
namespace {

constexpr size_t kGrain = 16;
constexpr size_t kClasses = kLargestPooledBlock / kGrain;
constexpr size_t kSlabBytes = 64 * 1024;
// A thread keeps this many free blocks of a size, and hands the rest over in batches, so that
// blocks that one thread takes and another gives back go round rather than pile up.
constexpr size_t kBatch = 128;
constexpr size_t kKept = 2 * kBatch;

struct FreeBlock {
  FreeBlock* next;
};

// What all threads share: every slab that was cut, which keeps it reachable when its thread
// ends, and the batches of free blocks that threads handed over.
struct Depot {
  std::mutex mutex;
  std::vector<std::unique_ptr<std::byte[]>> slabs;
  // Each with its length.
  std::array<std::vector<std::pair<FreeBlock*, size_t>>, kClasses> batches;

  std::byte* Cut() {
    const std::lock_guard lock(mutex);
    return slabs.emplace_back(std::make_unique_for_overwrite<std::byte[]>(kSlabBytes)).get();
  }

  size_t Bytes() {
    const std::lock_guard lock(mutex);
    return slabs.size() * kSlabBytes;
  }

  std::pair<FreeBlock*, size_t> TakeBatch(size_t index) {
    const std::lock_guard lock(mutex);
    if (batches[index].empty()) return {nullptr, 0};
    const auto batch = batches[index].back();
    batches[index].pop_back();
    return batch;
  }

  void GiveBatch(size_t index, FreeBlock* batch, size_t length) {
    const std::lock_guard lock(mutex);
    batches[index].emplace_back(batch, length);
  }
};

Depot& TheDepot() {
  static auto* depot = new Depot;  // outlives the threads that still give blocks back
  return *depot;
}

struct Lists {
  std::array<FreeBlock*, kClasses> free{};
  std::array<size_t, kClasses> counts{};
  std::byte* slab = nullptr;
  size_t slabLeft = 0;
  bool gone = false;

  static void* TakeLate(size_t index) {
    auto [batch, length] = TheDepot().TakeBatch(index);
    if (!batch) return TheDepot().Cut();  // a whole slab, for the little that is left to run
    if (length > 1) TheDepot().GiveBatch(index, batch->next, length - 1);
    return batch;
  }

  // What is left goes to the depot when the thread ends; the rest of its slab is given up.
  // Blocks that the thread's last destructors take or give back go through the depot.
  ~Lists() {
    for (size_t index = 0; index < kClasses; ++index) {
      if (free[index])
        TheDepot().GiveBatch(index, std::exchange(free[index], nullptr), counts[index]);
    }
    slabLeft = 0;
    gone = true;
  }

  void* Take(size_t index) {
    if (gone) return TakeLate(index);
    if (!free[index]) std::tie(free[index], counts[index]) = TheDepot().TakeBatch(index);
    if (FreeBlock* block = free[index]) {
      free[index] = block->next;
      --counts[index];
      return block;
    }
    const size_t size = (index + 1) * kGrain;
    if (slabLeft < size) {
      slab = TheDepot().Cut();
      slabLeft = kSlabBytes;
    }
    void* block = slab;
    slab += size;
    slabLeft -= size;
    return block;
  }

  void GiveBack(void* block, size_t index) {
    if (gone) return TheDepot().GiveBatch(index, new (block) FreeBlock{nullptr}, 1);
    free[index] = new (block) FreeBlock{free[index]};
    if (++counts[index] < kKept) return;
    // The newest kBatch blocks go as one chain.
    FreeBlock* batch = free[index];
    FreeBlock* last = batch;
    for (size_t i = 1; i < kBatch; ++i) last = last->next;
    free[index] = last->next;
    last->next = nullptr;
    counts[index] -= kBatch;
    TheDepot().GiveBatch(index, batch, kBatch);
  }
};

thread_local Lists t_lists;

size_t ClassOf(size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* TakeBlock(size_t size) {
  if (size == 0 || size > kLargestPooledBlock) return ::operator new(size);
  return t_lists.Take(ClassOf(size));
}

void GiveBackBlock(void* block, size_t size) {
  if (size == 0 || size > kLargestPooledBlock) return ::operator delete(block);
  t_lists.GiveBack(block, ClassOf(size));
}

size_t PooledBytes() { return TheDepot().Bytes(); }

}  // namespace varnex::wire

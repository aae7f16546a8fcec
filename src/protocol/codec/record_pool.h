#pragma once

// Where the records that are read live: each takes one block, with its count of holders, from a
// free list of blocks of its size, which spares the allocator of the library two calls a record.

#include <cstddef>
#include <memory>

namespace varnex::wire {

// Blocks of a multiple of 16 bytes up to this size come from the lists; larger ones do not.
inline constexpr size_t kLargestPooledBlock = 512;

// The lists are the calling thread's own; a block freed on another thread joins that thread's.
// Memory that a list holds is never given back, so it is always reachable.
void* TakeBlock(size_t size);
void GiveBackBlock(void* block, size_t size);
// What the lists have cut from the system so far, in bytes.
size_t PooledBytes();

template <class T>
class PoolAllocator {
 public:
  using value_type = T;

  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}

  T* allocate(size_t count) { return static_cast<T*>(TakeBlock(count * sizeof(T))); }
  void deallocate(T* block, size_t count) { GiveBackBlock(block, count * sizeof(T)); }

  template <class U>
  bool operator==(const PoolAllocator<U>&) const {
    return true;
  }
};

// The sanitizer's own allocator finds what a pool would hide.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARNEX_POOLS_RECORDS 0
#endif
#endif
#ifndef VARNEX_POOLS_RECORDS
#define VARNEX_POOLS_RECORDS 1
#endif

template <class T>
std::shared_ptr<T> MakePooled() {
  if constexpr (VARNEX_POOLS_RECORDS) {
    return std::allocate_shared<T>(PoolAllocator<T>());
  } else {
    return std::make_shared<T>();
  }
}

}  // namespace varnex::wire

#pragma once

// The bytes that the allocator has handed out on the calling thread, counted by this test
// program's own operator new. The bed serves its clients on the test's thread, so what a request
// allocates, from its frame to what the stand-in writes of it, is counted whole, and counted the
// same however busy the machine is.
#include <cstddef>
#include <string_view>

namespace varnex::standin::hostile {

inline constexpr size_t kMiB = 1 << 20;

size_t BytesAllocatedOnThisThread();

// What `work` allocates on this thread, freed or not.
template <class Work>
size_t BytesAllocatedBy(Work work) {
  const size_t before = BytesAllocatedOnThisThread();
  work();
  return BytesAllocatedOnThisThread() - before;
}

// A sanitizer's allocator keeps what is freed in quarantine, or beside shadow memory of its own, so
// the process's memory tells only without one.
#if defined(__has_feature)
inline constexpr bool kIsSanitized =
    __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
inline constexpr bool kIsSanitized = false;
#endif

// What malloc has handed out and not had back, of every thread.
size_t BytesInUse();

// The process's resident memory, or its peak with "VmHWM:", from its status.
size_t ResidentBytes(std::string_view field = "VmRSS:");

}  // namespace varnex::standin::hostile

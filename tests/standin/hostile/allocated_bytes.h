#pragma once

// The bytes that the allocator has handed out on the calling thread, counted by this test
// program's own operator new. The bed serves its clients on the test's thread, so what a request
// allocates, from its frame to what the stand-in writes of it, is counted whole, and counted the
// same however busy the machine is.
#include <cstddef>

namespace varnex::standin::hostile {

size_t BytesAllocatedOnThisThread();

// What `work` allocates on this thread, freed or not.
template <class Work>
size_t BytesAllocatedBy(Work work) {
  const size_t before = BytesAllocatedOnThisThread();
  work();
  return BytesAllocatedOnThisThread() - before;
}

}  // namespace varnex::standin::hostile

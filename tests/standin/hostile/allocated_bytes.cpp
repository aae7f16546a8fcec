// The program's operator new and delete, which count what each thread is handed and leave the
// allocation itself to malloc, as the library's own do.
#include "standin/hostile/allocated_bytes.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t g_allocated = 0;

}  // namespace

void* operator new(size_t size) {
  g_allocated += size;
  for (;;) {
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    const std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, size_t) noexcept { std::free(block); }

namespace varnex::standin::hostile {

size_t BytesAllocatedOnThisThread() { return g_allocated; }

}  // namespace varnex::standin::hostile

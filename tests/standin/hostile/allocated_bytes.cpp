// The program's operator new and delete, which count what each thread is handed and leave the
// allocation itself to malloc, as the library's own do.
#include "standin/hostile/allocated_bytes.h"

#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include <malloc.h>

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

// The forms that do not throw hand out and take back from the same malloc, so that no block
// passes between this allocator and another one, such as a sanitizer's.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, size_t) noexcept { std::free(block); }

void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }

namespace varnex::standin::hostile {

size_t BytesAllocatedOnThisThread() { return g_allocated; }

size_t BytesInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// The status has no size to read it by.
size_t ResidentBytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stoull(line.substr(field.size())) * 1024;
  }
  return 0;
}

}  // namespace varnex::standin::hostile

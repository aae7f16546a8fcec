// The program's operator new and delete, which count what each thread is handed and leave the
// allocation itself to malloc, as the library's own do.
#include "standin/hostile/allocated_bytes.h"

#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VARNEX_COUNTS_BY_WRAPPING 1
#endif
#endif

namespace {

thread_local size_t g_allocated = 0;

}  // namespace

#ifdef VARNEX_COUNTS_BY_WRAPPING
// ThreadSanitizer's runtime brings operator new and delete of its own, which cannot be replaced,
// so the link sends this program's calls of them here first (tests/CMakeLists.txt).
extern "C" {
void* __real__Znwm(size_t size);
void* __real__Znam(size_t size);
void* __real__ZnwmRKSt9nothrow_t(size_t size, const std::nothrow_t& tag) noexcept;
void* __real__ZnamRKSt9nothrow_t(size_t size, const std::nothrow_t& tag) noexcept;

void* __wrap__Znwm(size_t size) {
  g_allocated += size;
  return __real__Znwm(size);
}
void* __wrap__Znam(size_t size) {
  g_allocated += size;
  return __real__Znam(size);
}
void* __wrap__ZnwmRKSt9nothrow_t(size_t size, const std::nothrow_t& tag) noexcept {
  g_allocated += size;
  return __real__ZnwmRKSt9nothrow_t(size, tag);
}
void* __wrap__ZnamRKSt9nothrow_t(size_t size, const std::nothrow_t& tag) noexcept {
  g_allocated += size;
  return __real__ZnamRKSt9nothrow_t(size, tag);
}
}
#else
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
#endif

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

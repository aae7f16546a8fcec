// The libFuzzer entry points of the content check.

#include "fuzz/pack_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  varnex::fuzz::pack_check({data, size});
  return 0;
}

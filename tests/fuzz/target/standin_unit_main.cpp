// The libFuzzer entry points of the stand-in's judges. The build names the judge in
// VARNEX_FUZZ_UNIT.

#include "fuzz/standin_units.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  varnex::fuzz::VARNEX_FUZZ_UNIT({data, size});
  return 0;
}

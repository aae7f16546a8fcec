// The libFuzzer entry points. The build names the envelope in VARNEX_FUZZ_ENVELOPE.

#include "protocol/fuzz/envelopes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  varnex::fuzz::UseTestKey();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  varnex::fuzz::Exercise<varnex::fuzz::VARNEX_FUZZ_ENVELOPE>({data, size});
  return 0;
}

// The libFuzzer entry points of the client's readers. The build names the reader in
// VARNEX_FUZZ_READER.

#include "fuzz/readers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  varnex::fuzz::UseScratchProfile();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  varnex::fuzz::VARNEX_FUZZ_READER({data, size});
  return 0;
}

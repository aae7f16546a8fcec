// The libFuzzer entry points of the stand-in's peers. The build names the peer in
// VARNEX_FUZZ_PEER.

#include <cstdlib>

#include "engine/base/log.h"
#include "fuzz/standin_peers.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A server that logs an error has met a case that nobody handles: that input is a finding.
  static const varnex::Subscription aborting =
      varnex::ListenToLog([](varnex::LogLevel level, std::string_view) {
        if (level == varnex::LogLevel::Error || level == varnex::LogLevel::Exception) std::abort();
      });
  varnex::fuzz::StandinBed::Get();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  varnex::fuzz::VARNEX_FUZZ_PEER({data, size});
  return 0;
}

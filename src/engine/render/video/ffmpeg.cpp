#include "engine/render/video/ffmpeg.h"

#include <dlfcn.h>

namespace varnex {

void* FindFfmpegFunction(const char* name) {
  // A search in libavformat also covers libavcodec and libavutil, which it loads.
  static void* const kLibraries[] = {
      dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_LAZY),
      dlopen("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR), RTLD_LAZY)};
  for (void* library : kLibraries) {
    if (void* function = library ? dlsym(library, name) : nullptr) {
      return function;
    }
  }
  throw std::runtime_error(fmt::format("FFmpeg is not installed: {} was not found", name));
}

}  // namespace varnex

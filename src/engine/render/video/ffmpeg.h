#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

// FFmpeg pulls in some hundred libraries, which would slow down every start. So it is not linked,
// but loaded by the first call: VARNEX_FFMPEG(av_read_frame)(format, packet).
#define VARNEX_FFMPEG(function) \
  reinterpret_cast<decltype(&(function))>(::varnex::FindFfmpegFunction(#function))

namespace varnex {

// Throws when FFmpeg is not installed. Safe on any thread.
void* FindFfmpegFunction(const char* name);

}  // namespace varnex

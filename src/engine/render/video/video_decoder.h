#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

namespace varnex {

// Reads the pictures of an MP4, Matroska or WebM file that is held in memory.
class VideoDecoder {
 public:
  // Null when the file cannot be played, or FFmpeg is not installed.
  static std::unique_ptr<VideoDecoder> Open(std::vector<uint8_t> file);

  virtual ~VideoDecoder() = default;

  virtual glm::ivec2 Size() const = 0;
  // Puts the picture that is due at this time into a bitmap of Size(). False once the video is
  // over.
  virtual bool ReadUpTo(double seconds, Bitmap& picture) = 0;
  virtual void Rewind() = 0;
};

}  // namespace varnex

/*
 * Decodes a video from bytes in memory through FFmpeg, whose functions are looked up at run time.
 * Opening sets up the container, then the codec, and decodes one frame in advance. From then on
 * m_next holds the earliest frame not yet handed out, and ReadUpTo converts it once its time has
 * come and decodes its successor. FFmpeg reads the file through the Read and Seek callbacks, which
 * share m_offset.
 */
#include "engine/render/video/video_decoder.h"

#include "engine/base/log.h"
#include "engine/render/video/ffmpeg.h"

namespace varnex {
namespace {

constexpr int kReadSize = 32 * 1024;
// Applies to the longer side: 4096 x 2160 is accepted, 4097 x 100 is refused.
constexpr int kLargestSide = 4096;
// Other formats, such as play lists, could make FFmpeg open further files and addresses.
constexpr const char* kFormats = "mov,mp4,matroska,webm";

class FfmpegDecoder final : public VideoDecoder {
 public:
  explicit FfmpegDecoder(std::vector<uint8_t> file) : m_file(std::move(file)) {}

  // Without m_io nothing was allocated, and FFmpeg may be absent, so a lookup here could throw out
  // of the destructor. Past that point the other pointers may still be null, which these functions
  // accept.
  ~FfmpegDecoder() override {
    if (!m_io) {
      return;
    }
    VARNEX_FFMPEG(sws_freeContext)(m_scaler);
    VARNEX_FFMPEG(av_frame_free)(&m_next);
    VARNEX_FFMPEG(av_packet_free)(&m_packet);
    VARNEX_FFMPEG(avcodec_free_context)(&m_codec);
    VARNEX_FFMPEG(avformat_close_input)(&m_format);
    // Closing the format leaves a caller's own I/O context alone, so it is freed here, after its
    // last user. The buffer is taken from m_io because FFmpeg may have replaced the one it was
    // given.
    VARNEX_FFMPEG(av_free)(m_io->buffer);
    VARNEX_FFMPEG(avio_context_free)(&m_io);
  }

  bool Open() {
    VARNEX_FFMPEG(av_log_set_level)(AV_LOG_QUIET);
    // Called only for its lookup: a missing libswscale throws here, before anything is allocated,
    // and not in the middle of playing.
    VARNEX_FFMPEG(swscale_version)();
    if (!OpenContainer() || !OpenCodec()) {
      return false;
    }
    m_packet = VARNEX_FFMPEG(av_packet_alloc)();
    m_next = VARNEX_FFMPEG(av_frame_alloc)();
    m_hasNext = DecodeNext();
    m_size = {m_next->width, m_next->height};
    m_firstTimestamp = m_next->best_effort_timestamp;
    return m_hasNext && std::max(m_size.x, m_size.y) <= kLargestSide;
  }

  glm::ivec2 Size() const override { return m_size; }

  // Converts each due frame in turn, so the latest one remains. With frames at 0, 0.04 and 0.08 s,
  // a call for 0.05 leaves the second in the picture and the third in m_next. The call that shows
  // the last frame still returns true; the one after it returns false. If nothing is due, the
  // picture is untouched.
  bool ReadUpTo(double seconds, Bitmap& picture) override {
    const bool wasOver = !m_hasNext;
    while (m_hasNext && NextTime() <= seconds) {
      Convert(picture);
      m_hasNext = DecodeNext();
    }
    return !wasOver;
  }

  void Rewind() override {
    VARNEX_FFMPEG(av_seek_frame)(m_format, m_stream, m_firstTimestamp, AVSEEK_FLAG_BACKWARD);
    // Drops frames from the old position and ends the drained state, in which the codec takes no
    // more packets.
    VARNEX_FFMPEG(avcodec_flush_buffers)(m_codec);
    m_hasNext = DecodeNext();
  }

 private:
  static int Read(void* opaque, uint8_t* buffer, int wanted) {
    auto& self = *static_cast<FfmpegDecoder*>(opaque);
    const int64_t count = std::min<int64_t>(wanted, std::ssize(self.m_file) - self.m_offset);
    std::copy_n(self.m_file.begin() + self.m_offset, count, buffer);
    self.m_offset += count;
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
  }

  // Asking for the size does not move the offset. An offset equal to the size is valid, and the
  // next Read then reports the end.
  static int64_t Seek(void* opaque, int64_t offset, int whence) {
    auto& self = *static_cast<FfmpegDecoder*>(opaque);
    if (whence == AVSEEK_SIZE) {
      return std::ssize(self.m_file);
    }
    if (whence != SEEK_SET || offset < 0 || offset > std::ssize(self.m_file)) {
      return -1;
    }
    return self.m_offset = offset;
  }

  bool OpenContainer() {
    auto* buffer = static_cast<uint8_t*>(VARNEX_FFMPEG(av_malloc)(kReadSize));
    // FFmpeg keeps `this` for the callbacks, so the decoder must stay at its address while m_io
    // lives.
    m_io = VARNEX_FFMPEG(avio_alloc_context)(buffer, kReadSize, 0, this, Read, nullptr, Seek);
    m_format = VARNEX_FFMPEG(avformat_alloc_context)();
    m_format->pb = m_io;
    // The format context frees this string, so it needs a copy from FFmpeg's allocator.
    m_format->format_whitelist = VARNEX_FFMPEG(av_strdup)(kFormats);
    // On failure FFmpeg frees the context and sets m_format to null, so the destructor does not
    // free it twice.
    return VARNEX_FFMPEG(avformat_open_input)(&m_format, "", nullptr, nullptr) == 0;
  }

  bool OpenCodec() {
    const AVCodec* codec = nullptr;
    m_stream = VARNEX_FFMPEG(av_find_best_stream)(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (m_stream < 0) {
      return false;
    }
    m_codec = VARNEX_FFMPEG(avcodec_alloc_context3)(codec);
    return VARNEX_FFMPEG(avcodec_parameters_to_context)(
               m_codec, m_format->streams[m_stream]->codecpar) >= 0 &&
           VARNEX_FFMPEG(avcodec_open2)(m_codec, codec, nullptr) == 0;
  }

  // Feeds packets until the codec yields a frame, skipping those of other streams. At the end of
  // the file a null packet makes the codec give out the frames it still buffers; after these the
  // status is no longer EAGAIN and the result is false, as it is for a decoding error.
  bool DecodeNext() {
    int status = 0;
    while ((status = VARNEX_FFMPEG(avcodec_receive_frame)(m_codec, m_next)) == AVERROR(EAGAIN)) {
      const bool isAtEnd = VARNEX_FFMPEG(av_read_frame)(m_format, m_packet) < 0;
      if (isAtEnd || m_packet->stream_index == m_stream) {
        VARNEX_FFMPEG(avcodec_send_packet)(m_codec, isAtEnd ? nullptr : m_packet);
      }
      VARNEX_FFMPEG(av_packet_unref)(m_packet);
    }
    return status == 0;
  }

  // Seconds since the first frame, so a file whose stamps start late still begins at 0. With a
  // time base of 1/90000, stamps 9000 and 12600 give 3600 / 90000 = 0.04.
  double NextTime() const {
    const double ticks =
        static_cast<double>(m_next->best_effort_timestamp) - static_cast<double>(m_firstTimestamp);
    return ticks * av_q2d(m_format->streams[m_stream]->time_base);
  }

  void Convert(Bitmap& picture) {
    // Reuses the scaler while the frame's size and format stay the same. A frame that changes size
    // in mid-video is scaled to m_size, so the bitmap must have that size.
    m_scaler = VARNEX_FFMPEG(sws_getCachedContext)(
        m_scaler, m_next->width, m_next->height, static_cast<AVPixelFormat>(m_next->format),
        m_size.x, m_size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT,
        nullptr, nullptr, nullptr);
    if (m_scaler) {
      // FFmpeg writes the top row first, while the bitmap has its top row last. So writing starts
      // at the last row and steps back by one row each time.
      uint8_t* const topRow[AV_NUM_DATA_POINTERS] = {picture.At(0, picture.height - 1)};
      const int upwards[AV_NUM_DATA_POINTERS] = {-picture.width * Bitmap::kChannels};
      VARNEX_FFMPEG(sws_scale)(m_scaler, m_next->data, m_next->linesize, 0, m_next->height, topRow,
                               upwards);
    }
  }

  std::vector<uint8_t> m_file;
  int64_t m_offset = 0;
  AVIOContext* m_io = nullptr;
  AVFormatContext* m_format = nullptr;
  AVCodecContext* m_codec = nullptr;
  AVPacket* m_packet = nullptr;
  AVFrame* m_next = nullptr;
  SwsContext* m_scaler = nullptr;
  int m_stream = -1;
  bool m_hasNext = false;
  int64_t m_firstTimestamp = 0;
  glm::ivec2 m_size{0};
};

}  // namespace

// When Open returns false or throws, the unique_ptr destroys the half-opened decoder. Only a
// missing library is logged; an unplayable file just gives null.
std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::vector<uint8_t> file) {
  auto decoder = std::make_unique<FfmpegDecoder>(std::move(file));
  try {
    return decoder->Open() ? std::move(decoder) : nullptr;
  } catch (const std::runtime_error& missing) {
    LogWarning("{}", missing.what());
    return nullptr;
  }
}

}  // namespace varnex

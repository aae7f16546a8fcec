// Encodes a `*.video.yaml`: drawings that follow one another, each fading in over the last.
#include "engine/base/byte_views.h"
#include "engine/render/bitmap.h"
#include "engine/render/video/ffmpeg.h"
#include "pack/image_converter.h"
#include "pack/registry.h"

namespace varnex::pack {
namespace {

constexpr int kFramesPerSecond = 15;
// At 15 frames per second a fade takes 0.4 seconds.
constexpr int kFadeFrames = 6;
constexpr int kQuantiser = 3;
// At 15 frames per second this is at most 20 seconds from one key frame to the next.
constexpr int kFramesBetweenKeyFrames = 300;

void Require(bool succeeded) {
  if (!succeeded) {
    throw ContentError("the video could not be encoded");
  }
}

// MPEG-4 in Matroska, which every build of FFmpeg can write and read.
class Encoder {
 public:
  // Serves for one file: Start once, Add once per frame, then Finish, after which no frame may
  // follow. It owns raw FFmpeg objects, so a copy would free them twice.
  Encoder() = default;
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  ~Encoder() {
    if (!m_format) {
      return;
    }
    // Frees the memory buffer if an error left it open, since avformat_free_context does not.
    // After Finish the buffer is already gone and this yields an empty string.
    TakeOutput();
    VARNEX_FFMPEG(sws_freeContext)(m_scaler);
    VARNEX_FFMPEG(av_packet_free)(&m_packet);
    VARNEX_FFMPEG(av_frame_free)(&m_frame);
    VARNEX_FFMPEG(avcodec_free_context)(&m_codec);
    VARNEX_FFMPEG(avformat_free_context)(m_format);
  }

  void Start(int width, int height) {
    VARNEX_FFMPEG(av_log_set_level)(AV_LOG_ERROR);
    m_scaler =
        VARNEX_FFMPEG(sws_getContext)(width, height, AV_PIX_FMT_RGBA, width, height,
                                      AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    Require(m_scaler && VARNEX_FFMPEG(avformat_alloc_output_context2)(&m_format, nullptr,
                                                                      "matroska", nullptr) >= 0);
    // The codec must be open before its parameters are copied: opening fills in the global header,
    // which Matroska stores at the front of the file.
    OpenCodec(width, height);
    AVStream* stream = VARNEX_FFMPEG(avformat_new_stream)(m_format, nullptr);
    VARNEX_FFMPEG(avcodec_parameters_from_context)(stream->codecpar, m_codec);
    // Together with the codec flag of the same name, keeps FFmpeg's version and random ids out of
    // the file, which would make equal input give different bytes.
    m_format->flags |= AVFMT_FLAG_BITEXACT;
    Require(VARNEX_FFMPEG(avio_open_dyn_buf)(&m_format->pb) >= 0 &&
            VARNEX_FFMPEG(avformat_write_header)(m_format, nullptr) >= 0);
    m_packet = VARNEX_FFMPEG(av_packet_alloc)();
    m_frame = VARNEX_FFMPEG(av_frame_alloc)();
    m_frame->format = AV_PIX_FMT_YUV420P;
    m_frame->width = width;
    m_frame->height = height;
    // With a fixed quantiser the encoder takes the quality from the frame, not only from the codec
    // context.
    m_frame->quality = m_codec->global_quality;
    m_frame->pts = 0;
    // Allocates by format, width and height, so these have to be set first.
    Require(VARNEX_FFMPEG(av_frame_get_buffer)(m_frame, 0) >= 0);
  }

  void Add(const Bitmap& picture) {
    // The top row of the picture is the last in memory. Starting there with a negative stride
    // makes sws_scale read upwards; at a width of 100 RGBA pixels each row begins 400 bytes before
    // the previous one.
    const uint8_t* const topRow[AV_NUM_DATA_POINTERS] = {picture.At(0, picture.height - 1)};
    const int upwards[AV_NUM_DATA_POINTERS] = {-picture.width * Bitmap::kChannels};
    // The encoder may still hold a reference to the buffer of the last frame; this gives the frame
    // a buffer of its own before it is overwritten.
    Require(VARNEX_FFMPEG(av_frame_make_writable)(m_frame) >= 0);
    VARNEX_FFMPEG(sws_scale)(m_scaler, topRow, upwards, 0, picture.height, m_frame->data,
                             m_frame->linesize);
    Send(m_frame);
    // Counts in the codec's time base, where one unit is one frame.
    ++m_frame->pts;
  }

  std::string Finish() {
    // A null frame tells the encoder that the input has ended, so it gives out the packets it
    // still holds. They must be written before the trailer.
    Send(nullptr);
    Require(VARNEX_FFMPEG(av_write_trailer)(m_format) >= 0);
    return TakeOutput();
  }

 private:
  void OpenCodec(int width, int height) {
    const AVCodec* codec = VARNEX_FFMPEG(avcodec_find_encoder)(AV_CODEC_ID_MPEG4);
    m_codec = VARNEX_FFMPEG(avcodec_alloc_context3)(codec);
    m_codec->width = width;
    m_codec->height = height;
    m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
    m_codec->time_base = {1, kFramesPerSecond};
    m_codec->gop_size = kFramesBetweenKeyFrames;
    m_codec->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    // FFmpeg states quality in lambda units, so the quantiser has to be multiplied.
    m_codec->global_quality = kQuantiser * FF_QP2LAMBDA;
    Require(VARNEX_FFMPEG(avcodec_open2)(m_codec, codec, nullptr) == 0);
  }

  void Send(const AVFrame* frame) {
    Require(VARNEX_FFMPEG(avcodec_send_frame)(m_codec, frame) == 0);
    // A frame may yield no packet or several. Taking all of them out keeps the encoder ready to
    // accept the next frame.
    while (VARNEX_FFMPEG(avcodec_receive_packet)(m_codec, m_packet) == 0) {
      // The muxer sets its own time base when the header is written. Matroska counts milliseconds,
      // so frame 3 of 15 per second becomes 200.
      VARNEX_FFMPEG(av_packet_rescale_ts)(m_packet, m_codec->time_base,
                                          m_format->streams[0]->time_base);
      Require(VARNEX_FFMPEG(av_interleaved_write_frame)(m_format, m_packet) == 0);
    }
  }

  std::string TakeOutput() {
    uint8_t* bytes = nullptr;
    const int size =
        VARNEX_FFMPEG(avio_close_dyn_buf)(std::exchange(m_format->pb, nullptr), &bytes);
    std::string file(bytes, bytes + size);
    VARNEX_FFMPEG(av_free)(bytes);
    return file;
  }

  AVFormatContext* m_format = nullptr;
  AVCodecContext* m_codec = nullptr;
  SwsContext* m_scaler = nullptr;
  AVFrame* m_frame = nullptr;
  AVPacket* m_packet = nullptr;
};

Bitmap Draw(const DataNode& video, const DataNode& slide) {
  const std::string svg =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}{}</svg>)",
                  video.At("width").AsInt(), video.At("height").AsInt(), video["backdrop"].AsText(),
                  slide.At("drawing").AsText());
  return DecodeImage(AsBytes(Rasterise(svg))).value();
}

// Goes one of `steps` equal steps towards the target.
void FadeTowards(Bitmap& picture, const Bitmap& target, int steps) {
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    // Divides what is left, not the whole distance. From 0 to 100 with steps 6 down to 1 the
    // values are 16, 32, 49, 66, 83 and 100: rounding is made up for, and the last step lands
    // exactly on the target. Both bitmaps must have the same size.
    picture.pixels[i] =
        static_cast<uint8_t>(picture.pixels[i] + (target.pixels[i] - picture.pixels[i]) / steps);
  }
}

std::string ConvertVideo(const Source& source) {
  const DataNode video = source.Yaml();
  const Bitmap first = Draw(video, video.At("slides").At(0));
  Bitmap picture(first.width, first.height);
  Encoder encoder;
  encoder.Start(picture.width, picture.height);
  for (const DataNode& slide : video.At("slides").Items()) {
    const Bitmap drawing = Draw(video, slide);
    // A slide of 2 seconds gets 30 frames, of which the first 6 fade. One of 0.2 seconds gets 3
    // and ends halfway, and the next slide fades on from there.
    const int frames = RoundToInt(slide.At("seconds").AsDouble() * kFramesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
      if (frame < kFadeFrames) {
        // Runs from 6 down to 1, so the divisor is never zero.
        FadeTowards(picture, drawing, kFadeFrames - frame);
      }
      encoder.Add(picture);
    }
  }
  return encoder.Finish();
}

const bool kRegistered = RegisterConverter({"video.yaml", "video", 1, ConvertVideo});

}  // namespace
}  // namespace varnex::pack

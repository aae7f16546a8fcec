/*
 * Plays a video from an address or the asset library into a texture. Load only notes the request;
 * OnUpdate polls it through FinishLoading, which ends in Open or Fail and their events. While
 * playing, OnUpdate advances m_position and ShowFrame asks the decoder for the picture due then.
 * m_decoder and m_picture are set and cleared together, and playing requires both.
 */
#include "engine/render/video/video_player.h"

#include "engine/base/byte_views.h"
#include "engine/base/time.h"
#include "engine/io/http_request.h"
#include "engine/render/video/video_decoder.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

const bool kRegistered =
    AssetLibrary::RegisterKind("video", [](const AssetFile& file) -> Ptr<Asset> {
      const Ptr<VideoClip> clip = MakePtr<VideoClip>();
      clip->file = CopyBytes(file.bytes);
      return clip;
    });

}  // namespace

void VideoPlayer::Describe(Schema<VideoPlayer>& schema) {
  schema.Field("address", &VideoPlayer::m_address);
}
VARNEX_COMPONENT(VideoPlayer);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

// An address with "://" is downloaded; anything else, such as "intro/logo", is looked up as an
// asset at the next update.
void VideoPlayer::Load(std::string address, uint64_t largestDownload) {
  Unload();
  m_address = std::move(address);
  m_isLoading = true;
  if (m_address.find("://") != std::string::npos) {
    m_download =
        std::make_unique<HttpRequest>(m_address, std::vector<std::string>{}, largestDownload);
  }
}

void VideoPlayer::Unload() {
  m_state = VideoState::NotReady;
  m_isLoading = false;
  m_position = 0;
  m_download.reset();
  m_decoder.reset();
  m_picture.reset();
}

// After the end it starts over from 0. With no decoder, as after an error, the state stays as it
// is.
void VideoPlayer::Play() {
  if (m_state == VideoState::Ended) {
    Stop();
  }
  if (m_decoder) {
    m_state = VideoState::Playing;
  }
}

void VideoPlayer::Pause() {
  if (m_state == VideoState::Playing) {
    m_state = VideoState::Paused;
  }
}

// The texture keeps its last picture until playing brings the first one back.
void VideoPlayer::Stop() {
  if (m_decoder) {
    m_decoder->Rewind();
    m_position = 0;
    m_state = VideoState::Stopped;
  }
}

int VideoPlayer::PositionMilliseconds() const { return ToInt(m_position * 1000); }

void VideoPlayer::OnUpdate() {
  if (m_isLoading) {
    FinishLoading();
  } else if (m_state == VideoState::Playing) {
    // Unscaled, so slowing or halting game time does not slow the video.
    m_position += Time::UnscaledDelta();
    if (!ShowFrame()) {
      // Set before the event, so that a handler calling Play finds Ended and restarts the video.
      m_state = VideoState::Ended;
      m_ended.Emit();
    }
  }
}

void VideoPlayer::FinishLoading() {
  if (!m_download) {
    const Ptr<VideoClip> clip = AssetLibrary::Find<VideoClip>(m_address);
    return clip ? Open(clip->file) : Fail(VideoError::Unreachable, 0);
  }
  if (m_download->IsDone()) {
    // Moved out because Open and Fail destroy the download through Unload.
    const HttpResult result = std::move(m_download->Result());
    const bool failed = result.IsNetworkError() || result.IsHttpError();
    return failed ? Fail(VideoError::Unreachable, static_cast<int>(result.status))
                  : Open(CopyBytes(result.body));
  }
}

void VideoPlayer::Open(std::vector<uint8_t> file) {
  // Also clears m_isLoading, without which the next update would load again.
  Unload();
  m_decoder = VideoDecoder::Open(std::move(file));
  if (!m_decoder) {
    return Fail(VideoError::Unplayable, 0);
  }
  m_picture = Texture::FromBitmap(Bitmap(m_decoder->Size().x, m_decoder->Size().y));
  // At position 0 the first frame is due, so the texture already shows it when the ready event
  // goes out.
  ShowFrame();
  m_state = VideoState::Ready;
  m_ready.Emit();
}

void VideoPlayer::Fail(VideoError error, int extra) {
  Unload();
  m_state = VideoState::Error;
  m_failed.Emit(error, extra);
}

bool VideoPlayer::ShowFrame() {
  return m_decoder->ReadUpTo(m_position, m_picture->EditRows(0, m_picture->Height()));
}

}  // namespace varnex

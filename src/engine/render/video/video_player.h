#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/io/http_request.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace varnex {

class VideoDecoder;

// A video file. Assets of kind `video`.
struct VideoClip : Asset {
  std::vector<uint8_t> file;
};

enum class VideoState { NotReady, Ready, Ended, Playing, Paused, Stopped, Error };
enum class VideoError { Unreachable = 1, Unplayable = 2 };

// Plays the pictures of a video into a texture, which a raw image can show from the ready event on.
class VideoPlayer : public Component {
 public:
  static void Describe(Schema<VideoPlayer>& schema);

  VideoPlayer();
  ~VideoPlayer() override;

  // An http, https or file address, or the path of a `video` asset. The ready or error event
  // follows in a later frame; a download past `largestDownload` bytes fails as unreachable.
  void Load(std::string address, uint64_t largestDownload = HttpRequest::kLargestBody);
  // Keeps the address.
  void Unload();
  // Does nothing until the video is ready.
  void Play();
  void Pause();
  void Stop();

  const std::string& Address() const { return m_address; }
  VideoState State() const { return m_state; }
  int PositionMilliseconds() const;
  // 0 until it is ready.
  int VideoWidth() const { return m_picture ? m_picture->Width() : 0; }
  int VideoHeight() const { return m_picture ? m_picture->Height() : 0; }
  const Ptr<Texture>& Picture() const { return m_picture; }

  Event<>& Ready() { return m_ready; }
  Event<>& Ended() { return m_ended; }
  // With the HTTP status as the extra code, or 0.
  Event<VideoError, int>& Failed() { return m_failed; }

 protected:
  void OnUpdate() override;

 private:
  void FinishLoading();
  void Open(std::vector<uint8_t> file);
  void Fail(VideoError error, int extra);
  bool ShowFrame();

  std::string m_address;
  VideoState m_state = VideoState::NotReady;
  double m_position = 0;
  bool m_isLoading = false;
  std::unique_ptr<HttpRequest> m_download;
  std::unique_ptr<VideoDecoder> m_decoder;
  Ptr<Texture> m_picture;
  Event<> m_ready;
  Event<> m_ended;
  Event<VideoError, int> m_failed;
};

}  // namespace varnex

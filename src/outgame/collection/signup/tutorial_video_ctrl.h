#pragma once

#include "engine/reactive/subject.h"
#include "engine/render/video/video_player.h"

namespace varnex {

class UiButton;
class UiImage;

// Plays the sign-up's introduction video, and turns to the next page when it ends or is skipped.
// Its own object stays active meanwhile.
class AcTutorialVideoCtrl final : public Component {
 public:
  static void Describe(Schema<AcTutorialVideoCtrl>& schema);

  // Also true once it is known that there is no video.
  bool IsReady() const;
  const std::string& VideoPath() const { return m_videoPlayer->Address(); }
  VideoState State() const { return m_videoPlayer->State(); }
  Observable<> OnEndAsObservable() const { return m_onEndSubject.AsObservable(); }

  void Load();
  // Starts now, or as soon as the video is ready.
  void Play();
  void End();
  // Offers to retry or to skip.
  void ShowErrorDialog();

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void OnReady();
  void Resize();
  void OfferSkip();
  void WatchForStall();
  void Error();
  void Retry();

  Ref<VideoPlayer> m_videoPlayer;
  Ref<UiImage> m_screen;
  Ref<SceneObject> m_buttonRoot;
  Ref<SceneObject> m_signUp11;
  Ref<SceneObject> m_signUp20;
  Ref<UiButton> m_skipButton;
  Ref<SceneObject> m_loading;
  int m_seekPosition = 0;
  // Given to the picture by the last fit.
  float m_screenHeight = 0;
  Subscription m_retryWatchdog;
  bool m_playing = false;
  bool m_masterHasLoaded = false;
  Subject<> m_onEndSubject;
};

}  // namespace varnex

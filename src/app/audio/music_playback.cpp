#include "app/audio/music_playback.h"

#include "assets/lc_asset_bundle_loader_ex.h"

namespace varnex {
namespace {

// The loop starts this long before the intro ends.
constexpr float INTRO_END_MARGINE = 0.03f;
constexpr float kFadeOutSeconds = 1;

Observable<Ptr<AudioClip>> LoadMusic(const std::string& name) {
  return LcAssetBundleLoaderEx::LoadAssetAsObservable<AudioClip>("BGM/" + name)
      .CatchIgnore()
      .DefaultIfEmpty();
}

}  // namespace

void MusicPlayback::Request(std::string name, Component& host) {
  m_BgmRequests.push(std::move(name));
  if (!m_serving.IsRunning()) m_serving = host.StartRoutine(ServeRequests());
}

void MusicPlayback::Stop() {
  for (AcAudioPlayer* player : {m_intro, m_main}) {
    player->Stop();
    player->Source->SetClip(nullptr);
    player->Key.clear();
  }
}

Routine MusicPlayback::ServeRequests() {
  for (; !m_BgmRequests.empty(); m_BgmRequests.pop()) {
    if (m_main->Key == m_BgmRequests.front()) continue;
    co_await ReleaseCurrent();
    co_await LoadAndPlay(m_BgmRequests.front());
  }
}

Routine MusicPlayback::ReleaseCurrent() {
  // This calls off the loop's scheduled start.
  if (m_intro->IsPlaying()) m_main->Stop();
  const Ref<AcAudioPlayer> audible = m_intro->IsPlaying() ? m_intro : m_main;
  if (audible->IsPlaying()) {
    audible->StopFadeOut(kFadeOutSeconds);
    co_await Seconds(kFadeOutSeconds);
  }
  Stop();
}

Routine MusicPlayback::LoadAndPlay(std::string name) {
  const Ptr<AudioClip> intro = co_await LoadMusic(name + "_intro");
  Ptr<AudioClip> loop;
  if (intro) loop = co_await LoadMusic(name + "_loop");
  if (loop) {
    Start(name, intro, loop);
  } else if (const Ptr<AudioClip> whole = co_await LoadMusic(name)) {
    Start(name, nullptr, whole);
  }
}

void MusicPlayback::Start(const std::string& name, const Ptr<AudioClip>& intro,
                          const Ptr<AudioClip>& loop) {
  m_intro->Key = name;
  m_intro->Source->SetClip(intro);
  m_main->Key = name;
  m_main->Source->SetClip(loop);
  m_main->Source->SetLooping(true);
  if (intro) m_intro->Play(0);
  m_main->Play(intro ? std::max(intro->Length() - INTRO_END_MARGINE, 0.0f) : 0);
}

}  // namespace varnex

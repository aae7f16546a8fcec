/*
 * Changes the music through a queue in which each request waits for the one before it to call
 * back. A change lets go of the old music, then has the manager load the new one, and the manager
 * comes back through Start to set up the two players of the current slot. The Key of the main
 * player tells a change whether its music is already in place.
 */
#include "app/audio/music_playback.h"

#include "app/audio/audio_manager.h"
#include "app/audio/audio_player.h"
#include "assets/lc_asset_bundle_loader_ex.h"

namespace varnex {
namespace {

using EBgmIndex = AcAudioManager::EBgmIndex;

// Music is loaded with the memory cache on; a released music has nothing else to keep it.
constexpr const char* kMusicInMemoryCache = "^BGM/";

}  // namespace

void MusicPlayback::Request(std::string bgmName) {
  m_BgmRequests.push_back({std::move(bgmName)});
  _checkBgmRequest();
}

std::vector<std::string> MusicPlayback::Queued() const {
  std::vector<std::string> names;
  for (const BgmRequest& request : m_BgmRequests) names.push_back(request.bgmName);
  return names;
}

void MusicPlayback::_checkBgmRequest() {
  if (m_BgmRequest || m_BgmRequests.empty()) return;
  m_BgmRequest = m_BgmRequests.front();
  m_BgmRequests.pop_front();
  // ChangeBgm has to call back on each way out, because only that clears the current request and
  // starts the next. It takes the name by value, since the reset here destroys the string it was
  // given.
  m_manager->StartRoutine(ChangeBgm(m_BgmRequest->bgmName, [this](bool) {
    m_BgmRequest.reset();
    _checkBgmRequest();
  }));
}

Routine MusicPlayback::ChangeBgm(std::string bgmName, std::function<void(bool)> done) {
  if (m_manager->BgmPlayer(EBgmIndex::Main).Key == bgmName) {
    done(false);
    co_return;
  }
  co_await ReleaseCurrent();
  bool isPlayed = false;
  co_await m_manager->LoadAndPlay(bgmName, AcAudioManager::EAudioType::Bgm, 0, 0, kZero,
                                  AcAudioManager::EPlaySpace::TwoD, false,
                                  [&isPlayed] { isPlayed = true; });
  done(isPlayed);
}

Routine MusicPlayback::ReleaseCurrent() {
  AcAudioPlayer& intro = m_manager->BgmPlayer(EBgmIndex::Intro);
  AcAudioPlayer& main = m_manager->BgmPlayer(EBgmIndex::Main);
  bool isReleased = false;
  if (intro.Source->Clip()) {
    if (intro.IsPlaying()) {
      intro.StopFadeOut(kReleaseFadeSeconds);
      // This also calls off the loop's scheduled start.
      main.Stop();
      co_await Seconds(kReleaseFadeSeconds);
    }
    intro.Source->SetClip(nullptr);
    isReleased = true;
  }
  // If the intro was still playing, the loop has been stopped above, so the change waits for one
  // fade and not two.
  if (main.Source->Clip()) {
    if (main.IsPlaying()) {
      main.StopFadeOut(kReleaseFadeSeconds);
      co_await Seconds(kReleaseFadeSeconds);
    }
    main.Source->SetClip(nullptr);
    isReleased = true;
  }
  // A change that then finds nothing to play must not leave the old name behind as playing.
  intro.Key.clear();
  main.Key.clear();
  if (!isReleased) co_return;
  co_await NextFrame();
  LcAssetBundleLoaderEx::Instance().ClearMemoryCacheByPattern(kMusicInMemoryCache);
  co_await NextFrame();
}

void MusicPlayback::Stop() {
  for (const Ref<AcAudioPlayer>& player : m_manager->CurrentBgmSlot()) {
    player->Stop();
    player->Source->SetClip(nullptr);
    // With the name left in place, a later request for the same music would be skipped as already
    // playing.
    player->Key.clear();
  }
}

void MusicPlayback::Start(const std::string& bgmName, const Ptr<AudioClip>& intro,
                          const Ptr<AudioClip>& loop) {
  AcAudioPlayer& introPlayer = m_manager->BgmPlayer(EBgmIndex::Intro);
  AcAudioPlayer& mainPlayer = m_manager->BgmPlayer(EBgmIndex::Main);
  introPlayer.Key = bgmName;
  introPlayer.Source->SetClip(intro);
  introPlayer.Source->SetLooping(false);
  mainPlayer.Key = bgmName;
  mainPlayer.Source->SetClip(loop);
  mainPlayer.Source->SetLooping(true);
  float delay = 0;
  if (intro) {
    // An intro of 12 seconds starts the loop after 11.97. One shorter than the margin gives 0
    // instead of a negative delay.
    delay = std::max(intro->Length() - INTRO_END_MARGINE, 0.0f);
    // The intro goes first because a start without delay silences the other music players, which
    // could include a loop that is already scheduled.
    introPlayer.Play(0);
  }
  mainPlayer.Play(delay);
}

}  // namespace varnex

/*
 * Loads a single clip by name and plays it. A count of the loads under way for each file name
 * gives every caller a ticket, and a ticket of 2 or more means that another load of that name is
 * already running. Music goes straight to MusicPlayback, while other clips are kept in ClipPacks
 * and played by a routine of their own.
 */
#include "app/audio/audio_manager.h"
#include "app/audio/clip_packs.h"
#include "app/audio/music_playback.h"
#include "assets/lc_asset_bundle_loader_ex.h"

namespace varnex {
namespace {

using EAudioType = AcAudioManager::EAudioType;

// "a/b" gives "b". Without a slash rfind returns npos, which wraps to 0 when 1 is added, so the
// whole name is kept.
std::string FileName(const std::string& name) { return name.substr(name.rfind('/') + 1); }

const char* FolderOf(EAudioType type) {
  switch (type) {
    case EAudioType::Bgm: return "BGM/";
    case EAudioType::Se:
    case EAudioType::Jingle: return "SE/";
    case EAudioType::Voice:
    case EAudioType::SystemVoice: return "Voice/";
  }
  return "";
}

// Null for a missing asset, and for one that is no clip.
Observable<Ptr<AudioClip>> LoadClip(const std::string& path) {
  return LcAssetBundleLoaderEx::LoadAssetAsObservable<AudioClip>(path)
      .CatchIgnore()
      .DefaultIfEmpty();
}

}  // namespace

// A change of 0 only reads the count.
int AcAudioManager::CountLoadRequest(const std::string& file, int change) {
  const std::scoped_lock lock(m_lockObject);
  int& count = m_audioClipLoadRequestList[file];
  count += change;
  return count;
}

Routine AcAudioManager::LoadAndPlay(std::string name, EAudioType type, float delay, float addPitch,
                                    Vec3 position, EPlaySpace space, bool isLoop, Action loaded) {
  const std::string file = FileName(name);
  const int ticket = CountLoadRequest(file, 1);
  if (type == EAudioType::Bgm) {
    if (ticket >= 2) {
      CountLoadRequest(file, -1);
      if (loaded) loaded();
      co_return;
    }
    co_await LoadAndPlayBgm(name, loaded);
    CountLoadRequest(file, -1);
    co_return;
  }

  // A second load of the same clip waits for the first and shares its result.
  const bool isSharing = ticket >= 2;
  Ptr<AudioClip> clip;
  if (isSharing) {
    // The count falls below the ticket when earlier loads have ended without a clip. If the first
    // of two fails, the count goes from 2 to 1, which is less than ticket 2, and the wait ends
    // with nothing found.
    co_await Until([&] { return m_packs->Find(file) || CountLoadRequest(file, 0) < ticket; });
    clip = m_packs->Find(file);
    isLoop = false;
  } else {
    clip = co_await LoadClip(FolderOf(type) + name);
    if (clip) m_packs->Put(file, clip);
  }
  CountLoadRequest(file, -1);
  if (!clip) {
    if (isSharing && loaded) loaded();
    co_return;
  }
  Request request{.type = type,
                  .delay = delay,
                  .addPitch = addPitch,
                  .space = space,
                  .position = position,
                  .isLoop = type == EAudioType::Se && isLoop,
                  .clip = clip};
  // This is not awaited, so the callback below does not wait for the sound's delay.
  StartRoutine(PlayAfterDelay(request));
  if (loaded) loaded();
}

Routine AcAudioManager::LoadAndPlayBgm(std::string name, Action loaded) {
  const std::string folder = FolderOf(EAudioType::Bgm);
  Ptr<AudioClip> intro = co_await LoadClip(folder + name + "_intro");
  // Without an intro the loop would be dropped anyway.
  Ptr<AudioClip> whole = intro ? co_await LoadClip(folder + name + "_loop") : nullptr;
  // Intro and loop count only as a pair. With either missing, the file under the plain name is
  // played instead, without an intro.
  if (!intro || !whole) {
    intro = nullptr;
    whole = co_await LoadClip(folder + name);
  }
  // ChangeBgm takes the absence of the callback to mean that nothing was played.
  if (!whole) co_return;
  m_music->Start(name, intro, whole);
  if (loaded) loaded();
}

}  // namespace varnex

/*
 * Loads packs one after another, files their clips by name, and drops them when the last reference
 * goes. Load and Release are routines that can overlap, and both wait on the path of the pack
 * being loaded to keep out of each other's way.
 */
#include "app/audio/clip_packs.h"

#include "assets/lc_asset_bundle_loader_ex.h"

namespace varnex {

Routine ClipPacks::Load(std::string path, std::function<void()> loaded) {
  // Counted before the wait, so that a Release running meanwhile sees that the pack is still
  // wanted.
  ++m_audioClipsReferences[path];
  co_await Until([&] { return IsLoaded(path) || m_loadingClipsPath.empty(); });
  if (!IsLoaded(path)) {
    m_loadingClipsPath = path;
    const AssetList<AudioClip> clips =
        co_await LcAssetBundleLoaderEx::LoadAssetPackageAsObservable<AudioClip>(path)
            .CatchIgnore()
            .DefaultIfEmpty();
    // This makes the entry even when no clip came, so that others waiting for this path can go on.
    Names& names = m_loadedAudioList[path];
    for (const Ptr<AudioClip>& clip : clips) {
      m_audioClipList[clip->Name()] = clip;
      names.push_back(clip->Name());
    }
    m_loadingClipsPath.clear();
  }
  if (loaded) loaded();
}

Routine ClipPacks::Release(std::string path, std::optional<Names> only) {
  // After two loads, the first release takes the count from 2 to 1 and ends here.
  if (--m_audioClipsReferences[path] > 0) co_return;
  m_audioClipsReferences.erase(path);
  co_await Until([&] { return m_loadingClipsPath != path; });
  // Somebody may have asked for it again during the wait.
  if (m_audioClipsReferences.contains(path)) co_return;

  for (const std::string& name : NamesIn(path)) {
    if (!only || std::ranges::count(*only, name) > 0) m_audioClipList.erase(name);
  }
  if (!only) m_loadedAudioList.erase(path);
}

ClipPacks::Names ClipPacks::NamesIn(const std::string& path) const {
  return IsLoaded(path) ? m_loadedAudioList.at(path) : Names();
}

Ptr<AudioClip> ClipPacks::Find(const std::string& name) const {
  const auto found = m_audioClipList.find(name);
  return found == m_audioClipList.end() ? nullptr : found->second;
}

}  // namespace varnex

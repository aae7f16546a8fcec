#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/routine.h"

namespace varnex {

// The clips of the loaded packs, by name. Packs load one at a time and are reference counted.
class ClipPacks {
 public:
  using Names = std::vector<std::string>;

  // A pack that cannot be had counts as loaded and empty.
  Routine Load(std::string path, std::function<void()> loaded);
  // Gives up a reference. With the last one the pack goes, or only the named clips of it.
  Routine Release(std::string path, std::optional<Names> only);

  bool IsLoaded(const std::string& path) const { return m_loadedAudioList.contains(path); }
  Names NamesIn(const std::string& path) const;
  Ptr<AudioClip> Find(const std::string& name) const;
  // Keeps a clip that was loaded on its own, outside any pack.
  void Put(const std::string& name, Ptr<AudioClip> clip) {
    m_audioClipList[name] = std::move(clip);
  }

 private:
  std::map<std::string, Ptr<AudioClip>> m_audioClipList;
  std::map<std::string, Names> m_loadedAudioList;
  std::map<std::string, int> m_audioClipsReferences;
  // Empty while no pack is loading.
  std::string m_loadingClipsPath;
};

}  // namespace varnex

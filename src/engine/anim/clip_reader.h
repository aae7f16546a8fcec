#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/clip.h"

namespace varnex {

// Turns clips as they are written (see docs/content/animation.md) into Clips.
class ClipReader {
 public:
  // The named clips and poses that a clip may refer to. Both must outlive the reader.
  ClipReader(const DataNode& clips, const DataNode& poses) : m_clips(clips), m_poses(poses) {}

  // One of the named clips, read once, or the clip at an asset path. `usedAt` is blamed when there
  // is none.
  Ptr<Clip> Named(const std::string& name, const DataNode& usedAt);
  Ptr<Clip> Read(const std::string& name, const DataNode& source);

 private:
  void CopyLike(const DataNode& like, Clip& clip);

  const DataNode& m_clips;
  const DataNode& m_poses;
  std::map<std::string, Ptr<Clip>> m_read;
  // Each named pose's tracks by the ease they were read with, for the clips that name it again.
  std::map<std::pair<const DataNode*, ClipTrack::Ease>, std::vector<ClipTrack>> m_namedPoses;
};

// Fails at the first key of a map that is not among the known ones.
void RefuseUnknownKeys(const DataNode& map, std::initializer_list<std::string_view> known);

// Reads a number that is part of a longer text; a fault is reported at `place`.
float NumberIn(std::string_view text, const DataNode& place);

std::vector<std::string> WordsOf(const std::string& text);

}  // namespace varnex

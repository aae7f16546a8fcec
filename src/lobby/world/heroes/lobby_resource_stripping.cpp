/*
 * Picks out the clips and sounds that the lounge does not need by matching parts of their names,
 * and builds a graph copy with the unneeded clips emptied.
 */
#include "lobby/world/heroes/lobby_resource_stripping.h"

#include <map>

#include "engine/anim/anim_graph.h"

namespace varnex {

LobbyKeepList SplitLobbyKeepList(std::string_view text) {
  LobbyKeepList parts;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    // Without a further comma the count is huge and substr cuts it at the end of the text. So
    // "a,,b" gives "a", an empty part and "b".
    parts.emplace_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

bool IsKeptInLobby(std::string_view name, const LobbyKeepList& kept) {
  for (const std::string& part : kept) {
    if (name.find(part) != std::string_view::npos) return true;
  }
  return false;
}

Ptr<AnimGraph> StripUnusedClips(const AnimGraph& graph, const LobbyKeepList& kept) {
  auto copy = MakePtr<AnimGraph>(graph);
  // Maps an original clip to its bare copy, so that motions sharing a clip share the copy too. The
  // source graph keeps the originals alive, so their addresses stay valid as keys.
  std::map<const Clip*, Ptr<Clip>> bare;
  for (Ptr<Clip>& clip : copy->clips) {
    if (!clip || IsKeptInLobby(clip->Name(), kept)) continue;
    auto stripped = MakePtr<Clip>(*clip);
    stripped->tracks.clear();
    bare.emplace(clip.get(), stripped);
    clip = std::move(stripped);
  }
  for (AnimGraph::Layer& layer : copy->layers) {
    for (AnimGraph::State& state : layer.states) {
      for (AnimGraph::Motion& motion : state.motions) {
        if (const auto found = bare.find(motion.clip.get()); found != bare.end()) {
          motion.clip = found->second;
        }
      }
    }
  }
  return copy;
}

std::vector<std::string> UnkeptNames(const std::vector<std::string>& names,
                                     const LobbyKeepList& kept) {
  std::vector<std::string> unkept;
  for (const std::string& name : names) {
    if (!IsKeptInLobby(name, kept)) unkept.push_back(name);
  }
  return unkept;
}

}  // namespace varnex

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ptr.h"

namespace varnex {

class AnimGraph;

// Name parts of the clips and sounds that the lounge plays: a name that holds any of them stays.
using LobbyKeepList = std::vector<std::string>;

// A master text split at every comma, as written.
LobbyKeepList SplitLobbyKeepList(std::string_view text);
bool IsKeptInLobby(std::string_view name, const LobbyKeepList& kept);
// A copy of the graph whose clips outside the list have no tracks left. Clips and graphs are
// assets that other scenes share, so the original stays whole and the kept clips are shared.
Ptr<AnimGraph> StripUnusedClips(const AnimGraph& graph, const LobbyKeepList& kept);
// The names of the list that are not kept.
std::vector<std::string> UnkeptNames(const std::vector<std::string>& names,
                                     const LobbyKeepList& kept);

}  // namespace varnex

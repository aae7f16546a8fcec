#include "lobby/world/heroes/lobby_resource_stripping.h"

#include <gtest/gtest.h>

#include "engine/anim/anim_graph.h"
#include "engine/base/data_node.h"

namespace varnex {
namespace {

// The lounge's copy of a hero graph keeps the tracks of the clips it plays and clears the rest,
// while the shared graph and its clips, which the next battle uses, stay whole.
TEST(LobbyResourceStrippingTest, StripsACopyAndLeavesTheSharedGraphWhole) {
  const Ptr<AnimGraph> shared = AnimGraph::Read(DataNode::Parse(R"(
floats: [move_speed]
clips:
  idle: {length: 1, loop: true, Hips.y: [0, .1, 0]}
  walk: {length: 1, loop: true, Hips.y: [0, .2, 0]}
  run: {length: 1, loop: true, Hips.y: [0, .3, 0]}
  die: {length: 1, Hips.rx: [0, -90]}
states:
  Idle: idle
  Move: {blend: move_speed, clips: {1: walk, 4: run}}
  Dead: die
)"));
  const Ptr<AnimGraph> lounge = StripUnusedClips(*shared, SplitLobbyKeepList("idle,walk"));

  auto clipOf = [](const AnimGraph& graph, std::string_view name) -> Ptr<Clip> {
    for (const Ptr<Clip>& clip : graph.clips) {
      if (clip->Name() == name) return clip;
    }
    return nullptr;
  };
  for (const char* name : {"idle", "walk", "run", "die"}) {
    EXPECT_FALSE(clipOf(*shared, name)->tracks.empty()) << name;
  }
  EXPECT_EQ(clipOf(*lounge, "idle"), clipOf(*shared, "idle"));
  EXPECT_EQ(clipOf(*lounge, "walk"), clipOf(*shared, "walk"));
  for (const char* name : {"run", "die"}) {
    const Ptr<Clip> bare = clipOf(*lounge, name);
    EXPECT_TRUE(bare->tracks.empty()) << name;
    EXPECT_EQ(bare->length, clipOf(*shared, name)->length) << name;
  }
  // The states play the stripped copies.
  const AnimGraph::Layer& base = lounge->layers.at(0);
  EXPECT_EQ(base.states.at(base.FindState("Move")).motions.at(1).clip, clipOf(*lounge, "run"));
  EXPECT_EQ(base.states.at(base.FindState("Dead")).motions.at(0).clip, clipOf(*lounge, "die"));
}

TEST(LobbyResourceStrippingTest, AListIsSplitAtEveryCommaAndKeepsByPart) {
  EXPECT_EQ(SplitLobbyKeepList("_attack,_step"), (LobbyKeepList{"_attack", "_step"}));
  EXPECT_EQ(SplitLobbyKeepList("a, b"), (LobbyKeepList{"a", " b"}));
  EXPECT_EQ(UnkeptNames({"se_rb00_attack", "se_rb00_hit", "se_rb00_step"},
                        SplitLobbyKeepList("_attack,_step")),
            (std::vector<std::string>{"se_rb00_hit"}));
  // An empty part, as in a doubled comma, is in every name.
  EXPECT_TRUE(UnkeptNames({"se_rb00_hit"}, SplitLobbyKeepList("_attack,,_step")).empty());
}

}  // namespace
}  // namespace varnex

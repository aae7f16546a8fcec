#include <gtest/gtest.h>

#include "engine/anim/clip_player.h"
#include "engine/scene/scene_object.h"
#include "lobby/world/props/lobby_logo_anim_speed_changer.h"
#include "lobby/world/props/lobby_piano_reaction.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

// Whatever passes through the piano's trigger or knocks against its body plays it, once for each
// new contact; a piano without clip, animation or source takes contacts in silence.
TEST(LobbyPropsTest, EveryContactPlaysThePiano) {
  SceneObject& piano = Spawn(R"(name: Piano
components:
  - BoxCollider: {trigger: true, size: [1, 2, 2]}
  - ClipPlayer: {clips: {press: {length: 2}}}
  - AudioSource
  - AcLobbyPianoReaction)");
  SceneObject& bareProp = Spawn(R"(name: Bare
position: [0, 0, 10]
components: [{BoxCollider: {size: [1, 2, 2]}}, AcLobbyPianoReaction])");
  SceneObject& walker = Spawn(R"(position: [-2, 0, 0]
components: [{Body: {gravity: false, velocity: [6, 0, 0]}}, {SphereCollider: {radius: 0.3}}])");
  const auto& reaction = piano.RequireComponent<AcLobbyPianoReaction>();
  const auto& clips = piano.RequireComponent<ClipPlayer>();

  StepFrames(20);
  EXPECT_EQ(reaction.PlayCount(), 1);
  EXPECT_TRUE(clips.IsPlaying("press"));
  walker.SetPosition({-2, 0, 0});
  StepFrames(20);
  EXPECT_EQ(reaction.PlayCount(), 2);

  // A ball rolling into the bare prop's body.
  SceneObject& ball = Spawn(R"(position: [-2, 0, 10]
components: [{Body: {gravity: false, velocity: [6, 0, 0]}}, {SphereCollider: {radius: 0.3}}])");
  StepFrames(20);
  const auto& bare = bareProp.RequireComponent<AcLobbyPianoReaction>();
  EXPECT_EQ(bare.PlayCount(), 1);
  EXPECT_LT(ball.Position().x, 0);
}

// The logo's first clip plays at the speed its animator's "LogoAnimSpeed" gives; other clips, and
// a logo without an animator, keep their own speeds.
TEST(LobbyPropsTest, TheAnimatorSetsTheLogosFirstClipSpeed) {
  SceneObject& logo = Spawn(R"(components:
  - Animator: {graph: {floats: [LogoAnimSpeed=0.4], states: {Idle: {length: 1}}}}
  - ClipPlayer: {clips: {spin: {loop: true, length: 2}, shine: {length: 1}}}
  - {AcLobbyLogoAnimSpeedChanger: {animator: .}})");
  SceneObject& idle = Spawn(R"(components:
  - ClipPlayer: {clips: {spin: {loop: true, length: 2}}}
  - AcLobbyLogoAnimSpeedChanger)");
  StepFrames(2);
  const auto& clips = logo.RequireComponent<ClipPlayer>();
  EXPECT_FLOAT_EQ(clips.State("spin")->speed, 0.4f);
  EXPECT_FLOAT_EQ(clips.State("shine")->speed, 1);
  EXPECT_FLOAT_EQ(idle.RequireComponent<ClipPlayer>().State("spin")->speed, 1);
}

}  // namespace
}  // namespace varnex

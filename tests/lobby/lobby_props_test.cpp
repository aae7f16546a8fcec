#include <algorithm>
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "app/audio/audio_manager.h"
#include "app/audio/audio_player.h"
#include "app/config_param.h"
#include "app/entry_point.h"
#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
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

// Each contact starts a new chord placed at the piano, heard within the piano's own distances or,
// where it sets none, the manager's; with sound effects off only the piano's own source plays.
TEST(LobbyPropsTest, EachContactStartsANewChordAtThePiano) {
  EntryPoint::StartOffline();
  AcAudioManager::LoadCommon();
  ASSERT_TRUE(StepUntil(AcAudioManager::IsLoadCommonComplete));
  SceneObject& piano = Spawn(R"(position: [5, 0, 7]
components:
  - BoxCollider: {trigger: true, size: [1, 2, 2]}
  - AudioSource: {m_clip: SE/se_lobby_pack/se_lobby_piano}
  - AcLobbyPianoReaction: {pianoSEFile: SE/se_lobby_pack/se_lobby_piano, minDistance: 3, maxDistance: 20})");
  Spawn(R"(position: [50, 0, 7]
components:
  - BoxCollider: {trigger: true, size: [1, 2, 2]}
  - AcLobbyPianoReaction: {pianoSEFile: SE/se_lobby_pack/se_lobby_piano})");
  SceneObject& walker = Spawn(R"(position: [3, 0, 7]
components: [{Body: {gravity: false, velocity: [6, 0, 0]}}, {SphereCollider: {radius: 0.3}}])");
  // Where each chord plays and within which distances.
  const auto chords = [] {
    std::vector<std::array<float, 3>> out;
    for (const AcAudioPlayer* player : AcAudioManager::Instance()->AudioSePlayers()) {
      if (!player->IsPlaying()) continue;
      EXPECT_FLOAT_EQ(player->Source->SpatialBlend(), 1);
      out.push_back({player->Object().Position().x, player->Source->MinDistance(),
                     player->Source->MaxDistance()});
    }
    std::ranges::sort(out);
    return out;
  };
  auto& source = piano.RequireComponent<AudioSource>();

  StepFrames(12);
  EXPECT_TRUE(source.IsPlaying());
  walker.SetPosition({3, 0, 7});
  StepFrames(12);
  walker.SetPosition({48, 0, 7});
  StepFrames(12);
  using Chords = std::vector<std::array<float, 3>>;
  EXPECT_EQ(chords(), (Chords{{5, 3, 20}, {5, 3, 20}, {50, 8, 300}}));

  AcConfigParam::Sound().SE.Level = 0;
  source.Stop();
  walker.SetPosition({3, 0, 7});
  StepFrames(12);
  EXPECT_EQ(piano.RequireComponent<AcLobbyPianoReaction>().PlayCount(), 3);
  EXPECT_EQ(chords().size(), 3u);
  EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace varnex

/*
 * Plays a tournament room's stage effects through CompeEffectManager and checks what appears under
 * which anchor, which sounds play and when effects go. The fixture spawns a stage for each test,
 * preloads the effects and enables the manager, and the test then calls the manager directly.
 * Results are read in two ways: Shown asks the manager by effect name, while ChildrenNamed counts
 * active objects under an anchor, which also finds copies the manager no longer knows of. Where an
 * effect or sound needs time, the test steps frames or seconds by hand.
 */
#include "outgame/tournaments/room/compe_effect_manager.h"

#include <set>

#include <gtest/gtest.h>

#include "app/audio/audio_manager.h"
#include "app/audio/audio_player.h"
#include "app/entry_point.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "protocol/common/competition.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Competition {
namespace {

using common::CompetitionTeam;

// The stage's anchors, as the home world has them, over the packed tournament effects, with the
// main screens' sounds.
class CompeEffectManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The order matters: the "main" sounds must be loaded before a test listens for them, and the
    // preload must have ended before effects are enabled and played.
    EntryPoint::StartOffline();
    AcAudioManager::LoadSE("main");
    ASSERT_TRUE(StepUntil([] { return AcAudioManager::IsLoadSEComplete("main"); }));
    // Win and WinLoop share one anchor, as do Lose and LoseLoop, so a count under Win or Lose
    // covers both the single and the looping text. Snow sits inside Follow, which lets the storm
    // move with its parent.
    m_stage = &Spawn(R"(
components:
  - CompeEffectManager:
      {m_tfCenter: Center, m_tfKeyBlue: KeyBlue, m_tfKeyRed: KeyRed, m_tfSnowstormParent: Follow,
       m_tfSnowstorm: Follow/Snow, m_tfTextWin: Win, m_tfTextWinLoop: Win, m_tfTextLose: Lose,
       m_tfTextLoseLoop: Lose, m_tfTextPlusBlue: PlusBlue, m_tfTextPlusRed: PlusRed,
       m_tfCameraParent: Rig, m_cameraAnimation: Rig}
children:
  - {name: Center}
  - {name: KeyBlue}
  - {name: KeyRed}
  - {name: Follow, children: [{name: Snow}]}
  - {name: Win}
  - {name: Lose}
  - {name: PlusBlue}
  - {name: PlusRed}
  - {name: Rig, components: [ClipPlayer]}
)");
    m_manager = m_stage->GetComponent<CompeEffectManager>();
    Await(m_manager->InitAndPreLoadEffect());
    m_manager->SetEnable(true);
  }

  // Collects the clip names of the players sounding at this moment. A clip on two players counts
  // once, and a sound from an earlier step is still listed while it plays, so only the absence of
  // a name shows that it was not started.
  static std::set<std::string> Heard() {
    std::set<std::string> heard;
    for (const AcAudioPlayer* player : AcAudioManager::Instance()->AudioSePlayers()) {
      if (player->IsPlaying()) heard.insert(player->Source->Clip()->Name());
    }
    return heard;
  }

  SceneObject* Shown(const std::string& name) const { return m_manager->FindShown(name); }
  SceneObject* Anchor(const std::string& name) const { return m_stage->FindChild(name); }
  int ChildrenNamed(const std::string& anchor, const std::string& name) const {
    int count = 0;
    for (SceneObject* child : Anchor(anchor)->Children()) {
      // The name is matched by its beginning, so "fx_compe_base_key_spark" counts every level and
      // "fx_compe" counts any tournament effect. Inactive objects are left out.
      count += child->Name().starts_with(name) && child->IsActiveSelf() ? 1 : 0;
    }
    return count;
  }

  SceneObject* m_stage = nullptr;
  CompeEffectManager* m_manager = nullptr;
};

TEST_F(CompeEffectManagerTest, ThePackHoldsEveryEffectThatTheRoomShows) {
  m_manager->PlayEffectBg();
  m_manager->PlayEffectKeyBlueLoop();
  m_manager->PlayEffectKeyRedWinPlayed();
  m_manager->PlayEffectSnowstormBlue();
  m_manager->PlayEffectTextWinLoop();
  m_manager->PlayEffectTextLose();
  for (const char* name :
       {CompeEffectManager::EFFECT_NAME_BG_LOOP, CompeEffectManager::EFFECT_NAME_KEY_BLUE_LOOP,
        CompeEffectManager::EFFECT_NAME_KEY_RED_WIN_END,
        CompeEffectManager::EFFECT_NAME_SNOWSTORM_BLUE,
        CompeEffectManager::EFFECT_NAME_TEXT_WIN_LOOP, CompeEffectManager::EFFECT_NAME_TEXT_LOSE}) {
    EXPECT_TRUE(Shown(name)) << name;
  }
  // The point effects carry a plain number, as in "plus_blue_3", while the spark levels below are
  // padded to two digits, as in "red_03_loop".
  for (int points = 1; points <= 5; ++points) {
    m_manager->PlayEffectGetPointBlue(points);
    EXPECT_TRUE(Shown("fx_compe_text_plus_blue_" + std::to_string(points))) << points;
  }
  for (int level = 1; level <= 4; ++level) {
    m_manager->PlayEffectKeySparkRedLoop(level);
    EXPECT_TRUE(Shown(fmt::format("fx_compe_base_key_spark_red_{:02}_loop", level))) << level;
  }
}

TEST_F(CompeEffectManagerTest, ALoopKeepsOneInstanceThatMovesAndRestarts) {
  m_manager->PlayEffectYourTeamBlue();
  SceneObject* marker = Shown(CompeEffectManager::EFFECT_NAME_YOURTEAM_LOOP);
  ASSERT_TRUE(marker);
  m_manager->PlayEffectYourTeamRed();
  // The pointers are compared, not just the names: the same object has to move from KeyBlue to
  // KeyRed, and a fresh copy under KeyRed would fail.
  EXPECT_EQ(Shown(CompeEffectManager::EFFECT_NAME_YOURTEAM_LOOP), marker);
  EXPECT_EQ(marker->Parent(), Anchor("KeyRed"));
  EXPECT_EQ(ChildrenNamed("KeyBlue", "fx_compe_yourteam"), 0);
  m_manager->PlayEffectBg();
  m_manager->PlayEffectBg();
  EXPECT_EQ(ChildrenNamed("Center", "fx_compe_bg_loop"), 1);
}

TEST_F(CompeEffectManagerTest, OneSparkLevelAtATimeAndNoneOutsideTheFour) {
  m_manager->PlayEffectKeySparkBlueLoop(2);
  m_manager->PlayEffectKeySparkBlueLoop(3);
  EXPECT_FALSE(Shown("fx_compe_base_key_spark_blue_02_loop"));
  EXPECT_TRUE(Shown("fx_compe_base_key_spark_blue_03_loop"));
  EXPECT_EQ(ChildrenNamed("KeyBlue", "fx_compe_base_key_spark"), 1);
  // Level 5 has no effect of its own, but the call still ends level 3, so the count falls from one
  // to none.
  m_manager->PlayEffectKeySparkBlueLoop(5);
  EXPECT_EQ(ChildrenNamed("KeyBlue", "fx_compe_base_key_spark"), 0);
  m_manager->PlayEffectKeySparkRedLoop(1);
  m_manager->StopEffectKeySpark();
  EXPECT_EQ(ChildrenNamed("KeyRed", "fx_compe_base_key_spark"), 0);
}

TEST_F(CompeEffectManagerTest, PointsShowTheirNumberAndTheKeyGetUnderThePlusAnchor) {
  m_manager->PlayEffectGetPointRed(2);
  EXPECT_EQ(ChildrenNamed("PlusRed", "fx_compe_text_plus_red_2"), 1);
  EXPECT_EQ(ChildrenNamed("PlusRed", "fx_compe_base_key_get_red"), 1);
  EXPECT_EQ(ChildrenNamed("PlusBlue", "fx_compe"), 0);
}

TEST_F(CompeEffectManagerTest, PointsSoundTheirCountLessOneAndTextsSoundWhileEffectsAreOff) {
  // Sound numbers start at 00: two points play point01 and one point plays point00. Red goes first
  // because its sound may still be playing when blue is checked, which is why point02 is ruled out
  // before that.
  m_manager->PlayEffectGetPointRed(2);
  StepFrames(1);
  EXPECT_TRUE(Heard().contains("se_ui_comp_point01"));
  EXPECT_FALSE(Heard().contains("se_ui_comp_point02"));
  m_manager->PlayEffectGetPointBlue(1);
  StepFrames(1);
  EXPECT_TRUE(Heard().contains("se_ui_comp_point00"));
  // Disabling holds back the picture only: the win sound is still heard although no win text is
  // shown.
  m_manager->SetEnable(false);
  m_manager->PlayEffectTextWin();
  StepFrames(1);
  EXPECT_TRUE(Heard().contains("se_ui_comp_win00"));
  EXPECT_FALSE(Shown(CompeEffectManager::EFFECT_NAME_TEXT_WIN));
}

TEST_F(CompeEffectManagerTest, TheSnowstormFollowsTheMainCameraUntilCleared) {
  SceneObject& camera =
      Spawn("{tag: MainCamera, position: [1, 2, -5], rotation: [20, 30, 0], components: [Camera]}");
  SceneObject* follow = Anchor("Follow");
  m_manager->PlayEffectSnowstormRed();
  EXPECT_EQ(Shown(CompeEffectManager::EFFECT_NAME_SNOWSTORM_RED)->Parent(), Anchor("Follow/Snow"));
  // The first frame lets the follower take up the camera before it moves, so the second one proves
  // that it keeps following and does not just copy the pose once.
  StepFrames(1);
  camera.SetPosition({7, 8, 9});
  StepFrames(1);
  EXPECT_EQ(follow->Position(), camera.Position());
  EXPECT_EQ(follow->Rotation(), camera.Rotation());
  // After Clear the camera goes to the origin, but Follow must stay at 7, 8, 9, the last place it
  // was given.
  m_manager->Clear();
  camera.SetPosition({0, 0, 0});
  StepFrames(1);
  EXPECT_EQ(follow->Position(), Vec3(7, 8, 9));
}

TEST_F(CompeEffectManagerTest, ALosingKeyTakesTheMarkerOnlyFromItsOwnTeamAfterTwoSeconds) {
  m_manager->PlayEffectYourTeamBlue();
  // The blue key loses but the team passed is red, so the marker has to outlast the two seconds;
  // 2.5 are stepped to be past them.
  m_manager->PlayEffectKeyBlueLose(CompetitionTeam::TEAM_RED);
  StepSeconds(2.5f);
  EXPECT_TRUE(Shown(CompeEffectManager::EFFECT_NAME_YOURTEAM_LOOP));
  m_manager->PlayEffectKeyBlueLose(CompetitionTeam::TEAM_BLUE);
  // At 1.5 seconds the marker is still there; one more second makes 2.5, past the delay, and it is
  // gone.
  StepSeconds(1.5f);
  EXPECT_TRUE(Shown(CompeEffectManager::EFFECT_NAME_YOURTEAM_LOOP));
  StepSeconds(1);
  EXPECT_FALSE(Shown(CompeEffectManager::EFFECT_NAME_YOURTEAM_LOOP));
  m_manager->PlayEffectYourTeamRed();
  // The "Played" form shows a loss that is already over, so the marker goes at once and no time is
  // stepped.
  m_manager->PlayEffectKeyRedLosePlayed(CompetitionTeam::TEAM_RED);
  EXPECT_FALSE(Shown(CompeEffectManager::EFFECT_NAME_YOURTEAM_LOOP));
}

TEST_F(CompeEffectManagerTest, DisabledShowsNothingAndClearEndsEveryInstanceOnce) {
  m_manager->PlayEffectTextWin();
  m_manager->PlayEffectTextLose();
  m_manager->PlayEffectKeyRedLoop();
  m_manager->StopEffectTextWin();
  EXPECT_FALSE(Shown(CompeEffectManager::EFFECT_NAME_TEXT_WIN));
  m_manager->Clear();
  StepFrames(1);
  EXPECT_EQ(ChildrenNamed("Lose", "fx_compe"), 0);
  EXPECT_FALSE(Shown(CompeEffectManager::EFFECT_NAME_KEY_RED_LOOP));
  m_manager->SetEnable(false);
  m_manager->PlayEffectKeyRedLoop();
  m_manager->PlayEffectTextWin();
  EXPECT_FALSE(Shown(CompeEffectManager::EFFECT_NAME_KEY_RED_LOOP));
  EXPECT_EQ(ChildrenNamed("Win", "fx_compe"), 0);
  // A second Clear, now with effects disabled and nothing shown, must pass without trouble.
  m_manager->Clear();
}

TEST_F(CompeEffectManagerTest, ASecondPreloadEndsAtOnce) {
  bool ended = false;
  // Only the completion callback sets the flag, and no frame is stepped: the stream has to
  // complete inside Subscribe itself, and an error would leave the flag false.
  const Subscription again = m_manager->InitAndPreLoadEffect().Subscribe(
      [](Unit) {}, [](const StreamError&) {}, [&] { ended = true; });
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace varnex::Main::Competition

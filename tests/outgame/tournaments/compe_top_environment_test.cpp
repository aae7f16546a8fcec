/*
 * Checks how a tournament room borrows the home world's main camera and gives it back. Init flies
 * the camera in with a clip on the camera's own player, then hangs it on the stage's rig, whose
 * separate player runs the loop and the win clips. Pause and Resume take the camera off the rig
 * and put it back, and Revert restores the camera and the atmosphere. Values to be compared after
 * Revert are therefore read before Init.
 */
#include "outgame/tournaments/room/compe_top_environment.h"

#include "engine/anim/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "outgame/home/main_control.h"
#include "outgame/tournaments/room/compe_effect_manager.h"
#include "protocol/common/competition.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Competition {
namespace {

using Env = CompeTopEnvironment;

// The home world with its tournament stage, and a room's environment beside it.
class CompeTopEnvironmentTest : public HomeTest {
 protected:
  void SetUp() override {
    // The home has to be up first, as the main camera and the stage's player are fetched from it
    // below.
    Do({"home"});
    m_environment = &SceneObject::Create("Room").AddComponent<CompeTopEnvironment>();
    m_camera = MainControl::Instance()->MainCamera();
    // This player sits on the camera and plays the flights in and out; m_stage moves the rig on
    // which the camera hangs.
    m_mainAnimation = Ref(m_camera->Object().GetComponent<ClipPlayer>());
    m_stage = CompeEffectManager::Instance()->CameraAnimation();
  }

  // Waits for Init to report, so its callers start with the camera on the rig. The flight tests
  // subscribe instead, to look at the camera on its way.
  void Open() { Await(m_environment->Init()); }

  float StageTime(const char* clip) const { return m_stage->State(clip)->time; }

  CompeTopEnvironment* m_environment = nullptr;
  Ref<Camera> m_camera;
  Ref<ClipPlayer> m_mainAnimation;
  Ref<ClipPlayer> m_stage;
};

TEST_F(CompeTopEnvironmentTest, FromTheHomeTheCameraFliesToTheRigTakesItsZoomAndComesBack) {
  const float fieldOfView = m_camera->FieldOfView();
  const Atmosphere before = Atmosphere::Current();
  const Vec3 home = m_camera->Object().Position();
  SceneObject* homeParent = m_camera->Object().Parent();
  bool hung = false;
  // Init reports only once the camera hangs on the rig, so after three frames the flight is
  // playing and hung is still false.
  const Subscription opening = m_environment->Init().Subscribe([&](Unit) { hung = true; });
  StepFrames(3);
  EXPECT_TRUE(m_mainAnimation->IsPlaying(Env::CAMERA_ANIMATION_NAME_IN_FROM_HOME));
  EXPECT_FALSE(hung);
  ASSERT_TRUE(StepUntil([&] { return hung; }, 5));
  EXPECT_EQ(m_camera->Object().Parent(), CompeEffectManager::Instance()->CameraParent());
  EXPECT_TRUE(CompeEffectManager::Instance()->Object().IsActive());
  EXPECT_TRUE(m_stage->IsPlaying(Env::CAMERA_ANIMATION_NAME_MAIN_LOOP));
  StepFrames(2);
  // The rig carries the zoom in its local z scale, and the camera's field of view follows that
  // number.
  EXPECT_FLOAT_EQ(m_camera->FieldOfView(),
                  CompeEffectManager::Instance()->CameraParent()->LocalScale().z);
  EXPECT_NE(Atmosphere::Current().fogColor, before.fogColor);

  m_environment->PlayBackCameraAnimation();
  EXPECT_TRUE(m_mainAnimation->IsPlaying(Env::CAMERA_ANIMATION_NAME_OUT_FROM_HOME));
  // Revert comes while the flight out is still playing. The position is checked a second later,
  // with a small tolerance, whereas the background colour in the next test is back as soon as
  // Revert returns.
  m_environment->Revert();
  StepSeconds(1);
  EXPECT_EQ(m_camera->Object().Parent(), homeParent);
  EXPECT_FLOAT_EQ(m_camera->FieldOfView(), fieldOfView);
  EXPECT_EQ(Atmosphere::Current().fogColor, before.fogColor);
  EXPECT_EQ(Atmosphere::Current().fogMode, before.fogMode);
  EXPECT_LT(glm::distance(m_camera->Object().Position(), home), 0.01f);
}

// From the battle tab, where the home view is neither current nor stacked, the camera takes the
// other pair of flights, and leaving gives the background colour back.
TEST_F(CompeTopEnvironmentTest, FromAnotherViewTheCameraTakesTheOtherFlightsBothWays) {
  Do({"tap ButtonBattle", "wait MenuListView 20"});
  const Color background = m_camera->BackgroundColor();
  bool hung = false;
  const Subscription opening = m_environment->Init().Subscribe([&](Unit) { hung = true; });
  StepFrames(3);
  EXPECT_TRUE(m_mainAnimation->IsPlaying(Env::CAMERA_ANIMATION_NAME_IN_FROM_OTHER));
  EXPECT_FALSE(m_mainAnimation->IsPlaying(Env::CAMERA_ANIMATION_NAME_IN_FROM_HOME));
  ASSERT_TRUE(StepUntil([&] { return hung; }, 5));
  // These angles are relative to the rig: the hung camera is turned half round from it.
  EXPECT_EQ(m_camera->Object().LocalEulerAngles(), Vec3(0, 180, 0));
  EXPECT_NE(m_camera->BackgroundColor(), background);
  m_environment->PlayBackCameraAnimation();
  EXPECT_TRUE(m_mainAnimation->IsPlaying(Env::CAMERA_ANIMATION_NAME_OUT_FROM_OTHER));
  m_environment->Revert();
  EXPECT_EQ(m_camera->BackgroundColor(), background);
}

TEST_F(CompeTopEnvironmentTest, ASecondOpeningKeepsTheClipsItHas) {
  Open();
  // Equal pointers after the second opening mean the very same clip states, so Init did not
  // replace the clips on the stage's player or on the camera's.
  const Ptr<ClipState> loop = m_stage->State(Env::CAMERA_ANIMATION_NAME_MAIN_LOOP);
  const Ptr<ClipState> flight = m_mainAnimation->State(Env::CAMERA_ANIMATION_NAME_IN_FROM_OTHER);
  m_environment->Revert();
  Open();
  EXPECT_EQ(m_stage->State(Env::CAMERA_ANIMATION_NAME_MAIN_LOOP), loop);
  EXPECT_EQ(m_mainAnimation->State(Env::CAMERA_ANIMATION_NAME_IN_FROM_OTHER), flight);
}

TEST_F(CompeTopEnvironmentTest, PauseAndResumeGoOnWhereTheLoopStopped) {
  Open();
  StepSeconds(2);
  // A loop that ran on through the pause would be a second further, and one that started over
  // would be back at 0. The check that it stopped beyond 1.5 keeps a restart from passing as a
  // resume.
  const float stopped = StageTime(Env::CAMERA_ANIMATION_NAME_MAIN_LOOP);
  m_environment->Pause();
  EXPECT_NE(m_camera->Object().Parent(), CompeEffectManager::Instance()->CameraParent());
  StepSeconds(1);
  m_environment->Resume();
  EXPECT_EQ(m_camera->Object().Parent(), CompeEffectManager::Instance()->CameraParent());
  EXPECT_NEAR(StageTime(Env::CAMERA_ANIMATION_NAME_MAIN_LOOP), stopped, 0.05f);
  EXPECT_GT(stopped, 1.5f);
}

TEST_F(CompeTopEnvironmentTest, AFinishedWinShowsItsLastPoseWithoutPlaying) {
  Open();
  SceneObject& rig = *CompeEffectManager::Instance()->CameraParent();
  // The offsets below are measured from here, so the test does not depend on where the rig stands.
  const Vec3 rest = rig.LocalPosition();
  m_environment->PlayCameraWinRedFinish();
  StepFrames(1);
  // The red clip ends 0.35 units towards the red key and closer to the stage.
  EXPECT_NEAR(rig.LocalPosition().x - rest.x, 0.35f, 0.01f);
  // Five more frames without movement show that the pose is held and not merely passed by a
  // playing clip. The held clip still counts as the current one.
  StepFrames(5);
  EXPECT_NEAR(rig.LocalPosition().x - rest.x, 0.35f, 0.01f);
  EXPECT_EQ(m_environment->CurrentCameraAnimationName(), Env::CAMERA_ANIMATION_NAME_WIN_RED);
  m_environment->PlayCameraWinBlue();
  // The ordinary win starts its clip from 0, unlike the finished form above, which goes straight
  // to the end.
  EXPECT_FLOAT_EQ(m_stage->State(Env::CAMERA_ANIMATION_NAME_WIN_BLUE)->time, 0);
  m_environment->PlayCameraLoop(common::CompetitionTeam::TEAM_RED);
  EXPECT_EQ(m_environment->CurrentCameraAnimationName(), Env::CAMERA_ANIMATION_NAME_MAIN_LOOP);
}

}  // namespace
}  // namespace varnex::Main::Competition

/*
 * Drives the opening overlay of a tournament room through its states: Play runs the clip in, the
 * clip's end calls FinishAnimation and the overlay rests in Pause, the close button runs the clip
 * out, and the second FinishAnimation hides the overlay, sets Stop and calls back. The same
 * FinishAnimation therefore means different things by state, and the tests also call it by hand at
 * moments when it must have no effect.
 */
#include "outgame/tournaments/room/compe_top_start_effect.h"

#include <set>

#include <gtest/gtest.h>

#include "app/audio/audio_manager.h"
#include "app/audio/audio_player.h"
#include "app/entry_point.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/controls/button.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex::Main::Competition {
namespace {

using State = CompeTopStartEffect::EStartEffectState;

// An overlay whose two clips call FinishAnimation at their ends, as the room's does.
class CompeTopStartEffectTest : public testing::Test {
 protected:
  void SetUp() override {
    EntryPoint::StartOffline();
    SceneObject& root = Spawn(R"(
canvas: 0
children:
  - name: Start
    components:
      - ClipPlayer:
          auto_play: false
          clips:
            in: {length: 0.5, events: [1 FinishAnimation]}
            out: {length: 0.3, events: [1 FinishAnimation]}
      - CompeTopStartEffect:
          {m_effectAnimator: ., m_animStartToPause: in, m_animPauseToFinish: out,
           m_goCloseButton: Close, m_btnClose: Close}
    children:
      - {name: Close, size: 200, box: panel, components: [UiButton]}
)");
    m_effect = root.GetComponentInChildren<CompeTopStartEffect>(Inactive::Include);
    m_effect->Init();
    StepFrames(1);
  }

  // Presses the button as a player could, so it must be showing first. A failed ASSERT leaves just
  // this helper, not the test that called it.
  void Close() {
    ASSERT_TRUE(m_effect->Object().FindChild("Close")->IsActiveSelf());
    m_effect->Object().FindChild("Close")->GetComponent<UiButton>()->Clicked().Emit();
  }

  CompeTopStartEffect* m_effect = nullptr;
};

TEST_F(CompeTopStartEffectTest, HoldsOnItsPoseUntilClosedThenCallsBackOnce) {
  int calls = 0;
  m_effect->Play([&] { ++calls; });
  EXPECT_TRUE(m_effect->Object().IsActive());
  EXPECT_FALSE(m_effect->Object().FindChild("Close")->IsActiveSelf());
  // One second covers the opening clip of 0.5 s. The two seconds after it show that the pose has
  // no time limit of its own.
  StepSeconds(1);
  EXPECT_EQ(m_effect->State(), State::Pause);
  StepSeconds(2);
  EXPECT_EQ(calls, 0);
  Close();
  // Enough for the closing clip of 0.3 s, whose end hides the overlay and calls back.
  StepSeconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(m_effect->Object().IsActiveSelf());
  // A late end of a clip finds the overlay stopped and must not call back a second time.
  m_effect->FinishAnimation();
  EXPECT_EQ(calls, 1);
}

TEST_F(CompeTopStartEffectTest, TheOpeningSoundsAndAFinishWhileHeldChangesNothing) {
  AcAudioManager::LoadSE("main");
  // The sounds load over several frames; Play has to wait for them or there would be no clip to
  // hear.
  ASSERT_TRUE(StepUntil([] { return AcAudioManager::IsLoadSEComplete("main"); }));
  int calls = 0;
  m_effect->Play([&] { ++calls; });
  StepFrames(1);
  // Several players may sound at once, so the names are gathered and the opening's is looked for
  // among them.
  std::set<std::string> heard;
  for (const AcAudioPlayer* player : AcAudioManager::Instance()->AudioSePlayers()) {
    if (player->IsPlaying()) heard.insert(player->Source->Clip()->Name());
  }
  EXPECT_TRUE(heard.contains("se_ui_comp_start00"));
  StepSeconds(1);
  ASSERT_EQ(m_effect->State(), State::Pause);
  // In Pause no clip is running, so an end reported now must neither close the overlay nor lock
  // its button.
  m_effect->FinishAnimation();
  EXPECT_EQ(m_effect->State(), State::Pause);
  EXPECT_TRUE(m_effect->Object().IsActiveSelf());
  EXPECT_TRUE(m_effect->Object().FindChild("Close")->GetComponent<UiButton>()->IsInteractable());
  EXPECT_EQ(calls, 0);
}

TEST_F(CompeTopStartEffectTest, WithoutACallbackItEndsSilently) {
  m_effect->Play(nullptr);
  StepSeconds(1);
  Close();
  StepSeconds(1);
  EXPECT_EQ(m_effect->State(), State::Stop);
  EXPECT_FALSE(m_effect->Object().IsActiveSelf());
}

TEST_F(CompeTopStartEffectTest, StoppedWhileOpeningItNeverCallsBack) {
  int calls = 0;
  m_effect->Play([&] { ++calls; });
  // At 0.2 s the clip of 0.5 s is still running. Stop hides the overlay at once and drops the
  // callback, so neither the end reported by hand nor the second that follows may bring it back.
  StepSeconds(0.2f);
  m_effect->Stop();
  m_effect->FinishAnimation();
  EXPECT_EQ(m_effect->State(), State::Stop);
  EXPECT_FALSE(m_effect->Object().IsActiveSelf());
  StepSeconds(1);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace varnex::Main::Competition

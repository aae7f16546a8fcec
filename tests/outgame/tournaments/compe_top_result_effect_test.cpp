/*
 * Runs the result effect of a tournament room in simulated time and checks what shows at chosen
 * moments. SetUp loads the stage's effects, starts both key loops and wires CompeTopResultEffect
 * to a result panel that stands beside it; the tests then call Play, which runs the whole
 * sequence, or SetPlayed, which goes straight to the end. They look at three places: the effects
 * on the stage through Fx, the effect's own objects through Part, and the result panel through
 * Panel, Says, Points and Fill. Most expectations depend on steps that add up to a time just
 * before or after an event of the animation.
 */
#include "outgame/tournaments/room/compe_top_result_effect.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "assets/local_content.h"
#include "engine/anim/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "outgame/tournaments/room/compe_effect_manager.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "protocol/common/competition.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/layout_checks.h"
#include "support/master_data.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Competition {
namespace {

using common::CompetitionTeam;
constexpr auto kBlue = CompetitionTeam::TEAM_BLUE;
constexpr auto kRed = CompetitionTeam::TEAM_RED;
constexpr auto kNone = CompetitionTeam::TEAM_NONE;

// The room's result layout over the stage's effects. The trigger comes about 0.53 s after Play
// without a fade; the animation then calls the four operations at 0.5, 0.8, 3 and 3.2 seconds and
// shows the close button at 3.3; a member's result ends 6 seconds after the word.
class CompeTopResultEffectTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadMasterData();
    LocalContent::MountEverything();
    SceneObject& stage = Spawn(R"(
components:
  - CompeEffectManager:
      {m_tfCenter: A, m_tfKeyBlue: Blue, m_tfKeyRed: Red, m_tfSnowstormParent: A,
       m_tfSnowstorm: A, m_tfTextWin: A, m_tfTextWinLoop: A, m_tfTextLose: A,
       m_tfTextLoseLoop: A, m_tfTextPlusBlue: A, m_tfTextPlusRed: A, m_tfCameraParent: A,
       m_cameraAnimation: A}
children: [{name: A, components: [ClipPlayer]}, {name: Blue}, {name: Red}]
)");
    m_stage = stage.GetComponent<CompeEffectManager>();
    // The effects are waited for before the first of them is played; the loops below and every
    // result draw on what is loaded here.
    Await(m_stage->InitAndPreLoadEffect());
    m_stage->SetEnable(true);
    // Both keys loop before a result comes, as a starting state that the result has to replace:
    // ASeenResultShowsItsEndAtOnce checks that the red loop is gone.
    m_stage->PlayEffectKeyBlueLoop();
    m_stage->PlayEffectKeyRedLoop();
    m_room = &Spawn(R"(
name: Room
canvas: 0
children:
  - {use: Main/compe/room/result_panel}
  - use: Main/compe/room/result_effect
    override:
      Result:
        components:
          - CompeTopResultEffect:
              m_goContents: [Room/ResultPanel]
              m_txtPointBlue: [Room/ResultPanel/Teams/Points/Blue/Points]
              m_txtPointRed: [Room/ResultPanel/Teams/Points/Red/Points]
              m_imgGraphBlue: Room/ResultPanel/Bar/Blue
              m_imgGraphRed: Room/ResultPanel/Bar/Red
              m_imgResultGraph: [Room/ResultPanel/Teams/Points/Ring/Fill]
              m_goImageWin: Room/ResultPanel/Head/Win
              m_goImageLose: Room/ResultPanel/Head/Lose
              m_goImageDraw: Room/ResultPanel/Head/Draw
              m_goGuildIcon: Room/ResultPanel/Teams/Guilds
              m_blueTeamGuildIcon: Room/ResultPanel/Teams/Guilds/Blue
              m_redTeamGuildIcon: Room/ResultPanel/Teams/Guilds/Red
)");
    // Inactive::Include is needed to find the component on an object that is switched off, as the
    // result is while it does not play.
    m_result = m_room->GetComponentInChildren<CompeTopResultEffect>(Inactive::Include);
    // A state without an answer is enough here, because the totals, the winner and the player's
    // team come in through Play and SetPlayed.
    m_result->Init(MakePtr<CompeTopState>());
    StepFrames(1);
  }

  // Looks below the result itself, while Panel looks below the result panel next to it. Both
  // dereference what they find, so the path must exist.
  SceneObject& Part(const std::string& path) const { return *m_result->Object().FindChild(path); }
  SceneObject& Panel(const std::string& path) const {
    return *m_room->FindChild("ResultPanel/" + path);
  }
  bool Shown(const std::string& path) const { return Part(path).IsActiveSelf(); }
  bool Says(const std::string& word) const { return Panel("Head/" + word).IsActiveSelf(); }
  std::string Points(const std::string& team) const {
    return Panel("Teams/Points/" + team + "/Points").GetComponent<UiText>()->Text();
  }
  float Fill(const std::string& path) const {
    return Panel(path).GetComponent<UiImage>()->FillAmount();
  }
  // True while the named effect is showing on the stage; one that has ended or was replaced is no
  // longer found.
  bool Fx(const char* name) const { return m_stage->FindShown(name) != nullptr; }

  SceneObject* m_room = nullptr;
  CompeEffectManager* m_stage = nullptr;
  CompeTopResultEffect* m_result = nullptr;
};

TEST_F(CompeTopResultEffectTest, BothTotalsCountToTheSmallerThenTheWinnerGoesOn) {
  m_result->Play(5, 3, kBlue, kBlue, true);
  // The trigger at about 0.53 s puts the four operations at about 1.03, 1.33, 3.53 and 3.73 s. At
  // 2.45 s both totals stand at the smaller one, 3.
  StepSeconds(2.45f);
  EXPECT_EQ(Points("Blue"), "3");
  EXPECT_EQ(Points("Red"), "3");
  // Now at 3.35 s: blue alone has gone on from 3 to 5.
  StepSeconds(0.9f);
  EXPECT_EQ(Points("Blue"), "5");
  EXPECT_EQ(Points("Red"), "3");
  // Blue's share of all points: 5 of 5 + 3, which is 0.625 for the bar and the ring alike.
  EXPECT_FLOAT_EQ(Fill("Bar/Blue"), 5.0f / 8);
  EXPECT_FLOAT_EQ(Fill("Teams/Points/Ring/Fill"), 5.0f / 8);
  EXPECT_TRUE(Fx(CompeEffectManager::EFFECT_NAME_KEY_BLUE_WIN));
  // At 3.85 s the last operation, at about 3.73 s, has passed, so the snow and the word are both
  // there.
  StepSeconds(0.5f);
  EXPECT_TRUE(Fx(CompeEffectManager::EFFECT_NAME_SNOWSTORM_BLUE));
  EXPECT_TRUE(Fx(CompeEffectManager::EFFECT_NAME_TEXT_WIN));
  // At 9.95 s the 6 seconds after the word are over: the word effect has gone and the panel's
  // image has taken its place.
  StepSeconds(6.1f);
  EXPECT_TRUE(Says("Win"));
  EXPECT_FALSE(Says("Lose"));
  EXPECT_FALSE(Fx(CompeEffectManager::EFFECT_NAME_TEXT_WIN));
}

TEST_F(CompeTopResultEffectTest, SomeoneInNeitherTeamSeesNoWordMarkSnowOrImage) {
  m_result->Play(1, 4, kRed, kNone, true);
  // By 3.9 s a team's player would have seen all of these effects, so their absence is not a
  // matter of being early.
  StepSeconds(3.9f);
  EXPECT_FALSE(Fx(CompeEffectManager::EFFECT_NAME_TEXT_WIN));
  EXPECT_FALSE(Fx(CompeEffectManager::EFFECT_NAME_TEXT_LOSE));
  EXPECT_FALSE(Fx(CompeEffectManager::EFFECT_NAME_SNOWSTORM_RED));
  EXPECT_FALSE(Fx(CompeEffectManager::EFFECT_NAME_YOURTEAM_LOOP));
  // The shorter wait of someone who did not play ends it.
  StepSeconds(2.2f);
  EXPECT_FALSE(Says("Win"));
  EXPECT_FALSE(Says("Lose"));
  // The shortcut to the end has to treat an onlooker as Play does, with neither image.
  m_result->SetPlayed(1, 4, kRed, kNone);
  EXPECT_FALSE(Says("Win"));
  EXPECT_FALSE(Says("Lose"));
}

TEST_F(CompeTopResultEffectTest, ALosingRedPlayerLosesTheMarkTwoSecondsAfterItsKey) {
  m_result->Play(4, 2, kBlue, kRed, true);
  StepSeconds(0.2f);
  EXPECT_TRUE(Fx(CompeEffectManager::EFFECT_NAME_YOURTEAM_LOOP));
  // At 1.2 s the first operation, at about 1.03 s, has just shown the losing red key.
  StepSeconds(1);
  EXPECT_TRUE(Fx(CompeEffectManager::EFFECT_NAME_KEY_RED_LOSE));
  // The mark goes about 2 seconds after the key, at 3.03 s. The checks stand on both sides of
  // that, at 2.8 and 3.3 s.
  StepSeconds(1.6f);
  EXPECT_TRUE(Fx(CompeEffectManager::EFFECT_NAME_YOURTEAM_LOOP));
  StepSeconds(0.5f);
  EXPECT_FALSE(Fx(CompeEffectManager::EFFECT_NAME_YOURTEAM_LOOP));
  // At 3.9 s, past the last operation, the word for the loss is up.
  StepSeconds(0.6f);
  EXPECT_TRUE(Fx(CompeEffectManager::EFFECT_NAME_TEXT_LOSE));
}

TEST_F(CompeTopResultEffectTest, TheFadeRunsBothWaysUnlessSkipped) {
  auto* fade = m_result->Object().Parent()->FindChild("Fade")->GetComponent<AlphaTween>();
  // The last argument of Play skips the fade: a second later the fade's tween has still not been
  // enabled.
  m_result->Play(2, 1, kBlue, kBlue, true);
  StepSeconds(1);
  EXPECT_FALSE(fade->IsEnabled());
  m_result->Init(MakePtr<CompeTopState>());
  m_result->Play(2, 1, kBlue, kBlue, false);
  StepFrames(2);
  // With the fade the result stays hidden at first. The fade runs forward, the result is switched
  // on behind it, and the fade then runs back to uncover it.
  EXPECT_FALSE(m_result->Object().IsActiveSelf());
  EXPECT_EQ(fade->Direction(), TweenDirection::Forward);
  StepSeconds(0.6f);
  EXPECT_TRUE(m_result->Object().IsActiveSelf());
  StepSeconds(0.4f);
  EXPECT_EQ(fade->Direction(), TweenDirection::Reverse);
}

// The close button and the end of the wait both finish the result; only the first may.
TEST_F(CompeTopResultEffectTest, ClosingEarlyFinishesOnceAndTheWaitThenDoesNothing) {
  m_result->Play(3, 1, kBlue, kBlue, true);
  // At 5 s the close button has been up since about 3.83 s, while the wait would run on to about
  // 9.73 s.
  StepSeconds(5);
  ASSERT_TRUE(Shown("CloseRoot"));
  Part("CloseRoot/Close").GetComponent<UiButton>()->Clicked().Emit();
  EXPECT_TRUE(Says("Win"));
  // Hiding the image by hand sets a trap: if the wait finished the result a second time, it would
  // switch the image on again. Six more seconds reach 11 s, well past the end of the wait.
  Panel("Head/Win").SetActive(false);
  StepSeconds(6);
  EXPECT_FALSE(Says("Win"));
}

TEST_F(CompeTopResultEffectTest, ASeenResultShowsItsEndAtOnce) {
  // No time is stepped after this call, so all that follows has to be in place when SetPlayed
  // returns.
  m_result->SetPlayed(6, 2, kBlue, kBlue);
  EXPECT_TRUE(Says("Win"));
  EXPECT_FALSE(Says("Lose"));
  EXPECT_EQ(Points("Blue"), "6");
  EXPECT_EQ(Points("Red"), "2");
  EXPECT_TRUE(Fx(CompeEffectManager::EFFECT_NAME_KEY_BLUE_WIN_END));
  EXPECT_FALSE(Fx(CompeEffectManager::EFFECT_NAME_KEY_RED_LOOP));
  EXPECT_TRUE(Fx(CompeEffectManager::EFFECT_NAME_SNOWSTORM_BLUE));
  EXPECT_TRUE(Fx(CompeEffectManager::EFFECT_NAME_YOURTEAM_LOOP));
}

// Equal totals: neither team won. The result counts both up and ends as any other, with the
// close button; nobody is told of a win or a loss, and the players are told of the draw.
TEST_F(CompeTopResultEffectTest, ADrawCountsBothUpAndEndsWithNeitherWinNorLoss) {
  m_result->Play(3, 3, kNone, kBlue, true);
  StepSeconds(3.5f);
  EXPECT_EQ(Points("Blue"), "3");
  EXPECT_EQ(Points("Red"), "3");
  EXPECT_FALSE(Fx(CompeEffectManager::EFFECT_NAME_SNOWSTORM_BLUE));
  EXPECT_FALSE(Fx(CompeEffectManager::EFFECT_NAME_TEXT_WIN));
  EXPECT_FALSE(Fx(CompeEffectManager::EFFECT_NAME_TEXT_LOSE));
  EXPECT_FALSE(Says("Draw"));
  // At 5 s the players have been told of the draw and can close; before that, at 3.5 s, the image
  // was still hidden.
  StepSeconds(1.5f);
  EXPECT_TRUE(Says("Draw"));
  EXPECT_TRUE(Shown("CloseRoot"));
  // At 11 s the wait is over as well. The background is off and the draw stays on the panel.
  StepSeconds(6);
  EXPECT_FALSE(Part("Bg").GetComponent<UiImage>()->IsEnabled());
  EXPECT_FALSE(Says("Win"));
  EXPECT_FALSE(Says("Lose"));
  EXPECT_TRUE(Says("Draw"));
  m_result->SetPlayed(3, 3, kNone, kRed);
  EXPECT_EQ(Points("Red"), "3");
  EXPECT_FALSE(Says("Win"));
  EXPECT_FALSE(Says("Lose"));
  EXPECT_TRUE(Says("Draw"));
  // The same draw for someone in neither team: the image left by the call before has to be taken
  // away again.
  m_result->SetPlayed(3, 3, kNone, kNone);
  EXPECT_FALSE(Says("Draw"));
}

// The room's screen stands above the footer and the views' close panel, which stay on top of it:
// the result's OK keeps clear of both.
TEST_F(CompeTopResultEffectTest, TheOkClearsTheFooterAndTheClosePanel) {
  constexpr int kFooterHeight = 176;
  constexpr int kClosePanelHeight = 136;
  // The close panel stands on the footer, from 176 up to 176 + 136 = 312 above the bottom edge.
  // Doubled braces are literal ones for fmt; {0} is used twice, as the panel's offset and as the
  // footer's height.
  Spawn(fmt::format(R"(
canvas: 1
children:
  - {{name: ClosePanel, anchor: bottom_edge, offset: [0, {0}], height: {1}}}
  - {{name: Footer, anchor: bottom_edge, height: {0}}}
)",
                    kFooterHeight, kClosePanelHeight));
  m_result->Play(3, 1, kBlue, kBlue, true);
  // The button has to be showing for its place to count, and at 5 s it is.
  StepSeconds(5);
  LayoutChecks::ExpectApart({"ResultEffect/Result/CloseRoot/Close", "ClosePanel", "Footer"});
}

}  // namespace
}  // namespace varnex::Main::Competition

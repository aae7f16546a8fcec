/*
 * Checks the controls for changing teams in a custom room, and the limit on how fast a request can
 * be repeated. The first test builds four bare objects, lets Show switch them for one situation
 * after another, and compares both the visible controls and the marks it returns. The second steps
 * the frame count by hand to find the exact frame at which a new request passes.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls/button.h"
#include "outgame/battlemenu/rooms/custom_room_view.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex::Main::Battle::Custom {
namespace {

constexpr int kMe = 7;
constexpr int kOther = 9;

// Which controls show, as "request answer cancel asked", with the answer's state in brackets.
std::string Shown(SceneObject& root) {
  std::string shown;
  for (const char* name : {"Request", "Answer", "Cancel", "Asked"}) {
    SceneObject& object = *root.FindChild(name);
    // Hidden controls add nothing, so an empty result means that none of the four shows.
    if (!object.IsActiveSelf()) continue;
    shown += std::string(shown.empty() ? "" : " ") + name;
    if (std::string_view(name) == "Answer" && !object.GetComponent<UiButton>()->IsInteractable()) {
      shown += "(off)";
    }
  }
  return shown;
}

TEST(TeamChangeButtonsTest, ShowTheRoomsRequestAndMarkTheSeats) {
  SceneObject& root = Spawn(R"(
children:
  - {name: Request, components: [UiButton]}
  - {name: Answer, components: [UiButton]}
  - {name: Cancel, components: [UiButton]}
  - {name: Asked}
)");
  // Built on the controls of the spawned tree, so what Show changes can be read back through root.
  const TeamChangeButtons buttons{*root.FindChild("Request")->GetComponent<UiButton>(),
                                  *root.FindChild("Answer")->GetComponent<UiButton>(),
                                  *root.FindChild("Cancel")->GetComponent<UiButton>(),
                                  *root.FindChild("Asked")};
  struct Case {
    const char* what;
    bool audience;
    int asker;
    int askerTeam;
    int myTeam;
    const char* shown;
    bool myRequestMark;
    bool otherRequestMark;
    bool team1AnswerMark;
    bool team2AnswerMark;
  };
  // An asker of 0 means that nobody asked. The answer mark falls on the team facing the asker's: a
  // request from team 1 marks team 2, and one from team 2 marks team 1.
  const Case cases[] = {
      {"nothing asked", false, 0, 0, 1, "Request", false, false, false, false},
      {"asked by me", false, kMe, 1, 1, "Cancel", true, false, false, true},
      {"asked by the other team", false, kOther, 2, 1, "Answer Asked", false, true, true, false},
      {"asked by my own team", false, kOther, 1, 1, "Answer(off)", false, true, false, true},
  };
  for (const Case& c : cases) {
    const TeamChangeMarks marks = buttons.Show(c.audience, c.asker, c.askerTeam, kMe, c.myTeam);
    EXPECT_EQ(Shown(root), c.shown) << c.what;
    EXPECT_EQ(marks.IsRequest(kMe), c.myRequestMark) << c.what;
    EXPECT_EQ(marks.IsRequest(kOther), c.otherRequestMark) << c.what;
    EXPECT_EQ(marks.IsAnswer(1), c.team1AnswerMark) << c.what;
    EXPECT_EQ(marks.IsAnswer(2), c.team2AnswerMark) << c.what;
  }

  // An audience only loses the request button, and its seats carry no marks.
  buttons.Show(false, 0, 0, kMe, 1);
  // The call before this one brought the request button back, so here it is the audience flag that
  // hides it. For a player of team 1 the same request would mark kOther and team 1, as in the
  // third case above.
  const TeamChangeMarks audience = buttons.Show(true, kOther, 2, kMe, 0);
  EXPECT_EQ(Shown(root), "");
  EXPECT_FALSE(audience.IsRequest(kOther));
  EXPECT_FALSE(audience.IsAnswer(1));
}

// The refused takes at frames 0 and 9 do not restart the wait, since frame 10 passes.
TEST(TeamChangeButtonsTest, ARequestTappedAgainWithinTenFramesIsDropped) {
  TeamChangeThrottle throttle;
  EXPECT_TRUE(throttle.Take());
  EXPECT_FALSE(throttle.Take()) << "the same frame";
  StepFrames(9);
  EXPECT_FALSE(throttle.Take()) << "a frame too early";
  StepFrames(1);
  EXPECT_TRUE(throttle.Take());
}

}  // namespace
}  // namespace varnex::Main::Battle::Custom

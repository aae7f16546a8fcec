#include <fmt/format.h>

#include "drive/driver.h"
#include "engine/base/files.h"
#include "engine/io/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "outgame/home/widgets/guild_icons.h"
#include "outgame/tournaments/room/compe_top_result_effect.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/tournaments/room/compe_top_view.h"
#include "protocol/common/competition.h"
#include "protocol/message/competition.h"
#include "support/layout_checks.h"
#include "support/own_tournament_room.h"

namespace varnex::Main::Competition {
namespace {

using common::CompetitionTeam;

// The result of a tournament in its room, as the player sees it: played over the room, then left
// at its end on the stage when the player comes back from the prize winners.
class CompeRoomResultTest : public OwnTournamentRoomTest {
 protected:
  // Ann makes a tournament and stands in its room; the room is then told that it has finished.
  void OpenFinishedRoom() {
    OpenOwnRoom("Walk Cup");
    TellTheRoomItHasFinished();
    m_result = CompeTopView::Find()->Object().GetComponentInChildren<CompeTopResultEffect>(
        Inactive::Include);
  }
  // The stand-in's tournament still recruits; each fetch of the room has to be told again.
  static void TellTheRoomItHasFinished() {
    CompeTopView& view = *CompeTopView::Find();
    view.State()->RoomInfo()->competitionState = common::CompetitionState::STATE_FINISH;
    view.UpdateView();
  }
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("VARNEX_SHOTS"))
      Do({fmt::format("shot {}/{}.png", folder, name)});
  }

  CompeTopResultEffect* m_result = nullptr;
};

constexpr const char* kOk = "MenuCompeTop/ResultEffect/Result/CloseRoot/Close";
constexpr const char* kPanel = "MenuCompeTop/Middle/ResultPanel";

// Each in sight and apart: the organiser's line, the result's panel and its word, the battle log
// and the room's buttons.
void ExpectTheRoomInSight(const std::string& word) {
  LayoutChecks::ExpectApart({"MenuCompeTop/Head/Card/Names/Owner", kPanel,
                             "MenuCompeTop/Tabs/TabMenu/Area", "MenuCompeTop/Tabs/TabMenu/MyScore",
                             "MenuCompeTop/Foot/Buttons"});
  LayoutChecks::ExpectWhole(kPanel);
  EXPECT_EQ(drive::Execute(fmt::format("expect {}/Head {}", kPanel, word)), "");
}

// The result plays over the room and its OK, where the room's buttons were, leads to the prize
// winners; back in the room it lies at its end on the stage, clear of the rest, and names the
// outcome, a draw's too.
TEST_F(CompeRoomResultTest, TheResultEndsOnTheStageClearOfTheRoom) {
  OpenFinishedRoom();
  const CompetitionTeam team = CompeTopView::Find()->State()->MyTeam();
  m_result->Play(5, 5, CompetitionTeam::TEAM_NONE, team, false);
  StepSeconds(4.5f);
  Shot("room_result_draw_playing");
  LayoutChecks::ExpectApart({kOk, kPanel, "MenuCompeTop/Tabs/TabMenu/Area"});
  EXPECT_EQ(LayoutChecks::At("MenuCompeTop/Foot").GetComponent<UiGroup>()->Alpha(), 0);
  Do({std::string("tap ") + kOk, "wait MenuCompePrizeWinners 10",
      "tap MenuCloseButtons/Deeper/ButtonBack", "wait MenuCompeTop/Foot/Buttons 10"});
  TellTheRoomItHasFinished();
  StepSeconds(1);
  Shot("room_result_draw");
  ExpectTheRoomInSight("IT'S A DRAW");
  // Nothing of the result holds the room's buttons any more.
  EXPECT_EQ(drive::Execute("tap MenuCompeTop/Foot/Buttons/Sub/Action"), "");
  Do({"wait MenuCompePrizeWinners 10", "tap MenuCloseButtons/Deeper/ButtonBack",
      "wait MenuCompeTop/Foot/Buttons 10"});
  TellTheRoomItHasFinished();

  m_result->SetPlayed(7, 3, team, team);
  StepSeconds(1);
  Shot("room_result_won");
  ExpectTheRoomInSight("YOUR TEAM WON");
  // A guild tournament's two guilds stand beside the lands.
  LayoutChecks::At(kPanel).FindChild("Teams/Guilds")->SetActive(true);
  for (const char* side : {"Blue", "Red"}) {
    LayoutChecks::At(kPanel)
        .FindChild(std::string("Teams/Guilds/") + side)
        ->GetComponent<Community::UserGuild::GuildMiniIconComponent>()
        ->SetData({1, side, true, 1});
  }
  StepSeconds(1);
  Shot("room_result_guilds");
  ExpectTheRoomInSight("YOUR TEAM WON");
  LayoutChecks::ExpectApart({std::string(kPanel) + "/Teams/Guilds/Blue",
                             std::string(kPanel) + "/Teams/Points/Blue/Points",
                             std::string(kPanel) + "/Teams/Points/Ring",
                             std::string(kPanel) + "/Teams/Points/Red/Points",
                             std::string(kPanel) + "/Teams/Guilds/Red"});
  Do({"tap MenuCompeTop/Tabs/TabMenu/Bar/Expand", "seconds 1"});
  Shot("room_result_tabs_open");
}

// The result waits after its word for the OK to be read and taken: taken late in that wait, it
// opens the prize winners at once, and the end of the wait opens them no second time.
TEST_F(CompeRoomResultTest, TheOkCanBeTakenUntilTheWaitAfterTheWordRunsOut) {
  OpenFinishedRoom();
  const CompetitionTeam team = CompeTopView::Find()->State()->MyTeam();
  const bool isBlue = team == CompetitionTeam::TEAM_BLUE;
  m_result->Play(isBlue ? 3 : 2, isBlue ? 2 : 3, team, team, false);
  const auto isWordShown = [] {
    for (const UiText* label : LayoutChecks::At("TextWin").GetComponentsInChildren<UiText>()) {
      if (label->Text() == "VICTORY" && label->Object().IsActive()) return true;
    }
    return false;
  };
  float seconds = 0;
  constexpr float kStep = 0.1f;
  for (; !isWordShown() && seconds < 10; seconds += kStep) StepSeconds(kStep);
  ASSERT_TRUE(isWordShown()) << "no word after " << seconds << " s";
  const auto areWinnersOpen = [] {
    const SceneObject* winners = SceneObject::Find("MenuCompePrizeWinners");
    return winners && winners->IsActive();
  };
  // Most of the six seconds that the room waits.
  StepSeconds(5.5f);
  // Taken at once: the wait goes on meanwhile.
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    drive::Execute(fmt::format("shot {}/room_result_ok_late.png", folder));
  ASSERT_FALSE(areWinnersOpen());
  EXPECT_TRUE(LayoutChecks::At(kOk).IsActive());
  EXPECT_EQ(LayoutChecks::At(kOk).GetComponentInParent<UiGroup>()->Alpha(), 1);
  EXPECT_EQ(drive::Execute(std::string("tap ") + kOk), "");
  StepSeconds(0.5f);
  EXPECT_TRUE(areWinnersOpen());
  // Past the end of the wait, one step back is the room.
  StepSeconds(2);
  Do({"tap MenuCloseButtons/Deeper/ButtonBack", "wait MenuCompeTop/Foot/Buttons 10"});
  EXPECT_FALSE(areWinnersOpen());
  // The result has finished: its word and its OK gone, the outcome on the panel.
  EXPECT_FALSE(isWordShown());
  EXPECT_EQ(SceneObject::Find(kOk), nullptr);
  EXPECT_EQ(drive::Execute(fmt::format("expect {}/Head YOUR TEAM WON", kPanel)), "");
}

// The big word of the result, on the stage behind the room, stands whole in sight between the
// tournament's card and the panel, which counts the lands meanwhile, whichever side the camera
// turns to: the player's team's win, then its loss.
TEST_F(CompeRoomResultTest, TheWordOfTheResultStandsClearOfItsPanel) {
  OpenFinishedRoom();
  const CompetitionTeam team = CompeTopView::Find()->State()->MyTeam();
  const CompetitionTeam other =
      team == CompetitionTeam::TEAM_BLUE ? CompetitionTeam::TEAM_RED : CompetitionTeam::TEAM_BLUE;
  for (const auto& [winner, text] : {std::pair(team, "VICTORY"), std::pair(other, "DEFEAT")}) {
    SCOPED_TRACE(text);
    // As the room sets itself up.
    m_result->Init(CompeTopView::Find()->State());
    const bool isBlue = winner == CompetitionTeam::TEAM_BLUE;
    m_result->Play(isBlue ? 3 : 2, isBlue ? 2 : 3, winner, team, false);
    StepSeconds(4.5f);
    Shot(fmt::format("room_result_word_{}", text));
    const UiText* word = nullptr;
    for (const char* anchor : {"TextWin", "TextLose"}) {
      for (const UiText* label : LayoutChecks::At(anchor).GetComponentsInChildren<UiText>()) {
        if (label->Text() == text) word = label;
      }
    }
    ASSERT_NE(word, nullptr) << "the word shows";
    const Rect seen = UiRect::Of(word->Object()).ScreenRect();
    for (const char* other : {"MenuCompeTop/Head/Card", kPanel, "MenuCompeTop/Tabs/TabMenu", kOk}) {
      const Rect box = LayoutChecks::Box(other);
      EXPECT_FALSE(LayoutChecks::Meet(seen, box))
          << "the word from " << seen.y << " to " << seen.Max().y << " meets " << other << " from "
          << box.y << " to " << box.Max().y;
    }
    const Vec2 screen = Screen::Size();
    EXPECT_TRUE(seen.x >= 0 && seen.y >= 0 && seen.Max().x <= screen.x && seen.Max().y <= screen.y)
        << "the word leaves the screen";
    Do({std::string("tap ") + kOk, "wait MenuCompePrizeWinners 10",
        "tap MenuCloseButtons/Deeper/ButtonBack", "wait MenuCompeTop/Foot/Buttons 10"});
    // The room shows the result seen at once; the next plays anew.
    TellTheRoomItHasFinished();
    StepSeconds(1);
  }
}

}  // namespace
}  // namespace varnex::Main::Competition

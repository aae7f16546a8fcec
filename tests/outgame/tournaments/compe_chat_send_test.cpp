#include "assets/local_content.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "masterdata/text/ngword_table.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/tournaments/room/compe_top_tab_menu.h"
#include "protocol/message/competition.h"
#include "support/engine/text_assets.h"
#include "support/home_test.h"
#include "support/master_data.h"

namespace varnex::Main::Competition {
namespace {

using testing::HasSubstr;
using testing::Not;

// The chat input of a room's tab menu on the home, talking to the stand-in.
class CompeChatSendTest : public HomeTest {
 protected:
  void SetUp() override {
    Do({"home"});
    LocalContent::MountEverything();
    SetTunable("COMPE_CHAT_CHARACTER_LIMIT", {5, 0, 0, 0, 0, 0});
    SceneObject& root = Spawn("canvas: 40\nchildren: [{use: Main/compe/room/tab_menu}]");
    m_menu = root.GetComponentInChildren<CompeTopTabMenu>();
    auto answer = MakePtr<message::ResGetCompetitionInfo>();
    answer->room = MakePtr<common::CompetitionRoom>(
        common::CompetitionRoom{.roomId = 5,
                                .competitionState = common::CompetitionState::STATE_RECRUIT,
                                .isJoinHost = true,
                                .isJoined = true});
    auto state = MakePtr<CompeTopState>();
    state->Init(answer, common::CompeUserStatus::STATUS_JOINED);
    m_menu->Init(state);
    m_menu->SelectTab(ECompeTopTabIndex::Chat);
    Do({"frames 2", "standin commands"});
  }

  std::string Send(const std::string& text) {
    m_menu->Object().FindChild("Area/Chat/Input/Text")->GetComponent<UiInputField>()->SetText(text);
    m_menu->Object().FindChild("Area/Chat/Input/Send")->GetComponent<UiButton>()->Clicked().Emit();
    Do({"frames 10"});
    return drive::Execute("standin commands");
  }

  CompeTopTabMenu* m_menu = nullptr;
};

TEST_F(CompeChatSendTest, ALineOfTheLimitGoesAndALongerOneIsRefusedHere) {
  EXPECT_THAT(Send("abcdef"), Not(HasSubstr("SendChat")));
  EXPECT_THAT(drive::Execute("tree"), HasSubstr("The text is too long."));
  EXPECT_THAT(Send("abcde"), HasSubstr("SendChat"));
}

// A line typed past the limit is cut to it as the edit ends, so that what the player sees in the
// field when it is sent is what goes, and no dialog stops it.
TEST_F(CompeChatSendTest, ALineTypedPastTheLimitIsCutAsTheEditEndsAndGoes) {
  const std::string input = m_menu->Object().Path() + "/Area/Chat/Input";
  const auto field = [this] {
    return m_menu->Object().FindChild("Area/Chat/Input/Text")->GetComponent<UiInputField>()->Text();
  };
  Do({"tap " + input + "/Text", "type abcdefg"});
  EXPECT_EQ(field(), "abcdefg") << "whole while typed";
  Do({"tap " + input + "/Send", "frames 10"});
  EXPECT_THAT(drive::Execute("standin commands"), HasSubstr("SendChat"));
  EXPECT_THAT(drive::Execute("tree"), Not(HasSubstr("The text is too long.")));
  // This room is none of the stand-in's, so the field keeps the line that it sent.
  EXPECT_EQ(field(), "abcde");
}

// Return in the field sends the line as the button does.
TEST_F(CompeChatSendTest, ReturnInTheFieldSendsTheLine) {
  const std::string field = "tap " + m_menu->Object().Path() + "/Area/Chat/Input/Text";
  Do({field, "type abc", "key Enter", "frames 10"});
  EXPECT_THAT(drive::Execute("standin commands"), HasSubstr("SendChat"));
}

// A line with banned words stays in the field, starred, and is not sent.
TEST_F(CompeChatSendTest, BannedWordsAreStarredInTheFieldAndNotSent) {
  SetRows<AcMasterDataNgword>("word\nbad");
  EXPECT_THAT(Send("a bad"), Not(HasSubstr("SendChat")));
  EXPECT_THAT(drive::Execute("tree InformationDialog"), HasSubstr("They have been starred."));
  EXPECT_EQ(
      m_menu->Object().FindChild("Area/Chat/Input/Text")->GetComponent<UiInputField>()->Text(),
      "a*");
}

}  // namespace
}  // namespace varnex::Main::Competition

/*
 * Walks one button through the phases of a tournament and checks after each UpdateView which
 * action it has, whether it can be pressed and what it says. The room state and the button are the
 * same throughout, so each step starts from what the step before it left.
 */
#include "outgame/tournaments/room/compe_top_sub_button.h"

#include <gtest/gtest.h>

#include "assets/local_content.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "protocol/message/competition.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex::Main::Competition {
namespace {

using common::CompetitionState;
using Type = CompeTopSubButton::EActionButtonType;

// The room's second button through the phases of one tournament, as the room refreshes it.
TEST(CompeTopSubButtonTest, ThePhaseSetsTheActionAndACancelledRoomLeavesItAsItWas) {
  LoadMasterData();
  LocalContent::MountEverything();
  SceneObject& root = Spawn(R"(
canvas: 0
components: [{CompeTopSubButton: {m_btnAction: Action, m_txtBtnAction: Action}}]
column: [{use: widgets/plain_button, name: Action, icon: share, text: " "}]
)");
  StepFrames(1);
  auto& sub = *root.GetComponent<CompeTopSubButton>();
  const UiButton& button = *root.GetComponentInChildren<UiButton>();
  auto answer = MakePtr<message::ResGetCompetitionInfo>();
  answer->room = MakePtr<common::CompetitionRoom>(common::CompetitionRoom{.roomId = 4321});
  const auto state = MakePtr<CompeTopState>();
  state->Init(answer, common::CompeUserStatus::STATUS_NONE);
  // Init takes the state once; after that the room's fields are changed in place and UpdateView
  // reads them again.
  sub.Init(state);

  // One step: the phase and membership to set, then the action, the interactability and the label
  // expected after the refresh.
  struct Case {
    CompetitionState phase;
    bool isJoined;
    Type type;
    bool isInteractable;
    std::string label;
  };
  // The order counts. The cancelled room changes nothing, so its row expects Watch just because
  // the battle's row comes right before it; after a recruiting row it would have to expect Share.
  // The first two rows differ in membership alone, which decides between a locked and an open
  // Invite.
  for (const Case& step : std::vector<Case>{
           {CompetitionState::STATE_RECRUIT, false, Type::InactiveShare, false, "Invite"},
           {CompetitionState::STATE_RECRUIT, true, Type::Share, true, "Invite"},
           {CompetitionState::STATE_BATTLE, true, Type::Watch, true, "Watch"},
           {CompetitionState::STATE_CANCEL, true, Type::Watch, true, "Watch"},
           {CompetitionState::STATE_AGGREGATE, true, Type::InactiveWatch, false, "Watch"},
           {CompetitionState::STATE_FINISH, true, Type::PrizeWinner, true, "Prize winners"},
       }) {
    // Names the phase by its number in a failure, since the checks below are the same for each
    // row.
    SCOPED_TRACE(static_cast<int>(step.phase));
    state->RoomInfo()->competitionState = step.phase;
    state->RoomInfo()->isJoined = step.isJoined;
    sub.UpdateView(state, nullptr);
    EXPECT_EQ(sub.ActionType(), step.type);
    EXPECT_EQ(button.IsInteractable(), step.isInteractable);
    EXPECT_EQ(root.FindChild("Action/Label")->GetComponent<UiText>()->Text(), step.label);
  }
}

}  // namespace
}  // namespace varnex::Main::Competition

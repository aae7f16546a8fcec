// The lounge invitation's checks: its length limit, a blank text and a forbidden word.

#include "lobby/ui/windows/invite_lobby.h"

#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/ngword_table.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/home/windows_manager.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using Lobby::Windows::InviteLobby;

// Every text shown below the root.
std::string Dialogs(SceneObject& root) {
  std::string all;
  for (SceneObject* object : root.Subtree(Inactive::Skip)) {
    // The "|" after each text keeps a search from matching across the end of one text and the
    // start of the next.
    if (auto* text = object->GetComponent<UiText>()) all += text->Text() + "|";
  }
  return all;
}

// The steps share one window and one field, and each check runs on the text that the step before
// it left or set, so their order matters.
TEST(InviteLobbyTest, AnInvitationOfTheLimitPassesOneMoreIsRefusedAndAForbiddenWordIsMasked) {
  EntryPoint::StartOffline();
  SceneObject& views = Spawn("use: Lobby/scene/views");
  StepFrames(30);
  auto& windows = *Main::Windows::WindowsManager::Instance();
  const std::string limit(140, 'a');
  windows.Show<InviteLobby>(InviteLobby::Argument{.Message = limit});
  StepFrames(10);
  auto& window = *views.GetComponentInChildren<InviteLobby>(Inactive::Include);
  auto& field =
      *window.Object().GetComponentInChildren<Main::Util::CorrectedInputField>(Inactive::Include);
  EXPECT_EQ(field.LengthLimit, 140);
  EXPECT_TRUE(window.CheckInputText());
  field.InputField()->SetText(limit + "a");
  // The end of the edit keeps what was typed, for the check to refuse.
  field.InputField()->Focus();
  field.InputField()->EndEdit();
  EXPECT_EQ(field.Text(), limit + "a");
  EXPECT_FALSE(window.CheckInputText());
  StepFrames(10);
  EXPECT_NE(Dialogs(views).find("The text is too long."), std::string::npos);
  // Three blanks are well within the limit, so this refusal is for blankness; the check also
  // empties the field.
  field.InputField()->SetText("   ");
  EXPECT_FALSE(window.CheckInputText());
  EXPECT_EQ(field.Text(), "");
  StepFrames(10);
  // The earlier message is not dismissed here, so the search uses words which that message lacks.
  EXPECT_NE(Dialogs(views).find("may not be used"), std::string::npos);
  // The first row names the column, which leaves "bad" as the one forbidden word.
  SetRows<AcMasterDataNgword>("word\nbad");
  field.InputField()->SetText("come bad x");
  EXPECT_FALSE(window.CheckInputText());
  // The blanks around the word go with it: "come bad x" becomes "come*x", with a single star.
  EXPECT_EQ(field.Text(), "come*x");
  // The refused check wrote the masked text back, so a second call passes.
  EXPECT_TRUE(window.CheckInputText());
}

}  // namespace
}  // namespace varnex

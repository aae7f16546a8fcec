/*
 * Runs sign-in, resume, account takeover and the link dialogs from an offline start, with the
 * desktop library or account set to the wanted outcome before the manager is called. Answers can
 * take frames to arrive, so the tests step frames or run drive commands before they look at
 * results. The library, account, screens and manager are reached through static calls, and the
 * fixture keeps only the codes that its own logins report.
 */
#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "drive/driver.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "platform/desktop/desktop_account.h"
#include "platform/desktop/desktop_library.h"
#include "platform/platform_screens.h"
#include "platform/qlm/core.h"
#include "platform/signin/idp_mapping_gui_confirm_dialog.h"
#include "platform/signin/login_manager.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

// Loads an empty Main scene, whose asset has to be added before Load names it, and steps frames
// before it creates the QLM core.
class SignIn : public testing::Test {
 protected:
  SignIn() {
    EntryPoint::StartOffline();
    AddTextAsset("scenes/Main.scene.yaml", "children: []");
    Scenes::Load("Main");
    StepFrames();
    QLMCore::CreateInstance();
  }

  // Keeps only the code, so an answer that is held back leaves m_codes as it was.
  void Login() {
    AcLoginManager::Login([this](bool, int code, auto) { m_codes.push_back(code); });
    StepFrames(3);
  }

  std::vector<int> m_codes;
};

TEST_F(SignIn, AFailureIsReportedAndMaintenanceHoldsTheAnswer) {
  DesktopLibrary::Get().FailNextLogin(QLMResult::QLM_RESULT_CODE_TIMEOUT);
  Login();
  EXPECT_EQ(AcQlmManager::GetTicket(), "");

  // The second login's three frames pass with this state set, so the count stays 1. Once the state
  // is cleared, StepFrames brings the held answer and the codes read 4098, then 0.
  DesktopLibrary::Get().SetLaunchingState(
      DesktopLibrary::LaunchingState::QLM_LAUNCHINGSTATE_GAME_INSPECTION);
  Login();
  EXPECT_EQ(m_codes.size(), 1u);
  DesktopLibrary::Get().SetLaunchingState({});
  StepFrames();
  EXPECT_EQ(m_codes, (std::vector{4098, 0}));
  EXPECT_NE(AcQlmManager::GetTicket(), "");
  EXPECT_TRUE(AcQlmManager::IsGuestLogin());
}

TEST_F(SignIn, AResumeIsRetriedAndItsCallbackSurvivesAPause) {
  Login();
  int retries = 0;
  PlatformScreens::Get().showResumeRetry = [&](auto&&...) {
    ++retries;
    return Observe::NextFrame();
  };
  // The failure is used up by the first attempt: the retry screen answers a frame later and the
  // next attempt succeeds, so retries ends at 1.
  DesktopLibrary::Get().FailNextLogin(1);
  bool resumed = false;
  AcLoginManager::Resume(true, [&] { resumed = true; });
  Lifecycle::Get().paused.Emit(false);
  EXPECT_TRUE(StepUntil([&] { return resumed; }));
  EXPECT_EQ(retries, 1);
}

TEST_F(SignIn, ATakeoverOverwritesAnotherMembersLinkAndLeavesNoBlock) {
  Login();
  DesktopAccount::Link(1);
  int blocks = 0;
  // A raise adds 1 and a lower takes 1 away, so a block left up would end above 0.
  PlatformScreens::Get().setBlocking = [&](bool raised) { blocks += raised ? 1 : -1; };
  AcLoginManager::MappingAccountAtTakeover(nullptr);
  for (const char* line : {"wait AccountLinkDialog", "tap AccountLinkDialog/Ok",
                           "wait AccountLinkDialog", "tap AccountLinkDialog/Ok"}) {
    drive::Execute(line);
  }
  EXPECT_EQ(DesktopAccount::LinkedMember(), AcQlmManager::GetMemberNo());
  EXPECT_FALSE(AcQlmManager::IsGuestLogin());
  EXPECT_EQ(blocks, 0);
}

// The back key answers a notice as its OK, once. On the confirmation of a choice it does nothing;
// that confirmation shows the account that the choice leaves: kept data takes the link from the
// other account, which stays as it is, and going back gives up this profile's data. Its cancel goes
// back to the choice.
TEST_F(SignIn, TheLinkDialogsBackKeyAndChoiceFollowTheirState) {
  using Dialog = AcIdpMappingGuiConfirmDialog;
  using Choice = EQlmMappingAlreadyAction;
  std::vector<bool> answers;
  const Subscription notice =
      Dialog::OpenIdpMappingSuccess().Subscribe([&](bool ok) { answers.push_back(ok); });
  drive::Execute("key Escape");
  drive::Execute("key Escape");
  EXPECT_EQ(answers, std::vector{true});

  std::vector<Choice> choices;
  const Subscription choice =
      Dialog::OpenIdpMappingAlready({.Name = "Here"},
                                    {.Name = "There", .LastLoginDate = DateTime(2026, 5, 6)})
          .Subscribe([&](Choice chosen) { choices.push_back(chosen); });
  // Override is cancelled before its OK, so only REVERT reaches choices. The GivenUp name moves
  // from There to Here with the choice.
  for (const char* line :
       {"tap AccountLinkDialog/Override", "key Escape", "expect AccountLinkDialog/GivenUp There",
        "expect AccountLinkDialog/GivenUp 2026/05/06",
        "expect AccountLinkDialog/Detail stays as it is", "tap AccountLinkDialog/Cancel",
        "tap AccountLinkDialog/Revert", "expect AccountLinkDialog/GivenUp Here",
        "expect AccountLinkDialog/Detail give up", "tap AccountLinkDialog/Ok"}) {
    EXPECT_EQ(drive::Execute(line), "") << line;
  }
  EXPECT_EQ(choices, std::vector{Choice::REVERT});
}

}  // namespace
}  // namespace varnex

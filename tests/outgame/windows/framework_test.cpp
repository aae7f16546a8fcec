/*
 * Checks the rules that windows and dialogs share: who waits for whom, which delegate runs on
 * which way of closing, and how often. The tests record delegate calls in local lists or counters,
 * drive the screen by taps or direct close calls, and then compare the whole record, so an extra
 * call fails as surely as a missing one. Several also read Blocks(), which has to return to zero
 * once no window is left, even when an opening or closing was cut short.
 */
#include "common/dialogs/common_dialog.h"
#include "common/dialogs/common_dialog_manager.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "net/server/result_exception.h"
#include "outgame/home/config_menu_transfer_wait.h"
#include "outgame/home/startup/account_notices.h"
#include "outgame/windows/input_password.h"
#include "outgame/windows/notices/no_data_slot.h"
#include "outgame/windows/rewards/simple_reward_get.h"
#include "windows_fixture.h"

namespace varnex::Main::Windows {
namespace {

using testing::ElementsAre;

TEST_F(WindowsTest, AWindowWaitsForTheOneBeforeIt) {
  int closings = 0;
  Windows().Show<Restricting>([&] { ++closings; });
  Windows().Show<NoDataSlot2>(true);
  StepSeconds(1);
  // The waiting window can already be fetched by its type, although it has not opened.
  EXPECT_FALSE(Windows().Get<NoDataSlot2>()->IsOpen());

  // The second close comes while the first is still under way. It must neither run the delegate
  // again nor fall on the window that waits, hence one closing and an open NoDataSlot2.
  Windows().CloseWindow();
  Windows().CloseWindow();
  StepSeconds(1);
  EXPECT_EQ(closings, 1);
  EXPECT_TRUE(Windows().Get<NoDataSlot2>()->IsOpen());
  // One block belongs to the window now open; the closed one has given its own back.
  EXPECT_EQ(Blocks(), 1);
}

TEST_F(WindowsTest, DelegatesMayShowTheSameWindowAgain) {
  std::vector<std::string> calls;
  const auto rewards = [] { return SimpleRewardGet::Item::Create({1}, false); };
  // Runs as the submit delegate of the first window, so Show is called again while that window is
  // still handling its close.
  const auto showSecond = [&](bool) {
    Windows().Show<SimpleRewardGet>(
        rewards(), [&](bool) { calls.emplace_back("submit 2"); },
        [&] { calls.emplace_back("closed 2"); });
  };
  Windows().Show<SimpleRewardGet>(rewards(), showSecond, [&] { calls.emplace_back("closed 1"); });
  Do({"tap ButtonClose"});
  // The first window must still call its own close delegate although the second Show has brought
  // new ones. Were they swapped too early, "closed 2" would stand here.
  EXPECT_THAT(calls, ElementsAre("closed 1"));
  Do({"tap ButtonClose"});
  // For one window, submit runs before closed.
  EXPECT_THAT(calls, ElementsAre("closed 1", "submit 2", "closed 2"));
  EXPECT_EQ(Blocks(), 0);
}

TEST_F(WindowsTest, InterruptedTweensLeaveNoBlock) {
  Windows().Show<Restricting>([] { ADD_FAILURE() << "an immediate close calls no delegate"; });
  // No time has been stepped since Show, so this cuts the opening short.
  Windows().Get<Restricting>()->CloseImmediate();
  EXPECT_EQ(Blocks(), 0);

  Windows().Show<Restricting>();
  Windows().CloseWindow();
  // Switching off the manager's object stops the close before it can finish, and the block has to
  // go all the same.
  Windows().Object().SetActive(false);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(Windows().IsActiveWindow());
}

TEST_F(WindowsTest, TheLocationWaitEndsWithItsSubscriptionEvenBeforeItsTurn) {
  Windows().Show<Restricting>();
  Subscription wait = AcConfigMenuTransferWait::ShowWhileSubscribed().Subscribe();
  // The wait is still queued behind Restricting here. Ending its subscription must take it out of
  // the queue, or it would open once Restricting closes.
  wait = {};
  Windows().CloseWindow();
  StepSeconds(1);
  EXPECT_FALSE(Windows().IsActiveWindow());

  int cancels = 0;
  // Take(1) ends the subscription at the first cancel, so the tap on Close is counted once and no
  // reset by hand is needed.
  wait = AcConfigMenuTransferWait::ShowWhileSubscribed().Take(1).Subscribe([&] { ++cancels; });
  Do({"tap AcConfigMenuTransferWait/Close"});
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(Blocks(), 0);
}

TEST_F(WindowsTest, ALocationWaitThatOutlivesTheWindowManagerEndsQuietly) {
  Subscription wait = AcConfigMenuTransferWait::ShowWhileSubscribed().Subscribe();
  StepSeconds(1);
  // The order is the point: the subscription ends only after the manager is gone, and that must
  // not reach for it. There is nothing to expect beyond getting through.
  DestroyNow(&Windows());
  wait = {};
}

TEST_F(WindowsTest, ThePasswordPadSubmitsFourDigitsOrNone) {
  std::vector<std::string> answers;
  const auto show = [&](const char* password) {
    Windows().Show<InputPassword>(
        InputPassword::Info{password}, [&](const std::string& text) { answers.push_back(text); },
        [&] { answers.emplace_back("closed"); });
  };
  show("12");
  // Submit with only "12" gives no answer. Keys 3 and 0 make "1230", and 9 pushes out the oldest
  // digit, which leaves "2309".
  Do({"tap Submit", "tap Key3", "tap Key0", "tap Key9", "tap Submit"});
  show("54321");
  // Clear leaves an empty text, which may be submitted, unlike one of two digits.
  Do({"tap Clear", "tap Submit"});
  show("1234");
  Do({"tap InputPassword/Close"});
  // The close delegate ran only for the window closed by its Close button; the two submits did not
  // call it.
  EXPECT_THAT(answers, ElementsAre("2309", "", "closed"));
}

TEST_F(WindowsTest, TheSlotWarningAnswersEveryCloseOnce) {
  std::vector<bool> answers;
  const auto note = [&](bool answer) { answers.push_back(answer); };
  Windows().Show<NoDataSlot>(note);
  Do({"tap NoDataSlot/Battle"});
  Windows().Show<NoDataSlot>(note);
  // Two closes in a row still give a single false, the answer for leaving without the Battle
  // button.
  Windows().CloseWindow();
  Windows().CloseWindow();
  EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(WindowsTest, AConfirmationAnswersFalseUnlessOkIsPressed) {
  std::vector<bool> answers;
  Owner owner;
  const auto ask = [&](bool watchesBackKey) {
    Dialogs()
        .ShowConfirmCancelDialogAsObservable("Title", "Sure?", "", "", watchesBackKey)
        .Subscribe(&owner, [&](bool answer) { answers.push_back(answer); });
  };
  ask(false);
  Do({"tap ConfirmDialog/Ok"});
  ask(false);
  Do({"tap ConfirmDialog/Cancel"});
  ask(false);
  // Closing from code counts as a refusal too, so the subscriber gets false and is not left
  // without an answer.
  Dialogs().CloseModalDialog();
  StepFrames(2);
  // Only this dialog is asked to watch the back key, which Escape stands for here.
  ask(true);
  Do({"key Escape"});
  EXPECT_THAT(answers, ElementsAre(true, false, false, false));
  EXPECT_FALSE(Dialogs().IsOpenedModalDialog());
}

TEST_F(WindowsTest, ClosingADialogRunsOnlyAWaitingOnesAction) {
  int actions = 0;
  const auto count = [&] { ++actions; };
  Dialogs().ShowInfomationDialog(
      Network::WebSocket::ResultException(packet::Result::ERROR_UNDER_MAINTENANCE), count);
  Do({"expect InformationDialog Information"});
  Dialogs().CloseModalDialog();
  EXPECT_EQ(actions, 0);

  Dialogs().ShowWaitingDialog("Title", "Wait", count);
  Do({"tap Abort"});
  // The Abort tap and this close together run the action once, so the total is 1 and not 2.
  Dialogs().CloseWaitingModalDialog();
  EXPECT_EQ(actions, 1);

  Dialogs().ShowConfirmDialog2("Title", "Retry", count);
  // This close leaves ConfirmDialog2 on screen: its Ok can still be tapped, and the action runs
  // just once more, from 1 to 2.
  Dialogs().CloseModalDialog();
  Do({"tap ConfirmDialog2/Ok"});
  EXPECT_EQ(actions, 2);
}

TEST_F(WindowsTest, ACommonDialogIsSharedByItsIdUntilItCloses) {
  CommonDialogManager& manager = *CommonDialogManager::Instance();
  Owner owner;
  int retries = 0;
  // The same error is shown twice but only one dialog may exist, with both subscribers attached to
  // it.
  for (int failure = 0; failure < 2; ++failure) {
    manager.ShowAndWaitAssetBundleErrorDialogAsObservable(std::runtime_error("lost"))
        .Subscribe(&owner, [&](bool retry) { retries += retry; });
  }
  // The back button must not dismiss this dialog; it is still there to be counted and tapped.
  manager.InvokeDefaultBackButton();
  EXPECT_EQ(FindComponents<CommonDialog>().size(), 1);
  Do({"tap Retry"});
  // One tap answers both subscribers with true, and each true adds 1.
  EXPECT_EQ(retries, 2);
  EXPECT_FALSE(manager.AnyActiveDialog());
  // The dialog's component is gone, not merely inactive.
  EXPECT_TRUE(FindComponents<CommonDialog>().empty());
}

// The information dialog's own "Close" wears a cross; a button that its caller names, a tick.
TEST_F(WindowsTest, TheInformationDialogsButtonWearsTheIconOfItsWords) {
  // Opens a dialog, reads its label and icon, and closes it again, so that successive cases do not
  // overlap. A missing picture gives an empty path, which fails the check on the ending.
  const auto shown = [](const std::string& okName) {
    Dialogs().ShowInfomationDialog("Title", "Message", {}, okName);
    StepSeconds(1);
    const auto& picture =
        drive::RequireObject("InformationDialog/Ok/Icon").RequireComponent<UiImage>().Sprite();
    const std::string words = drive::ShownText(
        drive::RequireObject("InformationDialog/Ok/Label").RequireComponent<UiText>());
    Dialogs().CloseModalDialog();
    StepSeconds(1);
    return std::pair{words, picture ? picture->Path() : ""};
  };
  // The first case is repeated after "OK" to show that the tick does not stay behind when the
  // default words return.
  for (const auto& [okName, words, icon] : {std::tuple{"", "Close", "icons/close"},
                                            {"OK", "OK", "icons/check"},
                                            {"", "Close", "icons/close"}}) {
    const auto [shownWords, shownIcon] = shown(okName);
    EXPECT_EQ(shownWords, words);
    EXPECT_THAT(shownIcon, testing::EndsWith(icon)) << words;
  }
}

// Each button that a caller adds wears the icon of what it does, beside its words; a Cancel has the
// quiet look of the other screens' Cancel, the rest the accent.
TEST_F(WindowsTest, ACommonDialogsButtonsWearTheIconsOfTheirRoles) {
  // Cancel and Close share an icon, so the icon alone cannot tell them apart; the plain look is
  // checked separately.
  const std::tuple<DialogButtonRole, const char*, const char*> roles[] = {
      {DialogButtonRole::Ok, "OK", "check"},       {DialogButtonRole::Cancel, "Cancel", "close"},
      {DialogButtonRole::Close, "Close", "close"}, {DialogButtonRole::Retry, "Retry", "refresh"},
      {DialogButtonRole::Copy, "Copy", "copy"},    {DialogButtonRole::Home, "Home", "home"},
      {DialogButtonRole::Leave, "Leave", "door"}};
  Owner owner;
  Ref<CommonDialog> shown;
  CommonDialogManager::Instance()
      ->ShowDialogAsObservable("ROLES",
                               [&](CommonDialog& dialog) {
                                 for (const auto& [role, words, icon] : roles) {
                                   dialog.AddButton(role, words);
                                 }
                               })
      .Subscribe(&owner, [&](const Ref<CommonDialog>& dialog) { shown = dialog; });
  ASSERT_TRUE(shown);
  // The test switches the dialog on itself before it steps time and reads the buttons.
  shown->Object().SetActive(true);
  StepSeconds(1);
  std::map<std::string, std::string> icons;
  std::vector<std::string> plain;
  for (UiButton* button : shown->Object().GetComponentsInChildren<UiButton>()) {
    const std::string words =
        button->Object().FindDescendant("textButton")->RequireComponent<UiText>().Text();
    const SceneObject* icon = button->Object().FindDescendant("Icon");
    ASSERT_NE(icon, nullptr) << words;
    const auto& picture = icon->RequireComponent<UiImage>().Sprite();
    icons[words] = picture ? picture->Path() : "";
    if (button->Object().Name() == "PlainButton(Clone)") plain.push_back(words);
  }
  // The labels are all different and serve as keys, so seven entries mean that no role lost its
  // button.
  ASSERT_EQ(icons.size(), std::size(roles));
  for (const auto& [role, words, icon] : roles) {
    EXPECT_THAT(icons[words], testing::EndsWith(std::string("icons/") + icon)) << words;
  }
  // Close has the same icon as Cancel but must keep the accent, so exactly one label is expected
  // here.
  EXPECT_THAT(plain, ElementsAre("Cancel"));
}

}  // namespace
}  // namespace varnex::Main::Windows

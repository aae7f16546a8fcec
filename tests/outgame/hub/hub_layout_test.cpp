/*
 * Checks how the hub looks once the home is open: which of two button layouts a manager puts to
 * use, and where the connection's loading mark lies against the hub and against a dialog. The
 * layout test spawns a small scene of its own for each combination of settings. The two loading
 * tests hold the server's answers back, look at the screen halfway through the hold, then end it
 * and step on, so that the request can finish while the test still runs.
 */
#include <optional>

#include "common/dialogs/common_dialog.h"
#include "common/dialogs/common_dialog_manager.h"
#include "data/observable_user_data.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "net/server/observable_socket.h"
#include "outgame/hub/home/sns_buttons.h"
#include "protocol/message/sign_in.h"
#include "support/engine/text_assets.h"
#include "support/held_back_answers.h"
#include "support/home_test.h"
#include "support/layout_checks.h"

namespace varnex::Main::Sns {
namespace {

class HubLayoutTest : public HomeTest {};

// The old layout answers until one is chosen; a manager held to the old one says nothing.
TEST_F(HubLayoutTest, TheLoungeLayoutIsChosenUnlessTheOldOneIsForced) {
  Do({"home Ann"});
  std::vector<std::string> lines;
  // Keeping just the lines with this prefix lets the test compare the whole list exactly, whatever
  // else is logged.
  const Subscription watch = ListenToLog([&](LogLevel, std::string_view line) {
    if (line.starts_with("[LoungeButton]")) lines.emplace_back(line);
  });
  // The text passes through fmt::format, so doubled braces come out single and the lone pair takes
  // the value of forcibly. Old and New come from one prefab, so a button's path differs in its
  // first part alone.
  constexpr std::string_view kLayouts = R"(
canvas: 0
children:
  - name: Manager
    components:
      - SNSButtonManager:
          useOldLayoutForcibly: {}
          oldLayout:
            {{root: Old, btnHighlight: Old/Left/Highlight, btnTimeReward: Old/TimeReward,
             btnTimeLine: Old/Left/TimeLine, btnMission: Old/Right/Mission,
             btnCommunity: Old/Left/Community, btnPresent: Old/Right/Present,
             btnJubbo: Old/Right/Jubbo}}
          newLayoutForLounge:
            {{root: New, btnHighlight: New/Left/Highlight, btnTimeReward: New/TimeReward,
             btnTimeLine: New/Left/TimeLine, btnMission: New/Right/Mission,
             btnCommunity: New/Left/Community, btnPresent: New/Right/Present,
             btnJubbo: New/Right/Jubbo, btnLounge: New/Right/Lounge}}
  - {{use: Main/hub/buttons, name: Old}}
  - {{use: Main/hub/buttons, name: New, lounge: true}}
)";
  for (const bool forcibly : {true, false}) {
    for (const bool enable : {true, false}) {
      SCOPED_TRACE(fmt::format("forcibly {}, enable {}", forcibly, enable));
      // Cleared before the spawn, so that a line logged while the manager starts up would also
      // count against this pass.
      lines.clear();
      SceneObject& root = Spawn(fmt::format(kLayouts, forcibly));
      SNSButtonManager& manager = *root.FindChild("Manager")->GetComponent<SNSButtonManager>();
      SceneObject* oldPresent = root.FindChild("Old/Right/Present/Face");
      // Comparing addresses tells which layout the manager is wired to. Before a choice it is the
      // old one, forced or not.
      EXPECT_EQ(&manager.RewardBox().m_Button->Object(), oldPresent);
      manager.UseNewLayoutForLounge(enable);
      // Of the four passes just one, forcibly false with enable true, gives the new layout.
      const bool usesNew = enable && !forcibly;
      EXPECT_EQ(root.FindChild("Old")->IsActiveSelf(), !usesNew);
      EXPECT_EQ(root.FindChild("New")->IsActiveSelf(), usesNew);
      // The switch must move the manager's own references too; showing the other tree would not be
      // enough.
      EXPECT_EQ(&manager.RewardBox().m_Button->Object(),
                usesNew ? root.FindChild("New/Right/Present/Face") : oldPresent);
      const std::string said = std::string("[LoungeButton] Switch Layout. use ") +
                               (enable ? "NEW layout" : "OLD layout");
      EXPECT_EQ(lines, forcibly ? std::vector<std::string>{} : std::vector{said});
      // The next pass spawns the same names again, so this tree goes first.
      Destroy(&root);
      StepFrames(1);
    }
  }
}

// A request that the server is slow to answer shows the connection's loading mark over the home,
// clear of every word and button of the hub, where it stood over the Data chips' count.
TEST_F(HubLayoutTest, TheLoadingMarkOfASlowRequestLeavesTheHubsWordsAndButtonsInSight) {
  constexpr float kHeldSeconds = 2;
  Do({"home Ann"});
  // The optional lets the test end the hold by reset before the scope closes.
  std::optional<HeldBackAnswers> late(std::in_place, kHeldSeconds);
  bool answered = false;
  const int userId = CacheData::ObservableUserData::User()->userId;
  // The callback writes to a local by reference, so the answer should arrive before the test
  // returns.
  Network::WebSocket::ObservableSocket::Request(message::ReqUser{.userId = userId})
      .Subscribe(this, [&](const auto&) { answered = true; });
  StepSeconds(kHeldSeconds / 2);
  // Had the answer come already, the mark would no longer stand for a waiting request and the
  // checks below would prove nothing.
  ASSERT_FALSE(answered);
  const Rect mark = LayoutChecks::Box("ConnectionCanvas/Loading");
  const SceneObject& hub = LayoutChecks::At("SNSMenu");
  std::vector<SceneObject*> shown;
  for (const UiText* text : hub.GetComponentsInChildren<UiText>()) {
    // A text without words covers nothing that a player reads, so its box may lie under the mark.
    if (!text->Text().empty()) shown.push_back(&text->Object());
  }
  for (const UiButton* button : hub.GetComponentsInChildren<UiButton>()) {
    shown.push_back(&button->Object());
  }
  // With an empty list the loop below would pass without checking anything.
  ASSERT_GE(shown.size(), 10U);
  for (SceneObject* object : shown) {
    EXPECT_FALSE(LayoutChecks::Meet(mark, UiRect::Of(*object).ScreenRect())) << object->Path();
  }
  late.reset();
  StepSeconds(kHeldSeconds);
  EXPECT_TRUE(answered);
}

// A dialog shown while a request is under way, as a battle's lost room is while the battle still
// loads, is drawn over the loading mark, which lay on its words.
TEST_F(HubLayoutTest, TheLoadingMarkLiesUnderADialogShownWhileARequestIsUnderWay) {
  constexpr float kHeldSeconds = 2;
  Do({"home Ann"});
  std::optional<HeldBackAnswers> late(std::in_place, kHeldSeconds);
  const int userId = CacheData::ObservableUserData::User()->userId;
  // The outcome of this request does not matter, just that it is still waiting, so error and
  // answer are both dropped.
  Network::WebSocket::ObservableSocket::Request(message::ReqUser{.userId = userId})
      .CatchIgnore()
      .Subscribe(this, [](const auto&) {});
  Ref<CommonDialog> shown;
  CommonDialogManager::Instance()
      ->ShowDialogAsObservable("BATTLE_NETWORK_ERROR",
                               [](CommonDialog& dialog) { dialog.SetBodyText("Words"); })
      .Subscribe(this, [&](const Ref<CommonDialog>& dialog) { shown = dialog; });
  StepSeconds(kHeldSeconds / 2);
  ASSERT_TRUE(shown);
  SceneObject& mark = LayoutChecks::At("ConnectionCanvas/Loading");
  // Mark and dialog may hang under different canvases, so the sorting order of the canvas above
  // each is compared.
  const auto order = [](SceneObject& object) {
    return object.GetComponentInParent<UiCanvas>()->SortingOrder();
  };
  // The two must overlap, or their drawing order would say nothing about the words being covered.
  EXPECT_TRUE(
      LayoutChecks::Meet(UiRect::Of(mark).ScreenRect(), UiRect::Of(shown->Object()).ScreenRect()));
  EXPECT_LT(order(mark), order(shown->Object()));
  late.reset();
  StepSeconds(kHeldSeconds);
}

}  // namespace
}  // namespace varnex::Main::Sns

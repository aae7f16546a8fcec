#include "engine/scene/scene.h"
#include "outgame/home/block_input.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/windows_manager.h"
#include "support/home_test.h"

namespace varnex {
namespace {

// Random gestures on the home, brought back whenever they start a battle.
class HomeMonkeyTestLong : public HomeTest, public testing::WithParamInterface<uint64_t> {
 protected:
  // The last gestures may leave a window or a dialog open, which takes the touches itself. A
  // player closes them; after that nothing may hold the home.
  void CloseWhatIsOpen() {
    using Main::Windows::WindowsManager;
    for (int attempt = 0; attempt < 5; ++attempt) {
      bool closed = false;
      if (WindowsManager::IsValid() && WindowsManager::Instance()->IsActiveWindow()) {
        WindowsManager::Instance()->CloseWindow();
        closed = true;
      }
      if (OutgameDialogManager::IsValid() &&
          OutgameDialogManager::Instance()->IsOpenedModalDialog()) {
        OutgameDialogManager::Instance()->CloseModalDialog();
        closed = true;
      }
      if (!closed) return;
      Do({"seconds 1"});
    }
  }

  static std::string Blockers() {
    std::string held;
    for (const BlockInput* blocker : FindComponents<BlockInput>()) {
      if (blocker->Count() > 0)
        held += fmt::format(" {} {}", blocker->Object().Name(), blocker->Count());
    }
    return held;
  }
};

TEST_P(HomeMonkeyTestLong, LeavesNoBlock) {
  constexpr int kRounds = 50;
  constexpr float kMatchSeconds = 90;
  Launch({.seed = GetParam()});
  Do({"home"});
  const auto comeHome = [this] {
    if (Scenes::Active().Name() == "Main") return;
    Scenes::Load("Main");
    StepFrames();
    Do({"home"});
  };
  for (int round = 0; round < kRounds; ++round) {
    Do({"monkey 100"});
    comeHome();
  }
  // A rank match that was asked for holds the screen until its battle starts.
  EXPECT_TRUE(StepUntil([] { return View() != "WaitingRankMatch"; }, kMatchSeconds));
  comeHome();
  Do({"seconds 3"});
  CloseWhatIsOpen();
  EXPECT_EQ(Blocks(), 0) << Blockers() << "\n" << Do({"stats"});
}

INSTANTIATE_TEST_SUITE_P(Seeds, HomeMonkeyTestLong, testing::Values(1, 2, 3, 4, 5));

}  // namespace
}  // namespace varnex

/*
 * Gives window tests a small scene of windows, dialogs and one input blocker, together with a
 * signed-in client and helpers that run driver commands and let time pass after them.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "outgame/home/block_input.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/windows_manager.h"
#include "support/engine/text_assets.h"
#include "support/signed_in_client.h"

namespace varnex {

// A signed-in client with every window and dialog, but no screens behind them.
class WindowsTest : public testing::Test {
 protected:
  // The client member is built before this body runs, so the windows are spawned with it already
  // there.
  WindowsTest() {
    Spawn(R"(
name: MainUIRoot
children:
  - name: Centor
    canvas: 0
    box: background
    components: [MainContentViewManager]
    children:
      - {use: Windows/Windows, name: Windows}
      - {use: Windows/SimpleHtmlWindow, name: SimpleHtmlWindow}
      - {use: widgets/blocker, components: [BlockInput], field: blockInput}
)")
        .SetName("MainUIRoot");
    Spawn("use: Common/Dialogs/MessageDialogs");
    StepFrames(2);
  }

  static Main::Windows::WindowsManager& Windows() {
    return *Main::Windows::WindowsManager::Instance();
  }
  static OutgameDialogManager& Dialogs() { return *OutgameDialogManager::Instance(); }

  // Runs driver commands, each followed by time for the tweens to end.
  static void Do(std::initializer_list<std::string> commands) {
    for (const std::string& command : commands) {
      drive::Execute(command);
      StepSeconds(0.5f);
    }
  }

  // Sums the counts of the blockers in the scene, inactive ones included, so a block left on a
  // hidden object still shows.
  static int Blocks() {
    int count = 0;
    for (const BlockInput* each : FindComponents<BlockInput>(Inactive::Include)) {
      count += each->Count();
    }
    return count;
  }

  SignedInClient client;
};

}  // namespace varnex

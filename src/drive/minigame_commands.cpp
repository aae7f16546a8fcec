/*
 * Registers the driver's console command, which makes the mini-game console visible and, when a
 * word follows, has its current body load that word as a cassette.
 */
#include "drive/driver.h"
#include "minigame/mini_game_body.h"
#include "minigame/mini_game_manager.h"

namespace varnex::drive {
namespace {

std::string ShowConsole(const Arguments& arguments) {
  AcMiniGameManager& console = *AcMiniGameManager::Instance();
  console.SetVisible(Main::Common::FadeType::FOWARD_IN, 0);
  if (arguments.Count() > 0) console.CurrentMiniGameBody()->LoadCassette(arguments.Word(0));
  return "";
}

const bool kRegistered = RegisterCommand("console", "[CASSETTE]", ShowConsole);

}  // namespace
}  // namespace varnex::drive

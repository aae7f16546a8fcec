// Raw input. Places are pixels of the device, y up, whatever the game's resolution. Each command
// lets a frame pass.
#include <algorithm>
#include <vector>

#include "drive/driver.h"
#include "engine/io/input.h"
#include "engine/io/screen.h"

namespace varnex::drive {
namespace {

// Scales device pixels to the game's screen: when Screen::Size() is half the device in both
// directions, the arguments 200 100 become 100 50.
Vec2 PlaceOf(const Arguments& arguments) {
  const Vec2 scale = Screen::Size() / Vec2(Screen::kDeviceWidth, Screen::kDeviceHeight);
  return Vec2(arguments.Number(0), arguments.Number(1)) * scale;
}

std::string Press(const Arguments& arguments) {
  InputFeed::Press(Input::kMouseTouchId, PlaceOf(arguments));
  Step();
  return {};
}

std::string Move(const Arguments& arguments) {
  InputFeed::Move(Input::kMouseTouchId, PlaceOf(arguments));
  Step();
  return {};
}

std::string Release(const Arguments&) {
  InputFeed::Release(Input::kMouseTouchId);
  Step();
  return {};
}

// "ctrl+shift+left" holds the keys before the last while that one is struck.
std::vector<Key> KeysOf(const std::string& combination) {
  std::vector<Key> keys;
  // The bound takes in size() itself, so an empty combination or a trailing plus still yields an
  // empty name for KeyFromName to look up rather than being passed over.
  for (size_t start = 0; start <= combination.size();) {
    const size_t end = std::min(combination.find('+', start), combination.size());
    const std::string name = combination.substr(start, end - start);
    const std::optional<Key> key = KeyFromName(name);
    if (!key) throw CommandError("no key is named " + name);
    keys.push_back(*key);
    start = end + 1;
  }
  return keys;
}

std::string Strike(const Arguments& arguments) {
  // Every name is resolved before the first KeyDown, so an unknown one throws with no key left
  // held.
  const std::vector<Key> keys = KeysOf(arguments.Word(0));
  const std::string only = arguments.Count() > 1 ? arguments.Word(1) : "";
  if (!only.empty() && only != "down" && only != "up") {
    throw CommandError("expected down or up, not " + only);
  }
  if (only != "up") {
    for (const Key key : keys) InputFeed::KeyDown(key);
    // This frame passes with the keys down before any KeyUp below; with down alone they stay held
    // until a later command releases them.
    Step();
  }
  if (only != "down") {
    // Released last to first, so in ctrl+left the left key goes up while ctrl is still held.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) InputFeed::KeyUp(*key);
    Step();
  }
  return {};
}

const bool kRegistered = RegisterCommand("press", "X Y", Press) &&
                         RegisterCommand("move", "X Y", Move) &&
                         RegisterCommand("release", "", Release) &&
                         RegisterCommand("key", "NAME[+NAME...] [down|up]", Strike);

}  // namespace
}  // namespace varnex::drive

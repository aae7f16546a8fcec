// Raw input. Places are pixels of the device, y up, whatever the game's resolution. Each command
// lets a frame pass.
#include "drive/driver.h"
#include "engine/io/input.h"
#include "engine/io/screen.h"

namespace varnex::drive {
namespace {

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

std::string Strike(const Arguments& arguments) {
  const std::optional<Key> key = KeyFromName(arguments.Word(0));
  const std::string only = arguments.Count() > 1 ? arguments.Word(1) : "";
  if (!key) {
    throw CommandError("no key is named " + arguments.Word(0));
  }
  if (!only.empty() && only != "down" && only != "up") {
    throw CommandError("expected down or up, not " + only);
  }
  if (only != "up") {
    InputFeed::KeyDown(*key);
    Step();
  }
  if (only != "down") {
    InputFeed::KeyUp(*key);
    Step();
  }
  return {};
}

const bool kRegistered =
    RegisterCommand("press", "X Y", Press) && RegisterCommand("move", "X Y", Move) &&
    RegisterCommand("release", "", Release) && RegisterCommand("key", "NAME [down|up]", Strike);

}  // namespace
}  // namespace varnex::drive

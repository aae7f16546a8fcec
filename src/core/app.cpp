/*
 * Chooses the camera to show, turns a held key into repeated presses and splits version text into
 * numbers. The battle's camera comes from a registered function, the home's from a component that
 * is searched for on each call. Key repeat keeps a single shared state, so one key repeats at a
 * time.
 */
#include "core/app.h"

#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/io/input.h"
#include "engine/render/camera.h"

namespace varnex {
namespace {

constexpr float kRepeatInitialWaitSeconds = 0.5f;
constexpr float kRepeatWaitSeconds = 0.083f;

struct KeyRepeat {
  Key key = Key::None;
  float secondsLeft = 0;
};

// Set once while the program starts, never changed after.
using CameraSource = Camera* (*)();
CameraSource& GameSceneCamera() {
  static CameraSource camera = nullptr;
  return camera;
}

}  // namespace

Camera* App::MainCamera() {
  if (Camera* camera = GameSceneMainCamera()) return camera;
  if (Camera* camera = MainSceneMainCamera()) return camera;
  return Camera::Main();
}

// Asks the registered function anew on each call, so the answer follows the battle; null before
// registration.
Camera* App::GameSceneMainCamera() { return GameSceneCamera() ? GameSceneCamera()() : nullptr; }

bool App::RegisterGameSceneCamera(Camera* (*camera)()) {
  GameSceneCamera() = camera;
  return true;
}

Camera* App::MainSceneMainCamera() {
  const auto* source = FindComponent<IMainSceneCamera>();
  return source ? source->MainSceneMainCamera() : nullptr;
}

bool App::Input::GetKeyRepeat(Key key) {
  using Keys = varnex::Input;
  KeyRepeat& repeat = Global<KeyRepeat>();
  if (!Keys::IsKeyHeld(key)) return false;
  // The key that is repeating keeps its place until released; only then can another held key take
  // over.
  if (key != repeat.key && Keys::IsKeyHeld(repeat.key)) return false;
  if (key != repeat.key || Keys::WasKeyPressed(key)) {
    repeat = {key, kRepeatInitialWaitSeconds};
    return true;
  }
  // Each call takes off a whole frame's time, so a held key should be polled once per frame. At 60
  // frames a second, a wait of 0.083 seconds ends on the fifth frame.
  repeat.secondsLeft -= Time::Delta();
  if (repeat.secondsLeft > 0) return false;
  repeat.secondsLeft = kRepeatWaitSeconds;
  return true;
}

std::string AcVersion::Text() { return VARNEX_VERSION; }

std::vector<int> AcVersion::getVersion(const std::string& text) {
  std::vector<int> numbers;
  // "1.12.3" gives {1, 12, 3}.
  for (const std::string& part : Split(text, '.')) {
    const std::optional<int> number = ParseInt(part);
    if (!number) throw std::invalid_argument("not a version: " + text);
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace varnex

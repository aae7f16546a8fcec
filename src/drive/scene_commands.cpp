/*
 * Gives a driver script control over the game's frames and a view of its scenes. Some commands
 * step the clock by a given amount or until a condition holds, others load scenes or create
 * prefabs, and the rest print the object tree or the gathered stats. Those that only wait or act
 * return an empty string.
 */
#include <cmath>

#include "drive/driver.h"
#include "engine/base/json.h"
#include "engine/base/time.h"
#include "engine/prefab/prefab.h"
#include "engine/scene/scene.h"
#include "engine/scene/stepped_run.h"

namespace varnex::drive {
namespace {

constexpr float kDefaultWaitSeconds = 30;

std::string RunFrames(const Arguments& arguments) {
  Step(arguments.Integer(0));
  return "";
}

std::string RunSeconds(const Arguments& arguments) {
  // Rounds to the nearest whole frame, so a time shorter than half a frame steps by 0 frames.
  Step(std::lround(arguments.Number(0) / Time::kFrameSeconds));
  return "";
}

// With a slow content server, 0 lets the clock run while the files come, as a player's would;
// requests and the client's own work hold it still.
std::string SetLongestHold(const Arguments& arguments) {
  const float seconds = arguments.Number(0);
  // Checked before the setting is touched, so a refused value leaves the earlier hold in place.
  if (seconds < 0) throw CommandError("a hold cannot be shorter than 0 s");
  SteppedRun::SetLongestDownloadHold(seconds);
  return "";
}

std::string WaitForObject(const Arguments& arguments) {
  const std::string& path = arguments.Word(0);
  // The path is looked up anew at each check, so an object created while the frames run is found.
  StepUntil([&] { return FindObject(path) != nullptr; }, arguments.NumberOr(1, kDefaultWaitSeconds),
            "active object " + path);
  return "";
}

std::string WaitUntilGone(const Arguments& arguments) {
  const std::string& path = arguments.Word(0);
  // A path that never named an object also counts as gone, so wait for the object first if its
  // disappearance is what matters.
  StepUntil([&] { return FindObject(path) == nullptr; }, arguments.NumberOr(1, kDefaultWaitSeconds),
            "end of " + path);
  return "";
}

std::string WaitForScene(const Arguments& arguments) {
  const std::string& name = arguments.Word(0);
  StepUntil([&] { return Scenes::Find(name) != nullptr; },
            arguments.NumberOr(1, kDefaultWaitSeconds), "scene " + name);
  return "";
}

std::string LoadScene(const Arguments& arguments) {
  Scenes::Load(arguments.Word(0));
  // One step follows the request, so the next command does not run in the same frame as the load.
  Step();
  return "";
}

std::string Spawn(const Arguments& arguments) {
  // A parent that is named has to be found; without one the prefab is given a null parent.
  SceneObject* parent = arguments.Count() > 1 ? &RequireObject(arguments.Word(1)) : nullptr;
  InstantiatePrefab(arguments.Word(0), parent);
  return "";
}

std::string PrintTree(const Arguments& arguments) {
  if (arguments.Count() > 0) return DescribeTree(RequireObject(arguments.Word(0)));
  std::string text;
  for (const SceneObject* root : Scenes::Roots()) text += DescribeTree(*root);
  return text;
}

std::string PrintStats(const Arguments&) { return GatherStats().Dump() + "\n"; }

// The chain stops at the first registration that returns false, leaving those after it
// unregistered.
const bool kRegistered =
    RegisterCommand("frames", "N", RunFrames) && RegisterCommand("seconds", "S", RunSeconds) &&
    RegisterCommand("hold", "S (the most real time that a download holds the clock)",
                    SetLongestHold) &&
    RegisterCommand("wait", "PATH [S]", WaitForObject) &&
    RegisterCommand("wait-gone", "PATH [S]", WaitUntilGone) &&
    RegisterCommand("wait-scene", "NAME [S]", WaitForScene) &&
    RegisterCommand("load-scene", "NAME", LoadScene) &&
    RegisterCommand("spawn", "PREFAB [PARENT]", Spawn) &&
    RegisterCommand("tree", "[PATH]", PrintTree) && RegisterCommand("stats", "", PrintStats);

}  // namespace
}  // namespace varnex::drive

/*
 * Brings the client up in two steps: Configure settles the profile and server and checks the
 * ground, then Start or StartOffline mounts content and builds the system object. Neither start
 * repeats the checks, so Configure belongs before them. Content is mounted ahead of the prefab in
 * both.
 */
#include "app/entry_point.h"

#include "app/scene_name_define.h"
#include "assets/local_content.h"
#include "engine/base/global.h"
#include "engine/base/packed_content.h"
#include "engine/base/paths.h"
#include "engine/base/settings.h"
#include "engine/base/strings.h"
#include "engine/prefab/prefab.h"
#include "engine/scene/scene.h"
#include "masterdata/master_data_tables.h"

namespace varnex::EntryPoint {
namespace {

constexpr const char* kSystemPrefab = "Common/StaticSystem";

// Proves the folder writable by creating and removing an empty file, even when no profile was
// named. Any standard exception on the way becomes an IoError that names the profile.
void ChooseProfile(const std::string& profile) {
  try {
    if (!profile.empty()) Paths::SetProfile(profile);
    const Path probe = Paths::Profile() / ".writable";
    WriteFile(probe, "");
    RemovePath(probe);
  } catch (const std::exception& error) {
    throw IoError(fmt::format("the profile '{}' cannot be written: {}", profile, error.what()));
  }
}

// Reads what the client needs at once, so that a fault shows here and not in some later screen.
void CheckSettings() {
  constexpr size_t kKeyLength = 16;
  constexpr int kHighestPort = 65535;
  for (const char* name : Settings::kPortNames) {
    // Text that is not a number becomes 0 and so fails the same range test as 70000 would.
    const int port = ParseInt(Settings::Text(name)).value_or(0);
    if (port >= 1 && port <= kHighestPort) continue;
    throw std::runtime_error(fmt::format("the setting '{}' is not a port", name));
  }
  for (const char* name : {"wire_key", "asset_pass_phrase"}) {
    if (Settings::Text(name).size() == kKeyLength) continue;
    throw std::runtime_error(fmt::format("the setting '{}' needs {} characters", name, kKeyLength));
  }
}

SceneObject& CreateSystemObject() {
  SceneObject& system = InstantiatePrefab(kSystemPrefab);
  system.SetName("StaticSystem");
  return system;
}

}  // namespace

void Configure(const Options& options) {
  ChooseProfile(options.profile);
  if (!options.server.empty()) Settings::Override("host", options.server);
  CheckSettings();
  if (!FileExists(Paths::PackedContent() / PackedContent::kBuiltIn)) {
    throw IoError("there is no packed content in " + Paths::PackedContent().string());
  }
}

bool IsDeveloperLaunch() { return Global<Options>().boot; }

void Start(const Options& options) {
  // Stored before the scene is asked for, so that IsDeveloperLaunch answers correctly from the
  // first scene on.
  Global<Options>() = options;
  LocalContent::MountBuiltIn();
  CreateSystemObject();
  Scenes::Load(options.boot ? AcSceneNameDefine::Boot : AcSceneNameDefine::Main);
}

void StartOffline() {
  LocalContent::MountEverything();
  // The result is used unchecked, so the prefab must carry a MasterDataTables on itself or below.
  CreateSystemObject().GetComponentInChildren<MasterDataTables>()->LoadImmediately();
}

}  // namespace varnex::EntryPoint

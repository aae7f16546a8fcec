/*
 * Works out folders from the running executable, the environment and a chosen profile. SetProfile
 * stores its choice in a global that Profile looks at first; until then Profile creates one
 * temporary folder and keeps returning it.
 */
#include "engine/base/paths.h"

#include <cstdlib>

#include "engine/base/global.h"

namespace varnex::Paths {
namespace {

struct ProfileChoice {
  Path chosen;
};

// Globals that are destroyed later may still save into the scratch folder, so it goes last.
std::optional<TemporaryFolder>& Scratch() {
  static std::optional<TemporaryFolder> folder;
  return folder;
}

[[maybe_unused]] const bool kScratchIsRemoved = AfterGlobalReset([] { Scratch().reset(); });

Path UserFolder(const char* variable, const char* belowHome) {
  // A variable that is set but empty counts as unset.
  const char* set = std::getenv(variable);
  if (set && *set) return Path(set) / "varnex";
  const char* home = std::getenv("HOME");
  return Path(home ? home : ".") / belowHome / "varnex";
}

}  // namespace

Path Programs() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

Path Root() {
  // The loop ends at "/", which is not itself searched; the working directory is the fallback.
  for (Path folder = Programs(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (FileExists(folder / "config/settings.yaml")) return folder;
  }
  return std::filesystem::current_path();
}

Path PackedContent() { return Programs().parent_path() / "content"; }

Path UserData() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

Path UserCache() { return UserFolder("XDG_CACHE_HOME", ".cache"); }

Path Profile() {
  const Path& chosen = Global<ProfileChoice>().chosen;
  if (!chosen.empty()) return chosen;
  if (!Scratch()) Scratch().emplace();
  return Scratch()->Location();
}

void SetProfile(std::string_view nameOrFolder) {
  const bool isFolder = nameOrFolder.find('/') != std::string_view::npos;
  const Path folder = isFolder ? Path(nameOrFolder) : UserData() / nameOrFolder;
  std::filesystem::create_directories(folder);
  // Stored as an absolute path, so that a later change of working directory does not move the
  // profile.
  Global<ProfileChoice>().chosen = std::filesystem::absolute(folder);
}

}  // namespace varnex::Paths

#pragma once

#include "engine/base/files.h"

// Where the programs find their files without being told.
namespace varnex::Paths {

// The folder of the running program.
Path Programs();

// The checkout or installation: the nearest folder above the program with config/settings.yaml.
Path Root();

// What varnex-pack wrote for this build.
Path PackedContent();

// $XDG_DATA_HOME/varnex and $XDG_CACHE_HOME/varnex.
Path UserData();
Path UserCache();

// The persistent data folder. Until one is chosen it is a temporary folder, so that tests and
// tools never touch a player's files. Main thread only.
Path Profile();
// Takes a name under UserData(), or a folder if the text holds a "/". Creates it.
void SetProfile(std::string_view nameOrFolder);

}  // namespace varnex::Paths

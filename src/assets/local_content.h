#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/asset.h"

// Packed content that is read from this machine.
namespace varnex::LocalContent {

// Gives the asset library what is built into the client. Programs call it once, at their start.
void MountBuiltIn();

// Gives it all the content, and lets the loader serve from the library: no server, no bundles, no
// wait for IsApplicationReady. For tests and tools. It lasts until the globals are reset.
void MountEverything();
bool IsEverythingMounted();

// All assets below a folder of what is mounted.
std::vector<Ptr<Asset>> LoadAllUnder(std::string_view folder);

// The path of the mounted scene with this path or bare file name; empty if there is none.
std::string FindScene(std::string_view name);

}  // namespace varnex::LocalContent

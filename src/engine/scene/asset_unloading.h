#pragma once

#include <cstddef>
#include <string_view>

namespace varnex::AssetLibrary {

// Drops every decoded asset that nothing outside the library holds, and then those that only the
// dropped ones held; a later Find decodes it anew from a mounted source. Templates stay, and so do
// the parsed trees that expansions read. Returns how many went.
size_t UnloadUnused();

// Assets of this kind are templates: objects are copied from them, and what the copies hold
// cannot be told, so unloading keeps them.
bool KeepsWhileUnused(std::string_view kind);

}  // namespace varnex::AssetLibrary

namespace varnex {

// The engine's full collection, after assets are unloaded: with no collector, what the program
// freed is given back to the system, so that a scene's memory does not stay with the process.
void CollectGarbage();
// How many collections have run.
int GarbageCollections();

}  // namespace varnex

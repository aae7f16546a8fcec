#pragma once

#include <functional>
#include <string>

#include "engine/scene/ref.h"

// What several windows need of the screens and services around them.
namespace varnex::Main::Windows {

bool IsPrimeMember();

// Finds the device's position, calls `located` whatever the outcome, and shows it on the map.
void ShowLocationOnMap(Entity* owner, std::function<void()> located);

}  // namespace varnex::Main::Windows

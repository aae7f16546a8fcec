#pragma once

#include <optional>
#include <string>
#include <string_view>

// Small secrets that the program keeps for the player, such as a saved password. On a phone the
// system's key store holds them; here they are sealed with a key of the profile's own and kept in a
// folder of the profile that only the player's account may open. A read that fails for any reason
// finds nothing. Main thread only.
namespace varnex::Device::ProtectedStore {

// Names are letters, digits, "-" and "_". Throws IoError when the entry cannot be written.
void Write(std::string_view name, std::string_view secret);
std::optional<std::string> Read(std::string_view name);
void Remove(std::string_view name);

}  // namespace varnex::Device::ProtectedStore

#pragma once

#include <string>

namespace varnex {
class Component;
}

// The host's change of the lounge's password: the pad opens on the settings menu's request, and a
// new password the server accepts is the lounge's and shows the header's lock.
namespace varnex::Lobby::AcLobbyPasswordController {

// For the owner's lifetime.
void Subscribe(Component& owner);
void ShowInputPassword();
void RequestChangePassword(const std::string& password);

}  // namespace varnex::Lobby::AcLobbyPasswordController

#pragma once

#include "engine/reactive/observable.h"

namespace varnex::TransferCheck {

// Authenticates again after a transfer screen closes. Emits if this device still has its account;
// otherwise it makes the player a guest and restarts at the home scene, and emits nothing.
Observable<> StillRegistered();

// The text of a transfer refusal for the error dialog; empty for a code without one.
std::string IssueErrorText(const StreamError& error);
std::string TransferErrorText(const StreamError& error);
// Whether the failure carried a server result at all.
bool HasResult(const StreamError& error);

}  // namespace varnex::TransferCheck

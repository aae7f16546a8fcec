#pragma once

#include <functional>
#include <optional>

#include "standin/control.h"
#include "standin/game/account.h"

namespace varnex::standin {

// The account that a control line names after its other words, or every one when it names none.
std::optional<int> NamedUserId(const Arguments& arguments, size_t index);

// Changes that account, or every one, for a control line, in one transaction; a line that names
// an account the server does not hold is refused and changes nothing. A game signed in to
// a changed account has no answer of its own to learn the change from (its header's gems, Prime
// and rank, its tickets and cards), so it is asked to load its data again at its next screen.
void ChangeAccounts(Standin& standin, std::optional<int> userId,
                    const std::function<void(const Account&)>& change);

}  // namespace varnex::standin

/*
 * Applies a control line's change to the account it names, or to every account the server holds,
 * inside one store transaction.
 */
#include "standin/game/account_changes.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "standin/game/sessions.h"
#include "standin/standin.h"

namespace varnex::standin {

std::optional<int> NamedUserId(const Arguments& arguments, size_t index) {
  if (index >= arguments.size()) return std::nullopt;
  // A word that is present but no number must throw: an empty result means every account to
  // ChangeAccounts, so a mistyped id would change them all.
  const std::optional<int> userId = ParseInt(arguments[index]);
  if (!userId) throw std::invalid_argument("the user id is not a number; try 'users'");
  return userId;
}

void ChangeAccounts(Standin& standin, std::optional<int> userId,
                    const std::function<void(const Account&)>& change) {
  GameServer& server = standin.Get<GameServer>();
  server.GetStore().Transaction([&] {
    bool isFound = false;
    for (const int id : server.UserIds()) {
      if (userId && *userId != id) continue;
      isFound = true;
      const Account account = server.AccountOf(id);
      change(account);
      Sessions::AskToReload(account);
    }
    // Without a named id, a server that holds no accounts is no error.
    if (userId && !isFound) {
      throw std::invalid_argument(
          fmt::format("no account has the user id {}; try 'users'", *userId));
    }
  });
}

}  // namespace varnex::standin

#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/base/ptr.h"
#include "protocol/fwd.h"

namespace varnex {

// Where an account transfer was started, and what follows it.
struct TransferContext {
  bool IsFromSignUp = false;
  std::function<void()> SuccessCallback;
  bool IsDisableLocationCheck = false;
};

}  // namespace varnex

namespace varnex::Main::Common {

// The screens that a tab opens for the others, which include no tab but this shell. Each tab that
// owns such a screen implements its interface below and registers it when the program starts.

// The settings tab: the account transfer form, which the sign-up and the transfer notice open.
class ISettingsRoutes {
 public:
  static constexpr const char* kTab = "settings";

  virtual ~ISettingsRoutes() = default;

  // Whether the scene has the form, shown or not.
  virtual bool HasTransferForm() = 0;
  // Closes the form if it is shown; false if it was not.
  virtual bool CloseTransferForm() = 0;
  // The form's own choice, or straight to the input of a code.
  virtual void OpenTransferForm(const TransferContext& context) = 0;
  virtual void OpenTransferInput(const TransferContext& context) = 0;
};

// The community tab: its guilds.
class ICommunityRoutes {
 public:
  static constexpr const char* kTab = "community";
  using Action = std::function<void()>;

  virtual ~ICommunityRoutes() = default;

  // Whether the scene has the guild screens.
  virtual bool HasGuildScreens() = 0;

  // Stacked or in place of the current view; onBack runs when the player leaves it. Both do
  // nothing without the guild screens in the scene; the first fetches the guild before.
  virtual void ShowGuildTop(bool isStack, int guildId, Action onBack) = 0;
  virtual void ShowGuildTop(bool isStack, const Ptr<structure::Guild>& guild, Action onBack) = 0;
};

namespace detail {

// Set once while the program starts, never changed after.
template <class Routes>
Routes*& RegisteredRoutes() {
  static Routes* routes = nullptr;
  return routes;
}

}  // namespace detail

// The registered routes of a tab. Throws if that tab did not register them, as when it is not
// linked into the program.
template <class Routes>
Routes& TabRoutes() {
  if (!detail::RegisteredRoutes<Routes>()) {
    throw std::logic_error(std::string("the ") + Routes::kTab + " tab registered no routes");
  }
  return *detail::RegisteredRoutes<Routes>();
}

template <class Routes>
bool RegisterTabRoutes(Routes& routes) {
  detail::RegisteredRoutes<Routes>() = &routes;
  return true;
}

}  // namespace varnex::Main::Common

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

class MainContentView;

// What a tab answers for itself to the others, which include no tab but this shell. Each such tab
// implements its interface below and registers it when the program starts; the others reach it
// through the functions at the end. A screen that another tab only opens answers a request of
// screen_requests.h instead.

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

// The Battle tab.
class IBattleRoutes {
 public:
  static constexpr const char* kTab = "battle";

  virtual ~IBattleRoutes() = default;

  // Whether a battle invitation from a launch link waits while the view is current: a room, the
  // room number pad or a rank match's waiting.
  virtual bool HoldsOffInvitations(const MainContentView* view) = 0;
};

// The Battle tab's rule editor, which the form of a tournament opens for the rules of the
// tournament being made. The layouts choose the rule view that a form holds.
class IRuleEditor {
 public:
  virtual ~IRuleEditor() = default;

  virtual void ShowForTournament() = 0;
};

// The collection: the card page and the header menu's account pages.
class ICollectionRoutes {
 public:
  static constexpr const char* kTab = "collection";

  virtual ~ICollectionRoutes() = default;

  // Whether a battle invitation from a launch link waits while the view is current: the hero
  // profile, a card's details and the deck's card editing.
  virtual bool HoldsOffInvitations(const MainContentView* view) = 0;
  // Whether the view is the card page.
  virtual bool IsCardPage(const MainContentView* view) = 0;
};

class IDrawRoutes {
 public:
  static constexpr const char* kTab = "draw";

  virtual ~IDrawRoutes() = default;

  // Whether a battle invitation from a launch link waits while the view is current: a draw, its
  // results and the shop.
  virtual bool HoldsOffInvitations(const MainContentView* view) = 0;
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

inline ISettingsRoutes& SettingsTab() { return TabRoutes<ISettingsRoutes>(); }
inline IBattleRoutes& BattleTab() { return TabRoutes<IBattleRoutes>(); }
inline ICollectionRoutes& CollectionTab() { return TabRoutes<ICollectionRoutes>(); }
inline IDrawRoutes& DrawTab() { return TabRoutes<IDrawRoutes>(); }

}  // namespace varnex::Main::Common

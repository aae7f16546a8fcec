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

// The screens that a tab opens for the others, which include no tab but this shell. Each tab that
// owns such a screen implements its interface below and registers it when the program starts; the
// others reach it through the functions at the end.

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

// The community: its guilds, the timeline and the lists of players.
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
  // Redraws the count of blocked players on the block list, if it is there.
  virtual void UpdateBlockNun() = 0;
  // As a tap on the community's friend-invite button.
  virtual void OpenFriendInvite() = 0;
  // The views that hold the timeline and the community's own hub, which the home's buttons open,
  // or null when the scene lacks them.
  virtual MainContentView* TimelineView() = 0;
  virtual MainContentView* CommunityView() = 0;
};

// The Battle tab.
class IBattleRoutes {
 public:
  static constexpr const char* kTab = "battle";

  virtual ~IBattleRoutes() = default;

  // Whether a battle invitation from a launch link waits while the view is current: a room, the
  // room number pad or a rank match's waiting.
  virtual bool HoldsOffInvitations(const MainContentView* view) = 0;
  // A guild's seasons, from the guild's own screen. When they are the view below, they take the
  // current view's place, so going back and forth between the two never deepens the stack.
  virtual void ShowGuildRankingHistory(int guildId) = 0;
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
  // Whether the card page offers to exchange the card's surplus copies, as it does for a UR at its
  // last limit break.
  virtual bool IsTargetOfRecycleUR(const structure::CardInfo& card) = 0;
  // The phrases' slots, over the current view; nothing without the account pages in the scene.
  virtual void ShowPhraseSlots() = 0;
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
inline ICommunityRoutes& CommunityTab() { return TabRoutes<ICommunityRoutes>(); }
inline ICollectionRoutes& CollectionTab() { return TabRoutes<ICollectionRoutes>(); }
inline IDrawRoutes& DrawTab() { return TabRoutes<IDrawRoutes>(); }

}  // namespace varnex::Main::Common

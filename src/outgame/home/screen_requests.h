#pragma once

#include <functional>

#include "engine/base/ptr.h"
#include "engine/scene/component.h"
#include "outgame/home/main_content_view.h"
#include "protocol/fwd.h"

// How a tab, a window or the shell opens another tab's screen, which it cannot include: by a
// request of this header. The screen that answers to a request implements IOpenedBy for it and
// shows itself through the shell's stack of views, or of windows for a window; the caller finds it
// by the request's type:
//
//   Common::OpenScreen(Common::TournamentList{.isStack = true});
namespace varnex::Main::Common {

template <class Request>
class IOpenedBy {
 public:
  virtual ~IOpenedBy() = default;

  // Takes the request's arguments and shows the screen.
  virtual void OpenBy(const Request& request) = 0;
};

// Whether the scene has the screen that answers to the request, even before its creation hooks
// have run.
template <class Request>
bool HasScreenFor() {
  return FindComponent<IOpenedBy<Request>>(Inactive::Include) != nullptr;
}

// Opens the screen that answers to the request; nothing when the scene has none.
template <class Request>
void OpenScreen(const Request& request) {
  if (auto* screen = FindComponent<IOpenedBy<Request>>(Inactive::Include)) screen->OpenBy(request);
}

// Shows the view stacked, so that back returns to the current one, or in the current one's place.
inline void ShowStacked(MainContentView& view, bool isStack) {
  if (isStack) {
    view.Show();
  } else {
    view.ShowNoStack();
  }
}

// The Battle tab's tournaments: their list.
struct TournamentList {
  bool isStack = true;
};

// A tournament's room.
struct TournamentTop {
  // The length of the white flash before it.
  static constexpr float kTransitionSeconds = 0.3f;

  bool isStack = true;
  int compeId = 0;
  common::CompeUserStatus userStatus{};
  bool isMoveDirectly = false;
  bool isReturnFromBattle = false;
};

// The Home tab's window of the chip slots, over the current screen.
struct TimeRewards {};

// The timeline, and the community's own hub, which the home's buttons open.
struct Timeline {};
struct CommunityHub {};
// As a tap on the community's friend-invite button.
struct FriendInvite {};

// A guild's top, by its record or, where that is null, by its id, which fetches the guild first;
// onBack runs when the player leaves it. Nothing without the guild screens in the scene.
struct GuildTop {
  bool isStack = true;
  int guildId = 0;
  Ptr<structure::Guild> guild;
  std::function<void()> onBack;
};

// A guild's seasons, from the guild's own screen. When they are the view below, they take the
// current view's place, so going back and forth between the two never deepens the stack.
struct GuildRankingSeasons {
  int guildId = 0;
};

// The phrases' slots, over the current view.
struct PhraseSlots {};

// The Draw tab's shop, over the current view.
struct Shop {};

// The page of one drawn card, over the current view; with timeReward, the card of that opened
// data chip.
struct CardGachaResult {
  Ptr<message::ResOpenTimeReward> timeReward;
};

}  // namespace varnex::Main::Common

#pragma once

#include "core/async/reactive_message.h"

// What the home screens tell each other through the message broker.
namespace varnex::Main::Events {

namespace MainContentViewEvents {

struct ShowLobbyBGMSelect : ReactiveMessage<ShowLobbyBGMSelect> {};

// The regulation screen, opened for a lounge's gate, starts the custom room there.
struct CreateLobbyCustomRoom : ReactiveMessage<CreateLobbyCustomRoom> {};

struct ShowMemberList : ReactiveMessage<ShowMemberList, int> {
  // The view mode of the lobby's member list.
  int Argument() const { return Param<0>(); }
};

}  // namespace MainContentViewEvents

namespace MainFooterMenuEvents {

struct RequestSetVisibleButtonsPanel : ReactiveMessage<RequestSetVisibleButtonsPanel, bool, int> {
  bool IsVisible() const { return Param<0>(); }
  int ViewStackCount() const { return Param<1>(); }
};

}  // namespace MainFooterMenuEvents

}  // namespace varnex::Main::Events

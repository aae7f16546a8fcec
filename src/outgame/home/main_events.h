#pragma once

#include <string>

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

// Opens the lounge list, stacked over the current view or in its place.
struct ShowMenuLounge : ReactiveMessage<ShowMenuLounge, bool> {
  bool IsStack() const { return Param<0>(); }
};

// Enters a custom lounge, as its invitation names it.
struct JoinCustomLounge : ReactiveMessage<JoinCustomLounge, int, int64_t, bool, std::string, int> {
  int ServerId() const { return Param<0>(); }
  int64_t RoomId() const { return Param<1>(); }
  bool PasswordFlg() const { return Param<2>(); }
  const std::string& RoomName() const { return Param<3>(); }
  int HostUserId() const { return Param<4>(); }
};

}  // namespace MainContentViewEvents

namespace MainFooterMenuEvents {

struct RequestSetVisibleButtonsPanel : ReactiveMessage<RequestSetVisibleButtonsPanel, bool, int> {
  bool IsVisible() const { return Param<0>(); }
  int ViewStackCount() const { return Param<1>(); }
};

}  // namespace MainFooterMenuEvents

// The players blocked have changed: the block list redraws its count.
struct BlockListChanged : ReactiveMessage<BlockListChanged> {};

// Every input blocker listens for it; each logs its count as it changes, so none answers.
struct RequestPrintBlonkInputCount : ReactiveMessage<RequestPrintBlonkInputCount> {};

}  // namespace varnex::Main::Events

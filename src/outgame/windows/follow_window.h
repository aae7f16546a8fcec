#pragma once

#include <vector>

#include "outgame/windows/base_window.h"
#include "protocol/fwd.h"

namespace varnex::Main::Windows {

// What the profile window of another player opens with.
struct FollowWindowContext {
  enum class Type { Follow, RemoveFollow };

  Type type = Type::Follow;
  Ptr<structure::Profile> user2;
  std::vector<Ptr<structure::CardInfo>> cardInfoList;
  bool isFollowingAndFavorite = false;
  bool isShowBadReputationMenu = false;
  bool isHideBadReputationReason = false;
};

// Another player's profile and deck, with following and reporting. Callers show it only when the
// scene holds one.
// TODO(outgame/windows): the window, its layout and its line in the windows list.
class FollowWindow final : public BaseWindow<FollowWindowContext> {};

}  // namespace varnex::Main::Windows

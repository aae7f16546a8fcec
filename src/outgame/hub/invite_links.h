#pragma once

#include <climits>

#include "outgame/home/main_view_args.h"
#include "platform/services/url_scheme_receiver.h"

// The links by which players invite each other.
// TODO(outgame/hub): building the links, and acting on them.
namespace varnex::Main {

// The latest invitation into a room.
struct InviteBattle {
  // Ignores a link of another type, or without a room.
  void Process(const UrlScheme::UrlSchemeReceiver::ParsedData& link);
  bool CanInvoke() const { return RoomId != INT_MIN; }

  Common::RankMatchMode RankMatchMode = Common::RankMatchMode::NORMAL;
  int RoomId = INT_MIN;
  int ArenaId = 0;
  Common::BattleViewMode BattleViewMode = Common::BattleViewMode::NONE;
};

// The latest invitation to come back to the game.
struct InviteComebackCampaign {
  void Process(const UrlScheme::UrlSchemeReceiver::ParsedData& link);
  void Complete() { CanRequest = false; }

  bool CanRequest = false;
  std::string CharacterCode;
};

// Published on the message broker when a link has been taken.
namespace Events {
struct DetectionInviteBattle : InviteBattle {};
struct DetectionInviteComebackCampaign {
  std::string CharacterCode;
};
}  // namespace Events

}  // namespace varnex::Main

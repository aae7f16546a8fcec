#pragma once

#include <climits>

#include "outgame/home/main_view_args.h"
#include "platform/services/url_scheme_receiver.h"
#include "protocol/fwd.h"

// The links by which players invite each other into a room, or back into the game.
namespace varnex::Main {

// The latest invitation into a room.
struct InviteBattle {
  static constexpr const char* TypeKey = "Type";
  static constexpr const char* TypeArenaValue = "InviteArenaBattle";
  static constexpr const char* TypeCustomValue = "InviteCustomBattle";
  static constexpr const char* RoomIdKey = "RoomId";
  static constexpr const char* RankMatchModeKey = "RankMatchMode";
  static constexpr const char* ArenaIdKey = "ArenaId";

  // Ignores a link of another type, or without a room.
  void Process(const UrlScheme::UrlSchemeReceiver::ParsedData& link);
  bool CanInvoke() const { return RoomId != INT_MIN; }
  // The query that a player shares to invite others into a room.
  static std::string BuildSchemeData(const std::string& roomId, int arenaId);

  Common::RankMatchMode RankMatchMode = Common::RankMatchMode::NORMAL;
  int RoomId = INT_MIN;
  int ArenaId = 0;
  Common::BattleViewMode BattleViewMode = Common::BattleViewMode::NONE;
};

// The latest invitation to come back to the game.
struct InviteComebackCampaign {
  static constexpr const char* TypeKey = "Type";
  static constexpr const char* TypeValue = "InviteComebackCampaign";
  static constexpr const char* IdKey = "Id";

  void Process(const UrlScheme::UrlSchemeReceiver::ParsedData& link);
  void Complete() { CanRequest = false; }
  // The query that carries the player's own code, once the server has issued one.
  static std::string BuildSchemeData();
  // The player's own code, for the whole run.
  static std::string& CachedCharacterCode();
  static bool IsCachedCharacterCode() { return !CachedCharacterCode().empty(); }

  bool CanRequest = false;
  std::string CharacterCode;
};

// Sends the code of a comeback link and tells the player how that went.
class InviteComebackCampaignController {
 public:
  // Sends the code of a link that waited, if one did; emits once either way.
  Observable<> Invoke(SceneObject& owner);
  Observable<Ptr<message::ResUrlSchemeStart>> Request(const std::string& characterCode);
  // For the owner's life, sends the code of each link that comes, and shows the outcome.
  void StartObserve(SceneObject& owner);
};

// Published on the message broker when a link has been taken.
namespace Events {
struct DetectionInviteBattle : InviteBattle {};
struct DetectionInviteComebackCampaign {
  std::string CharacterCode;
};
}  // namespace Events

}  // namespace varnex::Main

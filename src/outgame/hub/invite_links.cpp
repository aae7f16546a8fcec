/*
 * Turns a parsed invitation link into stored state, then publishes it on the default message
 * broker. The fields are filled before publishing, because the battle event carries a copy of
 * them.
 */
#include "outgame/hub/invite_links.h"

#include "engine/base/strings.h"
#include "engine/reactive/message_broker.h"

namespace varnex::Main {
namespace {

using Link = UrlScheme::UrlSchemeReceiver::ParsedData;

std::string ValueOf(const Link& link, const std::string& key) {
  const auto found = link.Data.find(key);
  return found == link.Data.end() ? "" : found->second;
}

}  // namespace

// A link that is turned away leaves the earlier invitation as it was. Only a RankMatchMode of 1
// gives ENJOY; a missing or unreadable one gives NORMAL.
void InviteBattle::Process(const Link& link) {
  const bool isCustom = ValueOf(link, "Type") == "InviteCustomBattle";
  const std::optional<int> roomId = ParseInt(ValueOf(link, "RoomId"));
  if (!roomId || (!isCustom && ValueOf(link, "Type") != "InviteArenaBattle")) return;
  const bool isEnjoy = ParseInt(ValueOf(link, "RankMatchMode")) == 1;
  RankMatchMode = isEnjoy ? Common::RankMatchMode::ENJOY : Common::RankMatchMode::NORMAL;
  RoomId = *roomId;
  ArenaId = ParseInt(ValueOf(link, "ArenaId")).value_or(0);
  BattleViewMode = isCustom ? Common::BattleViewMode::CUSTOM : Common::BattleViewMode::ARENA;
  MessageBroker::Default().Publish(Events::DetectionInviteBattle{*this});
}

void InviteComebackCampaign::Process(const Link& link) {
  if (ValueOf(link, "Type") != "InviteComebackCampaign" || !link.Data.contains("Id")) return;
  const std::string codes = ValueOf(link, "Id");
  CanRequest = true;
  // Keeps what follows the last comma: "a,b" gives "b". Without a comma, rfind returns npos, and
  // adding 1 wraps to 0, so the whole value stays.
  CharacterCode = codes.substr(codes.rfind(',') + 1);
  MessageBroker::Default().Publish(Events::DetectionInviteComebackCampaign{CharacterCode});
}

}  // namespace varnex::Main

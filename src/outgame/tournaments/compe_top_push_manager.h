#pragma once

#include "engine/scene/component.h"
#include "protocol/fwd.h"

namespace varnex::Main::Competition {

// Hears the tournament room's pushes, while a room is shown, from a trigger of its own that it
// adds at creation.
// TODO(outgame/tournaments): the room that this feeds: its chat, member list, battle log, comment,
// top-player banner and the two guilds at battle start; ReqPrepareBattle for the tournament battle
// on EVENT_COMPLETE_MATCHING, and the end of the matching on its deletion or error.
class CompeTopPushManager final : public Component {
 public:
  void OnCreate() override;

 private:
  void OnSendChat(const message::PshSendChat& push);
  void OnMemberListUpdate(const message::PshMemberListUpdate& push);
  void OnBattleLogUpdate(const message::PshCompeBattleLogUpdate& push);
  void OnCommentUpdate(const message::PshCompeCommentUpdate& push);
  void OnTopPlayer(const message::PshTopPlayer& push);
  void OnBattleStart(const message::PshCompeBattleStart& push);
  void OnCompeBattle(const message::PshCompeBattle& push);
};

}  // namespace varnex::Main::Competition

#include "support/battle/room_battle_bed.h"

#include <fmt/format.h>

#include "battle/flow/online/made_up_room.h"
#include "data/observable_user_data.h"
#include "data/regulation_extensions.h"
#include "outgame/battlemenu/matching/main_socket_trigger.h"
#include "platform/services/measurement.h"
#include "protocol/common/competition.h"
#include "protocol/common/regulation.h"
#include "protocol/common/server_info.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/battle_start.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_battle.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/message/matching.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using common::BattleType;
using Main::Battle::Rooms::BattleRoomOf;
using Network::WebSocket::ObservableSocket;
using structure::ArenaType;

// Handed to RunUntil for each push awaited, not for a whole route: ArenaRoomMatch awaits the join
// and then the match, so it may take up to twice this.
constexpr float kMatchSeconds = 30;
// A tournament made now starts its battles after this many minutes, as the form's shortest choice.
constexpr int kTournamentStartMinutes = 2;

// Keeps the order of the list and shares the players rather than copying them; a group that nobody
// is in gives an empty list.
std::vector<Ptr<structure::Player>> OfGroup(const std::vector<Ptr<structure::Player>>& players,
                                            int groupId) {
  std::vector<Ptr<structure::Player>> group;
  for (const Ptr<structure::Player>& player : players) {
    if (player->groupId == groupId) group.push_back(player);
  }
  return group;
}

// A guild that anybody may join, led by the player signed in.
int NewGuild(SignedInServices& client, const std::string& name) {
  // The short name is the first two characters of the name, so "Owls" gives "Ow" and "Larks" gives
  // "La".
  const auto guild = MakePtr<structure::Guild>(structure::Guild{
      .name = name, .shortName = name.substr(0, 2), .joinType = structure::Guild::JoinType::FREE});
  return client.Ask(message::ReqCreateGuild{.guild = guild})->guild->guildId;
}

// Makes a new list on every call, so a caller may append rules of its own without changing another
// battle's.
Ptr<common::BattleRegulationList> BotsInEmptySeats() {
  return MakePtr<common::BattleRegulationList>(common::BattleRegulationList{
      .regulations = {MakePtr<common::BattleRegulation>(
          common::BattleRegulation{.type = common::BattleRegulation::RegulationType::SYSTEM_BOT,
                                   .enabled = true,
                                   .valueBool = true})}});
}

}  // namespace

RoomBattleBed::RoomBattleBed() {
  relay.StepThisProcess();
  // Subscribed before the sign-up, so that no later push is missed, even one that comes while a
  // request is still being answered.
  m_listening = ObservableSocket::Push().Subscribe(
      [this](const Ptr<packet::GamePacket>& frame) { m_heard.push_back(frame); });
  m_userId = client.SignUp("Ann");
  // These are Ann's hero and deck. They are read once, so a route that signs other accounts in
  // must return to Ann before it sends them.
  const auto& user = Main::CacheData::ObservableUserData::User();
  m_heroId = user->mainHeroId;
  m_deckNo = user->mainDeckNo;
}

// Takes the first unread push of the type that passes the test. Pushes it passes over are gone for
// later calls, so await them in the order in which they come.
template <class Push>
Ptr<Push> RoomBattleBed::Await(std::function<bool(const Push&)> isIt) {
  Ptr<Push> heard;
  const auto find = [&] {
    // The cursor also steps past the match itself: with five frames heard, two read and the match
    // at index 3, it stops at 4, where the next call begins. Each run of the condition looks only
    // at frames that came since the last.
    for (; !heard && m_read < m_heard.size(); ++m_read) {
      const auto push = m_heard[m_read]->rpc->Get<Push>();
      if (push && isIt(*push)) heard = push;
    }
    return heard != nullptr;
  };
  if (!RunUntil(find, kMatchSeconds)) throw std::runtime_error("the stand-in formed no battle");
  return heard;
}

AcGameStatus::BattleRoom RoomBattleBed::AwaitMatch(int sourceId) {
  const Ptr<message::PshRankMatch> push = Await<message::PshRankMatch>([](const auto& match) {
    return match.type == message::PshRankMatch::EventType::EVENT_COMPLETE_MATCHING;
  });
  // As the home's listener of matches does.
  m_prepare =
      MakePtr<message::ReqPrepareBattle>(Main::MainSocketTrigger::PrepareBattle(*push, sourceId));
  // Replaces what an earlier custom or tournament battle left here, so that Play applies no rules
  // to this one.
  m_applyRules = [] {};
  AcGameStatus::BattleRoom room = BattleRoomOf(*push, push->battleId);
  room.team1 = push->team1;
  room.team2 = push->team2;
  room.battleType = m_prepare->battleType;
  room.eventId = m_prepare->sourceId;
  return room;
}

AcGameStatus::BattleRoom RoomBattleBed::RankMatch(ArenaType type, int arenaId) {
  client.Ask(message::ReqJoinRankMatching{.heroId = m_heroId,
                                          .deckNo = m_deckNo,
                                          .arenaId = arenaId,
                                          .matchingTime = 1,
                                          .arenaType = type});
  return AwaitMatch(arenaId);
}

AcGameStatus::BattleRoom RoomBattleBed::ArenaRoomMatch(ArenaType type, int arenaId) {
  client.Ask(message::ReqCreateArenaRoom{
      .arenaId = arenaId, .heroId = m_heroId, .deckNo = m_deckNo, .arenaType = type});
  // The room's id is taken from the push that tells of this player's own join, and the request
  // that finishes the room needs it.
  const Ptr<message::PshArenaRoom> joined =
      Await<message::PshArenaRoom>([this](const message::PshArenaRoom& push) {
        return push.type == message::PshArenaRoom::EventType::EVENT_JOIN && push.userId == m_userId;
      });
  client.Ask(
      message::ReqFinishArenaRoom{.roomId = joined->roomId, .arenaType = type, .arenaId = arenaId});
  return AwaitMatch(arenaId);
}

AcGameStatus::BattleRoom RoomBattleBed::CustomRoomBattle(
    int stageId, const std::vector<common::BattleRegulation>& more) {
  const Ptr<common::BattleRegulationList> rules = BotsInEmptySeats();
  for (const common::BattleRegulation& rule : more) {
    rules->regulations.push_back(MakePtr<common::BattleRegulation>(rule));
  }
  const int roomId =
      client
          .Ask(message::ReqCreateCustomRoom{
              .stageId = stageId, .heroId = m_heroId, .deckNo = m_deckNo, .regulationList = rules})
          ->roomId;
  client.Ask(message::ReqFinishCustomRoom{.roomId = roomId});
  const Ptr<message::PshCustomRoom> push =
      Await<message::PshCustomRoom>([](const message::PshCustomRoom& started) {
        return started.type == message::PshCustomRoom::EventType::EVENT_START_BATTLE;
      });
  // As the custom room's screen does.
  m_prepare = MakePtr<message::ReqPrepareBattle>(message::ReqPrepareBattle{
      .battleType = BattleType::BATTLE_TYPE_CUSTOM, .battleId = push->battleId});
  // Runs only in Play, after this method has returned, so it holds the list by value.
  m_applyRules = [rules] {
    AcGameStatus::ResetHomeCustomRule();
    BattleRegulationList_Extensions::ToCustomRuleValue(*rules);
    AcGameStatus::ApplyCustomRule();
  };
  AcGameStatus::BattleRoom room = BattleRoomOf(*push, push->battleId);
  // This push has both teams in one list, so they are told apart by group.
  room.team1 = OfGroup(push->player, 1);
  room.team2 = OfGroup(push->player, 2);
  room.audiences = push->audiences;
  room.battleType = BattleType::BATTLE_TYPE_CUSTOM;
  return room;
}

AcGameStatus::BattleRoom RoomBattleBed::TournamentBattle(bool isByGuild) {
  // The rank has to lie within the tournament's limits of 3 to 14; the three who join below are
  // given the same one before they join.
  relay.Control(fmt::format("rank 5 {}", m_userId));
  const int ownGuild = isByGuild ? NewGuild(client, "Owls") : 0;
  // The capacity of 4 is filled exactly by Ann, who joins as the host, and the three others.
  auto tournament = MakePtr<common::CompetitionRoom>(common::CompetitionRoom{
      .name = "Spring cup",
      .distType = isByGuild ? common::TeamDistributeType::DIST_POSSIBLE_GUILD
                            : common::TeamDistributeType::DIST_RANDOM,
      .capacity = 4,
      .isJoinHost = true,
      .competitionTermMinutes = 3,
      .rankLimitLower = 3,
      .rankLimitUpper = 14});
  const int roomId = client
                         .Ask(message::ReqCreateCompetition{
                             .room = tournament, .startAfterMinutes = kTournamentStartMinutes})
                         ->roomId;
  // By guild, Bob joins the player's guild, Cid makes another and Dee joins that.
  int otherGuild = 0;
  // Each sign-up makes the new account the one that the client acts for, so the guild and join
  // requests in a pass are that account's.
  for (const std::string name : {"Bob", "Cid", "Dee"}) {
    relay.Control(fmt::format("rank 5 {}", client.SignUp(name)));
    if (isByGuild && name == "Cid") {
      otherGuild = NewGuild(client, "Larks");
    } else if (isByGuild) {
      // The other guild's id stays 0 until Cid has made it, which is how Bob gets into Ann's guild
      // and Dee into Cid's.
      client.Ask(message::ReqJoinGuild{.guildId = otherGuild != 0 ? otherGuild : ownGuild});
    }
    client.Ask(message::ReqJoinCompetition{.roomId = roomId});
  }
  // Dee is still signed in here, while the entry below carries Ann's hero and deck.
  client.SignIn("Ann");
  relay.Control(fmt::format("step {}", kTournamentStartMinutes * 60 + 1));
  client.Ask(
      message::ReqEntryCompeBattle{.compeRoomId = roomId, .deckNo = m_deckNo, .heroId = m_heroId});
  const Ptr<message::PshCompeBattle> push =
      Await<message::PshCompeBattle>([](const message::PshCompeBattle& formed) {
        return formed.type == message::PshCompeBattle::EventType::EVENT_COMPLETE_MATCHING;
      });
  // As the tournament room's listener of battles does.
  const std::string battleId = std::to_string(push->battleRoomId);
  m_prepare = MakePtr<message::ReqPrepareBattle>(message::ReqPrepareBattle{
      .battleType = BattleType::BATTLE_TYPE_COMPETITION, .sourceId = roomId, .battleId = battleId});
  const Ptr<common::BattleRegulationList> rules = push->regulationList;
  m_applyRules = [rules] {
    // A push without a list skips the conversion, but the tournament's rules are still applied.
    if (rules) BattleRegulationList_Extensions::ToCompeRuleValue(*rules);
    AcGameStatus::ApplyCompeRule();
  };
  AcGameStatus::BattleRoom room = BattleRoomOf(*push, battleId);
  room.team1 = OfGroup(push->team1, 1);
  room.team2 = OfGroup(push->team2, 2);
  room.audiences = push->audiences;
  room.battleType = BattleType::BATTLE_TYPE_COMPETITION;
  room.eventId = roomId;
  return room;
}

// One of the routes must have run before, as it sets the request sent here. The rules are applied
// after the battle is prepared and before it starts.
void RoomBattleBed::Play(const AcGameStatus::BattleRoom& room) {
  client.Ask(*m_prepare);
  m_applyRules();
  StartRoomBattle(room, m_userId);
}

}  // namespace varnex

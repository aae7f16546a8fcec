/*
 * Listens for rank-match pushes and carries a completed match through to the battle scene. A push
 * first resets the game status and applies the arena's rules in PrepareBattle, which also builds
 * the request for the server. Once the server has answered, EnterBattle stores the room, blocks
 * the views and changes the scene. Push and request travel together through the callbacks, so that
 * the room holds the same battle type and source as were announced.
 */
#include "outgame/battlemenu/matching/main_socket_trigger.h"

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "app/scene_name_define.h"
#include "common/matching_progress.h"
#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "masterdata/arena/arena_match_tables.h"
#include "net/server/observable_socket.h"
#include "net/server/observable_socket_trigger.h"
#include "net/server/ui/signal_status.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/world/hero_manager.h"
#include "platform/services/measurement.h"
#include "protocol/common/server_info.h"
#include "protocol/message/battle_start.h"
#include "protocol/message/matching.h"

namespace varnex::Main {
namespace {

using CacheData::ObservableUserData;
using common::BattleType;
using message::PshRankMatch;

void ClearBattleScores() {
  ObservableUserData::BattleScore().Clear();
  ObservableUserData::BattleScoreSystem().Clear();
  ObservableUserData::BattleScoreTotal().Clear();
  ObservableUserData::BattleScoreRecent().Clear();
}

// Rules of regulation types beyond the rule values (deck and hero rules) are not values.
void ApplyArenaRules(int arenaId) {
  // An unknown arena leaves the values as PrepareBattle's resets made them.
  const auto arena = AcMasterDataArenaEnjoyMatch::GetById(arenaId);
  if (!arena) return;
  std::vector<float>& values = AcGameStatus::Instance()->eventRuleValue;
  for (const auto& rule : AcMasterDataArenaCustomRule::GetRuleListById(arena->rule_list)) {
    // The type serves as the index into the values, so one outside the range is skipped: with 10
    // values, types 0 to 9 are written and 10 is not.
    if (rule->type < 0 || rule->type >= std::ssize(values)) continue;
    values[static_cast<size_t>(rule->type)] = rule->param;
  }
  // Applied once after the loop, when all values of the list are in place.
  AcGameStatus::ApplyEventRule();
}

}  // namespace

void MainSocketTrigger::Describe(Schema<MainSocketTrigger>& schema) {
  schema.Requires<Network::WebSocket::ObservableSocketTrigger>();
}
VARNEX_COMPONENT(MainSocketTrigger);

void MainSocketTrigger::OnCreate() {
  socketTrigger = GetComponent<Network::WebSocket::ObservableSocketTrigger>();
  socketTrigger->OnRankMatchAsObservable().Subscribe(
      this, [this](const Ptr<PshRankMatch>& push) { OnRankMatch(push); });
}

message::ReqPrepareBattle MainSocketTrigger::PrepareBattle(const PshRankMatch& push, int sourceId) {
  // The resets must come before ApplyArenaRules, which writes just the values its list names; the
  // others would otherwise keep what an earlier battle set.
  AcGameStatus::ResetHomeCustomRule();
  AcGameStatus::ResetHomeEventRule();
  ClearBattleScores();
  const bool isEnjoy = push.arenaType == structure::ArenaType::ARENA_TYPE_ENJOY;
  if (isEnjoy) ApplyArenaRules(push.arenaId);
  return message::ReqPrepareBattle{
      .battleType = isEnjoy ? BattleType::BATTLE_TYPE_ENJOY : BattleType::BATTLE_TYPE_RANKING,
      .sourceId = sourceId,
      .battleId = push.battleId,
      .isAudience = false};
}

void MainSocketTrigger::OnRankMatch(const Ptr<PshRankMatch>& push) {
  // The remaining event types concern the wait in the queue, and WaitingRankMatch handles those.
  if (push->type != PshRankMatch::EventType::EVENT_COMPLETE_MATCHING) return;
  const message::ReqPrepareBattle request =
      PrepareBattle(*push, Common::MainViewArgs::Instance()->ArenaId);
  // A failure is the connection's to show; the player stays where they are, still queued.
  Network::WebSocket::ObservableSocket::Request(request).Subscribe(
      this, [this, push, request](const auto&) { EnterBattle(*push, request); },
      [](const auto&) {});
}

void MainSocketTrigger::EnterBattle(const PshRankMatch& push,
                                    const message::ReqPrepareBattle& request) {
  AcGameStatus& status = *AcGameStatus::Instance();
  AcGameStatus::BattleRoom room = Battle::Rooms::BattleRoomOf(push, push.battleId);
  room.team1 = push.team1;
  room.team2 = push.team2;
  room.battleType = request.battleType;
  room.eventId = request.sourceId;
  status.battleRoom = MakePtr<AcGameStatus::BattleRoom>(std::move(room));
  // The match can be found while no main control exists, so the home hero is destroyed only if
  // there is one to ask.
  if (MainControl::IsValid()) MainControl::Instance()->HeroManager()->DestroyCurrentHomeHero();
  Common::MainContentViewManager::Instance()->SetBlocking(true);
  Network::WebSocket::SignalStatus::Hide();
  status.battleMode = AcGameStatus::EBattleMode::Multi;
  AcMatchingProgress::AddProgress();
  // The scene change comes last, after the room and the battle mode are in the game status.
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Game);
}

}  // namespace varnex::Main

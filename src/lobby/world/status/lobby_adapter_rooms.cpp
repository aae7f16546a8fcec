// The game-server side of a gate: its arena or custom room, the room pushes, and the road from a
// formed room to the battle scene.

#include "app/game_status.h"
#include "app/settings/config_menue_window.h"
#include "common/matching_progress.h"
#include "data/observable_user_data.h"
#include "data/regulation_extensions.h"
#include "lobby/ui/adapter/lobby_gui_adapter_info_manager.h"
#include "lobby/ui/plates/lobby_gui_player_name_manager.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/lobby_network_utility.h"
#include "lobby/world/lobby_utility.h"
#include "lobby/world/lobby_view_manager.h"
#include "lobby/world/root/lobby_main.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "masterdata/arena/arena_match_tables.h"
#include "masterdata/master_data_utility.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_lobby_socket.h"
#include "net/server/observable_socket.h"
#include "net/server/ui/observable_socket_ui.h"
#include "net/server/ui/signal_status.h"
#include "outgame/battlemenu/matching/main_socket_trigger.h"
#include "outgame/battlemenu/rooms/room_requests.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/windows_manager.h"
#include "platform/services/measurement.h"
#include "protocol/common/lobby_player.h"
#include "protocol/common/server_info.h"
#include "protocol/lobbymessage/adapter.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/battle_start.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/matching.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using common::LobbyAdapterJoinType;
using common::LobbyAdapterType;
using common::LobbyPlayerStatusReason;
using Main::CacheData::ObservableUserData;
using Main::Common::MainViewArgs;
using message::PshArenaRoom;
using message::PshCustomRoom;
using message::PshRankMatch;
using Network::WebSocket::ObservableLobbySocket;
using Network::WebSocket::ObservableSocket;
using structure::ArenaType;

constexpr int kLeaveAttempts = 3;
constexpr float kLeaveRetrySeconds = 1;

int64_t LobbyRoomId() {
  const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom;
  return room ? room->roomId : 0;
}

ArenaType ArenaTypeOf(LobbyAdapterType type) {
  return type == LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ARENA ? ArenaType::ARENA_TYPE_RANK
                                                                   : ArenaType::ARENA_TYPE_ENJOY;
}

int MainDeckNo() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  return user ? user->mainDeckNo : 0;
}

void BlockViews(bool isBlocking) {
  if (Main::Common::MainContentViewManager::IsValid()) {
    Main::Common::MainContentViewManager::Instance()->SetBlocking(isBlocking);
  }
}

void HideSignalStatus() {
  using Network::WebSocket::SignalStatus;
  if (SignalStatus::IsValid()) SignalStatus::Instance()->Object().SetActive(false);
}

void ShowInfoPanelOfArena(const Ptr<PshArenaRoom>& push, int adapterId, LobbyAdapterType type,
                          bool isHost) {
  if (!AcLobbyGuiAdapterInfoManager::IsValid()) return;
  AcLobbyGuiAdapterInfoManager::Instance()->ShowBattleArena(push, adapterId, type, isHost);
}

// An arena that the enjoy matches do not list, the rank arena among them, takes a team of three.
int ArenaCapacity(int arenaId) {
  return AcMasterDataArenaEnjoyMatch::GetById(arenaId)
             ? AcMasterDataArenaEnjoyMatch::GetTeamMembers(arenaId)
             : AcMasterDataUtility::BATTLE_ROOM_TEAM_MEMBER_NUM;
}

// The players of both teams, as the room's own rule or else the tables give them, and its seats for
// the audience: the gate holds as many as the room.
int CustomRoomCapacity(const PshCustomRoom& push) {
  const common::BattleRegulation* teamMembers = nullptr;
  if (push.regulationList) {
    for (const Ptr<common::BattleRegulation>& rule : push.regulationList->regulations) {
      if (rule && rule->type == common::BattleRegulation::RegulationType::TEAM_MEMBERS &&
          rule->enabled) {
        teamMembers = rule.get();
        break;
      }
    }
  }
  const int members = teamMembers ? 2 * BattleRegulation_Extensions::TeamSizeOf(*teamMembers)
                                  : AcMasterDataUtility::BATTLE_ROOM_MEMBER_NUM;
  return members + push.maxAudienceNum;
}

// The transfer flash over the gate's members, then the battle scene.
void EnterBattleScene(Component* owner, const Ptr<common::LobbyPlayer>& own) {
  AcLobbyUtility::PlayEffectTransferAllJoinMember(own).Subscribe(
      owner, [](Unit) { AcLobbyUtility::MoveGameScene(); });
}

// The road that a completed match and a started custom battle share: the lobby's chat left with the
// network paused, `prepare` run and its request sent, then the battle room kept with the prepared
// battle type, the views held, the signal display off, `onPrepared`, and the transfer flash into
// the battle scene. A failure anywhere on the way reloads "Main".
void MoveToBattle(AcLobbyPlayerStatusManager& manager, AcGameStatus::BattleRoom room,
                  std::function<message::ReqPrepareBattle()> prepare,
                  std::function<void()> onPrepared) {
  AcLobbyNetworkUtility::PauseNetwork();
  ObservableLobbySocket::Request(
      lobbymessage::ReqLeaveChatRoom{
          .roomId = LobbyRoomId(),
          .reason = LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_MOVE_BATTLE})
      .SelectMany([prepare](const auto&) {
        const message::ReqPrepareBattle request = prepare();
        return ObservableSocket::Request(request).Select(
            [battleType = request.battleType](const auto&) { return battleType; });
      })
      .Subscribe(
          &manager,
          [&manager, room, onPrepared](common::BattleType battleType) {
            AcGameStatus& status = *AcGameStatus::Instance();
            status.battleRoom = MakePtr<AcGameStatus::BattleRoom>(room);
            status.battleRoom->battleType = battleType;
            BlockViews(true);
            HideSignalStatus();
            onPrepared();
            EnterBattleScene(&manager, manager.OwnLobbyPlayer());
          },
          [](const StreamError&) { AcLobbyUtility::ShowErrorDialogAndReloadMainScene({}, {}); });
}

}  // namespace

// Leaving the game server's room is retried quietly, as the room would otherwise go on holding the
// member; after the last failure the lounge is loaded anew.
Observable<Unit> AcLobbyPlayerStatusManager::LeaveMatchingRoomAsObservable(bool isLeaveChatRoom) {
  if (!OwnStatus()) return Observe::Return();
  return Observe::Defer([this, isLeaveChatRoom]() -> Observable<Unit> {
    const Ptr<common::LobbyPlayerStatusInfo> own = OwnStatus();
    if (!own) return Observe::Return();
    const auto roomId = static_cast<int>(own->createRoomId);
    // A request goes out when it is made, so each attempt makes its own.
    std::function<Observable<Unit>()> attempt;
    switch (own->adapterType) {
      case LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ARENA:
      case LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ENJOY:
      case LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_2ON2: {
        const ArenaType arenaType = ArenaTypeOf(own->adapterType);
        attempt = [roomId, arenaType, isLeaveChatRoom] {
          return ObservableSocket::Request(
                     message::ReqLeaveArenaRoom{.roomId = roomId,
                                                .arenaType = arenaType,
                                                .arenaId = MainViewArgs::Instance()->ArenaId})
              .SelectMany([arenaType, isLeaveChatRoom](const auto&) {
                if (!isLeaveChatRoom) return Observe::Return();
                return ObservableSocket::Request(
                           message::ReqLeaveRankMatching{.arenaType = arenaType})
                    .AsUnit();
              });
        };
        break;
      }
      case LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_CUSTOM:
        attempt = [roomId, isAudience = own->adapterJoinType ==
                                        LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_AUDIENCE] {
          return isAudience
                     ? ObservableSocket::Request(
                           message::ReqLeaveCustomRoomAsAudience{.roomId = roomId})
                           .AsUnit()
                     : ObservableSocket::Request(message::ReqLeaveCustomRoom{.roomId = roomId})
                           .AsUnit();
        };
        break;
      default: return Observe::Return();
    }
    const Observable<Unit> leave = Observe::Defer(attempt);
    return leave.Retry(kLeaveAttempts, kLeaveRetrySeconds).Take(1).Catch([](const StreamError&) {
      AcLobbyUtility::ShowErrorDialogAndReloadLobbyScene({}, {});
      return Observe::Never<Unit>();
    });
  });
}

// A guest's first entry into the host's arena room, which carries the connection's and the device's
// scores as every entry into an arena room does. An enjoy arena answers with the rules that the
// deck breaks, and such a deck leaves the gate again.
void AcLobbyPlayerStatusManager::JoinArenaRoom(Ptr<common::LobbyPlayerStatusInfo> record) {
  const ArenaType arenaType = ArenaTypeOf(record->adapterType);
  const bool isTwoOnTwo = record->adapterType == LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_2ON2;
  const int arenaId = AcLobbyUtility::GetArenaId(arenaType, isTwoOnTwo);
  MainViewArgs::Instance()->ArenaId = arenaId;
  AcLobbyUtility::CanJoinBattle(
      arenaType, arenaId, isTwoOnTwo, [this, record, arenaType](bool isAllowed) {
        if (!isAllowed) {
          IsFailedEnterAdapter = true;
          return LeaveAdapter(record->adapterId, false, {});
        }
        BlockViews(true);
        Network::WebSocket::ObservableSocketUI::Loading(true);
        const Ptr<common::LobbyPlayer> own = OwnLobbyPlayer();
        message::ReqJoinArenaRoom request{.roomId = static_cast<int>(record->createRoomId),
                                          .heroId = own ? own->heroId : 0,
                                          .deckNo = MainDeckNo(),
                                          .costumeId = own ? own->costumeNo : 0,
                                          .arenaType = arenaType,
                                          .arenaId = MainViewArgs::Instance()->ArenaId};
        const int adapterId = record->adapterId;
        const int userId = record->userId;
        Main::Battle::Rooms::SendMeasured(request)
            .Finally([] {
              BlockViews(false);
              Network::WebSocket::ObservableSocketUI::Loading(false);
            })
            .Subscribe(
                this,
                [this, arenaType, adapterId, userId](const Ptr<message::ResJoinArenaRoom>& answer) {
                  if (arenaType != ArenaType::ARENA_TYPE_ENJOY || answer->ngList.empty()) {
                    return AcLobbyGuiPlayerNameManager::ShowAdapterIcon(
                        LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_RED, userId);
                  }
                  Main::Battle::Rooms::ShowArenaBrokenRules(answer->arenaId, answer->ngList);
                  LeaveAdapter(adapterId, false, {});
                },
                [this, adapterId](const StreamError& error) {
                  ShowErrorDialog(error);
                  LeaveAdapter(adapterId, false, {});
                });
      });
}

// A side that does not reach the lounge only leaves the other members' icons as they were, so a
// failure is let go.
void AcLobbyPlayerStatusManager::ReportJoinType(LobbyAdapterJoinType joinType) {
  ObservableLobbySocket::Request(
      lobbymessage::ReqChangeAdapterJoinType{
          .roomId = LobbyRoomId(), .adapterId = OwnAdapterId(), .adapterJoinType = joinType})
      .Subscribe(this, [](const auto&) {}, [](const StreamError&) {});
}

template <class Push, class OnEvent>
void AcLobbyPlayerStatusManager::OnReceiveRoomPush(
    const Ptr<Push>& push, void (AcLobbyGuiAdapterInfoManager::*updatePanel)(const Ptr<Push>&),
    OnEvent onEvent) {
  const Ptr<common::LobbyPlayerStatusInfo> own = OwnStatus();
  const int adapterId = own ? own->adapterId : 0;
  const bool isHost = own && own->isAdapterHost;
  switch (push->type) {
    case Push::EventType::EVENT_DELETE:
      // The member who closed the room knows it; the others are told why the gate closed.
      if (push->userId != OwnUserId()) LeaveAdapterDisplayDialog(adapterId, false, {}, {});
      break;
    case Push::EventType::EVENT_DELETE_FOR_MAINTENANCE:
      AcLobbyUtility::ChangeSceneWithCloseTransitionBlack("Main");
      break;
    default: onEvent(own, adapterId, isHost); break;
  }
  // Every push, whatever its kind, reaches the gate's panel, which lists the room's members.
  if (AcLobbyGuiAdapterInfoManager::IsValid()) {
    (AcLobbyGuiAdapterInfoManager::Instance()->*updatePanel)(push);
  }
}

// The game server tells every member of an arena room of its changes; the gate's own state moves
// only on the pushes about the local player.
void AcLobbyPlayerStatusManager::OnReceiveUpdateArenaRoom(const Ptr<PshArenaRoom>& push) {
  OnReceiveRoomPush(
      push, &AcLobbyGuiAdapterInfoManager::UpdateBattleArena,
      [this, &push](const Ptr<common::LobbyPlayerStatusInfo>& own, int adapterId, bool isHost) {
        switch (push->type) {
          case PshArenaRoom::EventType::EVENT_JOIN: {
            // The host made the room, so it fixes the gate at the lobby server with it; a guest
            // only tells the lounge its side.
            if (push->userId != OwnUserId()) break;
            const LobbyAdapterType type =
                AcLobbyViewManager::IsValid()
                    ? AcLobbyViewManager::Instance()->LastSelectedAdapterType()
                    : LobbyAdapterType::LOBBY_ADAPTER_TYPE_UNKNOWN;
            if (isHost) {
              FixAdapter(adapterId, type, push->roomId, 0, ArenaCapacity(push->arenaId),
                         LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_RED, "");
              if (own) own->adapterType = type;
              if (AcLobbyViewManager::IsValid()) {
                AcLobbyViewManager::Instance()->ShowArenaRoom(true, push, [push, adapterId, type] {
                  AcLobbyUtility::StartArenaBattleMatching(*push, adapterId, type);
                });
              }
            } else {
              ReportJoinType(LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_RED);
            }
            ShowInfoPanelOfArena(push, adapterId, own ? own->adapterType : type, isHost);
            AcLobbyGuiPlayerNameManager::ShowAdapterIcon(
                LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_RED, OwnUserId());
            break;
          }
          case PshArenaRoom::EventType::EVENT_JOIN_MATCHING:
            // The host completes the gate at the lobby server first, so that no one else joins it
            // while the team waits for its match.
            if (isHost) {
              ObservableLobbySocket::Request(
                  lobbymessage::ReqCompleteAdapter{.roomId = LobbyRoomId(),
                                                   .adapterId = adapterId,
                                                   .createRoomId = own->createRoomId,
                                                   .serverId = own->serverId,
                                                   .password = ""})
                  .Subscribe(
                      this, [this, push](const auto&) { OnJoinMatchingArenaRoom(*push); },
                      [](const StreamError&) {
                        AcLobbyUtility::ShowErrorDialogAndReloadMainScene({}, {});
                      });
            } else {
              OnJoinMatchingArenaRoom(*push);
            }
            break;
          default: break;
        }
      });
}

void AcLobbyPlayerStatusManager::OnJoinMatchingArenaRoom(const PshArenaRoom& push) {
  MainViewArgs& args = *MainViewArgs::Instance();
  if (const Ptr<common::LobbyPlayer> own = OwnLobbyPlayer()) {
    args.HeroId = own->heroId;
    args.VariationNo = own->costumeNo;
  }
  args.DeckIndex = MainDeckNo();
  args.RankMatchMode = push.arenaType == ArenaType::ARENA_TYPE_RANK
                           ? Main::Common::RankMatchMode::NORMAL
                           : Main::Common::RankMatchMode::ENJOY;
  // The wait for the match takes the screen; nothing opened before may stay over it.
  if (OutgameDialogManager::IsValid()) OutgameDialogManager::Instance()->CloseModalDialog();
  AcConfigMenueWindow::Close();
  if (Main::Windows::WindowsManager::IsValid()) {
    Main::Windows::WindowsManager::Instance()->CloseWindow();
  }
  ShowWaitingRankMatch();
}

// A guest has no view open yet, so the wait starts the stack; the host's arena room view gives way
// to it.
void AcLobbyPlayerStatusManager::ShowWaitingRankMatch() {
  if (!AcLobbyViewManager::IsValid()) return;
  const bool isStackEmpty = !Main::Common::MainContentViewManager::IsValid() ||
                            Main::Common::MainContentViewManager::Instance()->ViewStack().empty();
  AcLobbyViewManager::Instance()->ShowWaitingRankMatch(
      isStackEmpty, [this] { LeaveAdapterDisplayDialog(OwnAdapterId(), false, {}, {}); });
}

// Any other news of the matching, a cancel or an error among them, means no battle comes of it.
void AcLobbyPlayerStatusManager::OnReceiveUpdateRankMatch(const Ptr<PshRankMatch>& push) {
  if (push->type != PshRankMatch::EventType::EVENT_COMPLETE_MATCHING) {
    return LeaveAdapter(OwnAdapterId(), false, {});
  }
  StartRankMatchBattle(push);
}

void AcLobbyPlayerStatusManager::StartRankMatchBattle(Ptr<PshRankMatch> push) {
  const int arenaId = MainViewArgs::Instance()->ArenaId;
  AcGameStatus::BattleRoom room = Main::Battle::Rooms::BattleRoomOf(*push, push->battleId);
  room.team1 = push->team1;
  room.team2 = push->team2;
  room.eventId = arenaId;
  MoveToBattle(
      *this, std::move(room),
      [push, arenaId] { return Main::MainSocketTrigger::PrepareBattle(*push, arenaId); },
      [] {
        AcGameStatus::Instance()->battleMode = AcGameStatus::EBattleMode::Multi;
        AcMatchingProgress::AddProgress();
      });
}

void AcLobbyPlayerStatusManager::OnReceiveUpdateCustomRoom(const Ptr<PshCustomRoom>& push) {
  OnReceiveRoomPush(
      push, &AcLobbyGuiAdapterInfoManager::UpdateBattleCustom,
      [this, &push](const Ptr<common::LobbyPlayerStatusInfo>& own, int adapterId, bool isHost) {
        const int ownUserId = OwnUserId();
        switch (push->type) {
          case PshCustomRoom::EventType::EVENT_JOIN:
          case PshCustomRoom::EventType::EVENT_JOIN_AUDIENCE: {
            if (push->userId != ownUserId) break;
            const LobbyAdapterJoinType side =
                AcLobbyUtility::GetLobbyAdapterJoinType(*push, ownUserId);
            if (isHost) {
              FixAdapter(adapterId, LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_CUSTOM,
                         push->roomId, 0, CustomRoomCapacity(*push), side, "");
            } else {
              if (own) own->adapterJoinType = side;
              ReportJoinType(side);
            }
            if (AcLobbyGuiAdapterInfoManager::IsValid()) {
              AcLobbyGuiAdapterInfoManager::Instance()->ShowBattleCustom(push, adapterId, isHost);
            }
            // The room view is where the players choose their sides and the host starts; an
            // audience member only waits for the battle.
            if ((isHost || push->type == PshCustomRoom::EventType::EVENT_JOIN) &&
                AcLobbyViewManager::IsValid()) {
              const int roomId = push->roomId;
              AcLobbyViewManager::Instance()->ShowCustomRoom(
                  true, push, [roomId] { AcLobbyUtility::StartCustomBattle(roomId); });
            }
            AcLobbyGuiPlayerNameManager::ShowAdapterIcon(side, ownUserId);
            break;
          }
          case PshCustomRoom::EventType::EVENT_LEAVE:
            // A host that has asked for the battle cannot start one that every player has left.
            if (isHost && IsWaitCustomBattleStart && push->player.empty()) {
              LeaveAdapterDisplayDialog(
                  adapterId, false, {},
                  AcMasterDataText::GetText(TEXT_ID_LOBBY("TX_LOBBY_ERROR_BATTLE_PLAYER_EMPTY")));
            }
            break;
          case PshCustomRoom::EventType::EVENT_CHANGE_USER_STATE: {
            // A change of team that is still being asked for moves no one yet.
            if (push->changeTeamId > 0) break;
            const LobbyAdapterJoinType side =
                AcLobbyUtility::GetLobbyAdapterJoinType(*push, ownUserId);
            if (own && side != own->adapterJoinType) {
              own->adapterJoinType = side;
              ReportJoinType(side);
            }
            for (const Ptr<structure::Player>& player : push->player) {
              if (!player || !player->user) continue;
              AcLobbyGuiPlayerNameManager::ShowAdapterIcon(
                  player->groupId == 1 ? LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_BLUE
                                       : LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_RED,
                  player->user->userId);
            }
            break;
          }
          case PshCustomRoom::EventType::EVENT_START_BATTLE:
            IsWaitCustomBattleStart = false;
            StartCustomRoomBattle(push);
            break;
          default: break;
        }
      });
}

void AcLobbyPlayerStatusManager::StartCustomRoomBattle(Ptr<PshCustomRoom> push) {
  const Ptr<common::LobbyPlayerStatusInfo> own = OwnStatus();
  const bool isAudience =
      own && own->adapterJoinType == LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_AUDIENCE;
  AcGameStatus::BattleRoom room = Main::Battle::Rooms::BattleRoomOf(*push, push->battleId);
  for (const Ptr<structure::Player>& player : push->player) {
    if (player && player->groupId == 1) room.team1.push_back(player);
    if (player && player->groupId == 2) room.team2.push_back(player);
  }
  room.audiences = push->audiences;
  MoveToBattle(
      *this, std::move(room),
      [push, isAudience] {
        AcGameStatus::Instance()->battleMode =
            isAudience ? AcGameStatus::EBattleMode::Spectate : AcGameStatus::EBattleMode::Multi;
        return message::ReqPrepareBattle{.battleType = common::BattleType::BATTLE_TYPE_CUSTOM,
                                         .sourceId = 0,
                                         .battleId = push->battleId,
                                         .isAudience = isAudience};
      },
      [push] {
        AcGameStatus::ResetHomeCustomRule();
        if (push->regulationList) {
          BattleRegulationList_Extensions::ToCustomRuleValue(*push->regulationList);
        }
        AcGameStatus::ApplyCustomRule();
      });
}

}  // namespace varnex

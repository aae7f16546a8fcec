// The battles that start at a gate: who may join, the host's start, and the way to the battle.

#include "app/game_status.h"
#include "app/scene_name_define.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/players/battle_player_manager.h"
#include "battle/presentation/hero/lobby_model_outline.h"
#include "data/observable_user_data.h"
#include "engine/reactive/observe.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "lobby/ui/lobby_gui_controller.h"
#include "lobby/world/effects/lobby_effect_manager.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/heroes/lobby_player.h"
#include "lobby/world/lobby_utility.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "masterdata/arena/arena_match_tables.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/joined_tournament.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/windows_manager.h"
#include "outgame/tournaments/compe_menu.h"
#include "outgame/windows/battle_regulation_confirm.h"
#include "outgame/windows/notices/no_data_slot.h"
#include "protocol/common/chat_message.h"
#include "protocol/common/lobby_player.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/custom_room.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"

namespace varnex::AcLobbyUtility {
namespace {

using common::LobbyAdapterJoinType;
using Main::CacheData::ObservableUserData;
using Main::Common::MainViewArgs;
using Network::WebSocket::ObservableSocket;
using structure::ArenaType;

constexpr float kStartBlockSeconds = 1;
constexpr const char* kAuraNoiseOff = "_AURA_NOISE_OFF";
constexpr PropertyId kZTestOutline = "_ZTest_Outline";
constexpr float kZTestOutlineValue = 4;

// A companion model that the battle makes in the lounge takes the lounge's outline.
const bool kOutlineRegistered = RegisterLobbyModelOutline([](SceneObject& model) {
  // Inactive children are included, so that a renderer switched on later already has the outline.
  for (Renderer* renderer : model.GetComponentsInChildren<Renderer>(Inactive::Include)) {
    SetMaterialOutlineParam(renderer);
  }
});
// The wait between the start of the transfer effect and the signal on which the caller's next step
// depends.
constexpr float kTransferSeconds = 0.5f;

void ShowRankRefusal(bool isTwoOnTwo) {
  // Without a dialog manager the refusal is silent, but CanJoinBattle still answers false.
  if (!OutgameDialogManager::IsValid()) return;
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      AcMasterDataText::GetText(TEXT_ID_LOBBY("TX_LOBBY_TITLE")),
      AcMasterDataText::GetText(isTwoOnTwo
                                    ? TEXT_ID_LOBBY("TX_LOBBY_2ON2_BATTLE_RANK_NOT_ENOUGH")
                                    : TEXT_ID_LOBBY("TX_LOBBY_FREE_BATTLE_RANK_NOT_ENOUGH")));
}

// Null when no window manager exists, so callers have to test the result before showing anything.
Main::Windows::WindowsManager* Windows() {
  return Main::Windows::WindowsManager::IsValid() ? Main::Windows::WindowsManager::Instance()
                                                  : nullptr;
}

}  // namespace

int GetArenaId(ArenaType arenaType, bool isTwoOnTwo) {
  if (arenaType != ArenaType::ARENA_TYPE_ENJOY) return 0;
  // The open arena depends on when this is called, so the id is looked up anew and not kept; no
  // open arena gives 0.
  const auto arena = AcMasterDataArenaEnjoyMatch::CurrentArena(isTwoOnTwo);
  return arena ? arena->id : 0;
}

// The checks run in a fixed order and the first refusal ends them, so a player never gets two
// notices for one attempt. Every path passes on exactly one answer, either directly or by handing
// the callback to a window.
void CanJoinBattle(ArenaType arenaType, int arenaId, bool isTwoOnTwo,
                   std::function<void(bool)> onAnswer) {
  // With no one to answer, return before any check can open a notice.
  if (!onAnswer) return;
  if (Main::Common::CheckJoinCompeAndDispNotice()) return onAnswer(false);
  const Ptr<structure::User>& user = ObservableUserData::User();
  if (arenaType == ArenaType::ARENA_TYPE_ENJOY) {
    // Without the tunable every rank may play.
    const auto tunable = AcMasterDataAll::GetById("ENJOY_ARENA_PARAM");
    // The tunable's first parameter is the threshold for the ordinary battle and its second the
    // one for two on two.
    const float threshold =
        tunable ? (isTwoOnTwo ? TunableParam(*tunable, 2) : TunableParam(*tunable, 1)) : 0;
    const int mostRank = user ? static_cast<int>(user->mostBattleRank) : 0;
    // The threshold loses its fraction before the comparison, and equality is enough: with 12.9,
    // rank 12 may play and rank 11 may not. A missing user counts as rank 0 and passes only when
    // the threshold comes to 0 or less.
    if (mostRank < static_cast<int>(threshold)) {
      ShowRankRefusal(isTwoOnTwo);
      return onAnswer(false);
    }
    if (!Main::MainUtility::CheckBattleRegulation(Main::Common::RankMatchMode::ENJOY, arenaId)) {
      return onAnswer(false);
    }
    // For the enjoy arena a lack of free reward slots is final: the window is only a notice and
    // does not receive the callback.
    if (ObservableUserData::EmptyTimeRewardSlot() < 1) {
      if (auto* windows = Windows()) windows->Show<Main::Windows::NoDataSlot2>(isTwoOnTwo);
      return onAnswer(false);
    }
    return onAnswer(true);
  }
  if (arenaType == ArenaType::ARENA_TYPE_RANK) {
    auto* windows = Windows();
    // For the rank arena a lack of slots is left to the player. The window takes over the callback
    // and the answer comes from there; if there is no window manager to ask with, the answer is
    // yes.
    if (ObservableUserData::EmptyTimeRewardSlot() >= 1 || !windows) return onAnswer(true);
    windows->Show<Main::Windows::NoDataSlot>(Main::Common::VoidItem{}, onAnswer);
    return;
  }
  // Other arena types have only the tournament check at the top to pass.
  onAnswer(true);
}

bool CanJoinCustomBattle() { return !Main::Common::CheckJoinCompeAndDispNotice(); }

void StartArenaBattleMatching(const message::PshArenaRoom& push, int adapterId,
                              common::LobbyAdapterType adapterType) {
  // The id is stored before the request is built, because the request reads it back from there. It
  // is 0 for any arena but the enjoy one.
  MainViewArgs::Instance()->ArenaId = GetArenaId(
      push.arenaType, adapterType == common::LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_2ON2);
  ObservableSocket::Request(
      message::ReqFinishArenaRoom{.roomId = push.roomId,
                                  .arenaType = push.arenaType,
                                  .arenaId = MainViewArgs::Instance()->ArenaId})
      .Subscribe(
          ProcessOwner(),
          [](const auto&) {
            // The answer arrives later, when the lounge's interface may be gone, so it is tested
            // here and again when the timer fires.
            if (!AcLobbyGuiController::IsValid()) return;
            AcLobbyGuiController::Instance()->SetBlocking(true);
            // The block lifts by itself after 1 second, so the interface does not stay locked if
            // no scene change follows.
            Observe::Timer(kStartBlockSeconds).Subscribe(ProcessOwner(), [](Unit) {
              if (AcLobbyGuiController::IsValid()) {
                AcLobbyGuiController::Instance()->SetBlocking(false);
              }
            });
          },
          [adapterId](const StreamError&) {
            // When the request fails, the player is taken out of the gate. The id is captured by
            // value because this runs after the function has returned.
            if (!AcLobbyPlayerStatusManager::IsValid()) return;
            AcLobbyPlayerStatusManager::Instance()->LeaveAdapterDisplayDialog(adapterId, false, {},
                                                                              {});
          });
}

void StartCustomBattle(int customRoomId) {
  // The flag is raised before the request goes out, so it is already set when the answer or
  // anything that follows from it arrives.
  if (AcLobbyPlayerStatusManager::IsValid()) {
    AcLobbyPlayerStatusManager::Instance()->IsWaitCustomBattleStart = true;
  }
  ObservableSocket::Request(message::ReqFinishCustomRoom{.roomId = customRoomId})
      .Subscribe(
          ProcessOwner(), [](const auto&) {},
          [](const StreamError&) { ShowErrorDialogAndReloadMainScene({}, {}); });
}

Observable<Unit> PlayEffectTransferAllJoinMember(const Ptr<common::LobbyPlayer>& member) {
  // A missing member or status gives gate id 0, which is then matched like any other id.
  const int adapterId = member && member->statusInfo ? member->statusInfo->adapterId : 0;
  for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
    const auto* lobbyPlayer = dynamic_cast<const AcLobbyPlayer*>(player.get());
    auto* hero =
        player ? dynamic_cast<AcLobbyHeroControl*>(player->HeroControlLink().Get()) : nullptr;
    // The player list holds the general battle type, so entries that are not lounge players with a
    // lounge hero are passed over. A null player fails here too, since the cast of a null pointer
    // is null.
    if (!lobbyPlayer || !hero || !lobbyPlayer->LobbyPlayerLink()) continue;
    const Ptr<common::LobbyPlayerStatusInfo>& status = lobbyPlayer->LobbyPlayerLink()->statusInfo;
    // Being assigned to the gate is not enough: the status must also be JOIN, so someone at the
    // same gate in another state stays visible.
    if (!status || status->adapterId != adapterId ||
        status->adapterStatus != common::LobbyAdapterStatus::LOBBY_ADAPTER_STATUS_JOIN) {
      continue;
    }
    AcLobbyEffectManager::PlayEffectTransfer(hero->Object());
    hero->SetRendererEnable(false, true);
  }
  // The loop above has run by the time this is returned, so the flash starts with the call. The
  // timer is returned even if nobody matched, so the caller's chain goes on in any case.
  return Observe::Timer(kTransferSeconds);
}

void MoveGameScene() {
  // Set before the scene change, so that the battle scene finds it when it starts.
  AcGameStatus::Instance()->IsBattleFromLobby = true;
  ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Game);
}

// Players are searched before the audience, and the first entry with the user's id decides.
LobbyAdapterJoinType GetLobbyAdapterJoinType(const message::PshCustomRoom& push, int userId) {
  for (const Ptr<structure::Player>& player : push.player) {
    if (!player || !player->user || player->user->userId != userId) continue;
    if (player->groupId == 1) return LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_BLUE;
    if (player->groupId == 2) return LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_RED;
    // A player in any other group, for example 3, gets NONE at once and is not looked for in the
    // audience.
    return LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_NONE;
  }
  for (const Ptr<structure::Profile>& audience : push.audiences) {
    if (audience && audience->userId == userId) {
      return LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_AUDIENCE;
    }
  }
  return LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_NONE;
}

void SetMaterialOutlineParam(Renderer* renderer) {
  if (!renderer) return;
  for (const Ptr<Material>& material : renderer->OwnMaterials()) {
    if (!material) continue;
    material->SetKeyword(kAuraNoiseOff, true);
    material->SetFloat(kZTestOutline, kZTestOutlineValue);
  }
}

bool IsMuteMessage(int64_t roomId, const common::ChatMessage& line) {
  // Tested first, so that a system line gets through whatever user id it carries.
  if (line.messageType == common::MessageType::MESTYPE_SYSTEM) return false;
  const auto& muted = ObservableUserData::LobbyMuteChat();
  const auto room = muted.find(roomId);
  // Muting holds for one lounge: a sender muted in room 11 is still heard in room 12, and a room
  // without a list mutes nobody.
  return room != muted.end() && std::ranges::count(room->second, line.userId) > 0;
}

}  // namespace varnex::AcLobbyUtility

#pragma once

#include <functional>

#include "engine/reactive/observable.h"
#include "protocol/common/chat_room.h"
#include "protocol/common/lobby_status.h"
#include "protocol/fwd.h"
#include "protocol/structure/matching.h"

namespace varnex {

class Renderer;

// The one place that moves the player between lounges and scenes: into the lounge scene, to a
// public lounge, out of a lounge still held, into another lounge, and out with a fatal dialog.
namespace AcLobbyUtility {

void MoveLobbyScene(common::ChatType chatType, int64_t roomId, std::string roomName,
                    int hostUserId);
// Picks the first offered public lounge that is neither in the history nor full, leaves the one
// still held, reserves a seat and enters it. Fails with the error, or with
// ERROR_CHATROOM_PUBLICROOM_CAPACITY_OVER when none takes the player.
Observable<Unit> MovePublicLounge(int joinedServerId, int64_t joinedRoomId);
Observable<Unit> LeaveChatRoomIfNeeded(int joinedServerId, int64_t joinedRoomId, int nextServerId,
                                       int64_t nextRoomId);
Observable<Unit> MoveCustomLounge(int64_t createRoomId, int serverId, std::string password);
Observable<Unit> ReEntryLobby(common::ChatType chatRoomType, int64_t createRoomId, int serverId,
                              std::string password);
Observable<Unit> ReEntrySameLobby();
// Any failure shows the fatal dialog and completes without a value.
Observable<Ptr<lobbymessage::ResJoinChatRoom>> ReserveAndJoinChatRoom(int64_t createRoomId,
                                                                      int serverId,
                                                                      std::string password,
                                                                      bool isSkipReserve);

void ChangeSceneWithCloseTransitionBlack(const std::string& sceneName);
// Empty texts stand for the defaults.
void ShowErrorDialogAndReloadLobbyScene(const std::string& title, const std::string& message);
void ShowErrorDialogAndReloadMainScene(const std::string& title, const std::string& message);

// The player's mute list of the lounge holds the sender; system lines are never muted.
bool IsMuteMessage(int64_t roomId, const common::ChatMessage& line);

// The battles that start at a gate.
// The enjoy arena open now, of that team size; 0 for none and for the rank arena.
int GetArenaId(structure::ArenaType arenaType, bool isTwoOnTwo);
// Answers once, perhaps after a window, whether the player may fight there; a refusal has told
// the player why.
void CanJoinBattle(structure::ArenaType arenaType, int arenaId, bool isTwoOnTwo,
                   std::function<void(bool)> onAnswer);
bool CanJoinCustomBattle();
void StartArenaBattleMatching(const message::PshArenaRoom& push, int adapterId,
                              common::LobbyAdapterType adapterType);
void StartCustomBattle(int customRoomId);
// Those who joined the member's gate flash away; emits after 0.5 s.
Observable<Unit> PlayEffectTransferAllJoinMember(const Ptr<common::LobbyPlayer>& member);
void MoveGameScene();
common::LobbyAdapterJoinType GetLobbyAdapterJoinType(const message::PshCustomRoom& push,
                                                     int userId);
// The lounge's outline: over the aura's noise and drawn whatever lies in front.
void SetMaterialOutlineParam(Renderer* renderer);
// A hero that fell off a public lounge's stage walks into another public lounge.
void FallIntoAnotherPublicLounge();

}  // namespace AcLobbyUtility
}  // namespace varnex

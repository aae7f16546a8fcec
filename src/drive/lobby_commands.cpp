// Entering a lounge and speaking in it, as the lounge screens and the chat would.

#include "app/game_status.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "drive/session.h"
#include "engine/base/json.h"
#include "engine/scene/scene.h"
#include "lobby/ui/chat/lobby_gui_chat_log.h"
#include "lobby/ui/lobby_gui_controller.h"
#include "lobby/ui/plates/lobby_gui_player_name.h"
#include "lobby/ui/plates/lobby_gui_player_name_manager.h"
#include "lobby/ui/root/lobby_gui_system_message.h"
#include "lobby/ui/root/lobby_gui_tab_menu.h"
#include "lobby/world/flow/battle_manager_lobby.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/lobby_network_utility.h"
#include "lobby/world/lobby_utility.h"
#include "lobby/world/movable/lobby_movable_object_manager.h"
#include "lobby/world/movable/lobby_soccer_ball.h"
#include "lobby/world/props/lobby_piano_reaction.h"
#include "lobby/world/root/lobby_main.h"
#include "lobby/world/stage/lobby_soccer_goal.h"
#include "masterdata/records/rows/sound_rows.h"
#include "net/lobby/lobby_network_controller.h"
#include "net/server/observable_lobby_socket.h"
#include "net/server/observable_socket.h"
#include "protocol/common/chat_room.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/message/chat_room.h"

namespace varnex::drive {
namespace {

using Network::WebSocket::ObservableLobbySocket;
using Network::WebSocket::ObservableSocket;

// Bounds the wait for the lounge's scene; kAnswerSeconds bounds each single Run, so a command with
// several requests may take that long several times over.
constexpr float kEnterSeconds = 120;
constexpr float kAnswerSeconds = 30;

// The lounge that the server still counts the player in, as the lounge screens pass it on.
std::pair<int, int64_t> JoinedLounge() {
  // No joined lounge is the pair 0, 0; of several, only the first counts.
  const auto& joined = Main::CacheData::ObservableUserData::JoinedChatRoom();
  if (!joined || joined->joinedChatRoomList.empty()) return {0, 0};
  const common::ChatRoomInfo& room = *joined->joinedChatRoomList.front();
  return {room.serverInfo ? room.serverInfo->serverId : 0, room.roomId};
}

// Runs the observable to its end; throws its failure as the command's.
template <class T>
std::optional<T> Run(const Observable<T>& source, std::string_view what) {
  // The callbacks write to these locals by reference. They are declared before the subscription,
  // so they outlive it even when the wait ends by a throw.
  std::optional<T> last;
  std::optional<std::string> failure;
  bool hasEnded = false;
  const Subscription watch =
      source.Finally([&] { hasEnded = true; })
          .Subscribe([&](const T& value) { last = value; },
                     [&](const StreamError& error) { failure = error.Message(); });
  StepUntil([&] { return hasEnded; }, kAnswerSeconds, what);
  // Checked only after the wait, as Finally fires on failure as well as on completion. A stream
  // that ends with no value gives an empty optional, which a caller must test before reading.
  if (failure) throw CommandError(*failure);
  return last;
}

Ptr<common::ChatRoomInfo> FindPrivateLounge(int64_t roomId) {
  int64_t cursor = 0;
  // Each page names the cursor for the next, and a negative one ends the search, as does an empty
  // reply. The function then throws, so a returned room is never null and EnterPrivateLounge reads
  // it unchecked.
  while (cursor >= 0) {
    const auto page =
        Run(ObservableSocket::Request(message::ReqGetChatRoomList{.requestSeq = cursor}),
            "the lounge list");
    if (!page || !*page) break;
    for (const Ptr<common::ChatRoomInfo>& room : (*page)->chatRoomList) {
      if (room && room->roomId == roomId) return room;
    }
    cursor = (*page)->nextRequestSeq;
  }
  throw CommandError(fmt::format("there is no lounge {}", roomId));
}

// Each Run steps frames until its request has ended, which keeps the order strict: the old lounge
// is left, the server switched, the session's room set, the seat reserved. A failure in any Run
// throws before MoveLobbyScene, so the scene changes only once the seat's request has succeeded.
void EnterPrivateLounge(int64_t roomId, const std::string& password) {
  const Ptr<common::ChatRoomInfo> room = FindPrivateLounge(roomId);
  const int serverId = room->serverInfo ? room->serverInfo->serverId : 0;
  const auto [joinedServerId, joinedRoomId] = JoinedLounge();
  Run(AcLobbyUtility::LeaveChatRoomIfNeeded(joinedServerId, joinedRoomId, serverId, roomId),
      "the old lounge's leave");
  Run(AcLobbyNetworkUtility::ChangeChatServerIfNeeded(serverId), "the lobby server's switch");
  ObservableLobbySocket::SetSessionRoomId(roomId);
  Run(ObservableLobbySocket::Request(
          lobbymessage::ReqReserveChatRoom{.roomId = roomId, .password = password}),
      "the seat");
  AcLobbyUtility::MoveLobbyScene(common::ChatType::CHAT_TYPE_PRIVATE, roomId, room->roomName,
                                 room->hostUserId);
  // MoveLobbyScene is given no password, so it is put on the lobbyRoom entry afterwards, if there
  // is one; the gates' part of the stats reads it from there.
  if (const Ptr<AcGameStatus::LobbyRoom>& entered = AcGameStatus::Instance()->lobbyRoom) {
    entered->password = password;
  }
}

std::string Lounge(const Arguments& arguments) {
  // With a game server and a userId still 0, the home command runs first and the lounge's requests
  // follow it.
  if (HasGameServer() && AcGameStatus::Instance()->userId == 0) Execute("home");
  if (arguments.Word(0) == "public") {
    const auto [joinedServerId, joinedRoomId] = JoinedLounge();
    Run(AcLobbyUtility::MovePublicLounge(joinedServerId, joinedRoomId), "a public lounge");
  } else {
    // Anything but public is read as a lounge's number; a password left out is sent as an empty
    // one.
    EnterPrivateLounge(arguments.Integer(0), arguments.Count() > 1 ? arguments.Word(1) : "");
  }
  // Both branches share this wait. The order of the tests matters, as Instance() is read only once
  // IsValid() holds.
  StepUntil(
      [] {
        return Scenes::Active().Name() == "Lobby" && AcLobbyMain::IsValid() &&
               AcLobbyMain::Instance()->IsReadyLobbySystem;
      },
      kEnterSeconds, "the lounge");
  return {};
}

std::string Say(const Arguments& arguments) {
  if (!AcLobbyMain::IsValid()) throw CommandError("no lounge has been entered");
  std::string text;
  for (size_t index = 0; index < arguments.Count(); ++index) {
    // The words are joined again by single spaces, so the three arguments good, game and all go
    // out as one line.
    text += (index ? " " : "") + arguments.Word(index);
  }
  const auto sent = Run(AcLobbyNetworkUtility::SendChat(common::MessageType::MESTYPE_FREE, text, 0),
                        "the chat line");
  // Two ways to fail: the stream ended without a value, or the value it gave tests false.
  if (!sent || !*sent) throw CommandError("the line was not sent");
  return {};
}

// A push on the ball of this device, as a hero's knock-back gives it; the room's host's push is the
// one that every member sees.
std::string Kick(const Arguments& arguments) {
  if (!AcLobbyMovableObjectManager::IsValid()) throw CommandError("no lounge has been entered");
  AcLobbyMovableObject* ball = AcLobbyMovableObjectManager::Instance()->GetMovableObject(1);
  // The object may exist while inactive, and an inactive ball counts as none.
  if (!ball || !ball->Object().IsActive()) throw CommandError("the lounge shows no ball");
  // No frame is stepped here, unlike in the input commands, so the command returns before the ball
  // has had a frame to move.
  ball->AddForce({arguments.Number(0), arguments.Number(1), arguments.Number(2)});
  return {};
}

Json ArrayOf(const std::vector<std::string>& lines) {
  Json array = Json::Array();
  for (const std::string& line : lines) array.Append(line);
  return array;
}

// The chat in both logs, the tab in front and whether its panel is open.
void AddOverlayStats(AcLobbyGuiController& gui, Json& lobby) {
  // Each part is optional: when the chat log or the tab menu is not there, its keys are left out
  // rather than set to an empty value.
  if (const Ref<AcLobbyGuiChatLog>& log = gui.ChatLog()) {
    lobby.Set("chat", ArrayOf(AcLobbyGuiChatLog::LinesOf(*log->ChatList())))
        .Set("simple_chat", ArrayOf(AcLobbyGuiChatLog::LinesOf(*log->SimpleChatList())))
        .Set("log_size", static_cast<int>(log->WindowSize()));
  }
  if (const Ref<AcLobbyGuiTabMenu>& tabs = gui.TabMenu()) {
    lobby.Set("tab", static_cast<int>(tabs->CurrentTab())).Set("panel", tabs->IsPanelOpen());
  }
}

// Each plate shown, with its balloon's box while it speaks.
void AddPlateStats(Json& lobby) {
  if (!AcLobbyGuiPlayerNameManager::IsValid()) return;
  Json plates = Json::Array();
  for (const Ref<AcLobbyGuiPlayerName>& plate : AcLobbyGuiPlayerNameManager::Instance()->Plates()) {
    // A plate with no player linked is skipped, as its entry starts with that player's Id.
    if (!plate || !plate->BattlePlayerLink()) continue;
    Json entry =
        Json::Object()
            .Set("user", plate->BattlePlayerLink()->Id())
            .Set("shown", plate->IsVisible())
            .Set("name", plate->IsNameShown())
            .Set("gate",
                 plate->IsAdapterIconShown() ? static_cast<int>(plate->AdapterInfoType()) : 0)
            .Set("place", Json::Array().Append(plate->Place().x).Append(plate->Place().y))
            .Set("scale", plate->Scale());
    // A plate in the Info display gets no balloon, arrow or offset, so a reader of the stats must
    // allow for their absence.
    if (plate->DispType() != AcLobbyGuiPlayerName::EDispType::Info) {
      const Rect box = plate->BalloonRect();
      entry
          .Set("balloon",
               Json::Array().Append(box.x).Append(box.y).Append(box.width).Append(box.height))
          .Set("arrow", static_cast<int>(plate->ShownArrow()))
          .Set("offset", Json::Array().Append(plate->BalloonPos().x).Append(plate->BalloonPos().y));
    }
    plates.Append(entry);
  }
  lobby.Set("plates", plates);
}

void AddLobbyStats(Json& stats) {
  // Outside a lounge this source sets neither user nor lobby.
  if (!AcLobbyMain::IsValid()) return;
  Json members = Json::Array();
  for (const AcBattleHeroControl* hero : Flow().GetAllPlayer()) {
    if (!hero) continue;
    const Vec3 position = hero->Position();
    // The costume that the hero's model wears; a member shown in the simple display wears none.
    const auto* lobbyHero = dynamic_cast<const AcLobbyHeroControl*>(hero);
    // A hero that is no AcLobbyHeroControl makes the cast null and reports costume 0 as well.
    const int costume = lobbyHero && !lobbyHero->IsSimpleDisplay() ? lobbyHero->CostumeNo() : 0;
    members.Append(Json::Object()
                       .Set("user", hero->UserId())
                       .Set("hero", hero->HeroId())
                       .Set("costume", costume)
                       .Set("x", position.x)
                       .Set("y", position.y)
                       .Set("z", position.z));
  }
  Json lobby = Json::Object()
                   .Set("ready", AcLobbyMain::Instance()->IsReadyLobbySystem)
                   .Set("members", members)
                   .Set("relay_host", AcLobbyNetworkController::HostUserId());
  // The lounge's song, which the audio's part of the stats may not yet be playing.
  if (const Ptr<const SoundBgmRow>& song = Flow().BgmRecord()) lobby.Set("song", song->id);
  // room and owner are left out while there is no lobbyRoom; server is set either way.
  if (const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom) {
    lobby.Set("room", room->roomId).Set("owner", room->hostUserId);
  }
  lobby.Set("server", AcGameStatus::Instance()->LobbyServerId);
  if (AcLobbyMovableObjectManager::IsValid()) {
    Json balls = Json::Array();
    for (const AcLobbyMovableObject* object :
         AcLobbyMovableObjectManager::Instance()->GetMovableObjects()) {
      if (!object) continue;
      const Vec3 position = object->Object().Position();
      // The cast is null for a movable object of another kind, which is still listed, with waiting
      // false.
      const auto* ball = dynamic_cast<const AcLobbyMovableObjectSoccerBall*>(object);
      balls.Append(Json::Object()
                       .Set("id", object->Id())
                       .Set("shown", object->Object().IsActive())
                       .Set("x", position.x)
                       .Set("y", position.y)
                       .Set("z", position.z)
                       .Set("waiting", ball && ball->IsWaitRePop()));
    }
    lobby.Set("ball", balls);
  }
  if (AcLobbySoccerGoalManager::IsValid()) {
    lobby.Set("goals", AcLobbySoccerGoalManager::Instance()->GoalCount());
  }
  Json pianos = Json::Array();
  // One count for each piano found; with none, the array is still set, but empty.
  for (const AcLobbyPianoReaction* piano : FindComponents<AcLobbyPianoReaction>()) {
    pianos.Append(piano->PlayCount());
  }
  lobby.Set("piano_plays", pianos);
  if (const auto* manager = FindComponent<AcBattleManagerLobby>()) {
    lobby.Set("rejoins", manager->ReJoinCount());
    Json motions = Json::Object();
    // Keys of a JSON object are strings, so the user id 42 becomes the key "42", with its count as
    // the value.
    for (const auto& [userId, count] : manager->PlayedMotions()) {
      motions.Set(std::to_string(userId), count);
    }
    lobby.Set("motions", motions);
  }
  // This and AddPlateStats fill the same lobby object, which goes into stats only after both.
  if (AcLobbyGuiController::IsValid()) AddOverlayStats(*AcLobbyGuiController::Instance(), lobby);
  AddPlateStats(lobby);
  stats.Set("user", AcGameStatus::Instance()->userId).Set("lobby", lobby);
}

// Runs while static objects are initialized. The chain stops at the first call that returns false,
// so AddLobbyStats is registered only after all three commands have been.
const bool kRegistered =
    RegisterCommand("lounge", "public | ID [PASSWORD]: enters a lounge, from the home", Lounge) &&
    RegisterCommand("say", "TEXT: says it in the lounge", Say) &&
    RegisterCommand("kick", "VX VY VZ: pushes the lounge's ball", Kick) &&
    RegisterStats(AddLobbyStats);

}  // namespace
}  // namespace varnex::drive

// The start of the lounge: joining it, its stage, the own hero, its datagram room and the members.

#include "app/audio/audio_manager.h"
#include "app/config_param.h"
#include "app/game_status.h"
#include "app/scene_manager.h"
#include "app/scene_name_define.h"
#include "battle/flow/battle_manager_switcher.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/components/battle_hero_param.h"
#include "battle/hud/panels/battle_gui_advice.h"
#include "battle/players/battle_param.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/presentation/camera/camera_fader.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/presentation/battle_light_effect.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/base/time.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "lobby/ui/chat/lobby_gui_chat_log.h"
#include "lobby/ui/lobby_gui_controller.h"
#include "lobby/ui/members/lobby_player_extensions.h"
#include "lobby/ui/plates/lobby_gui_player_name_manager.h"
#include "lobby/ui/root/lobby_gui_system_message.h"
#include "lobby/world/effects/lobby_effect_manager.h"
#include "lobby/world/flow/battle_manager_lobby.h"
#include "lobby/world/heroes/lobby_factory.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/lobby_network_utility.h"
#include "lobby/world/lobby_push_manager.h"
#include "lobby/world/lobby_utility.h"
#include "lobby/world/root/lobby_main.h"
#include "lobby/world/root/lobby_param.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "masterdata/records/tunable.h"
#include "masterdata/sound/sound_tables.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/battle/network_controller.h"
#include "net/lobby/lobby_network_controller.h"
#include "net/lobby/lobby_room_transport.h"
#include "net/server/observable_lobby_socket.h"
#include "net/server/ui/observable_socket_ui.h"
#include "protocol/common/lobby_player.h"
#include "protocol/lobbybattle/session.h"
#include "protocol/lobbybattle/sync.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/structure/battle_game.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using Network::WebSocket::ObservableLobbySocket;
using Network::WebSocket::ObservableSocketUI;

// Takes the lounge scene from blackout to live play. _onStart binds the datagram handlers,
// preloads effects and starts StateStartLobby, which waits in turn for the lobby server's answer,
// the stage, the own hero and the datagram room before it builds the other members. Two flags open
// the rest: m_isLoadingCompleted lets the snapshots out, and IsReadyLobbySystem lets
// DrainAddedPlayers take in newcomers. Heroes are built one at a time through CreateHero, which
// shares its lists of waiting, creating and cancelled ids with LeavePlayer, so a member may leave
// at any point of its own creation.
constexpr float kJoinRequestSeconds = 1;
constexpr float kBeforeMembersSeconds = 2;

// Initialising this constant is what registers the manager for the Lobby mode. It happens at
// program load, so it depends on this translation unit being linked in.
const bool kRegistered = AcBattleManagerSwitcher::RegisterManager<AcBattleManagerLobby>(
    AcGameStatus::EBattleMode::Lobby);

// Null while the lounge's root does not exist. The routines look it up again after their waits
// instead of holding the pointer across them.
AcLobbyMain* LobbyRoot() {
  return AcLobbyMain::IsValid() ? AcLobbyMain::Instance().Get() : nullptr;
}

AcLobbyFactory* Factory() { return LobbyRoot() ? LobbyRoot()->LobbyFactoryLink().Get() : nullptr; }

AcLobbyPlayerStatusManager* StatusManager() {
  return LobbyRoot() ? LobbyRoot()->LobbyPlayerStatusManagerLink().Get() : nullptr;
}

// The fallback stands in while the text group is not ready. It must carry the same placeholders as
// the table's text, since callers format whichever one comes back.
std::string LobbyText(const char* key, const char* fallback) {
  const TextKey text = TEXT_ID_LOBBY(key);
  return AcMasterDataText::IsTextReady(text.group) ? AcMasterDataText::GetText(text) : fallback;
}

}  // namespace

VARNEX_COMPONENT(AcBattleManagerLobby);

void AcBattleManagerLobby::_onStart() {
  ObservableSocketUI::Loading(true);
  AcSceneManager::Instance()->SetStateBlackOut();
  AcAudioManager::LoadVoice("main");
  AcAudioManager::LoadSE("lobby");
  // Bound before StateStartLobby can send its first datagram, so that the room's join answer finds
  // its handler.
  BindHandlers();
  AcLobbyNetworkController::SetCarriesHeroActions(true);
  AcBattleGuiAdvice::StopLoadingTips();
  AcLobbyEffectManager::PreLoadEffect().Subscribe(this, [this](Unit) {
    // StateStartLobby reads the room without checking it, so it is started only when the game
    // status holds one.
    if (AcGameStatus::Instance()->lobbyRoom) {
      StartRoutine(StateStartLobby(), "StateStartLobby");
    } else {
      ObservableSocketUI::Loading(false);
    }
  });
}

// The handlers capture this, so their subscriptions are kept in m_udpBindings, which _onDestroy
// empties.
void AcBattleManagerLobby::BindHandlers() {
  using namespace AcLobbyNetworkController;
  // Generic in both arguments because each event carries its own message type.
  const auto bind = [this](auto& event, auto handler) {
    m_udpBindings.push_back(event.Subscribe(handler));
  };
  bind(UdpActionCallback(), [this](int id, const auto& m) { OnUdpActionCallback(id, m); });
  bind(UdpMltSyncHeroCallback(),
       [this](int id, const auto& m) { OnUdpMltSyncHeroCallback(id, m); });
  bind(UdpMltCreateSkillObjectCallback(),
       [this](int id, const auto& m) { OnUdpMltCreateSkillObjectCallback(id, m); });
  bind(UdpMltSyncSkillObjectCallback(),
       [this](int id, const auto& m) { OnUdpMltSyncSkillObjectCallback(id, m); });
  bind(UdpMltSyncMovableObjectCallback(),
       [this](int id, const auto& m) { OnUdpMltSyncMovableObjectCallback(id, m); });
  bind(UdpResJoinChatRoomCallback(),
       [this](int id, const auto& m) { OnUdpResJoinChatRoomCallback(id, m); });
  bind(UdpChangeHostCallback(), [this](int id, const auto& m) { OnUdpChangeHostCallback(id, m); });
  bind(UdpGameLostCallback(), [this](int id, const auto& m) { OnUdpGameLostCallback(id, m); });
  bind(UdpNotJoinedCallback(), [this](int id, const auto& m) { OnUdpNotJoinedCallback(id, m); });
}

void AcBattleManagerLobby::_onDestroy() {
  AcRelayBattleManager::_onDestroy();
  // Dropped before the network is reset, so that nothing the reset might raise is handed to a
  // manager that is going away.
  m_udpBindings.clear();
  AcLobbyNetworkController::Reset();
}

void AcBattleManagerLobby::_onUpdate() {
  // Unscaled, so the sending pace follows real time even when the game's time scale changes.
  const float deltaTime = Time::UnscaledDelta();
  UpdatePlayerSync(deltaTime);
  UpdateMovableObject(deltaTime);
  DrainAddedPlayers();
}

void AcBattleManagerLobby::InitPlayerSyncParam() {
  if (!AcMasterDataAll::IsLoaded()) return;
  ReadSyncPace();
  if (const auto movable = AcMasterDataAll::GetById("LOBBY_NETWORK_SYNC")) {
    m_syncMovableInterval = TunableParam(*movable, 1);
  }
}

// The lobby's keys have no default in the table: the parameters' own stand in for missing ones.
void AcBattleManagerLobby::InitParam() {
  // This figure goes straight to the network layer and not into AcLobbyParam, so it is set even
  // without the parameters; a missing key gives 0.
  AcLobbyNetworkController::SetPacketResendTimesLimit(
      ToInt(TunableOr({"PACKET_RESEND_TIMES_LIMIT", 1}, 0)));
  if (!AcLobbyParam::IsValid()) return;
  AcLobbyParam& param = *AcLobbyParam::Instance();
  if (const auto falling = AcMasterDataAll::GetById("LOBBY_FALLING_HEIGHT")) {
    param.FALLING_HEIGHT = TunableParam(*falling, 1);
    param.RESPAWN_HEIGHT = TunableParam(*falling, 2);
  }
  // Read before the display limit below, which falls back on this capacity.
  if (const auto capacity = AcMasterDataAll::GetById("LOBBY_MEMBER_CAPACITY")) {
    param.ROOM_MEMBER_CAPACITY = ToInt(TunableParam(*capacity, 1));
  }
  if (const auto display = AcMasterDataAll::GetById("LOBBY_HERO_DISPLAY_LIMIT")) {
    const float memoryMegabytes = static_cast<float>(Device::GetFacts().systemMemoryMegabytes);
    // Devices under the memory threshold show fewer heroes; the others may show a full room. Were
    // the row to hold 4000 and 10 with a capacity of 30, a device with 3000 MB would show 10 and
    // one with 8000 MB would show 30.
    param.MAX_DISPLAY_HERO = memoryMegabytes < TunableParam(*display, 1)
                                 ? ToInt(TunableParam(*display, 2))
                                 : param.ROOM_MEMBER_CAPACITY;
  }
  if (const auto ranking = AcMasterDataAll::GetById("LOBBY_NOTIFY_RANKING_ORDER")) {
    param.NOTIFY_RANKING_ORDER = ToInt(TunableParam(*ranking, 1));
  }
  if (const auto movable = AcMasterDataAll::GetById("LOBBY_MOVABLE_OBJECT_PARAM")) {
    param.MOVABLE_OBJECT_WARP_DISTANCE = TunableParam(*movable, 1);
    param.MOVABLE_OBJECT_AUTO_RESPAWN_SECOND = TunableParam(*movable, 2);
    param.MOVABLE_OBJECT_NOT_AUTO_RESPAWN_DISTANCE = TunableParam(*movable, 3);
  }
}

// Needs lobbyRoom to be set. Every early co_return leaves m_isLoadingCompleted and
// IsReadyLobbySystem untouched, so a start that breaks off opens neither the snapshots nor the
// intake of new members.
Routine AcBattleManagerLobby::StateStartLobby() {
  co_await WaitForSystem();
  // A lounge that is reloaded after a failed rejoin arrives here with its network still paused,
  // and _onNotifySync drops successful packets while it is.
  AcLobbyNetworkUtility::ResumeNetwork();
  // Subscribed before the reserve below, so that an error pushed during the join already reaches
  // _onNotifySync.
  ObservableLobbySocket::NotifySync().Subscribe(
      this, [this](const Ptr<lobbypacket::LobbyPacket>& packet) { _onNotifySync(packet); });

  AcGameStatus& status = *AcGameStatus::Instance();
  // A copy of the pointer, which keeps this room alive across the waits even if the game status is
  // given another one.
  const Ptr<AcGameStatus::LobbyRoom> room = status.lobbyRoom;
  // True unless the previous scene was Game: coming from Main skips the reserve, coming back from
  // a battle does not. The rejoin passes false for the same argument.
  const bool isSkipReserve =
      AcSceneManager::Instance()->GetPrevSceneName() != AcSceneNameDefine::Game;
  Ptr<lobbymessage::ResJoinChatRoom> answer;
  AcLobbyUtility::ReserveAndJoinChatRoom(room->roomId, status.LobbyServerId, room->password,
                                         isSkipReserve)
      .Subscribe(this,
                 [&answer](const Ptr<lobbymessage::ResJoinChatRoom>& joined) { answer = joined; });
  // The answer lives in the routine's frame, so the callback's reference to it stays valid while
  // the routine is suspended. A null answer would leave the wait going.
  co_await Until([&] { return answer != nullptr; }, "the lounge's join answer");

  // The own entry is taken from the server's list, not from local data, since CreateHero checks
  // the join status it carries.
  const int ownUserId = UserId();
  for (const Ptr<common::LobbyPlayer>& member : answer->memberList) {
    if (member && member->userId == ownUserId) {
      m_myLobbyPlayer = member;
      break;
    }
  }
  if (!m_myLobbyPlayer) {
    AcLobbyUtility::ShowErrorDialogAndReloadMainScene(
        {}, LobbyText("TX_LOBBY_ERROR_PLAYER_NOT_FOUND", "You are not in this lounge."));
    co_return;
  }
  // Written back to the game status because a later rejoin reserves with the password kept there.
  room->roomName = answer->roomName;
  room->hostUserId = answer->hostUserId;
  room->password = answer->password;
  // An answer without stage info still gives a record, so the game rule below can read its ids
  // without a null check.
  m_stageInfo = answer->stageInfo ? answer->stageInfo : MakePtr<common::StageInfo>();
  InitMasterDataParam();
  AcBattleParam::Instance()->RESTRICTED_PARAM = AcBattleParam::kUnrestricted;
  InitParam();
  InitPlayerSyncParam();
  ObservableSocketUI::Loading(true);
  if (AcLobbyPlayerStatusManager* statuses = StatusManager()) {
    statuses->SetExistsMemberInfo(answer->memberList);
  }
  m_syncGame = MakePtr<structure::SyncGame>();
  m_gameRule = MakePtr<structure::GameRule>(
      structure::GameRule{.stageId = m_stageInfo->stageId, .bgmId = m_stageInfo->bgmId});
  co_await StateSetupStage(m_gameRule, {});

  // CreateHero calls back before it finishes, so m_player is settled when the wait ends. It stays
  // null if the creation was refused or cancelled.
  co_await CreateHero(m_myLobbyPlayer, EUserType::Owner,
                      [this](AcLobbyHeroControl* hero) { m_player = hero; });
  if (!m_player) co_return;
  if (const AcBattleHeroParam* param = m_player->HeroParam()) {
    AcBattleLightEffect::SetSpecialLightRot(param->m_specialLightRot, param->m_specialLightPower);
  }
  // The own hero joins the list of all players but not m_listOtherPlayer; the snapshot code
  // reaches it through m_player.
  m_allPlayerList.Add(*m_player);
  AcBattleController::SetStageCamera(m_player->Hero()->GroupId());
  SetGraphicLevel(AcConfigParam::QualityLevel());
  AcBattleController::AdatpFogDensity();
  AcBattleController::AdaptBattleStartDirectionalLight(false);
  AcLobbyGuiPlayerNameManager::StartVisible();
  AcSceneManager& scene = *AcSceneManager::Instance();
  AcCameraFader::SetStateOut();
  scene.SetStateOpened();
  AcBattleController::RevertDirectionalLightDefault();
  AcCameraFader::Invisible();
  // The screen stays black from here until PlayOpenTransition, which comes only after the datagram
  // room has answered.
  scene.SetStateBlackOut();
  // The cast holds because m_player was assigned from an AcLobbyHeroControl in the callback above.
  if (AcLobbyMain* main = LobbyRoot())
    main->Init(static_cast<AcLobbyHeroControl&>(*m_player.Get()));
  if (AcLobbyGuiController::IsValid() && AcLobbyGuiController::Instance()->ChatLog()) {
    AcLobbyGuiController::Instance()->ChatLog()->SetChatMessage(answer->recentChatList);
    AcLobbyGuiController::Instance()->UpdatePassword(room->password);
  }
  // The own rank goes to the chat log only; the banner is kept for members who arrive later.
  NoticeHighRank(m_myLobbyPlayer, false);

  if (LobbyRoomTransport* network = AcLobbyNetworkController::Network())
    network->SetReplayOrSpectateCheck(&AcBattleController::IsReplayOrSpectate);
  // The send counters take up the server's numbers before the first datagram goes out. The rejoin
  // does the same before it resumes the network.
  AcLobbyNetworkController::InitSendPacketCount(answer->packetId, answer->guaranteePacketId);
  AcLobbyNetworkController::Begin(std::to_string(room->roomId), answer->udpHostUserId, ownUserId,
                                  status.LobbyServerId);
  co_await Until([] { return !AcLobbyNetworkController::IsJoining(); }, "the lobby room's address");
  co_await _sendUdpReqJoinChatRoom(ownUserId);
  // Still false only when the requests ran out; _sendUdpReqJoinChatRoom has then already shown the
  // error and begun the reload.
  if (!m_isReturnedUdpJoinChatRoom) co_return;

  // From the next update on, UpdatePlayerSync sends the own hero's snapshots. Set earlier, it
  // would send them to a room that has not yet accepted the player.
  m_isLoadingCompleted = true;
  AcLobbyNetworkController::EnableCountUserHeartbeat();
  AcBattleController::SetPlayerCameraFromTeamCamera(nullptr);
  ObservableSocketUI::Loading(false);
  scene.PlayOpenTransition();
  m_syncGame->isStarted = true;
  m_isCountdown = false;
  m_countdown = 0;
  m_isTeamAppearance = false;
  AcNetworkController::SetHeaderPlayerState(structure::HeaderPlayerState::IN_BATTLE);
  m_sendGameSyncTimer = 0;
  // Gives the opening transition two seconds before the members' heroes start to be built.
  // Newcomers pushed meanwhile stay queued, as IsReadyLobbySystem is not yet set.
  co_await Seconds(kBeforeMembersSeconds);

  co_await StateCreatePlayers(answer->memberList);
  // Raised only after the first members are done. A rejoin lowers it and raises it again at the
  // same point of its own member pass.
  if (AcLobbyMain* main = LobbyRoot()) main->IsReadyLobbySystem = true;
}

void AcBattleManagerLobby::DrainAddedPlayers() {
  AcLobbyMain* main = LobbyRoot();
  if (!main || !main->IsReadyLobbySystem || !AcLobbyPushManager::IsValid()) return;
  std::vector<Ptr<common::LobbyPlayer>>& added = AcLobbyPushManager::Instance()->AddPlayerList();
  if (added.empty()) return;
  const AcLobbyPlayerStatusManager* statuses = StatusManager();
  // The queue is emptied before the loop, so a member pushed while these are handled goes to the
  // next frame's batch and cannot disturb the iteration.
  for (const Ptr<common::LobbyPlayer>& member : std::exchange(added, {})) {
    // Someone back from a temporary leave is not announced again. This has to be asked before
    // _createPlayer starts, because that passes the member to UpdateTempLeavePlayerList.
    const bool isReturning =
        statuses && std::ranges::any_of(statuses->GetTempLeavePlayerList(), [&](const auto& away) {
          return away->userId == member->userId;
        });
    if (!isReturning) NoticeHighRank(member, true);
    // Not awaited, so several of these routines may run at once; CreateHero makes them take turns.
    StartRoutine(_createPlayer(member));
  }
}

// Announces ranks from 1 up to the limit. With a limit of 10, rank 10 is announced, while 11 and
// the unranked 0 are not; without the lobby parameters the limit is 0 and nobody is.
void AcBattleManagerLobby::NoticeHighRank(const Ptr<common::LobbyPlayer>& member, bool isBanner) {
  const int limit = AcLobbyParam::IsValid() ? AcLobbyParam::Instance()->NOTIFY_RANKING_ORDER : 0;
  if (member->currentSeasonRank <= 0 || member->currentSeasonRank > limit) return;
  const std::string text =
      Format(LobbyText("TX_LOBBY_LOGIN_HIGH_RANK_PLAYER", "No. {0}, {1}, is here!"),
             member->currentSeasonRank, LobbyPlayer_Extensions::Name(member));
  if (AcLobbyGuiController::IsValid() && AcLobbyGuiController::Instance()->ChatLog()) {
    AcLobbyGuiController::Instance()->ChatLog()->AddSystemMessage(text);
  }
  if (isBanner) AcLobbyGuiSystemMessage::SetSystemMessage(text);
}

// The costume list is left unnamed because the lounge builds its heroes later, from the member
// entries.
Routine AcBattleManagerLobby::StateSetupStage(Ptr<structure::GameRule> rule,
                                              std::vector<HeroCostume>) {
  co_await WaitForSystem();
  // An unknown id gives no record, and the stage then starts without music of its own.
  m_bgmRecordLink = AcMasterDataSoundBgm::GetById(rule->bgmId);
  co_await AcBattleController::LoadCommonEffect();
  AcBattleController::LoadStage(rule->stageId);
  co_await Until([] { return AcBattleController::IsReadyStage(); }, "the lounge's stage");
  AcBattleController::DisableLiveArea();
  if (m_bgmRecordLink) AcAudioManager::PlayBgm(m_bgmRecordLink);
  AcBattleController::AdatpFogDensityStart();
  AcBattleController::AdaptDirectionalLightRotationDefault();
}

bool AcBattleManagerLobby::IsCreatingOrWaiting(int userId) const {
  return std::ranges::find(m_heroCreatingUserIdList, userId) != m_heroCreatingUserIdList.end() ||
         std::ranges::find(m_heroWaitingUserIdList, userId) != m_heroWaitingUserIdList.end();
}

// Calls onCreated once on each path, with null when no hero came of it: the member is not in the
// joined state, is already being built, there is no factory, or it left meanwhile.
Routine AcBattleManagerLobby::CreateHero(Ptr<common::LobbyPlayer> member, EUserType userType,
                                         LobbyHeroCallback onCreated,
                                         LobbyHeroCallback onBeforeLoading) {
  const int userId = member->userId;
  const bool isJoined =
      member->statusInfo &&
      member->statusInfo->status == common::LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN;
  // Waiting creations count too, or two of them would make one member two heroes.
  if (!isJoined || IsCreatingOrWaiting(userId) || !Factory()) co_return onCreated(nullptr);
  // Clears a mark left by an earlier attempt. One can remain when the factory returned null, since
  // the mark is then not consumed below, and it would cancel this new creation.
  m_cancelledUserIds.erase(userId);
  m_heroWaitingUserIdList.push_back(userId);
  // Only one hero is built at a time. Nothing suspends between the end of this wait and the push
  // into the creating list, so two waiting routines cannot both take the slot.
  co_await Until([this] { return m_heroCreatingUserIdList.empty(); });
  std::erase(m_heroWaitingUserIdList, userId);
  // The member left while waiting in line. The erase both tests the mark and uses it up.
  if (m_cancelledUserIds.erase(userId) > 0) co_return onCreated(nullptr);
  m_heroCreatingUserIdList.push_back(userId);

  // The optional tells a factory that has not answered yet from one that answered with null.
  std::optional<Ref<AcLobbyHeroControl>> made;
  Factory()->CreateHero(
      member, userType, [&made](AcLobbyHeroControl* hero) { made = hero; }, onBeforeLoading);
  co_await Until([&] { return made.has_value(); }, "a lounge hero");
  // Taken off before the check below: with the id still listed, LeavePlayer would set a fresh
  // cancel mark for a creation that is already over.
  std::erase(m_heroCreatingUserIdList, userId);
  AcLobbyHeroControl* hero = made->Get();
  // The member left while its hero was being built.
  if (hero && m_cancelledUserIds.erase(userId) > 0) {
    // Listed first so that LeavePlayer, which looks the hero up by its user id, finds it and can
    // release it.
    m_allPlayerList.Add(*hero);
    LeavePlayer(userId);
    hero = nullptr;
  }
  onCreated(hero);
}

// Takes the list by value, because the routine goes on reading it across waits that may outlast
// the caller's own.
Routine AcBattleManagerLobby::StateCreatePlayers(std::vector<Ptr<common::LobbyPlayer>> members) {
  for (const Ptr<common::LobbyPlayer>& member : members) {
    if (member) co_await _createPlayer(member);
  }
}

Routine AcBattleManagerLobby::_createPlayer(Ptr<common::LobbyPlayer> member) {
  if (m_player && member->userId == m_player->UserId()) co_return;
  // This value stays for a member whose hero is kept; for a newly built hero _initReceivedPacket
  // clears it again.
  AcLobbyNetworkController::SetReceivedPacketIndex(member->userId, member->packetId,
                                                   member->guaranteePacketId);
  if (AcBattleHeroControl* existing = GetPlayerHero(member->userId)) {
    const auto* lobbyHero = dynamic_cast<AcLobbyHeroControl*>(existing);
    // A member listed again with the same hero and costume keeps its body, so a rejoin does not
    // rebuild the whole room. A change of either removes the old hero before a new one is made.
    const bool isSame = lobbyHero && lobbyHero->HeroId() == member->heroId &&
                        lobbyHero->CostumeNo() == member->costumeNo;
    if (isSame) co_return;
    LeavePlayer(member->userId);
  }
  if (AcLobbyPlayerStatusManager* statuses = StatusManager()) {
    statuses->UpdateTempLeavePlayerList(member);
  }
  co_await CreateHero(member, EUserType::Other, [this](AcLobbyHeroControl* hero) {
    if (!hero) return;
    m_listOtherPlayer.emplace_back(hero);
    m_allPlayerList.Add(*hero);
    AcLobbyNetworkController::RegistRealPlayer(hero->UserId());
    _initReceivedPacket(*hero);
  });
}

// Resets the marks so that the member's next snapshot is treated as its first in SyncLobbyHero.
void AcBattleManagerLobby::_initReceivedPacket(AcBattleHeroControl& control) {
  AcLobbyNetworkController::ClearReceivedPacketIndex(control.UserId());
  control.Marks().IsReceivedFirstSync = false;
  control.Marks().IsReceivedFirstSyncBuff = false;
}

// Shared by the start and the rejoin, hence the flag's reset on entry. It reports through
// m_isReturnedUdpJoinChatRoom, which callers must check afterwards.
Routine AcBattleManagerLobby::_sendUdpReqJoinChatRoom(int userId) {
  m_isReturnedUdpJoinChatRoom = false;
  int resendCount = 0;
  while (true) {
    AcLobbyNetworkController::SendUdpReqJoinChatRoom(userId, kJoinRequestSeconds);
    // The full second passes even if the answer comes sooner, so a join takes at least that long.
    co_await Seconds(kJoinRequestSeconds);
    if (m_isReturnedUdpJoinChatRoom) co_return;
    // The first request is not counted as a repeat. With a repeat limit of 3, four requests go out
    // and the error follows about four seconds after the first.
    if (++resendCount > kJoinRequestRepeats) {
      AcLobbyUtility::ShowErrorDialogAndReloadMainScene({}, {});
      co_return;
    }
  }
}

// Also works for a member without a hero: the network's records are cleared and a pending creation
// is marked as cancelled before the hero is looked up.
void AcBattleManagerLobby::LeavePlayer(int userId) {
  AcLobbyNetworkController::ClearReceivedPacketIndex(userId);
  AcLobbyNetworkController::UnregistRealPlayer(userId);
  if (IsCreatingOrWaiting(userId)) m_cancelledUserIds.insert(userId);
  auto* hero = dynamic_cast<AcLobbyHeroControl*>(GetPlayerHero(userId));
  if (!hero) return;
  if (AcLobbyFactory* factory = Factory()) factory->ReleaseHeroResources(*hero);
  // Fetched before Dispose, because the player's id is still needed afterwards to take down its
  // name plate and registration.
  const Ptr<AcBattlePlayer> player = hero->BattlePlayer();
  hero->Dispose();
  if (player) {
    AcLobbyGuiPlayerNameManager::UnregistBattlePlayer(player->Id());
    AcBattlePlayerManager::UnregistPlayer(player->Id());
  }
  std::erase_if(m_listOtherPlayer, [hero](const auto& other) { return other.Get() == hero; });
  m_allPlayerList.Remove(*hero);
}

void AcBattleManagerLobby::ChangeBgm(int bgmId) {
  const auto record = AcMasterDataSoundBgm::GetById(bgmId);
  // An unknown id leaves the current music playing.
  if (!record) return;
  m_bgmRecordLink = record;
  AcAudioManager::PlayBgm(record);
}

int64_t AcBattleManagerLobby::StartRoomUnixTime() const {
  if (m_stageInfo) return m_stageInfo->startRoomUnixTime;
  // The server's clock reads in its own zone; the start is Unix time, as the join answer gives it.
  using Network::WebSocket::ServerDateTime;
  // Seconds become milliseconds. A server clock of 09:00:10 on 1 January 1970, nine hours ahead of
  // UTC, gives 10 seconds and so 10000.
  return (ServerDateTime::Now() - ServerDateTime::Jst).UnixSeconds() * 1000;
}

}  // namespace varnex

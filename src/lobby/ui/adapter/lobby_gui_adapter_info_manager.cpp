/*
 * Drives the panels shown while the player stands at a lobby gate: arena room, custom battle room
 * or custom lounge. The manager records the gate type, hides the other panels and shows the
 * matching one; later room pushes are dropped unless they suit that type, and otherwise go to the
 * open room view and then to the panel. The battle panels keep the latest push and redraw their
 * rows from it, and their buttons act on that stored room. Show must run first for a gate, because
 * it sets the adapter id, the visible rows and the start button that updates and clicks rely on.
 */
#include "lobby/ui/adapter/lobby_gui_adapter_info_manager.h"

#include "app/game_status.h"
#include "battle/players/battle_player_manager.h"
#include "data/observable_user_data.h"
#include "engine/reactive/message_broker.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "lobby/ui/adapter/lobby_gui_custom_room_view.h"
#include "lobby/ui/lobby_events.h"
#include "lobby/world/heroes/lobby_player.h"
#include "lobby/world/lobby_utility.h"
#include "lobby/world/lobby_view_manager.h"
#include "lobby/world/root/lobby_main.h"
#include "lobby/world/root/lobby_param.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_lobby_socket.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/widgets/loaded_image.h"
#include "protocol/common/lobby_player.h"
#include "protocol/common/server_info.h"
#include "protocol/lobbymessage/adapter.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/custom_room.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using common::LobbyAdapterType;
using Network::WebSocket::ObservableLobbySocket;
using Network::WebSocket::ObservableSocket;

// Upper limit of rows filled per team, even if the layout holds more, and the team size when no
// rule gives another.
constexpr size_t kTeamRows = 3;
// Stands in for the room capacity while AcLobbyParam does not exist.
constexpr int kDefaultCapacity = 30;

// Gives 0 while the lobby or the player's own character is not there yet, so callers need no check
// of their own.
int OwnUserId() {
  if (!AcLobbyMain::IsValid() || !AcLobbyMain::Instance()->OwnerLobbyPlayer()) return 0;
  return AcLobbyMain::Instance()->OwnerLobbyPlayer()->userId;
}

// Gives 0 when the status holds no lobby room.
int64_t LobbyRoomId() {
  const Ptr<AcGameStatus::LobbyRoom>& room = AcGameStatus::Instance()->lobbyRoom;
  return room ? room->roomId : 0;
}

void BlockViews(bool isBlocking) {
  if (Main::Common::MainContentViewManager::IsValid()) {
    Main::Common::MainContentViewManager::Instance()->SetBlocking(isBlocking);
  }
}

void CloseAllViews() {
  if (Main::Common::MainContentViewManager::IsValid()) {
    Main::Common::MainContentViewManager::Instance()->OnClickCloseAllButton();
  }
}

// Edits the push's own list, so everything else holding the same push also sees the member gone.
// Null entries and players without a user are kept.
void RemoveLeaver(std::vector<Ptr<structure::Player>>& players, int userId) {
  std::erase_if(players, [userId](const Ptr<structure::Player>& player) {
    return player && player->user && player->user->userId == userId;
  });
}

// These three gate types share the arena panel. A new type for it must be added here, or its
// pushes are dropped in UpdateBattleArena, and in the titles of Show.
bool IsArenaType(LobbyAdapterType type) {
  return type == LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ARENA ||
         type == LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ENJOY ||
         type == LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_2ON2;
}

// The first TEAM_MEMBERS rule decides: enabled with 2 gives 2, disabled gives 3 without looking
// further. No list or no such rule also gives 3.
int TeamMembersOf(const message::PshCustomRoom& push) {
  if (!push.regulationList) return static_cast<int>(kTeamRows);
  for (const Ptr<common::BattleRegulation>& rule : push.regulationList->regulations) {
    if (rule && rule->type == common::BattleRegulation::RegulationType::TEAM_MEMBERS) {
      return rule->enabled ? rule->valueInt : static_cast<int>(kTeamRows);
    }
  }
  return static_cast<int>(kTeamRows);
}

}  // namespace

// --- Member rows ------------------------------------------------------------------------------

void AcLobbyGuiBattleArenaMemberInfo::Describe(Schema<AcLobbyGuiBattleArenaMemberInfo>& schema) {
  // The three fields are required because SetData and Clear use them without a null check.
  schema.VARNEX_FIELD(m_goNoImageRoot).Required();
  schema.VARNEX_FIELD(m_imgHeroIcon).Required();
  schema.VARNEX_FIELD(m_imgMyselfMark).Required();
}

void AcLobbyGuiBattleArenaMemberInfo::SetData(int aHeroId, int aCostumeNo, bool aIsMyself) {
  // The placeholder and the icon are switched as a pair, here and the other way round in Clear, so
  // a reused row never shows both.
  m_goNoImageRoot->SetActive(false);
  m_imgHeroIcon->Object().SetActive(true);
  m_imgMyselfMark->Object().SetActive(aIsMyself);
  Main::Windows::LoadedImage::Load(*m_imgHeroIcon,
                                   AcMasterDataHero::GetDeckIconFileById(aHeroId, aCostumeNo));
}

void AcLobbyGuiBattleArenaMemberInfo::Clear() {
  m_goNoImageRoot->SetActive(true);
  m_imgHeroIcon->Object().SetActive(false);
  m_imgMyselfMark->Object().SetActive(false);
}

void AcLobbyGuiBattleCustomMemberInfo::Describe(Schema<AcLobbyGuiBattleCustomMemberInfo>& schema) {
  // The inherited SetData and Clear work on the base's fields, so those have to be part of this
  // schema as well.
  schema.Extends<AcLobbyGuiBattleArenaMemberInfo>();
  schema.VARNEX_FIELD(m_imgChangeIcon).Required();
  schema.VARNEX_FIELD(m_imgWarningIcon).Required();
}

void AcLobbyGuiBattleCustomMemberInfo::SetData(int aHeroId, int aCostumeNo, bool aIsMyself,
                                               bool aIsChangeOrder, bool aIsWarning) {
  // The base draws the icon and the own mark; only the two extra marks are handled here.
  AcLobbyGuiBattleArenaMemberInfo::SetData(aHeroId, aCostumeNo, aIsMyself);
  m_imgChangeIcon->Object().SetActive(aIsChangeOrder);
  m_imgWarningIcon->Object().SetActive(aIsWarning);
}

void AcLobbyGuiBattleCustomMemberInfo::Clear() {
  // The qualified name is needed: Clear is virtual, and a plain call would come back to this
  // override without end.
  AcLobbyGuiBattleArenaMemberInfo::Clear();
  m_imgChangeIcon->Object().SetActive(false);
  m_imgWarningIcon->Object().SetActive(false);
}

VARNEX_COMPONENT(AcLobbyGuiBattleArenaMemberInfo);
VARNEX_COMPONENT(AcLobbyGuiBattleCustomMemberInfo);

// --- Arena panel ------------------------------------------------------------------------------

void AcLobbyGuiAdapterInfoBattleArena::Describe(Schema<AcLobbyGuiAdapterInfoBattleArena>& schema) {
  schema.VARNEX_FIELD(m_btnOpenView).Required();
  schema.VARNEX_FIELD(m_txtTitle).Required();
  schema.VARNEX_FIELD(m_btnStart).Required();
  schema.VARNEX_FIELD(m_memberInfo).Required();
}

VARNEX_COMPONENT(AcLobbyGuiAdapterInfoBattleArena);

void AcLobbyGuiAdapterInfoBattleArena::OnStart() {
  m_btnOpenView->Clicked().Subscribe(this, [this] {
    // Until a push has been stored there is no room to open, and the click does nothing.
    if (!AcLobbyViewManager::IsValid() || !m_arenaRoomInfo) return;
    // The view gets StartMatching as its callback, so a start from the view and one from the panel
    // send the same room, gate and type.
    AcLobbyViewManager::Instance()->ShowArenaRoom(true, m_arenaRoomInfo,
                                                  [this] { StartMatching(); });
  });
  m_btnStart->Clicked().Subscribe(this, [this] {
    // Switched off before the call so that a second press cannot start matching twice. Updates do
    // not touch this button; the next Show sets it again.
    m_btnStart->SetInteractable(false);
    StartMatching();
  });
}

// Reads the members at the moment of the call, so it uses the newest push rather than the one
// present when the view was opened.
void AcLobbyGuiAdapterInfoBattleArena::StartMatching() {
  if (m_arenaRoomInfo) {
    AcLobbyUtility::StartArenaBattleMatching(*m_arenaRoomInfo, m_adapterId, m_adapterType);
  }
}

void AcLobbyGuiAdapterInfoBattleArena::Show(const Ptr<message::PshArenaRoom>& push, int adapterId,
                                            LobbyAdapterType type, bool isHost) {
  m_adapterId = adapterId;
  m_adapterType = type;
  // Hosting is decided by the caller here, unlike the custom panel, which compares the push's host
  // id with the own user.
  m_btnStart->SetInteractable(isHost);
  Object().SetActive(true);
  if (m_memberInfo.size() > 2) {
    // A 2on2 team has two members, so the third row is hidden; the other types bring it back,
    // since the panel is reused between gates.
    m_memberInfo[2]->Object().SetActive(type != LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_2ON2);
  }
  // A type outside the three leaves this null, which gives an empty title instead of a text
  // lookup.
  const char* title = nullptr;
  if (type == LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ARENA) title = "TX_LOBBY_MENU_BAR_ARENA";
  if (type == LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ENJOY) title = "TX_LOBBY_MENU_BAR_ENJOY";
  if (type == LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_2ON2) title = "TX_LOBBY_MENU_BAR_2ON2";
  m_txtTitle->SetText(title ? AcMasterDataText::GetText(TEXT_ID_LOBBY(title)) : std::string());
  // Comes last and may get a null push, in which case the rows keep what they showed before.
  UpdateArenaRoomInfo(push);
}

void AcLobbyGuiAdapterInfoBattleArena::Hide() { Object().SetActive(false); }

void AcLobbyGuiAdapterInfoBattleArena::UpdateArenaRoomInfo(const Ptr<message::PshArenaRoom>& push) {
  if (!push) return;
  m_arenaRoomInfo = push;
  // A leave push can still list the member who left, so that member is taken out before the rows
  // are drawn.
  if (push->type == message::PshArenaRoom::EventType::EVENT_LEAVE) {
    RemoveLeaver(push->team1, push->userId);
  }
  const int me = OwnUserId();
  // Each row is either filled or cleared, so nothing remains from a longer list. With two members,
  // rows 0 and 1 are filled and row 2 is cleared.
  for (size_t index = 0; index < std::min(kTeamRows, m_memberInfo.size()); ++index) {
    if (index >= push->team1.size() || !push->team1[index]) {
      m_memberInfo[index]->Clear();
      continue;
    }
    const structure::Player& member = *push->team1[index];
    // A member without hero data still takes the row, with hero 0 and costume 0.
    const int heroId = member.heroInfo ? member.heroInfo->heroId : 0;
    const int costumeNo = member.heroInfo ? member.heroInfo->costumeNo : 0;
    m_memberInfo[index]->SetData(heroId, costumeNo, member.user && member.user->userId == me);
  }
}

// --- Custom battle panel ----------------------------------------------------------------------

void AcLobbyGuiAdapterInfoBattleCustom::Describe(
    Schema<AcLobbyGuiAdapterInfoBattleCustom>& schema) {
  schema.VARNEX_FIELD(m_btnOpenView).Required();
  schema.VARNEX_FIELD(m_btnStart).Required();
  schema.VARNEX_FIELD(m_btnBlueTeam).Required();
  schema.VARNEX_FIELD(m_btnRedTeam).Required();
  schema.VARNEX_FIELD(m_blueMemberInfo).Required();
  schema.VARNEX_FIELD(m_redMemberInfo).Required();
}

VARNEX_COMPONENT(AcLobbyGuiAdapterInfoBattleCustom);

void AcLobbyGuiAdapterInfoBattleCustom::OnStart() {
  m_btnOpenView->Clicked().Subscribe(this, [this] { OpenView(); });
  m_btnStart->Clicked().Subscribe(this, [this] {
    m_btnStart->SetInteractable(false);
    // Disabling the button is not enough, because each room push works out its state anew; this
    // flag keeps it off until the next Show.
    m_hasStarted = true;
    StartBattle();
  });
  // The numbers are the players' groupId values: 1 is the blue team and 2 the red.
  m_btnBlueTeam->Clicked().Subscribe(this, [this] { OnClickTeam(1); });
  m_btnRedTeam->Clicked().Subscribe(this, [this] { OnClickTeam(2); });
}

void AcLobbyGuiAdapterInfoBattleCustom::OpenView() {
  if (!AcLobbyViewManager::IsValid() || !m_customRoomInfo) return;
  AcLobbyViewManager::Instance()->ShowCustomRoom(true, m_customRoomInfo, [this] { StartBattle(); });
}

void AcLobbyGuiAdapterInfoBattleCustom::StartBattle() {
  if (m_customRoomInfo) AcLobbyUtility::StartCustomBattle(m_customRoomInfo->roomId);
}

void AcLobbyGuiAdapterInfoBattleCustom::Show(const Ptr<message::PshCustomRoom>& push,
                                             int adapterId) {
  m_adapterId = adapterId;
  // A start that led to no battle must not leave the next room's start dead.
  m_hasStarted = false;
  Object().SetActive(true);
  // With a team size of 2, rows 0 and 1 are shown and row 2 is hidden on both sides. A size above
  // 3 still shows three rows.
  const int perTeam = push ? TeamMembersOf(*push) : static_cast<int>(kTeamRows);
  for (size_t index = 0; index < kTeamRows; ++index) {
    // Visibility is settled here only. Later pushes fill or clear the rows but do not show or hide
    // them, so a changed team size appears at the next Show.
    const bool isShown = static_cast<int>(index) < perTeam;
    if (index < m_blueMemberInfo.size()) m_blueMemberInfo[index]->Object().SetActive(isShown);
    if (index < m_redMemberInfo.size()) m_redMemberInfo[index]->Object().SetActive(isShown);
  }
  // Runs after m_hasStarted is cleared, since it reads that flag to set the start button.
  UpdateCustomRoomInfo(push);
}

void AcLobbyGuiAdapterInfoBattleCustom::Hide() { Object().SetActive(false); }

// Checks a player against the repeated roles and cards of the player's own side only, so a role
// used once by each team is not marked on account of the other.
bool AcLobbyGuiAdapterInfoBattleCustom::IsWarningPlayer(
    const structure::Player& player, const std::array<std::vector<int>, 2>& roles,
    const std::array<std::vector<int>, 2>& cards) const {
  // Groups count from 1 and the arrays from 0, so group 2 reads index 1. A group outside 1 and 2
  // has no side to check and counts as a warning.
  const int team = player.groupId - 1;
  if (team < 0 || team >= 2) return true;
  const auto side = static_cast<size_t>(team);
  return AcLobbyGuiCustomRoomView::IsWarningRole(player.heroInfo, roles[side]) ||
         AcLobbyGuiCustomRoomView::IsWarningCard(player.battleDeckInfo, cards[side]);
}

void AcLobbyGuiAdapterInfoBattleCustom::UpdateCustomRoomInfo(
    const Ptr<message::PshCustomRoom>& push) {
  // A null push keeps the room and the rows as they are.
  if (!push) return;
  m_customRoomInfo = push;
  if (push->type == message::PshCustomRoom::EventType::EVENT_LEAVE) {
    RemoveLeaver(push->player, push->userId);
  }
  // Worked out after the leaver is removed, so a role or card that only the leaver repeated no
  // longer blocks the start.
  const auto roles = AcLobbyGuiCustomRoomView::GetDuplicateRoleIdList(*push, push->regulationList);
  const auto cards = AcLobbyGuiCustomRoomView::GetDuplicateCardIdList(*push, push->regulationList);
  const int me = OwnUserId();
  // The next free row of each side. Players in groups 1, 2, 1 take blue row 0, red row 0 and blue
  // row 1; the clearing loops below then empty blue row 2 and red rows 1 and 2.
  size_t blue = 0;
  size_t red = 0;
  const size_t blueRows = std::min(kTeamRows, m_blueMemberInfo.size());
  const size_t redRows = std::min(kTeamRows, m_redMemberInfo.size());
  for (const Ptr<structure::Player>& player : push->player) {
    if (!player) continue;
    // Stays empty for a player of another group or one beyond the side's rows; such a player is
    // skipped but still counts in the duplicate lists and for the start button.
    Ref<AcLobbyGuiBattleCustomMemberInfo> row;
    if (player->groupId == 1 && blue < blueRows) row = m_blueMemberInfo[blue++];
    if (player->groupId == 2 && red < redRows) row = m_redMemberInfo[red++];
    if (!row) continue;
    const int userId = player->user ? player->user->userId : 0;
    row->SetData(player->heroInfo ? player->heroInfo->heroId : 0,
                 player->heroInfo ? player->heroInfo->costumeNo : 0, userId == me,
                 userId == push->changeTeamId, IsWarningPlayer(*player, roles, cards));
  }
  // Both loops go on from where the filling stopped, so rows used by an earlier push lose their
  // old hero.
  for (; blue < blueRows; ++blue) m_blueMemberInfo[blue]->Clear();
  for (; red < redRows; ++red) m_redMemberInfo[red]->Clear();
  // A repeat on either side holds back the start for the whole room, not just for that team.
  const bool isClean = roles[0].empty() && roles[1].empty() && cards[0].empty() && cards[1].empty();
  // Set on every push, so the start follows a change of host, a repaired deck or the last player
  // leaving.
  m_btnStart->SetInteractable(push->hostId == me && !push->player.empty() && isClean &&
                              !m_hasStarted);
}

// A changeTeamId of 0 means no request is pending, so anyone may ask, and the requester may always
// act on their own. Otherwise only the opposite side may answer: with user 7 of group 1 asking, a
// member of group 2 may and another of group 1 may not.
bool AcLobbyGuiAdapterInfoBattleCustom::CanRequestChangeTeam(const message::PshCustomRoom& push,
                                                             int ownUserId) {
  if (push.changeTeamId == 0 || push.changeTeamId == ownUserId) return true;
  // 0 marks a user not found among the players. A spectator therefore cannot answer, nor can
  // anybody once the requester has left the list.
  int ownGroup = 0;
  int requesterGroup = 0;
  for (const Ptr<structure::Player>& player : push.player) {
    if (!player || !player->user) continue;
    if (player->user->userId == ownUserId) ownGroup = player->groupId;
    if (player->user->userId == push.changeTeamId) requesterGroup = player->groupId;
  }
  return ownGroup != 0 && requesterGroup != 0 && ownGroup != requesterGroup;
}

void AcLobbyGuiAdapterInfoBattleCustom::OnClickTeam(int groupId) {
  if (!m_customRoomInfo) return;
  const message::PshCustomRoom& push = *m_customRoomInfo;
  const int me = OwnUserId();
  // Spectators are listed apart from the players, so both lists have to be searched.
  const bool isAudience = std::ranges::any_of(
      push.audiences,
      [me](const Ptr<structure::Profile>& profile) { return profile && profile->userId == me; });
  const bool isOnThatTeam =
      std::ranges::any_of(push.player, [me, groupId](const Ptr<structure::Player>& player) {
        return player && player->user && player->user->userId == me && player->groupId == groupId;
      });
  // A press on the own team, or by a spectator, opens the room view; only a player pressing the
  // other team's button goes on to the side change.
  if (isAudience || isOnThatTeam) return OpenView();
  if (!CanRequestChangeTeam(push, me)) return;
  // The request names no team, since the sender is known to be on the other side from the one
  // pressed. The answer is not used here: the rows change only with the next room push.
  ObservableSocket::Request(
      message::ReqChangeCustomUserState{.roomId = push.roomId, .changeTeam = true})
      .Subscribe(this, [](const auto&) {}, ShowErrorDialog);
}

// --- Custom lounge panel ----------------------------------------------------------------------

void AcLobbyGuiAdapterInfoCustomLounge::Describe(
    Schema<AcLobbyGuiAdapterInfoCustomLounge>& schema) {
  schema.VARNEX_FIELD(m_btnOpenView).Required();
  schema.VARNEX_FIELD(m_btnTransfer).Required();
  schema.VARNEX_FIELD(m_txtLoungeName).Required();
  schema.VARNEX_FIELD(m_txtNumMembers).Required();
}

VARNEX_COMPONENT(AcLobbyGuiAdapterInfoCustomLounge);

void AcLobbyGuiAdapterInfoCustomLounge::OnStart() {
  m_btnOpenView->Clicked().Subscribe(this, [this] { Rename(); });
  m_btnTransfer->Clicked().Subscribe(this, [this] { Transfer(); });
}

void AcLobbyGuiAdapterInfoCustomLounge::Show(int adapterId, const std::string& roomName,
                                             bool isHost) {
  // Has to be set before RefreshMemberCount, which counts the players at this gate.
  m_adapterId = adapterId;
  m_btnOpenView->SetInteractable(isHost);
  m_btnTransfer->SetInteractable(isHost);
  m_txtLoungeName->SetText(roomName);
  RefreshMemberCount();
  Object().SetActive(true);
  // An earlier fitting may still be waiting for its frame; left running, it would compare the new
  // text with the old name.
  StopRoutine("FitName");
  StartRoutine(FitName(roomName), "FitName");
}

void AcLobbyGuiAdapterInfoCustomLounge::Hide() { Object().SetActive(false); }

void AcLobbyGuiAdapterInfoCustomLounge::RefreshMemberCount() {
  int count = 0;
  // The battle player list is shared, so the cast picks out lobby players. Those whose link or
  // status has not arrived are left out of the count.
  for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
    const auto* member = dynamic_cast<const AcLobbyPlayer*>(player.get());
    if (member && member->LobbyPlayerLink() && member->LobbyPlayerLink()->statusInfo &&
        member->LobbyPlayerLink()->statusInfo->adapterId == m_adapterId) {
      ++count;
    }
  }
  // The limit shown is that of the lobby room, for example "4/30" when four players are at the
  // gate and the default applies.
  const int capacity =
      AcLobbyParam::IsValid() ? AcLobbyParam::Instance()->ROOM_MEMBER_CAPACITY : kDefaultCapacity;
  m_txtNumMembers->SetText(std::to_string(count) + "/" + std::to_string(capacity));
}

// Cuts whole characters off the end until the name fits, then marks the cut.
Routine AcLobbyGuiAdapterInfoCustomLounge::FitName(std::string roomName) {
  // Measuring waits a frame, after Show has set the text and made the panel active.
  co_await NextFrame();
  UiText& text = *m_txtLoungeName;
  std::string shown = text.Text();
  const float width = text.OwnRect().Width();
  // The width is measured again after each cut, because characters differ in width. An empty text
  // ends the loop even when the label has no width.
  while (!shown.empty() && text.PreferredWidth() > width) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so the cut steps back to the first byte of
    // the character. For "aé", bytes 61 C3 A9, it moves from index 2 to 1 and leaves "a" rather
    // than half a character.
    size_t cut = shown.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
    shown.erase(cut);
    text.SetText(shown);
  }
  // Being shorter than the full name is the sign that something was cut; a name that fitted keeps
  // its text without dots.
  if (shown.size() < roomName.size()) text.SetText(shown + "...");
}

void AcLobbyGuiAdapterInfoCustomLounge::Rename() {
  if (!AcLobbyViewManager::IsValid()) return;
  // Copied now, because the name is confirmed later and m_adapterId may belong to another gate by
  // then.
  const int adapterId = m_adapterId;
  AcLobbyViewManager::Instance()->ShowCreateCustomLounge(
      true, true, [this, adapterId](const message::ReqCreateChatRoom& request) {
        // Copied out of the request, which is only a reference parameter of this callback, while
        // the answer arrives after it has returned.
        const std::string name = request.roomName;
        ObservableLobbySocket::Request(lobbymessage::ReqChangeAdapterInfo{.roomId = LobbyRoomId(),
                                                                          .adapterId = adapterId,
                                                                          .createRoomName = name})
            .Subscribe(
                this,
                [adapterId, name](const auto&) {
                  // Goes through the manager so that the gate type, the other panels and the
                  // fitted name are all set again. Passing true keeps the host's buttons on, as
                  // only a host can press the rename.
                  if (AcLobbyGuiAdapterInfoManager::IsValid()) {
                    AcLobbyGuiAdapterInfoManager::Instance()->ShowCustomLounge(adapterId, name,
                                                                               true);
                  }
                  // The views close only once the lobby has accepted the new name.
                  CloseAllViews();
                },
                [](const StreamError&) {});
      });
}

// Makes the lounge on the game server, tells the lobby server that the gate is complete, and then
// moves this player there. The order matters: the lobby message carries the id of the room that
// the first request creates.
void AcLobbyGuiAdapterInfoCustomLounge::Transfer() {
  if (!AcLobbyViewManager::IsValid()) return;
  const Ptr<message::ReqCreateChatRoom> request =
      AcLobbyViewManager::Instance()->GetCreateCustomLoungeInfo();
  // The room settings come from the lounge creation view; without them there is nothing to create.
  if (!request) return;
  const int adapterId = m_adapterId;
  const std::string password = request->password;
  // Keeps the views from being used while the two requests run. The Finally step lifts it on
  // success and on failure alike, so an error cannot leave them blocked.
  BlockViews(true);
  ObservableSocket::Request(*request)
      .SelectMany([adapterId, password](const Ptr<message::ResCreateChatRoom>& answer) {
        const int64_t roomId = answer->roomId;
        // Server id 0 is passed on when the answer names no server.
        const int serverId = answer->serverInfo ? answer->serverInfo->serverId : 0;
        // The lobby's own answer is not needed, so Select replaces it with the room and server ids
        // that the move takes.
        return ObservableLobbySocket::Request(
                   lobbymessage::ReqCompleteAdapter{.roomId = LobbyRoomId(),
                                                    .adapterId = adapterId,
                                                    .createRoomId = roomId,
                                                    .serverId = serverId,
                                                    .password = password})
            .Select([roomId, serverId](const auto&) { return std::pair(roomId, serverId); });
      })
      .Finally([] { BlockViews(false); })
      .Subscribe(
          this,
          [this, password](const std::pair<int64_t, int>& created) {
            // Reached only when both requests succeeded; a failure of either goes to the error
            // dialog and reloads the main scene.
            AcLobbyUtility::MoveCustomLounge(created.first, created.second, password)
                .Subscribe(this, [](Unit) {});
          },
          [](const StreamError&) { AcLobbyUtility::ShowErrorDialogAndReloadMainScene({}, {}); });
}

// --- Manager ----------------------------------------------------------------------------------

void AcLobbyGuiAdapterInfoManager::Describe(Schema<AcLobbyGuiAdapterInfoManager>& schema) {
  schema.VARNEX_FIELD(m_battleArena).Required();
  schema.VARNEX_FIELD(m_battleCustom).Required();
  schema.VARNEX_FIELD(m_customLounge).Required();
}

VARNEX_COMPONENT(AcLobbyGuiAdapterInfoManager);

void AcLobbyGuiAdapterInfoManager::OnCreate() {
  Singleton::OnCreate();
  // All panels start hidden to match the UNKNOWN type, under which room pushes and status events
  // are ignored.
  m_battleArena->Hide();
  m_battleCustom->Hide();
  m_customLounge->Hide();
  m_adapterType = LobbyAdapterType::LOBBY_ADAPTER_TYPE_UNKNOWN;
}

void AcLobbyGuiAdapterInfoManager::OnStart() {
  MessageBroker::Default().Receive<Lobby::AcLobbyEvents::UpdatePlayerStatuses>().Subscribe(
      this, [this](const auto&) {
        // Status events arrive for any change of a player, but only the lounge panel shows a
        // count.
        if (m_adapterType == LobbyAdapterType::LOBBY_ADAPTER_TYPE_LOBBY_CUSTOM) {
          m_customLounge->RefreshMemberCount();
        }
      });
}

void AcLobbyGuiAdapterInfoManager::ShowBattleArena(const Ptr<message::PshArenaRoom>& aArenaRoomInfo,
                                                   int aAdapterId, LobbyAdapterType aAdapterType,
                                                   bool aIsHost) {
  // The type is stored before the panel is shown, as later pushes are accepted or dropped by it.
  m_adapterType = aAdapterType;
  m_battleCustom->Hide();
  m_customLounge->Hide();
  m_battleArena->Show(aArenaRoomInfo, aAdapterId, aAdapterType, aIsHost);
}

// The host flag is unused: the panel finds the host from hostId in each push, so a change of host
// needs no new call.
void AcLobbyGuiAdapterInfoManager::ShowBattleCustom(
    const Ptr<message::PshCustomRoom>& aCustomRoomInfo, int aAdapterId, bool) {
  m_adapterType = LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_CUSTOM;
  m_battleArena->Hide();
  m_customLounge->Hide();
  m_battleCustom->Show(aCustomRoomInfo, aAdapterId);
}

void AcLobbyGuiAdapterInfoManager::ShowCustomLounge(int aAdapterId, const std::string& aRoomName,
                                                    bool aIsHost) {
  m_adapterType = LobbyAdapterType::LOBBY_ADAPTER_TYPE_LOBBY_CUSTOM;
  m_battleArena->Hide();
  m_battleCustom->Hide();
  m_customLounge->Show(aAdapterId, aRoomName, aIsHost);
}

void AcLobbyGuiAdapterInfoManager::Hide() {
  m_battleArena->Hide();
  m_battleCustom->Hide();
  m_customLounge->Hide();
  // Leaving the gate also closes the room views, since their start callbacks belong to the panels
  // just hidden.
  if (AcLobbyViewManager::IsValid()) {
    AcLobbyViewManager::Instance()->HideArenaRoom();
    AcLobbyViewManager::Instance()->HideCustomRoom();
    AcLobbyViewManager::Instance()->HideCreateCustomLounge();
  }
  // From here on, late pushes for the room just left are dropped by the type checks of the update
  // methods.
  m_adapterType = LobbyAdapterType::LOBBY_ADAPTER_TYPE_UNKNOWN;
}

void AcLobbyGuiAdapterInfoManager::UpdateBattleArena(const Ptr<message::PshArenaRoom>& push) {
  // A push can arrive after the player has moved to another gate; it must not overwrite the room
  // the panel holds.
  if (!IsArenaType(m_adapterType)) return;
  // The view gets the push first, with a leaver still listed; the panel then removes the leaver
  // from the same object.
  if (AcLobbyViewManager::IsValid()) AcLobbyViewManager::Instance()->UpdateArenaRoomInfo(push);
  m_battleArena->UpdateArenaRoomInfo(push);
}

void AcLobbyGuiAdapterInfoManager::UpdateBattleCustom(const Ptr<message::PshCustomRoom>& push) {
  // The same guard as for the arena, for the single custom battle type.
  if (m_adapterType != LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_CUSTOM) return;
  if (AcLobbyViewManager::IsValid()) AcLobbyViewManager::Instance()->UpdateCustomRoomInfo(push);
  m_battleCustom->UpdateCustomRoomInfo(push);
}

}  // namespace varnex

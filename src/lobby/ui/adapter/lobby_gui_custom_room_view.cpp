/*
 * Shows both teams and the audience of a custom battle room, marks rule conflicts and offers the
 * host a start button. Ready stores the push, BeforeDisplay resets the controls and chooses the
 * player or audience setup, and SetFriendDeck draws the teams. UpdateRoomInfo repeats the drawing
 * for later pushes. The setup has to come before the drawing, because it stores the rules and the
 * team size that SetFriendDeck reads.
 */
#include "lobby/ui/adapter/lobby_gui_custom_room_view.h"

#include "data/observable_user_data.h"
#include "data/regulation_extensions.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/master_data_utility.h"
#include "net/server/observable_socket.h"
#include "outgame/battlemenu/rooms/custom_friend_decks.h"
#include "outgame/battlemenu/rooms/custom_room_view.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/battle_regulation_confirm.h"
#include "protocol/message/custom_room.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using common::BattleRegulation;
using message::PshCustomRoom;
using Type = BattleRegulation::RegulationType;
using Main::Battle::Custom::CustomRoomView;
using Main::Battle::Custom::TeamChangeButtons;
using Main::Battle::Custom::TeamChangeMarks;

// The first entry of the type decides, so a disabled one hides any later duplicate. The pointer is
// only valid as long as the list is.
const BattleRegulation* SetRule(const Ptr<common::BattleRegulationList>& rules, Type type) {
  if (!rules) return nullptr;
  for (const Ptr<BattleRegulation>& rule : rules->regulations) {
    if (rule && rule->type == type) return rule->enabled ? rule.get() : nullptr;
  }
  return nullptr;
}

// A rule needs two things to apply: its entry must be enabled and its boolean value must be true.
bool IsInForce(const Ptr<common::BattleRegulationList>& rules, Type type) {
  const BattleRegulation* rule = SetRule(rules, type);
  return rule && rule->valueBool;
}

// Without an enabled team size rule the general room constant applies.
int TeamMembersOf(const Ptr<common::BattleRegulationList>& rules) {
  const BattleRegulation* rule = SetRule(rules, Type::TEAM_MEMBERS);
  return rule ? BattleRegulation_Extensions::TeamSizeOf(*rule)
              : AcMasterDataUtility::BATTLE_ROOM_TEAM_MEMBER_NUM;
}

int OwnUserId() {
  const Ptr<structure::User>& user = Main::CacheData::ObservableUserData::User();
  return user ? user->userId : 0;
}

// Returns 0 for a user who is in neither team, such as an audience member. The teams that get
// drawn are 1 and 2.
int GroupOf(const PshCustomRoom& push, int userId) {
  for (const Ptr<structure::Player>& player : push.player) {
    if (player && player->user && player->user->userId == userId) return player->groupId;
  }
  return 0;
}

bool IsAudience(const PshCustomRoom& push, int userId) {
  return std::ranges::any_of(push.audiences, [userId](const Ptr<structure::Profile>& profile) {
    return profile && profile->userId == userId;
  });
}

}  // namespace

void AcLobbyGuiCustomRoomView::Describe(Schema<AcLobbyGuiCustomRoomView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(btnChangeTeamReq).Required();
  schema.VARNEX_FIELD(btnChangeTeamRes).Required();
  schema.VARNEX_FIELD(btnChangeTeamCancel).Required();
  schema.VARNEX_FIELD(imgChangeTeam).Required();
  schema.VARNEX_FIELD(objAudienceText).Required();
  schema.VARNEX_FIELD(txtAudienceNum).Required();
  schema.VARNEX_FIELD(txtMaxAudienceNum).Required();
  schema.VARNEX_FIELD(btnViewRule).Required();
  schema.VARNEX_FIELD(btnStart).Required();
  schema.VARNEX_FIELD(btnStartForce).Required();
  schema.VARNEX_FIELD(friendDeckListPanel1).Required();
  schema.VARNEX_FIELD(friendDeckListPanel2).Required();
  schema.VARNEX_FIELD(btnBack).Required();
}

VARNEX_COMPONENT(AcLobbyGuiCustomRoomView);

// Index 0 holds the duplicates of group 1 and index 1 those of group 2. When the rule is not in
// force both lists are empty, so no role is marked and the start is not held back by roles.
AcLobbyGuiCustomRoomView::TeamLists AcLobbyGuiCustomRoomView::GetDuplicateRoleIdList(
    const PshCustomRoom& push, const Ptr<common::BattleRegulationList>& rules) {
  if (!IsInForce(rules, Type::TEAM_SAME_ROLE_LIMITED)) return {};
  return {CustomRoomView::DuplicateRoleList(push, 1), CustomRoomView::DuplicateRoleList(push, 2)};
}

// Works like the role lists, but for cards, and depends on its own rule; either restriction can
// apply without the other.
AcLobbyGuiCustomRoomView::TeamLists AcLobbyGuiCustomRoomView::GetDuplicateCardIdList(
    const PshCustomRoom& push, const Ptr<common::BattleRegulationList>& rules) {
  if (!IsInForce(rules, Type::TEAM_SAME_CARD_LIMITED)) return {};
  return {CustomRoomView::DuplicateCardList(push, 1), CustomRoomView::DuplicateCardList(push, 2)};
}

bool AcLobbyGuiCustomRoomView::IsWarningRole(const Ptr<structure::HeroInfo>& heroInfo,
                                             const std::vector<int>& sameRoleIdList) {
  return CustomRoomView::isWarning207(heroInfo, sameRoleIdList);
}

bool AcLobbyGuiCustomRoomView::IsWarningCard(const Ptr<structure::BattleDeckInfo>& deck,
                                             const std::vector<int>& sameCardIdList) {
  return CustomRoomView::isWarning208(deck, sameCardIdList);
}

void AcLobbyGuiCustomRoomView::Ready(const Ptr<PshCustomRoom>& push,
                                     std::function<void()> onBattleStart) {
  m_customRoomInfo = push;
  m_onBattleStart = std::move(onBattleStart);
}

void AcLobbyGuiCustomRoomView::OnStart() {
  MainContentView::OnStart();
  BtnBack2BtnOther = true;
  btnStart->Clicked().Subscribe(this, [this] {
    // Both start buttons run the same callback and differ only in when SetFriendDeck offers them.
    // Each is disabled after its call and is set again by the next host redraw.
    if (!m_onBattleStart) return;
    m_onBattleStart();
    btnStart->SetInteractable(false);
  });
  btnStartForce->Clicked().Subscribe(this, [this] {
    if (!m_onBattleStart) return;
    m_onBattleStart();
    btnStartForce->SetInteractable(false);
  });
  btnChangeTeamReq->Clicked().Subscribe(this, [this] {
    // Only a new team change request passes through the throttle. Answering and cancelling go out
    // at once.
    if (m_changeTeamThrottle.Take()) RequestChangeTeam();
  });
  btnChangeTeamRes->Clicked().Subscribe(this, [this] { RequestChangeTeam(); });
  btnChangeTeamCancel->Clicked().Subscribe(this, [this] { RequestChangeTeam(); });
  btnViewRule->Clicked().Subscribe(this, [this] { ViewRule(); });
  btnBack->Clicked().Subscribe(this, [] { Manager()->OnClickBackButton(); });
}

// Compares against the stored push, so m_customRoomInfo must be replaced before anything that asks
// for the host. Without a push nobody is host.
bool AcLobbyGuiCustomRoomView::IsHost() const {
  return m_customRoomInfo && m_customRoomInfo->hostId == OwnUserId();
}

Observable<bool> AcLobbyGuiCustomRoomView::BeforeDisplay(MainContentView* preview) {
  // Clears what an earlier display may have left behind. hideRoomUserInfo in particular has to
  // start as false, because InitJoin overwrites it only when the rule is enabled.
  battleRegulationList = nullptr;
  hideRoomUserInfo = false;
  btnChangeTeamReq->Object().SetActive(false);
  btnChangeTeamRes->Object().SetActive(false);
  btnChangeTeamCancel->Object().SetActive(false);
  btnViewRule->SetInteractable(false);
  btnStart->SetInteractable(false);
  btnStartForce->SetInteractable(false);
  imgChangeTeam->SetActive(false);
  // The force start button is the one shown at first, though disabled. SetFriendDeck swaps the two
  // for the host only, so other members keep this state.
  btnStartForce->Object().SetActive(true);
  btnStart->Object().SetActive(false);
  objAudienceText->SetActive(false);
  // Without a push there is no room to draw, and the display is answered with false after the
  // controls have been reset.
  if (!m_customRoomInfo) return Observe::Return(false);
  const PshCustomRoom& push = *m_customRoomInfo;
  const bool isAudience = IsAudience(push, OwnUserId());
  if (IsHost()) {
    teamMaxNum = TeamMembersOf(push.regulationList);
    friendDeckListPanel1->InitData(teamMaxNum);
    friendDeckListPanel2->InitData(teamMaxNum);
    if (isAudience) {
      joinAsAudience = true;
      InitJoinAudience();
    } else {
      if (const BattleRegulation* hide =
              SetRule(push.regulationList, Type::SYSTEM_HIDE_ROOM_USER_INFO)) {
        hideRoomUserInfo = hide->valueBool;
      }
      joinAsAudience = false;
      InitJoin();
    }
  } else {
    // Members who are not host start with empty panels; SetFriendDeck sizes them again once the
    // setup below has stored the team size.
    friendDeckListPanel1->InitData(0);
    friendDeckListPanel2->InitData(0);
    joinAsAudience = isAudience;
    if (isAudience) {
      InitJoinAudience();
    } else {
      InitJoin();
    }
  }
  // Comes last because it depends on battleRegulationList, teamMaxNum, joinAsAudience and
  // hideRoomUserInfo, all set above.
  SetFriendDeck(push);
  return Observe::Return(true);
}

// Requires a stored push, which it dereferences without a test. The rules and team size kept here
// stay in use for later redraws until one of the two setup methods runs again.
void AcLobbyGuiCustomRoomView::InitJoin() {
  const PshCustomRoom& push = *m_customRoomInfo;
  btnViewRule->SetInteractable(true);
  objAudienceText->SetActive(false);
  txtMaxAudienceNum->SetText(std::to_string(push.maxAudienceNum));
  battleRegulationList = push.regulationList;
  teamMaxNum = TeamMembersOf(push.regulationList);
  if (const BattleRegulation* hide =
          SetRule(push.regulationList, Type::SYSTEM_HIDE_ROOM_USER_INFO)) {
    hideRoomUserInfo = hide->valueBool;
  }
}

// Has the same precondition as InitJoin. It leaves hideRoomUserInfo alone, so entering through
// BeforeDisplay as audience keeps it false.
void AcLobbyGuiCustomRoomView::InitJoinAudience() {
  const PshCustomRoom& push = *m_customRoomInfo;
  btnViewRule->SetInteractable(true);
  objAudienceText->SetActive(true);
  // The parent object is switched on in any case, while its children appear only for members who
  // are not host.
  for (SceneObject* child : objAudienceText->Children()) child->SetActive(!IsHost());
  txtMaxAudienceNum->SetText(std::to_string(push.maxAudienceNum));
  battleRegulationList = push.regulationList;
  teamMaxNum = TeamMembersOf(push.regulationList);
}

void AcLobbyGuiCustomRoomView::SetFriendDeck(const PshCustomRoom& push) {
  const TeamLists roles = GetDuplicateRoleIdList(push, battleRegulationList);
  const TeamLists cards = GetDuplicateCardIdList(push, battleRegulationList);
  if (IsHost()) {
    // One duplicate role or card in either team is enough to disable both start buttons, provided
    // that the matching rule is in force.
    const bool isClean =
        roles[0].empty() && roles[1].empty() && cards[0].empty() && cards[1].empty();
    btnStartForce->SetInteractable(!push.player.empty() && isClean);
    // The normal start needs both teams full. With a team size of 3 that is 6 players: at 5
    // without conflicts, the force start is shown and enabled; at 6 without conflicts, the normal
    // start replaces it; at 6 with a conflict, the force start is shown but disabled.
    btnStart->SetInteractable(std::ssize(push.player) == 2 * teamMaxNum && isClean);
    btnStart->Object().SetActive(btnStart->IsInteractable());
    btnStartForce->Object().SetActive(!btnStart->IsInteractable());
  }
  // Both panels are rebuilt on each call, so players who left vanish without being removed one by
  // one.
  friendDeckListPanel1->InitData(teamMaxNum);
  friendDeckListPanel2->InitData(teamMaxNum);
  const int me = OwnUserId();
  const int myGroup = GroupOf(push, me);
  // Becomes 0 when changeTeamId matches no player in the room.
  const int requesterGroup = GroupOf(push, push.changeTeamId);
  const TeamChangeMarks marks =
      TeamChangeButtons{*btnChangeTeamReq, *btnChangeTeamRes, *btnChangeTeamCancel, *imgChangeTeam}
          .Show(joinAsAudience, push.changeTeamId, requesterGroup, me, myGroup);
  for (const Ptr<structure::Player>& player : push.player) {
    // There are panels for groups 1 and 2 only, so players in any other group are skipped, as are
    // null entries.
    if (!player || (player->groupId != 1 && player->groupId != 2)) continue;
    // Maps group 1 to index 0 and group 2 to index 1, the order of the duplicate lists. A player
    // is thus checked against the duplicates of the own team only.
    const size_t side = player->groupId == 1 ? 0 : 1;
    const int userId = player->user ? player->user->userId : 0;
    auto& panel = side == 0 ? friendDeckListPanel1 : friendDeckListPanel2;
    panel->SetFriendDeck(player->user, player->heroInfo, player->battleDeckInfo,
                         marks.IsRequest(userId), marks.IsAnswer(player->groupId), hideRoomUserInfo,
                         IsWarningRole(player->heroInfo, roles[side]),
                         IsWarningCard(player->battleDeckInfo, cards[side]));
  }
  txtAudienceNum->SetText(std::to_string(push.audiences.size()));
}

void AcLobbyGuiCustomRoomView::UpdateRoomInfo(const Ptr<PshCustomRoom>& push) {
  if (!push) return;
  m_customRoomInfo = push;
  const bool isOwn = push->userId == OwnUserId();
  switch (push->type) {
    case PshCustomRoom::EventType::EVENT_JOIN:
      // The setup is repeated only when the push concerns this player, and before the redraw, so
      // that the teams are drawn with the new rules and size. Events of other users reuse the
      // stored ones.
      if (isOwn) InitJoin();
      SetFriendDeck(*push);
      break;
    case PshCustomRoom::EventType::EVENT_LEAVE:
    case PshCustomRoom::EventType::EVENT_CHANGE_USER_STATE:
    case PshCustomRoom::EventType::EVENT_LEAVE_AUDIENCE: SetFriendDeck(*push); break;
    case PshCustomRoom::EventType::EVENT_DELETE:
      // A delete caused by the player's own action does not force the view closed here.
      if (!isOwn) ForceClose();
      break;
    case PshCustomRoom::EventType::EVENT_JOIN_AUDIENCE:
      if (isOwn) InitJoinAudience();
      SetFriendDeck(*push);
      break;
    default: break;
  }
}

// Request, answer and cancel all send this same message; the view does not tell the server which
// of the three was pressed. The answer is ignored, so a change of teams becomes visible only
// through a push passed to UpdateRoomInfo.
void AcLobbyGuiCustomRoomView::RequestChangeTeam() {
  if (!m_customRoomInfo) return;
  Network::WebSocket::ObservableSocket::Request(
      message::ReqChangeCustomUserState{.roomId = m_customRoomInfo->roomId, .changeTeam = true})
      .Subscribe(this, [](const auto&) {}, ShowErrorDialog);
}

// Shows the rules stored by the last setup together with the stage of the latest push. ngTypes is
// empty because this is a plain view of the rules, not a refusal.
void AcLobbyGuiCustomRoomView::ViewRule() {
  if (!Main::Windows::WindowsManager::IsValid() || !m_customRoomInfo) return;
  Main::Windows::WindowsManager& windows = *Main::Windows::WindowsManager::Instance();
  if (!windows.Get<Main::Windows::BattleRegulationConfirm>()) return;
  windows.Show<Main::Windows::BattleRegulationConfirm>(
      Main::Windows::BattleRegulationConfirmContext{
          .isCustom = true,
          .regulations = battleRegulationList,
          .ngTypes = {},
          .stageId = m_customRoomInfo->stageId,
          .stageSelecteByRandom = m_customRoomInfo->randomStage});
}

Observable<bool> AcLobbyGuiCustomRoomView::OnBackButton(MainContentView* preview) {
  return MainContentView::OnBackButton(preview);
}

void AcLobbyGuiCustomRoomView::ForceClose() {
  // Stepping back from an inactive view would act on whichever view is shown instead. When active,
  // an open window is closed before the view goes back.
  if (!Object().IsActive()) return;
  if (Main::Windows::WindowsManager::IsValid()) {
    Main::Windows::WindowsManager::Instance()->CloseWindow();
  }
  Manager()->OnClickBackButton();
}

void AcLobbyGuiCustomRoomView::OnConnect(bool connect) {
  // Losing the connection takes the player out of the view; regaining it does nothing here.
  if (!connect) ForceClose();
}

}  // namespace varnex

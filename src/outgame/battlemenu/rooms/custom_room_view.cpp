/*
 * Keeps a custom room's screen in step with the server's pushes and turns its buttons into
 * requests. OnStart subscribes to the pushes and OnCustomRoom sorts them: the player's own join
 * stores the room's number, rules and stage before the seats are refreshed, and a start push leads
 * through a prepare request into the battle scene. The requests hardly touch the view themselves,
 * as the next push brings the result. roomId is 0 while there is no room, and once m_givenUp is
 * set the back button no longer asks the server to leave.
 */
#include "outgame/battlemenu/rooms/custom_room_view.h"

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "app/scene_name_define.h"
#include "data/observable_user_data.h"
#include "data/regulation_extensions.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "net/server/observable_socket_trigger.h"
#include "net/server/ui/signal_status.h"
#include "outgame/battlemenu/rooms/custom_friend_decks.h"
#include "outgame/battlemenu/rooms/room_requests.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/widgets/state_widgets.h"
#include "outgame/home/windows_manager.h"
#include "outgame/home/world/hero_manager.h"
#include "outgame/windows/battle_regulation_confirm.h"
#include "outgame/windows/invite_battle_room.h"
#include "platform/services/measurement.h"
#include "protocol/common/server_info.h"
#include "protocol/message/battle_start.h"
#include "protocol/message/custom_room.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Battle::Custom {
namespace {

using CacheData::ObservableUserData;
using message::PshCustomRoom;
using Network::WebSocket::ObservableSocket;
using Event = PshCustomRoom::EventType;

// 0 before the player has signed in.
int OwnUserId() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  return user ? user->userId : 0;
}

}  // namespace

// The trigger is added while the view is still active, before it hides.
void CustomRoomView::OnStart() {
  auto& trigger = Object().AddComponent<Network::WebSocket::ObservableSocketTrigger>();
  trigger.OnCustomRoomAsObservable().Subscribe(
      this, [this](const Ptr<PshCustomRoom>& push) { OnCustomRoom(*push); });
  MainContentView::OnStart();
  tglRoomId->OnValueChanged.Subscribe(
      this, [this](bool isOn) { Rooms::OnCoverChanged(*tglRoomId, isOn); });
  btnStart->Clicked().Subscribe(this, [this] { Finish(); });
  btnStartForce->Clicked().Subscribe(this, [this] { Finish(); });
  // Only this button is throttled; an answer or a cancel is sent with every tap.
  btnChangeTeamReq->Clicked().Subscribe(this, [this] {
    if (m_changeTeamThrottle.Take()) ChangeTeam();
  });
  btnChangeTeamRes->Clicked().Subscribe(this, [this] { ChangeTeam(); });
  btnChangeTeamCancel->Clicked().Subscribe(this, [this] { ChangeTeam(); });
  btnViewRule->Clicked().Subscribe(this, [this] { ViewRule(); });
  btnGame->Clicked().Subscribe(this, [this] { Invite(); });
}

void CustomRoomView::Invite() {
  const auto text = [](TextKey key) { return AcMasterDataText::GetText(key); };
  Windows::WindowsManager& windows = *Windows::WindowsManager::Instance();
  if (!windows.Get<Windows::InviteBattleRoom>()) return;
  windows.Show<Windows::InviteBattleRoom>(Windows::InviteBattleRoom::Item{
      .TweetType = Sns::ETweetType::InviteCustom,
      .RoomId = txtRoomId->Text(),
      .Message = text(TEXT_ID_MAIN("TX_CUSTOM_WAITING_INVITE_TITLE_01")),
      .SNSFormat = text(TEXT_ID_MAIN("TX_HOME_INVITE_CASTOM")),
      .ArenaId = 0});
}

// The pointer is borrowed from battleRegulationList and must not be kept past the next SetUpRoom,
// which replaces the list. Null means that there is no list yet or no enabled rule of that type; a
// disabled one is passed over in favour of a later enabled one.
const common::BattleRegulation* CustomRoomView::RuleOf(Type type) const {
  if (!battleRegulationList) return nullptr;
  for (const Ptr<common::BattleRegulation>& rule : battleRegulationList->regulations) {
    if (rule && rule->type == type && rule->enabled) return rule.get();
  }
  return nullptr;
}

// An enabled rule whose valueBool is false is not in force, just like a missing one.
bool CustomRoomView::IsInForce(Type type) const {
  const common::BattleRegulation* rule = RuleOf(type);
  return rule && rule->valueBool;
}

void CustomRoomView::OnCustomRoom(const PshCustomRoom& push) {
  const bool isOwn = push.userId == OwnUserId();
  switch (push.type) {
    case Event::EVENT_JOIN:
      // The room is set up first because SetFriendDeck reads the rules, the team size and
      // hideRoomUserInfo that SetUpRoom stores. Another player's join refreshes the seats alone.
      if (isOwn) SetUpRoom(push, false);
      SetFriendDeck(push);
      return;
    case Event::EVENT_JOIN_AUDIENCE:
      if (isOwn) SetUpRoom(push, true);
      SetFriendDeck(push);
      return;
    case Event::EVENT_LEAVE:
    case Event::EVENT_LEAVE_AUDIENCE:
    case Event::EVENT_CHANGE_USER_STATE: SetFriendDeck(push); return;
    case Event::EVENT_DELETE:
      // The player's own deletion needs no giving up, and a roomId of 0 means that no room is open
      // or that it has been given up already.
      if (isOwn || roomId == 0) return;
      OnDeleted();
      return;
    // The push is copied because the reply to the prepare request can come after this handler has
    // returned, and EnterBattle still needs the players then.
    case Event::EVENT_START_BATTLE: StartBattle(MakePtr<PshCustomRoom>(push)); return;
    case Event::EVENT_DELETE_FOR_MAINTENANCE:
      AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main);
      return;
    default: return;
  }
}

void CustomRoomView::SetUpRoom(const PshCustomRoom& push, bool asAudience) {
  roomId = push.roomId;
  ranomStage = push.randomStage;
  txtRoomId->SetText(Rooms::RoomNumberText(roomId));
  btnViewRule->SetInteractable(true);
  btnGame->SetInteractable(true);
  objAudienceText->SetActive(asAudience);
  if (asAudience) {
    // A host who watches sees the notice without what it says to a guest.
    const bool isGuest = OwnUserId() != push.hostId;
    for (SceneObject* child : objAudienceText->Children()) child->SetActive(isGuest);
  }
  txtMaxAudienceNum->SetText(std::to_string(push.maxAudienceNum));
  // The list must be stored before the RuleOf calls below, which search it. Without an enabled
  // TEAM_MEMBERS rule the team size falls back to the constant.
  battleRegulationList = push.regulationList;
  const common::BattleRegulation* teamMembers = RuleOf(Type::TEAM_MEMBERS);
  teamMaxNum = teamMembers ? BattleRegulation_Extensions::TeamSizeOf(*teamMembers)
                           : AcMasterDataUtility::BATTLE_ROOM_TEAM_MEMBER_NUM;
  if (!asAudience) {
    if (const common::BattleRegulation* hide = RuleOf(Type::SYSTEM_HIDE_ROOM_USER_INFO)) {
      hideRoomUserInfo = hide->valueBool;
    }
  }
  stageId = push.stageId;
}

// Clearing roomId makes a later delete push or lost connection return early, so the room is given
// up once. Both fields are set before GiveUpRoom, so that anything it sets off already sees the
// room as gone.
void CustomRoomView::OnDeleted() {
  roomId = 0;
  m_givenUp = true;
  Rooms::GiveUpRoom();
}

// Both start buttons come here. The battle itself begins with the EVENT_START_BATTLE push; a
// success only disables the buttons against a second tap, and an error leaves them usable for
// another try.
void CustomRoomView::Finish() {
  ObservableSocket::Request(message::ReqFinishCustomRoom{.roomId = roomId})
      .Subscribe(
          this,
          [this](const auto&) {
            btnStart->SetInteractable(false);
            btnStartForce->SetInteractable(false);
          },
          ShowErrorDialog);
}

// Request, answer and cancel all send this same message; which buttons and marks show afterwards
// follows from changeTeamId in the next push.
void CustomRoomView::ChangeTeam() {
  ObservableSocket::Request(message::ReqChangeCustomUserState{.roomId = roomId, .changeTeam = true})
      .Subscribe(this, [](const auto&) {}, ShowErrorDialog);
}

void CustomRoomView::ViewRule() {
  Windows::WindowsManager& windows = *Windows::WindowsManager::Instance();
  if (!windows.Get<Windows::BattleRegulationConfirm>()) return;
  windows.Show<Windows::BattleRegulationConfirm>(Windows::BattleRegulationConfirm::OpenContext{
      .regulations = battleRegulationList, .stageId = stageId, .stageSelecteByRandom = ranomStage});
}

void CustomRoomView::StartBattle(const Ptr<PshCustomRoom>& push) {
  AcGameStatus::Instance()->battleMode =
      joinAsAudience ? AcGameStatus::EBattleMode::Spectate : AcGameStatus::EBattleMode::Multi;
  const message::ReqPrepareBattle request{.battleType = common::BattleType::BATTLE_TYPE_CUSTOM,
                                          .sourceId = 0,
                                          .battleId = push->battleId,
                                          .isAudience = joinAsAudience};
  // A failure is the connection's to show; the battle does not start from here.
  ObservableSocket::Request(request).Subscribe(
      this, [this, push](const auto&) { EnterBattle(*push); }, [](const StreamError&) {});
}

void CustomRoomView::EnterBattle(const PshCustomRoom& push) {
  AcGameStatus& status = *AcGameStatus::Instance();
  std::vector<Ptr<structure::Player>> team1;
  std::vector<Ptr<structure::Player>> team2;
  for (const Ptr<structure::Player>& player : push.player) {
    if (player->groupId == 1) team1.push_back(player);
    if (player->groupId == 2) team2.push_back(player);
  }
  AcGameStatus::BattleRoom room = Rooms::BattleRoomOf(push, push.battleId);
  room.team1 = std::move(team1);
  room.team2 = std::move(team2);
  room.audiences = push.audiences;
  room.battleType = common::BattleType::BATTLE_TYPE_CUSTOM;
  status.battleRoom = MakePtr<AcGameStatus::BattleRoom>(std::move(room));
  Manager()->SetBlocking(true);
  if (MainControl::IsValid()) MainControl::Instance()->HeroManager()->DestroyCurrentHomeHero();
  Network::WebSocket::SignalStatus::Hide();
  // The reset comes before the room's rules are converted and applied, so that values of an
  // earlier room do not carry over. Without a list the apply follows the reset directly.
  AcGameStatus::ResetHomeCustomRule();
  if (battleRegulationList)
    BattleRegulationList_Extensions::ToCustomRuleValue(*battleRegulationList);
  AcGameStatus::ApplyCustomRule();
  // The scene change comes last, when battleRoom and the rules are ready for the battle scene to
  // read.
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Game);
}

Observable<bool> CustomRoomView::OnBackButton(MainContentView* preview) {
  // A room that is gone has nothing to leave, and a dead connection would keep the player in it.
  if (m_givenUp) return MainContentView::OnBackButton(preview);
  // SelectMany runs the base class's back step only after the server has answered the leave
  // request; a failure skips it and goes to the Catch below.
  const auto leave = [this, preview](const auto&) {
    return MainContentView::OnBackButton(preview);
  };
  const Observable<bool> left =
      joinAsAudience
          ? ObservableSocket::Request(message::ReqLeaveCustomRoomAsAudience{.roomId = roomId})
                .SelectMany(leave)
          : ObservableSocket::Request(message::ReqLeaveCustomRoom{.roomId = roomId})
                .SelectMany(leave);
  return left.Catch(ShowErrorDialogAndRefuse);
}

// A lost connection counts as a closed room. Regaining it does not bring the room back, since
// roomId is already 0 by then.
void CustomRoomView::OnConnect(bool connect) {
  if (connect || roomId == 0) return;
  OnDeleted();
}

void CustomRoomView::Describe(Schema<CustomRoomView>& schema) {
  schema.Extends<MainContentView>();
  // The methods above use these fields without a null test, so each of them has to be bound.
  schema.VARNEX_FIELD(txtRoomId).Required();
  schema.VARNEX_FIELD(tglRoomId).Required();
  schema.VARNEX_FIELD(btnGame).Required();
  schema.VARNEX_FIELD(btnViewRule).Required();
  schema.VARNEX_FIELD(btnStart).Required();
  schema.VARNEX_FIELD(btnStartForce).Required();
  schema.VARNEX_FIELD(btnChangeTeamReq).Required();
  schema.VARNEX_FIELD(btnChangeTeamRes).Required();
  schema.VARNEX_FIELD(btnChangeTeamCancel).Required();
  schema.VARNEX_FIELD(imgChangeTeam).Required();
  schema.VARNEX_FIELD(objAudienceText).Required();
  schema.VARNEX_FIELD(txtAudienceNum).Required();
  schema.VARNEX_FIELD(txtMaxAudienceNum).Required();
  schema.VARNEX_FIELD(friendDeckListPanel1).Required();
  schema.VARNEX_FIELD(friendDeckListPanel2).Required();
}
VARNEX_COMPONENT(CustomRoomView);

}  // namespace varnex::Main::Battle::Custom

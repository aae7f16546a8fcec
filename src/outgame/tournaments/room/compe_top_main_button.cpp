/*
 * Drives the room's main button, which changes its text and effect with the tournament's phase and
 * the player's part in it. UpdateView picks a type from the room; SetupActionBtn shows one of two
 * buttons for that type and binds its click to one of five actions. The actions lead to a server
 * request or a call of the matching manager, and joining or leaving then updates the shared state,
 * the views, the player's joined tournaments and the tournament list. They read m_state without
 * checking it, so they count on UpdateView having had a room.
 */
#include "outgame/tournaments/room/compe_top_main_button.h"

#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/compe_errors.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/regulation_checks.h"
#include "outgame/tournaments/compe_menu.h"
#include "outgame/tournaments/compe_utility.h"
#include "outgame/tournaments/list/compe_list_view.h"
#include "outgame/tournaments/room/compe_top_matching_manager.h"
#include "outgame/tournaments/room/compe_top_push_manager.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/tournaments/room/compe_top_tab_menu.h"
#include "outgame/tournaments/room/compe_top_view.h"
#include "outgame/tournaments/room/compe_top_widgets.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_chat.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Competition {

using namespace message;
using CacheData::ObservableUserData;
using common::CompetitionState;
using common::CompetitionTeam;
using Network::WebSocket::ObservableSocket;
using packet::Result;
using Type = CompeTopMainButton::EActionButtonType;

namespace {

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

void Inform(TextKey message) {
  OutgameDialogManager::Instance()->ShowInfomationDialog(MainText(TEXT_ID_MAIN("TX_COMPE_TITLE")),
                                                         MainText(message));
}

MainUtility::Regulations RulesOf(const common::CompetitionRoom& room) {
  return room.regulationList ? room.regulationList->regulations : MainUtility::Regulations{};
}

// The battles that the join message asks of a player: fewer in a short tournament.
int RequiredBattles(const common::CompetitionRoom& room) {
  // Entry 1 is a length in minutes, and a term equal to it already counts as long. If it were 60,
  // a term of 59 would ask for entry 2 and one of 60 for entry 3.
  return room.competitionTermMinutes < ToInt(TunableOf({"COMPE_REQUIRED_MIN_BATTLE", 1}))
             ? ToInt(TunableOf({"COMPE_REQUIRED_MIN_BATTLE", 2}))
             : ToInt(TunableOf({"COMPE_REQUIRED_MIN_BATTLE", 3}));
}

bool IsGoneForThePlayer(const StreamError& error) {
  const auto* result = CompeUtility::ResultOf(error);
  // An error without a server result leaves result null and answers false, so the player stays in
  // the room and sees the plain error dialog.
  return result && (result->Result() == Result::ERROR_COMPE_ALREADY_START ||
                    result->Result() == Result::ERROR_COMPE_ALREADY_END ||
                    Network::WebSocket::IsRoomDeletedError(result));
}

void ChangeJoinStateInList(int roomId, bool isJoined) {
  if (!CompeMenuManager::IsValid()) return;
  if (const Ref<CompeListView> list = CompeMenuManager::Instance()->ListView())
    list->ChangeJoinState(roomId, isJoined);
}

}  // namespace

void CompeTopMainButton::Describe(Schema<CompeTopMainButton>& schema) {
  schema.VARNEX_FIELD(m_pushManager);
  schema.VARNEX_FIELD(m_matchingManager);
  schema.VARNEX_FIELD(m_tabMenu);
  schema.VARNEX_FIELD(m_entryCircle);
  // Both buttons are required because SetupActionBtn uses them unchecked.
  schema.VARNEX_FIELD(m_btnAction).Required();
  schema.VARNEX_FIELD(m_btnCancel).Required();
  schema.VARNEX_FIELD(m_txtBtnAction);
  schema.VARNEX_FIELD(m_txtBtnCancel);
  schema.VARNEX_FIELD(m_joinBtnEffect);
}

int CompeTopMainButton::RoomId() const { return m_state->RoomInfo()->roomId; }

void CompeTopMainButton::UpdateView(const Ptr<CompeTopState>& aState) {
  m_state = aState;
  const auto room = aState ? aState->RoomInfo() : nullptr;
  if (!room) return;
  switch (room->competitionState) {
    case CompetitionState::STATE_RECRUIT:
      // The owner is tested before isJoined, so an owner who also joined is offered Dissolve and
      // not CancelEntry.
      if (CompetitionRoom_Extensions::IsOwner(room)) return SetupActionBtn(Type::Dissolve);
      return SetupActionBtn(room->isJoined ? Type::CancelEntry : Type::Entry);
    case CompetitionState::STATE_BATTLE:
      // Only a joined player who takes part in the battles can look for one; an onlooker or an
      // owner who doesn't battle gets a disabled button.
      if (!room->isJoined || CompetitionRoom_Extensions::IsOwnerAndDontBattle(room))
        return SetupActionBtn(Type::InactiveMatching);
      // Without a matching manager this falls to Matching, whose action then does nothing.
      return SetupActionBtn(m_matchingManager && m_matchingManager->IsDisplayMatching()
                                ? Type::CancelMatching
                                : Type::Matching);
    case CompetitionState::STATE_AGGREGATE:
    case CompetitionState::STATE_FINISH: return SetupActionBtn(Type::InactiveMatching);
    default: return;
  }
}

void CompeTopMainButton::SetupActionBtn(EActionButtonType type) {
  m_type = type;
  // A single subscription serves both buttons. It's dropped up front because InactiveMatching
  // binds nothing and would otherwise keep the earlier action.
  m_actionBtnDisposable.Dispose();
  // InactiveMatching may have switched it off for the previous type.
  m_btnAction->SetInteractable(true);
  const auto bind = [this](UiButton& button, const Ref<UiText>& label, TextKey text, auto action) {
    if (label) label->SetText(MainText(text));
    m_actionBtnDisposable = button.Clicked().Subscribe([this, action] { (this->*action)(); });
  };
  switch (type) {
    case Type::Entry:
      bind(*m_btnAction, m_txtBtnAction, TEXT_ID_MAIN("TX_COMPE_TOP_BUTTON_JOIN"),
           &CompeTopMainButton::Join);
      break;
    case Type::CancelEntry:
      bind(*m_btnCancel, m_txtBtnCancel, TEXT_ID_MAIN("TX_COMPE_TOP_BUTTON_CANCEL_JOIN"),
           &CompeTopMainButton::CancelJoin);
      break;
    case Type::Dissolve:
      bind(*m_btnAction, m_txtBtnAction, TEXT_ID_MAIN("TX_COMPE_TOP_BUTTON_DISSOLVE"),
           &CompeTopMainButton::Dissolve);
      break;
    case Type::Matching:
      bind(*m_btnAction, m_txtBtnAction, TEXT_ID_MAIN("TX_COMPE_TOP_BUTTON_BATTLE_ON"),
           &CompeTopMainButton::StartMatching);
      break;
    case Type::CancelMatching:
      bind(*m_btnCancel, m_txtBtnCancel, TEXT_ID_MAIN("TX_COMPE_TOP_BUTTON_BATTLE_OFF"),
           &CompeTopMainButton::StopMatching);
      break;
    case Type::InactiveMatching:
      if (m_txtBtnAction)
        m_txtBtnAction->SetText(MainText(TEXT_ID_MAIN("TX_COMPE_TOP_BUTTON_BATTLE_ON")));
      m_btnAction->SetInteractable(false);
      break;
  }
  for (const Ref<SceneObject>& effect : m_joinBtnEffect) {
    if (effect) effect->SetActive(type == Type::Entry);
  }
  // The two types that undo something use m_btnCancel and the others m_btnAction, so exactly one
  // of the buttons shows.
  const bool isCancel = type == Type::CancelEntry || type == Type::CancelMatching;
  m_btnAction->Object().SetActive(!isCancel);
  m_btnCancel->Object().SetActive(isCancel);
}

void CompeTopMainButton::Join() {
  const Ptr<common::CompetitionRoom> room = m_state->RoomInfo();
  // Checked here before anything is sent: a player without a hero or a card that the room's rules
  // allow gets a notice, and no request goes out.
  if (!MainUtility::HasAvailableHero(RulesOf(*room)))
    return Inform(TEXT_ID_MAIN("TX_COMPE_TOP_JOIN_DONT_HAVE_HERO"));
  if (!MainUtility::HasAvailableCard(RulesOf(*room)))
    return Inform(TEXT_ID_MAIN("TX_COMPE_TOP_JOIN_DONT_HAVE_CARD"));
  // The room answer carries the password only to those who gave it, so this joins them alone.
  ObservableSocket::Request(ReqJoinCompetition{.roomId = room->roomId, .password = room->password})
      .Subscribe(
          this,
          [this, room](const Ptr<ResJoinCompetition>& answer) {
            OutgameDialogManager::Instance()->ShowInfomationDialog(
                MainText(TEXT_ID_MAIN("TX_COMPE_TITLE")),
                Format(MainText(TEXT_ID_MAIN("TX_COMPE_TOP_JOIN_SUCCESS")),
                       RequiredBattles(*room)));
            // The answer's chat and members go into the state first, since the tab menu and the
            // circle are set up from it.
            m_state->SetChat(answer->recentChatList);
            m_state->SetMember(answer->memberList);
            if (m_tabMenu) m_tabMenu->JoinCompe(m_state);
            if (m_entryCircle) m_entryCircle->Init(m_state);
            // Set before the refresh and the two lists, because UpdateView here chooses between
            // Entry and CancelEntry by this flag.
            room->isJoined = true;
            if (CompeTopView* view = GetComponentInParent<CompeTopView>()) view->UpdateView();
            ObservableUserData::UpdateJoinCompe(room);
            ChangeJoinStateInList(room->roomId, true);
          },
          [this](const StreamError& error) {
            CompeTopView* view = GetComponentInParent<CompeTopView>();
            // A tournament that has started, ended or been deleted can't be joined any more, so
            // the player is sent out of the room; other errors leave them in it.
            if (view && IsGoneForThePlayer(error))
              return view->ShowInformationAndRemoveAndBack(error, {});
            ShowErrorDialog(error);
          });
}

void CompeTopMainButton::CancelJoin() {
  OutgameDialogManager::Instance()->ShowConfirmCancelDialog(
      MainText(TEXT_ID_MAIN("TX_COMPE_TITLE")),
      MainText(TEXT_ID_MAIN("TX_COMPE_TOP_CONFIRM_CANCEL_JOIN")), [self = Ref(this)] {
        // The dialog can outlive this component, so the reference is tested when the player
        // confirms.
        if (!self) return;
        // Kept from before the request, so that the lists drop the tournament that was asked about
        // even if the state has moved on.
        const int roomId = self->RoomId();
        ObservableSocket::Request(ReqJoinCancelCompetition{.roomId = roomId})
            .Subscribe(
                self.Get(),
                [self, roomId](const auto&) {
                  Inform(TEXT_ID_MAIN("TX_COMPE_TOP_CANCEL_JOIN_SUCCESS"));
                  const Ptr<CompeTopState>& state = self->m_state;
                  state->RoomInfo()->isJoined = false;
                  const int me = ObservableUserData::User()->userId;
                  // Has to come before the count below, which would otherwise still include the
                  // player.
                  state->RemoveMember(me);
                  CompeTopView* view = self->GetComponentInParent<CompeTopView>();
                  if (view) view->UpdateView();
                  // Tells the push manager of the departure through a member update made here,
                  // with the team sizes counted afresh. With two blue members, one of them the
                  // player, and one red, it carries 1 and 1; a member of neither team adds to
                  // neither.
                  PshMemberListUpdate left{
                      .memberInfo = MakePtr<common::CompeMemberProfile>(
                          common::CompeMemberProfile{.userId = me}),
                      .eventType = PshMemberListUpdate::EventType::EVENT_TYPE_MEMBEROUT};
                  for (const auto& member : *state->Member()) {
                    left.blueMemberSize += member->team == CompetitionTeam::TEAM_BLUE ? 1 : 0;
                    left.redMemberSize += member->team == CompetitionTeam::TEAM_RED ? 1 : 0;
                  }
                  if (self->m_pushManager) self->m_pushManager->UpdateMember(left);
                  ObservableUserData::RemoveJoinCompe(roomId);
                  ChangeJoinStateInList(roomId, false);
                },
                [self](const StreamError& error) {
                  CompeTopView* view = self ? self->GetComponentInParent<CompeTopView>() : nullptr;
                  if (view && Network::WebSocket::IsRoomDeletedError(error))
                    return view->ShowInformationAndRemoveAndBack(error, {});
                  ShowErrorDialog(error);
                });
      });
}

void CompeTopMainButton::Dissolve() {
  OutgameDialogManager::Instance()->ShowConfirmCancelDialog(
      MainText(TEXT_ID_MAIN("TX_COMPE_TITLE")),
      MainText(TEXT_ID_MAIN("TX_COMPE_TOP_CONFIRM_DISSOLVE")),
      [self = Ref(this)] {
        if (!self) return;
        const Ptr<common::CompetitionRoom> room = self->m_state->RoomInfo();
        ObservableSocket::Request(ReqDissolveCompetition{.roomId = room->roomId})
            .Subscribe(
                self.Get(),
                [self, room](const Ptr<ResDissolveCompetition>& answer) {
                  CompeUtility::TakeBalances(answer->moneyCharge, answer->moneyFree);
                  // The message speaks of a refund only when the room's sponsorOsType is the
                  // platform that the game now runs on.
                  const bool isRefunded = room->sponsorOsType == AcGameStatus::GetOsType();
                  const std::string message = MainText(
                      isRefunded ? TEXT_ID_MAIN("TX_COMPE_TOP_DISSOLVE_SUCCESS")
                                 : TEXT_ID_MAIN("TX_COMPE_TOP_DISSOLVE_SUCCESS_NO_REFUND"));
                  if (CompeTopView* view = self->GetComponentInParent<CompeTopView>()) {
                    view->ShowInformationAndRemoveAndBack(MainText(TEXT_ID_MAIN("TX_COMPE_TITLE")),
                                                          message, {});
                  }
                },
                [room](const StreamError& error) {
                  // Refund gets the first go at a failure: when it answers true the matter ends
                  // there, and no error dialog is put on top. Nothing here needs the button, so
                  // only the room is held.
                  if (CompeUtility::Refund(room, CompeUtility::ResultOf(error))) return;
                  ShowErrorDialog(error);
                });
      },
      MainText(TEXT_ID_MAIN("TX_COMPE_TOP_BUTTON_DISSOLVE")),
      MainText(TEXT_ID_MAIN("TX_HOME_COMMON_CANCEL")));
}

void CompeTopMainButton::StartMatching() {
  if (!m_matchingManager) return;
  m_matchingManager->Entry(0).Subscribe(this, [this](bool entered) {
    if (!entered) return;
    Inform(TEXT_ID_MAIN("TX_COMPE_TOP_MATCHING_START"));
    // A player waiting to watch goes over to display only once matching has begun; StopMatching
    // looks for that very state to lead back.
    CompeWatchInfo& watch = *m_state->WatchInfo;
    if (watch.State == ECompeWatchState::SelectedWait)
      watch.State = ECompeWatchState::SelectedOnlyDisplay;
  });
}

void CompeTopMainButton::StopMatching() {
  if (!m_matchingManager) return;
  CompeWatchInfo& watch = *m_state->WatchInfo;
  // This undoes the change made in StartMatching: watching is asked for again instead of a plain
  // stop. The notice appears whether the answer is true or false, but the state goes back only if
  // it's true.
  if (watch.State == ECompeWatchState::SelectedOnlyDisplay) {
    m_matchingManager->Watch(0).Subscribe(this, [this](bool watching) {
      if (watching) m_state->WatchInfo->State = ECompeWatchState::SelectedWait;
      Inform(TEXT_ID_MAIN("TX_COMPE_TOP_MATCHING_STOP"));
    });
    return;
  }
  // The notice hangs on completion, not on a value, and so it appears even if the stop emits none.
  m_matchingManager->Stop(false).Subscribe(
      this, {}, {}, [] { Inform(TEXT_ID_MAIN("TX_COMPE_TOP_MATCHING_STOP")); });
}

void CompeTopBtnForceMatching::Describe(Schema<CompeTopBtnForceMatching>& schema) {
  schema.VARNEX_FIELD(m_btnForceMatching);
}

VARNEX_COMPONENT(CompeTopMainButton);
VARNEX_COMPONENT(CompeTopBtnForceMatching);

}  // namespace varnex::Main::Competition

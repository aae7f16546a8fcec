/*
 * Takes the server's pushes for an open tournament room to the room state and its widgets, and
 * moves the player into a battle when a match is found. It listens in two stages: HearWhileOpening
 * collects pushes while the room is being opened, and Init switches to handling them directly. The
 * order is HearWhileOpening, Init, ActOnHeld, because the handlers do nothing until Init has set
 * m_state. A found match runs from OnCompeBattle through StartBattle to EnterBattle, which changes
 * the scene.
 */
#include "outgame/tournaments/room/compe_top_push_manager.h"

#include <utility>

#include "app/game_status.h"
#include "app/save/save.h"
#include "app/scene_manager.h"
#include "app/scene_name_define.h"
#include "data/observable_user_data.h"
#include "data/regulation_extensions.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "net/server/observable_socket.h"
#include "net/server/observable_socket_trigger.h"
#include "net/server/ui/signal_status.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/world/hero_manager.h"
#include "outgame/tournaments/compe_utility.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/tournaments/room/compe_top_tab_menu.h"
#include "outgame/tournaments/room/compe_top_top_player.h"
#include "outgame/tournaments/room/compe_top_view.h"
#include "outgame/tournaments/room/compe_top_widgets.h"
#include "platform/services/measurement.h"
#include "protocol/common/server_info.h"
#include "protocol/message/battle_start.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_battle.h"
#include "protocol/message/competition_chat.h"
#include "protocol/structure/player.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Competition {

using namespace message;
using CacheData::ObservableUserData;
using common::CompetitionState;
using Network::WebSocket::ObservableSocket;

void CompeTopPushManager::Describe(Schema<CompeTopPushManager>& schema) {
  schema.VARNEX_FIELD(m_tabMenu);
  schema.VARNEX_FIELD(m_entryCircle);
  schema.VARNEX_FIELD(m_justJoinList);
  schema.VARNEX_FIELD(m_topPlayer);
  schema.VARNEX_FIELD(m_guildIcon);
}

void CompeTopPushManager::OnCreate() {
  // HearWhileOpening and Init use this trigger without a null check, so this has to run before
  // either of them.
  m_socketTrigger = Object().AddComponent<Network::WebSocket::ObservableSocketTrigger>();
}

void CompeTopPushManager::DropSubscriptions() {
  // Leaves m_held alone, so the pushes collected during opening survive the switch in Init.
  for (Subscription& subscription : m_socketDisposeList) subscription.Dispose();
  m_socketDisposeList.clear();
}

template <class Pushes, class Handle>
void CompeTopPushManager::Hold(const Pushes& pushes, Handle handle) {
  // Stores a closure with copies of the handler and the push instead of acting on it, so nothing
  // touches the room until ActOnHeld runs the list in order of arrival.
  m_socketDisposeList.push_back(pushes.Subscribe(
      [this, handle](const auto& push) { m_held.push_back([handle, push] { handle(push); }); }));
}

// What came before the answer is in it already, and what comes after it joins it: a rebuild of the
// tabs from it shows both. The others wait for the room.
void CompeTopPushManager::HearWhileOpening(const Ptr<CompeTopState>& aState) {
  // Without a state the handlers return early, and emptying the list keeps pushes held for an
  // earlier opening out of this one.
  m_state = nullptr;
  m_held.clear();
  DropSubscriptions();
  auto& trigger = *m_socketTrigger;
  m_socketDisposeList.push_back(
      trigger.OnSendChatAsObservable().Subscribe([aState](const Ptr<PshSendChat>& push) {
        for (const Ptr<common::ChatMessage>& line : push->chatMessageList) {
          // Works on the state passed in, since m_state is null at this stage. The line goes into
          // the answer only if the tab menu's own test accepts it.
          if (line && aState->IsValid() && CompeTopTabMenu::Hears(aState.get(), *line))
            CompeTopTabMenu::KeepInAnswer(*aState, line);
        }
      }));
  m_socketDisposeList.push_back(trigger.OnCompeBattleLogUpdateAsObservable().Subscribe(
      [aState](const Ptr<PshCompeBattleLogUpdate>& push) {
        for (const Ptr<common::CompeBattleLog>& log : push->battleLog) {
          if (log && aState->IsValid()) CompeTopTabMenu::KeepInAnswer(*aState, log);
        }
      }));
  Hold(trigger.OnMemberListUpdateAsObservable(),
       [this](const Ptr<PshMemberListUpdate>& push) { UpdateMember(*push); });
  Hold(trigger.OnCompeCommentUpdateAsObservable(),
       [this](const Ptr<PshCompeCommentUpdate>& push) { OnCommentUpdate(*push); });
  Hold(trigger.OnCompeBattleAsObservable(),
       [this](const Ptr<PshCompeBattle>& push) { OnCompeBattle(push); });
  Hold(trigger.OnTopPlayerAsObservable(),
       [this](const Ptr<PshTopPlayer>& push) { OnTopPlayer(*push); });
  Hold(trigger.OnCompeBattleStartAsObservable(),
       [this](const Ptr<PshCompeBattleStart>& push) { OnBattleStart(*push); });
}

void CompeTopPushManager::ActOnHeld() {
  // The list is moved out before it runs, so a handler that changes m_held cannot disturb the loop
  // and a second call repeats nothing. Called before Init, the handlers would return at once and
  // the pushes would be lost.
  for (const std::function<void()>& act : std::exchange(m_held, {})) act();
}

void CompeTopPushManager::Init(const Ptr<CompeTopState>& aState) {
  m_state = aState;
  // The opening subscriptions have to go before the new ones are added; otherwise a member push
  // would be both held and handled, and a chat line would be written into the answer as well as
  // sent to the tabs.
  DropSubscriptions();
  auto& trigger = *m_socketTrigger;
  m_socketDisposeList.push_back(trigger.OnSendChatAsObservable().Subscribe(
      [this](const Ptr<PshSendChat>& push) { OnSendChat(*push); }));
  m_socketDisposeList.push_back(trigger.OnMemberListUpdateAsObservable().Subscribe(
      [this](const Ptr<PshMemberListUpdate>& push) { UpdateMember(*push); }));
  m_socketDisposeList.push_back(trigger.OnCompeBattleLogUpdateAsObservable().Subscribe(
      [this](const Ptr<PshCompeBattleLogUpdate>& push) { OnBattleLogUpdate(*push); }));
  m_socketDisposeList.push_back(trigger.OnCompeCommentUpdateAsObservable().Subscribe(
      [this](const Ptr<PshCompeCommentUpdate>& push) { OnCommentUpdate(*push); }));
  m_socketDisposeList.push_back(trigger.OnCompeBattleAsObservable().Subscribe(
      [this](const Ptr<PshCompeBattle>& push) { OnCompeBattle(push); }));
  m_socketDisposeList.push_back(trigger.OnTopPlayerAsObservable().Subscribe(
      [this](const Ptr<PshTopPlayer>& push) { OnTopPlayer(*push); }));
  m_socketDisposeList.push_back(trigger.OnCompeBattleStartAsObservable().Subscribe(
      [this](const Ptr<PshCompeBattleStart>& push) { OnBattleStart(*push); }));
}

void CompeTopPushManager::OnSendChat(const PshSendChat& push) {
  if (!m_state || !m_tabMenu) return;
  m_tabMenu->UpdateChat(push.chatMessageList);
}

void CompeTopPushManager::UpdateMember(const PshMemberListUpdate& aMsg) {
  if (!m_state) return;
  // The state's member list changes before the widgets hear of the push, so a widget that reads
  // the list finds it up to date. Other event types leave the list alone but still pass on the
  // team sizes.
  if (aMsg.eventType == PshMemberListUpdate::EventType::EVENT_TYPE_MEMBERIN) {
    m_state->AddMember(aMsg.memberInfo);
  } else if (aMsg.eventType == PshMemberListUpdate::EventType::EVENT_TYPE_MEMBEROUT &&
             aMsg.memberInfo) {
    m_state->RemoveMember(aMsg.memberInfo->userId);
  }
  if (m_justJoinList) m_justJoinList->UpdateMember(aMsg);
  if (m_tabMenu) m_tabMenu->UpdateMember(aMsg);
  if (m_entryCircle) m_entryCircle->UpdateMember(aMsg.blueMemberSize, aMsg.redMemberSize);
}

void CompeTopPushManager::OnBattleLogUpdate(const PshCompeBattleLogUpdate& push) {
  if (!m_state || !m_tabMenu) return;
  m_tabMenu->UpdateBattleLog(push.battleLog);
}

void CompeTopPushManager::OnCommentUpdate(const PshCompeCommentUpdate& push) {
  if (!m_state || !m_state->RoomInfo()) return;
  // Written into the room itself, because UpdateComment is given no text and has to find it there.
  m_state->RoomInfo()->comment = push.comment;
  if (m_tabMenu) m_tabMenu->UpdateComment();
}

void CompeTopPushManager::OnTopPlayer(const PshTopPlayer& push) {
  if (!m_state || !m_state->RoomInfo() || !push.playerScoreInfo || !m_topPlayer) return;
  const CompetitionState phase = m_state->RoomInfo()->competitionState;
  // A score that arrives outside the battle and aggregate phases is dropped.
  if (phase != CompetitionState::STATE_BATTLE && phase != CompetitionState::STATE_AGGREGATE) return;
  for (const auto& member : *m_state->Member()) {
    // The push gives only a user id and a score here, so the name and profile come from the member
    // list. A player who is not in that list is not shown.
    if (member->userId != push.playerScoreInfo->userId) continue;
    return m_topPlayer->Play(member->name, CompeMemberProfile_Extensions::ToProfile(member),
                             push.playerScoreInfo->score);
  }
}

void CompeTopPushManager::OnBattleStart(const PshCompeBattleStart& push) {
  if (!m_state) return;
  // The guild details go into the state first, since the icon is set up from the state.
  m_state->SetGuildInfo(push.blueGuildInfo, push.redGuildInfo);
  if (m_guildIcon) m_guildIcon->Init(m_state);
}

void CompeTopPushManager::OnCompeBattle(const Ptr<PshCompeBattle>& push) {
  // The push's own tournament number is not read: the server sends the room's pushes to those
  // who have it open, so every push is this room's.
  if (!m_state || !m_state->RoomInfo()) return;
  switch (push->type) {
    case PshCompeBattle::EventType::EVENT_COMPLETE_MATCHING: {
      const bool isAudience = m_state->WatchInfo->State == ECompeWatchState::SelectedWait;
      const int me = ObservableUserData::User() ? ObservableUserData::User()->userId : 0;
      const bool isNamedAudience = std::ranges::any_of(
          push->audiences, [me](const auto& profile) { return profile && profile->userId == me; });
      // Being named as audience is not enough without a watch selection that still waits. If
      // audiences holds users 7 and 9, user 7 with SelectedWait goes in as a spectator, user 7
      // without it stays in the room, and user 4 without it goes in to fight.
      if (!isAudience && isNamedAudience) return;
      return StartBattle(push, isAudience);
    }
    case PshCompeBattle::EventType::EVENT_DELETE:
    case PshCompeBattle::EventType::EVENT_ERROR:
      // The cancel goes through the view rather than straight to the matching search; with no view
      // above, it is ignored.
      if (CompeTopView* view = GetComponentInParent<CompeTopView>()) view->OnServerCancelMatching();
      return;
    default: return;
  }
}

void CompeTopPushManager::StartBattle(const Ptr<PshCompeBattle>& push, bool isAudience) {
  // Two different ids travel here: sourceId is the tournament room, while battleId is the single
  // battle, written as decimal text.
  const ReqPrepareBattle request{.battleType = common::BattleType::BATTLE_TYPE_COMPETITION,
                                 .sourceId = m_state->RoomInfo()->roomId,
                                 .battleId = std::to_string(push->battleRoomId),
                                 .isAudience = isAudience};
  AcGameStatus::Instance()->battleMode =
      isAudience ? AcGameStatus::EBattleMode::Spectate : AcGameStatus::EBattleMode::Multi;
  // A failure is the connection's to show; the battle does not start from here.
  ObservableSocket::Request(request).Subscribe(
      this, [this, push](const auto&) { EnterBattle(*push); }, [](const StreamError&) {});
}

void CompeTopPushManager::EnterBattle(const PshCompeBattle& push) {
  AcGameStatus& status = *AcGameStatus::Instance();
  const Ptr<common::CompetitionRoom> room = m_state->RoomInfo();
  std::vector<Ptr<structure::Player>> team1;
  std::vector<Ptr<structure::Player>> team2;
  // A player is kept only when the group number agrees with the list: one with groupId 2 in
  // push.team1 is dropped, not moved to team2.
  for (const auto& player : push.team1) {
    if (player->groupId == 1) team1.push_back(player);
  }
  for (const auto& player : push.team2) {
    if (player->groupId == 2) team2.push_back(player);
  }
  AcGameStatus::BattleRoom battleRoom =
      Battle::Rooms::BattleRoomOf(push, std::to_string(push.battleRoomId));
  // Set after BattleRoomOf, so the filtered teams and the tournament's own values replace whatever
  // it filled in.
  battleRoom.team1 = std::move(team1);
  battleRoom.team2 = std::move(team2);
  battleRoom.audiences = push.audiences;
  battleRoom.battleType = common::BattleType::BATTLE_TYPE_COMPETITION;
  battleRoom.eventId = room->roomId;
  status.battleRoom = MakePtr<AcGameStatus::BattleRoom>(std::move(battleRoom));
  Common::MainContentView::Manager()->SetBlocking(true);
  if (MainControl::IsValid()) MainControl::Instance()->HeroManager()->DestroyCurrentHomeHero();
  Network::WebSocket::SignalStatus::Hide();
  // The push's rules have to be converted before ApplyCompeRule runs. A push without a rule list
  // skips only the conversion.
  if (push.regulationList) BattleRegulationList_Extensions::ToCompeRuleValue(*push.regulationList);
  AcGameStatus::ApplyCompeRule();
  status.compeRoom = room;
  // Held by reference, so the raised count stays in the cached data as well as going into the
  // save.
  auto& counts = ObservableUserData::CompeMatchingCount();
  ++counts[room->roomId];
  AcSave::SaveHomeCompeMatchingCount(counts);
  if (CompeTopView* view = GetComponentInParent<CompeTopView>()) view->Dispose();
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Game);
}

Observable<> CompeTopPushManager::ReqPushStopAsObservable() {
  return Observe::Create<Unit>([this](const Observer<Unit>& observer) {
    // Serves success and failure alike, so a failed leave request does not hold up the caller, who
    // gets a value in both cases. The component may be gone when the answer arrives, hence the
    // test on self; the observer is answered regardless.
    const auto stop = [self = Ref(this), observer] {
      if (self) {
        self->DropSubscriptions();
        self->m_held.clear();
      }
      observer.OnNext({});
      observer.OnCompleted();
    };
    ObservableSocket::Request(ReqLeaveCompetitionRoom{})
        .Subscribe(this, [stop](const auto&) { stop(); }, [stop](const StreamError&) { stop(); });
  });
}

VARNEX_COMPONENT(CompeTopPushManager);

}  // namespace varnex::Main::Competition

/*
 * Draws an arena room from server pushes and lets its host start the matching. Ready stores the
 * first push, BeforeDisplay draws it in full, and UpdateRoomInfo then applies later pushes one at
 * a time. Ready must therefore come before display, or the panel stays empty and the start button
 * disabled.
 */
#include "lobby/ui/adapter/lobby_gui_arena_room_view.h"

#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "masterdata/arena/arena_match_tables.h"
#include "masterdata/master_data_utility.h"
#include "outgame/battlemenu/rooms/arena_room_view.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/windows_manager.h"
#include "protocol/message/arena_room.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using message::PshArenaRoom;

int OwnUserId() {
  const Ptr<structure::User>& user = Main::CacheData::ObservableUserData::User();
  return user ? user->userId : 0;
}

// Erases in place, so the stored push itself changes. Entries without a user cannot be matched and
// stay.
void RemoveLeaver(PshArenaRoom& push) {
  std::erase_if(push.team1, [&push](const Ptr<structure::Player>& member) {
    return member && member->user && member->user->userId == push.userId;
  });
}

}  // namespace

void AcLobbyGuiArenaRoomView::Describe(Schema<AcLobbyGuiArenaRoomView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(btnStart).Required();
  schema.VARNEX_FIELD(friendDeckListPanel).Required();
  schema.VARNEX_FIELD(btnBack).Required();
}

VARNEX_COMPONENT(AcLobbyGuiArenaRoomView);

void AcLobbyGuiArenaRoomView::Ready(const Ptr<PshArenaRoom>& push,
                                    std::function<void()> onMatchingStart) {
  m_arenaRoomInfo = push;
  m_onMatchingStart = std::move(onMatchingStart);
}

void AcLobbyGuiArenaRoomView::OnStart() {
  MainContentView::OnStart();
  BtnBack2BtnOther = true;
  btnStart->Clicked().Subscribe(this, [this] {
    // Without a callback the click has no effect and the button stays enabled. With one, the
    // button is disabled after the call until a full redraw in SetFriendDeck sets it again.
    if (!m_onMatchingStart) return;
    m_onMatchingStart();
    btnStart->SetInteractable(false);
  });
  btnBack->Clicked().Subscribe(this, [] { Manager()->OnClickBackButton(); });
}

Observable<bool> AcLobbyGuiArenaRoomView::BeforeDisplay(MainContentView* preview) {
  btnStart->SetInteractable(false);
  const int arenaId = m_arenaRoomInfo ? m_arenaRoomInfo->arenaId : 0;
  // The team size comes from the arena record when there is one, otherwise from the general room
  // constant. It is set before any drawing because SetFriendDeck sizes the panel with it.
  teamMaxNum = AcMasterDataArenaEnjoyMatch::GetById(arenaId)
                   ? AcMasterDataArenaEnjoyMatch::GetTeamMembers(arenaId)
                   : AcMasterDataUtility::BATTLE_ROOM_TEAM_MEMBER_NUM;
  friendDeckListPanel->InitData(teamMaxNum);
  if (m_arenaRoomInfo) {
    // A leave push can still list the member who left, so that entry is removed before the full
    // draw.
    if (m_arenaRoomInfo->type == PshArenaRoom::EventType::EVENT_LEAVE) {
      RemoveLeaver(*m_arenaRoomInfo);
    }
    SetFriendDeck(*m_arenaRoomInfo, true);
  }
  return Observe::Return(true);
}

void AcLobbyGuiArenaRoomView::SetFriendDeck(const PshArenaRoom& push, bool isFirst) {
  // The first draw and the player's own events rebuild the whole panel and the start button.
  // Otherwise only the sender's slot is filled: with own id 7 and a push from user 9, just the
  // entry of 9 is drawn and the button keeps its state.
  if (push.userId == OwnUserId() || isFirst) {
    friendDeckListPanel->InitData(teamMaxNum);
    for (const Ptr<structure::Player>& member : push.team1) {
      if (member)
        friendDeckListPanel->SetFriendDeck(member->user, member->heroInfo, member->battleDeckInfo);
    }
    btnStart->SetInteractable(push.hostId == OwnUserId());
    return;
  }
  for (const Ptr<structure::Player>& member : push.team1) {
    if (member && member->user && member->user->userId == push.userId) {
      friendDeckListPanel->SetFriendDeck(member->user, member->heroInfo, member->battleDeckInfo);
      return;
    }
  }
}

void AcLobbyGuiArenaRoomView::UnsetFriendDeck(int userId) {
  friendDeckListPanel->UnsetFriendDeck(userId);
}

void AcLobbyGuiArenaRoomView::UpdateRoomInfo(const Ptr<PshArenaRoom>& push) {
  if (!push) return;
  m_arenaRoomInfo = push;
  switch (push->type) {
    case PshArenaRoom::EventType::EVENT_JOIN: SetFriendDeck(*push, false); break;
    case PshArenaRoom::EventType::EVENT_LEAVE: UnsetFriendDeck(push->userId); break;
    case PshArenaRoom::EventType::EVENT_DELETE:
      // A delete caused by the player's own action does not force the view closed here.
      if (push->userId != OwnUserId()) ForceClose();
      break;
    default: break;
  }
}

void AcLobbyGuiArenaRoomView::ForceClose() {
  // An inactive view must not step back, since that would act on whichever view is shown instead.
  // An open window is closed first, then the view goes back.
  if (!Object().IsActive()) return;
  if (Main::Windows::WindowsManager::IsValid()) {
    Main::Windows::WindowsManager::Instance()->CloseWindow();
  }
  Manager()->OnClickBackButton();
}

void AcLobbyGuiArenaRoomView::OnConnect(bool connect) {
  if (!connect) ForceClose();
}

}  // namespace varnex

/*
 * Requests to open, refresh or close one of six lounge views arrive here and are passed on to the
 * view itself. A Show method hands its view the data and callback of the call through Ready, where
 * it has them, and then opens it through ShowView. Update and Hide methods act on the same view
 * later on. The class keeps no record of which view is open, so callers must pair their calls
 * themselves.
 */
#include "lobby/world/lobby_view_manager.h"

#include "engine/reactive/message_broker.h"
#include "engine/scene/schema.h"
#include "lobby/ui/adapter/lobby_gui_adapter_menu.h"
#include "lobby/ui/adapter/lobby_gui_arena_room_view.h"
#include "lobby/ui/adapter/lobby_gui_custom_room_view.h"
#include "lobby/ui/lobby_gui_create_lounge.h"
#include "outgame/battlemenu/matching/waiting_rank_match.h"
#include "outgame/battlemenu/rooms/stage_list_view.h"
#include "outgame/home/main_events.h"
#include "outgame/home/main_view_args.h"

namespace varnex {
namespace {

// The one place where isStack is turned into a call on a view. Show methods come here last, after
// Ready.
void ShowView(Main::Common::MainContentView& view, bool isStack) {
  if (isStack) {
    view.Show();
  } else {
    view.ShowNoStack();
  }
}

}  // namespace

// Required views are dereferenced below without a check. The lounge creation view and the stage
// list may be absent, so each use of them tests the reference first; a field that loses Required
// needs the same tests.
void AcLobbyViewManager::Describe(Schema<AcLobbyViewManager>& schema) {
  schema.VARNEX_FIELD(m_viewAdapterMenu).Required();
  schema.VARNEX_FIELD(m_viewCreateLounge);
  schema.VARNEX_FIELD(m_viewWaitingRankMatch).Required();
  schema.VARNEX_FIELD(m_viewStageList);
  schema.VARNEX_FIELD(m_viewArenaRoom).Required();
  schema.VARNEX_FIELD(m_viewCustomRoom).Required();
}

VARNEX_COMPONENT(AcLobbyViewManager);

void AcLobbyViewManager::OnStart() {
  // The battle menu's regulation screen starts a lounge's custom room through the lounge.
  MessageBroker::Default()
      .Receive<Main::Events::MainContentViewEvents::CreateLobbyCustomRoom>()
      .Subscribe(this, [this](const auto&) { CreateCustomRoom(); });
}

common::LobbyAdapterType AcLobbyViewManager::LastSelectedAdapterType() const {
  return m_viewAdapterMenu->LastSelectedAdapterType();
}

void AcLobbyViewManager::ShowAdapterMenu(bool isStack, int adapterId, Action onCancel) {
  // Ready runs first, so that the menu opens with this call's adapter id and cancel action and not
  // with those of an earlier call.
  m_viewAdapterMenu->Ready(adapterId, std::move(onCancel));
  ShowView(*m_viewAdapterMenu, isStack);
}

void AcLobbyViewManager::CreateCustomRoom() { m_viewAdapterMenu->CreateCustomRoom(); }

void AcLobbyViewManager::LeaveAdapter() { m_viewAdapterMenu->LeaveAdapter(); }

void AcLobbyViewManager::ShowCreateCustomLounge(
    bool isStack, bool isEditMode,
    std::function<void(const message::ReqCreateChatRoom&)> onFinished) {
  // Without the view the call ends here and onFinished is dropped uncalled, so a caller must not
  // wait for it.
  if (!m_viewCreateLounge) return;
  m_viewCreateLounge->Ready(isEditMode, std::move(onFinished));
  ShowView(*m_viewCreateLounge, isStack);
}

void AcLobbyViewManager::HideCreateCustomLounge() {
  if (m_viewCreateLounge) m_viewCreateLounge->ForceClose();
}

Ptr<message::ReqCreateChatRoom> AcLobbyViewManager::GetCreateCustomLoungeInfo() const {
  // Null stands for an absent creation view, so callers have to check the result.
  return m_viewCreateLounge ? m_viewCreateLounge->CreateChatRoomInfo() : nullptr;
}

void AcLobbyViewManager::ShowWaitingRankMatch(bool isStack, Action onBack) {
  // The flag lives in arguments shared beyond this class. It is set before Ready and Show so that
  // code run by either already sees it.
  Main::Common::MainViewArgs::Instance()->ArenaRoomMatch = true;
  m_viewWaitingRankMatch->Ready(std::move(onBack));
  ShowView(*m_viewWaitingRankMatch, isStack);
}

void AcLobbyViewManager::ShowStageList(bool isStack, Action) {
  // This shared flag is set even when there is no stage list to show.
  Main::Common::MainViewArgs::Instance()->IsLobbyCustomRoom = true;
  if (m_viewStageList) ShowView(*m_viewStageList, isStack);
}

void AcLobbyViewManager::ShowArenaRoom(bool isStack, const Ptr<message::PshArenaRoom>& push,
                                       Action onMatchingStart) {
  // The push and the action are given once, on opening. Later pushes go through
  // UpdateArenaRoomInfo, which leaves the action alone.
  m_viewArenaRoom->Ready(push, std::move(onMatchingStart));
  ShowView(*m_viewArenaRoom, isStack);
}

void AcLobbyViewManager::UpdateArenaRoomInfo(const Ptr<message::PshArenaRoom>& push) {
  m_viewArenaRoom->UpdateRoomInfo(push);
}

void AcLobbyViewManager::HideArenaRoom() { m_viewArenaRoom->ForceClose(); }

void AcLobbyViewManager::ShowCustomRoom(bool isStack, const Ptr<message::PshCustomRoom>& push,
                                        Action onBattleStart) {
  m_viewCustomRoom->Ready(push, std::move(onBattleStart));
  ShowView(*m_viewCustomRoom, isStack);
}

void AcLobbyViewManager::UpdateCustomRoomInfo(const Ptr<message::PshCustomRoom>& push) {
  // Refreshes the contents only: it neither opens the view nor replaces the battle start action
  // given to ShowCustomRoom.
  m_viewCustomRoom->UpdateRoomInfo(push);
}

void AcLobbyViewManager::HideCustomRoom() { m_viewCustomRoom->ForceClose(); }

}  // namespace varnex

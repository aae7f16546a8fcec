/*
 * Declares a single access point through which lounge code reaches views that live in different
 * parts of the program. Callers pass plain data and callbacks and never handle the view types,
 * which are only forward declared here. Room views follow a cycle of show, any number of updates,
 * then hide.
 */
#pragma once

#include <functional>

#include "core/singleton.h"
#include "protocol/common/lobby_status.h"
#include "protocol/fwd.h"

namespace varnex::Main::Battle::Custom {
class StageListView;
}
namespace varnex::Main::Battle::Rank {
class WaitingRankMatch;
}

namespace varnex {

class AcLobbyGuiAdapterMenu;
class AcLobbyGuiArenaRoomView;
class AcLobbyGuiCreateLounge;
class AcLobbyGuiCustomRoomView;

// Opens, refreshes and closes the lounge's full-screen views of the gates for the status manager
// and the gate panel. It only forwards.
class AcLobbyViewManager final : public Singleton<AcLobbyViewManager> {
 public:
  using Action = std::function<void()>;

  static void Describe(Schema<AcLobbyViewManager>& schema);

  common::LobbyAdapterType LastSelectedAdapterType() const;
  void ShowAdapterMenu(bool isStack, int adapterId, Action onCancel);
  void CreateCustomRoom();
  void LeaveAdapter();
  // onFinished receives the room request. It is not called when the creation view is absent.
  void ShowCreateCustomLounge(bool isStack, bool isEditMode,
                              std::function<void(const message::ReqCreateChatRoom&)> onFinished);
  void HideCreateCustomLounge();
  // Null when the creation view is absent.
  Ptr<message::ReqCreateChatRoom> GetCreateCustomLoungeInfo() const;
  void ShowWaitingRankMatch(bool isStack, Action onBack);
  // The finished action is not used.
  void ShowStageList(bool isStack, Action onFinished);
  void ShowArenaRoom(bool isStack, const Ptr<message::PshArenaRoom>& push, Action onMatchingStart);
  // Meant for a room view that ShowArenaRoom has already given its first push and its action.
  void UpdateArenaRoomInfo(const Ptr<message::PshArenaRoom>& push);
  void HideArenaRoom();
  void ShowCustomRoom(bool isStack, const Ptr<message::PshCustomRoom>& push, Action onBattleStart);
  void UpdateCustomRoomInfo(const Ptr<message::PshCustomRoom>& push);
  void HideCustomRoom();

  void OnStart() override;

 private:
  Ref<AcLobbyGuiAdapterMenu> m_viewAdapterMenu;
  // May be empty, unlike the required views, so test it before use.
  Ref<AcLobbyGuiCreateLounge> m_viewCreateLounge;
  Ref<Main::Battle::Rank::WaitingRankMatch> m_viewWaitingRankMatch;
  // May be empty; ShowStageList then opens nothing.
  Ref<Main::Battle::Custom::StageListView> m_viewStageList;
  Ref<AcLobbyGuiArenaRoomView> m_viewArenaRoom;
  Ref<AcLobbyGuiCustomRoomView> m_viewCustomRoom;
};

}  // namespace varnex

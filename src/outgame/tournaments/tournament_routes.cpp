/*
 * Forwards the calls of ITournamentRoutes to CompeMenuManager and CompeUtility, so that other tabs
 * depend on the interface and not on the tournament code. It keeps no state of its own, and one
 * instance is registered during static initialisation.
 */
#include "outgame/home/tab_routes.h"
#include "outgame/tournaments/compe_menu.h"
#include "outgame/tournaments/compe_utility.h"

namespace varnex::Main::Competition {
namespace {

// Opens the tournaments for the other tabs.
class Routes final : public Common::ITournamentRoutes {
 public:
  bool Exists() override { return CompeMenuManager::Exists(); }
  void ShowList(bool isStack) override { CompeMenuManager::ShowList(isStack); }

  void ShowTop(bool isStack, int compeId, common::CompeUserStatus userStatus, bool isMoveDirectly,
               bool isReturnFromBattle) override {
    CompeMenuManager::ShowTop(isStack, compeId, userStatus, isMoveDirectly, isReturnFromBattle);
  }

  Observable<bool> InputPassword(int roomId, bool isNeedPassword, bool isJoined) override {
    return CompeUtility::InputPassword(roomId, isNeedPassword, isJoined);
  }

  bool IsRoomDeletedError(const StreamError& error) override {
    return CompeUtility::IsRoomDeletedError(error);
  }
};

// Must stay above kRegistered: objects in one source file are initialised in order of definition,
// and the registration takes this one.
Routes kRoutes;
const bool kRegistered = Common::RegisterTabRoutes<Common::ITournamentRoutes>(kRoutes);

}  // namespace
}  // namespace varnex::Main::Competition

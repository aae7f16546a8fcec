/*
 * Holds a battle invitation until the screen is free, then moves the player to its room. The
 * pending invitation lives in the URL scheme controller of MainControl, and the code here reads it
 * anew through Pending at each step. A DetectionInviteBattle message leads through CanInvoke to
 * InvokeSafe, which tests MayInterrupt frame by frame, and the first free frame calls Invoke.
 * StartObserve has to run first, or the messages are not heard.
 */
#include "outgame/home/startup/url_scheme_invite_battle_controller.h"

#include "app/settings/config_menue_window.h"
#include "common/dialogs/common_dialog_manager.h"
#include "engine/reactive/message_broker.h"
#include "engine/reactive/scene_observables.h"
#include "outgame/home/block_input.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/startup/invite_links.h"
#include "outgame/home/startup/main_url_scheme_controller.h"
#include "outgame/home/tab_routes.h"
#include "outgame/home/web/html_window.h"
#include "outgame/home/windows_manager.h"

namespace varnex::Main {
namespace {

// Points into the controller's own entry, so a change made through it is seen by the next caller.
// Null while the main scene or its controller is absent.
InviteBattle* Pending() {
  if (!MainControl::IsValid() || !MainControl::Instance()->UrlSchemeController()) return nullptr;
  return &MainControl::Instance()->UrlSchemeController()->InviteBattle;
}

// A manager that does not exist counts as nothing in the way, so a missing one cannot hold an
// invitation back.
bool MayInterrupt() {
  using Windows::WindowsManager;
  if (!UrlScheme::UrlSchemeUtility::IsSafeView() || Windows::HtmlWindow::IsAnyVisible()) {
    return false;
  }
  if (WindowsManager::IsValid() && WindowsManager::Instance()->IsActiveWindow()) return false;
  if (CommonDialogManager::IsValid() && CommonDialogManager::Instance()->AnyActiveDialog()) {
    return false;
  }
  if (AcConfigMenueWindow::IsOpen()) return false;
  const auto manager = Common::MainContentView::Manager();
  return !manager || !manager->BlockInput() || !manager->BlockInput()->IsBlocking();
}

}  // namespace

}  // namespace varnex::Main

namespace varnex::UrlScheme {

using namespace Main;

bool UrlSchemeUtility::IsSafeView() {
  const auto manager = Common::MainContentView::Manager();
  Common::MainContentView* view = manager ? manager->CurrentView().Get() : nullptr;
  // With no current view nothing can be interrupted, and the tabs, whose lookup throws if they are
  // unregistered, are not asked.
  if (!view) return true;
  return !Common::BattleTab().HoldsOffInvitations(view) &&
         !Common::CollectionTab().HoldsOffInvitations(view) &&
         !Common::DrawTab().HoldsOffInvitations(view);
}

// The test stands before Take, so blocked frames do not use up the one emission: with the first
// frame skipped, the second blocked and the third free, it emits at the third and ends.
Observable<> UrlSchemeUtility::InvokeSafeAsObservable(SceneObject& owner) {
  // A frame later, so that what the change brings with it has happened. The frames are counted
  // while the owner is hidden too, as it is while another tab is up.
  return Observe::EveryUpdate()
      .Skip(1)
      .Where([](int) { return MayInterrupt(); })
      .Take(1)
      .Select([](int) { return Unit{}; })
      .TakeUntil(Observe::Destroyed(&owner));
}

}  // namespace varnex::UrlScheme

namespace varnex::Main {

void UrlSchemeInviteBattleController::StartObserve(SceneObject& owner) {
  // The subscription ends with the owner but holds a plain pointer to this controller, which
  // therefore must live at least as long as the owner.
  MessageBroker::Default().Receive<Events::DetectionInviteBattle>().Subscribe(
      &owner, [this, target = Ref(owner)](const Events::DetectionInviteBattle&) {
        if (CanInvoke() && target) InvokeSafe(*target);
      });
}

bool UrlSchemeInviteBattleController::CanInvoke() const {
  const InviteBattle* pending = Pending();
  return pending && pending->CanInvoke();
}

void UrlSchemeInviteBattleController::InvokeSafe(SceneObject& owner) {
  UrlScheme::UrlSchemeUtility::InvokeSafeAsObservable(owner).Subscribe(&owner,
                                                                       [this](Unit) { Invoke(); });
}

// An invitation is used once.
void UrlSchemeInviteBattleController::Invoke() {
  InviteBattle* pending = Pending();
  // Checked again because many frames may have passed since InvokeSafe, and another wait may have
  // used the invitation meanwhile.
  if (!pending || !pending->CanInvoke()) return;
  // Copied before the reset below, which overwrites the room number that the moves still need.
  const InviteBattle invitation = *pending;
  pending->RoomId = INT_MIN;
  switch (invitation.BattleViewMode) {
    case Common::BattleViewMode::CUSTOM:
      MainUtility::MoveToCustomRoom(false, invitation.RoomId);
      return;
    case Common::BattleViewMode::ARENA:
      MainUtility::MoveToArenaRoom(Common::BattleViewMode::ARENA, false, invitation.RoomId,
                                   invitation.ArenaId, invitation.RankMatchMode, true);
      return;
    // An invitation of another mode leads nowhere, yet is used up, since its room number has
    // already been reset.
    default: return;
  }
}

}  // namespace varnex::Main

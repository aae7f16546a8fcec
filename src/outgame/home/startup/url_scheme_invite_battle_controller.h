#pragma once

#include "engine/reactive/observable.h"

namespace varnex {
class SceneObject;
}  // namespace varnex

namespace varnex::Main {

// Takes the player to the room of a battle invitation from a launch link, once the screen may be
// interrupted: not in a room, a gacha, the shop or a matching, with no window, dialog or
// configuration menu open and the input free.
class UrlSchemeInviteBattleController {
 public:
  // For the owner's life, each invitation that comes leads to its room when it safely can.
  void StartObserve(SceneObject& owner);
  bool CanInvoke() const;
  void InvokeSafe(SceneObject& owner);
  void Invoke();
};

}  // namespace varnex::Main

namespace varnex::UrlScheme::UrlSchemeUtility {

// False while the current view is one that an invitation must not interrupt.
bool IsSafeView();
// Emits once, at the first frame at which the screen may be interrupted.
Observable<> InvokeSafeAsObservable(SceneObject& owner);

}  // namespace varnex::UrlScheme::UrlSchemeUtility

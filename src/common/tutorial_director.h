#pragma once

#include "engine/reactive/observable.h"
#include "protocol/structure/tutorial.h"

namespace varnex {

// What the home and the battle ask of the tutorial, which stands above them. The tutorial's
// manager registers its answers when the program starts.
struct TutorialDirector {
  // Whether the game status's list, as the server last gave it, holds that tutorial.
  bool (*hasFinished)(structure::TutorialId id) = nullptr;
  // Replaces the game status's list by the server's.
  Observable<> (*loadProgress)() = nullptr;
  // Acts when subscribed. An id without steps ends at once.
  Observable<> (*play)(structure::TutorialId id, bool skipIfPlayed,
                       bool isUpdateProgress) = nullptr;
  // The home tours that the player has not finished.
  void (*playHomeTours)() = nullptr;
  // What the battle's skip button asks for.
  void (*skipBattle)() = nullptr;
  // Whether a battle lesson is being taught in this scene.
  bool (*isTeachingBattle)() = nullptr;
  // Whether one of its windows is on screen, closing ones too. Such a window answers the back key
  // itself, closing by it or not, so the screens behind leave the key to it.
  bool (*isShowingWindow)() = nullptr;
};

// Throws if no director is linked into the program.
const TutorialDirector& Tutorial();
bool RegisterTutorialDirector(const TutorialDirector& director);

}  // namespace varnex

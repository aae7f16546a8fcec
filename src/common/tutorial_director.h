#pragma once

#include "engine/reactive/observable.h"
#include "protocol/structure/tutorial.h"

namespace varnex {

// What the home and the battle ask of the tutorial, which stands above them. The tutorial
// registers its one director when the program starts.
class ITutorialDirector {
 public:
  virtual ~ITutorialDirector() = default;

  // Whether the game status's list, as the server last gave it, holds that tutorial.
  virtual bool HasFinished(structure::TutorialId id) const = 0;
  // Replaces the game status's list by the server's.
  virtual Observable<> LoadProgress() = 0;
  // Acts when subscribed. An id without steps ends at once.
  virtual Observable<> Play(structure::TutorialId id, bool skipIfPlayed, bool isUpdateProgress) = 0;
  // The home tours that the player has not finished.
  virtual void PlayHomeTours() = 0;
  // What the battle's skip button asks for.
  virtual void SkipBattle() = 0;
  // Whether a battle lesson is being taught in this scene.
  virtual bool IsTeachingBattle() const = 0;
};

// Throws if no director is linked into the program.
ITutorialDirector& TutorialDirector();
bool RegisterTutorialDirector(ITutorialDirector& director);

}  // namespace varnex

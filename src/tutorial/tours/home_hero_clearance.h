#pragma once

#include "engine/scene/component.h"

namespace varnex {

class AcTutorialWindow;

// The home's hero faces the player from the middle of the screen, where a window stands by
// default, and a window over its face leaves only its hair and legs in sight, as if it stood with
// its back turned. Once the home is the current view, which may be a moment after the window came
// up over a view that was closing, the window's frame stands under the face, or over it where the
// screen has no room below.
class TutorialWindowClearOfTheHero final : public Component {
 public:
  static void Describe(Schema<TutorialWindowClearOfTheHero>& schema) {}

  void OnLateUpdate() override;
};

void StandClearOfTheHomeHerosFace(AcTutorialWindow& window);

}  // namespace varnex

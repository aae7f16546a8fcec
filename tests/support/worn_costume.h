#pragma once

#include <string>

#include "drive/driver.h"
#include "support/engine/frames.h"

namespace varnex {

// The costume of the main hero, Kaze, that the stand-in's reward 201 gives.
inline constexpr int kGrantedCostume = 1;

// Gives the signed-in account that costume at the stand-in's console and puts it on in Customise,
// as a player does: the grant reaches the game as the data-changed notice of the Draw tab, whose
// Close signs in anew. Ends on the hero list, with the costume saved.
inline void WearGrantedCostume() {
  for (const std::string command :
       {"standin grant 201", "tap ButtonGacha", "wait NetworkError 20",
        "tap NetworkError/Frame/Body/Object/Close", "home", "tap ButtonHero",
        "wait MenuHero/HeroList 20", "tap MenuHero/Chosen/Info/Buttons/Custom",
        "wait HeroProfile/Bottom/Costumes/Scroll/Content/Costume1 20",
        "tap HeroProfile/Bottom/Costumes/Scroll/Content/Costume1", "tap HeroProfile/Head/Return",
        "wait MenuHero/HeroList 20"}) {
    drive::Execute(command);
    StepSeconds(0.7f);
  }
}

}  // namespace varnex

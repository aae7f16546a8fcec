#pragma once

#include "core/singleton.h"
#include "outgame/home/world/hero.h"

namespace varnex::Main::World {

// Owns the hero who stands in the home.
class HeroManager final : public Singleton<HeroManager> {
 public:
  const Ptr<Hero>& CurrentHomeHero() const { return currentHomeHero; }

  // Loads the tables and the player's heroes, which may fail, and then the hero in its costume.
  Observable<Ptr<Hero>> LoadInitAsObservable(int heroId);
  Observable<Ptr<Hero>> ChangeCurrentHomeHero(int heroId, int variationNo, bool isHideLoading,
                                              bool isAdjustPositionInCustomView);
  void DestroyCurrentHomeHero() { currentHomeHero->Destroy(true); }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  Ptr<Hero> currentHomeHero = MakePtr<Hero>();
};

}  // namespace varnex::Main::World

/*
 * Keeps one hero wrapper for the home and turns a hero id into a model shown through it. The first
 * load brings in the tables and the player's heroes, settles which hero and costume to show, then
 * goes through the same change call that later switches use. The wrapper is made with the manager
 * and never replaced, so it is used here without a null test, and each change swaps the model
 * inside it.
 */
#include "outgame/home/world/hero_manager.h"

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/dialog.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/sound/sound_tables.h"
#include "outgame/home/world/hero_face_clearance.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/user.h"

namespace varnex::Main::World {

using CacheData::ObservableUserData;

VARNEX_COMPONENT(HeroManager);

// The dialogs over the home stand clear of the hero's face, as its windows do.
void HeroManager::OnCreate() {
  Singleton::OnCreate();
  UiDialog::Shown().Subscribe(this, [](SceneObject* dialog) {
    if (dialog) HeroFaceClearance::Keep(*dialog);
  });
}

void HeroManager::OnDestroy() {
  Singleton::OnDestroy();
  // Only the voices are given back here; DestroyCurrentHomeHero is the call that takes the model
  // down too.
  currentHomeHero->UnloadVoiceData();
}

Observable<Ptr<Hero>> HeroManager::LoadInitAsObservable(int heroId) {
  // Runs only after the loads below are done, since it looks the id up in the hero table and the
  // costume in the player's heroes.
  const auto show = [self = Ref(this), heroId] {
    if (!AcMasterDataHero::GetById(heroId)) {
      // An id the table does not know is replaced in the user data as well, so that later readers
      // of mainHeroId get the hero that is really shown.
      ObservableUserData::User()->mainHeroId = AcMasterDataHero::FAIL_SAFE_HERO_ID;
      return self->ChangeCurrentHomeHero(AcMasterDataHero::FAIL_SAFE_HERO_ID, 0, false, false);
    }
    const Ptr<structure::HeroInfo> owned = ObservableUserData::Hero().Get(heroId);
    // A hero the player does not own has no costume number and is shown in variation 0.
    return self->ChangeCurrentHomeHero(heroId, owned ? owned->costumeNo : 0, false, false);
  };
  return Observe::WhenAllDone(
             CacheData::ObservableMasterData::Load<AcMasterDataHero, AcMasterDataSoundVoice>(),
             ObservableUserData::GetHero(true))
      .SelectMany(show);
}

Observable<Ptr<Hero>> HeroManager::ChangeCurrentHomeHero(int heroId, int variationNo,
                                                         bool isHideLoading,
                                                         bool isAdjustPositionInCustomView) {
  return currentHomeHero->Create(heroId, variationNo, nullptr, isHideLoading,
                                 isAdjustPositionInCustomView);
}

}  // namespace varnex::Main::World

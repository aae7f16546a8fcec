/*
 * Finds the picture of a hero in a costume, with the overloads that start from a record or an
 * owned hero ending in the one that takes both numbers.
 */
#include "data/hero_pictures.h"

#include "data/observable_user_data.h"
#include "masterdata/hero/hero_table.h"
#include "protocol/structure/hero.h"

namespace varnex::HeroInfoExt {

std::string WornPicture(int heroId, int costumeNo) {
  if (const auto hero = AcMasterDataHero::GetById(heroId)) return hero->UiGameDeck(costumeNo);
  const auto failSafe = AcMasterDataHero::GetById(AcMasterDataHero::FAIL_SAFE_HERO_ID);
  // The costume number asked for belongs to the hero that was not found, so it is dropped for 0.
  return failSafe ? failSafe->UiGameDeck(0) : "";
}

std::string WornPicture(const Ptr<structure::HeroInfo>& hero) {
  return hero ? WornPicture(hero->heroId, hero->costumeNo) : WornPicture(0, 0);
}

std::string OwnWornPicture(int heroId) {
  const Ptr<structure::HeroInfo> owned = Main::CacheData::ObservableUserData::Hero().Get(heroId);
  return owned ? WornPicture(heroId, owned->costumeNo)
               : AcMasterDataHero::GetMenuListImageFileById(heroId);
}

}  // namespace varnex::HeroInfoExt

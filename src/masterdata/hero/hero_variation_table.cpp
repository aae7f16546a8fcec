/*
 * Answers questions about hero costumes by searching the costume rows afresh on each call. Only
 * the list of costume numbers looks at the display flag and opening date; the lookups by number
 * and by music also find hidden or unopened costumes. The theme music builds on the lookup by
 * number and turns to the hero table when that yields no music.
 */
#include "masterdata/hero/hero_variation_table.h"

#include "masterdata/hero/hero_table.h"
#include "masterdata/table/table_helpers.h"

namespace varnex {

std::vector<int> AcMasterDataHeroVariation::GetVariationList(int heroId) {
  // The time is read once, so one moment decides for the whole list; a costume that opens exactly
  // now is included.
  const List open = records::Where(Records(), [heroId, now = ServerTicks()](const Record& costume) {
    return costume.display_flag == 1 && costume.hero_id == heroId && costume.open_date <= now;
  });
  std::vector<int> numbers;
  for (const RecordPtr& costume : records::SortedBy(open, &Record::display_order))
    numbers.push_back(costume->costume_id);
  return numbers;
}

AcMasterDataHeroVariation::RecordPtr AcMasterDataHeroVariation::GetByHeroIdAndVariationId(
    int heroId, int variationId) {
  return records::First(Records(), [=](const Record& costume) {
    return costume.hero_id == heroId && costume.costume_id == variationId;
  });
}

AcMasterDataHeroVariation::RecordPtr AcMasterDataHeroVariation::GetHeroIdListByBgmId(int bgmId) {
  return records::First(Records(), &Record::bgm_id, bgmId);
}

int AcMasterDataHeroVariation::ThemeMusicId(int heroId, int variationId) {
  const RecordPtr costume = GetByHeroIdAndVariationId(heroId, variationId);
  // A costume with music 0 is treated like a missing costume: both fall through to the hero.
  if (costume && costume->bgm_id != 0) return costume->bgm_id;
  const auto hero = AcMasterDataHero::GetById(heroId);
  return hero ? hero->bgm_id : 0;
}

}  // namespace varnex

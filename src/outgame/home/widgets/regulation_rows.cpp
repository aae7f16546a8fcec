/*
 * Fills rule rows and hero cells from master data and turns rule values into text. The functions
 * write into items the caller owns, and a hero cell then draws itself from its item. Hero cells
 * are kept from call to call with their marks renewed.
 */
#include "outgame/home/widgets/regulation_rows.h"

#include "engine/base/format.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/arena/custom_rule_table.h"
#include "masterdata/hero/hero_table.h"
#include "outgame/home/widgets/loaded_image.h"

namespace varnex::Main::Common {

bool FillRegulationRow(RegulationRowItem& row, const AcMasterDataCustomRuleRecord& record,
                       bool inLobby) {
  row.type = record.type;
  // Only the type and the hidden flag are written on this path; the other members keep what they
  // held.
  if (record.default_idx < 0) {
    row.hidden = true;
    return false;
  }
  row.name = record.Label();
  row.selectedValue = record.DefaultValue();
  row.valueFormatter = record.formatter;
  row.invalidCompe = record.invalid_compe > 0;
  row.hiddenLounge = record.invalid_lounge >= 1 && inLobby;
  return true;
}

std::string FormatRegulationValue(const std::string& formatter, float value) {
  if (formatter.empty()) return "";
  try {
    return Format(formatter, value);
  } catch (const FormatError&) {
    return formatter;
  }
}

void FillRegulationHeroes(std::vector<RegulationHeroItem>& cells, const std::vector<int>& options,
                          bool mark) {
  const auto heroes = AcMasterDataHero::GetRecordListForDisplay();
  if (cells.size() != heroes.size()) {
    cells.clear();
    for (const auto& hero : heroes) cells.push_back({.heroId = hero->Id()});
  }
  // Every mark is written anew, so a hero that has left the options loses it, and a false mark
  // clears them all.
  for (RegulationHeroItem& cell : cells) {
    cell.selected = mark && std::ranges::count(options, cell.heroId) > 0;
  }
}

void RegulationHeroCell::SetData(const RegulationHeroItem& item) {
  imgNoUse->SetActive(item.selected);
  Windows::LoadedImage::Load(*imgHero, AcMasterDataHero::GetDeckIconFileById(item.heroId, 0));
}

}  // namespace varnex::Main::Common

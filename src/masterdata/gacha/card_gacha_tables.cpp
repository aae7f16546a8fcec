/*
 * Selects the card gachas to offer and supplies their button texts, button flags and current
 * pattern. GetEnableRecordList() passes each record to IsOffered(), which asks the caller's
 * totalDraws for the draw count and the pattern table for a line-up.
 */
#include "masterdata/gacha/card_gacha_tables.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace varnex {
namespace {

bool IsOffered(const AcMasterDataCardGachaRecord& gacha,
               const AcMasterDataCardGacha::TotalDraws& totalDraws) {
  using namespace MASTER_GACHA_ID;
  if (!gacha.IsOnSale()) return false;
  // These two types need no pattern, so they return before the pattern check.
  if (gacha.type == GACHA_TYPE_SEPARATOR || gacha.type == GACHA_TYPE_SELECTION) return true;
  if (gacha.type == GACHA_TYPE_COUNT) {
    const std::optional<int> draws = totalDraws(gacha.id);
    // With type_param1 at 3, the third draw uses the gacha up; a gacha without a draw state stays
    // on offer.
    if (draws && *draws >= gacha.type_param1) return false;
  }
  return !AcMasterDataCardGachaTable::IsValid() ||
         AcMasterDataCardGachaTable::FindPattern(gacha.id) != 0;
}

// The placeholder is "#cnt" here, but "#Cnt" in GachaBalloon().
std::string ButtonName(TextId text, int count) {
  return ReplaceAll(OptionalText(TEXT_GROUP_INDEX::GACHATEXT, text), "#cnt", std::to_string(count));
}

}  // namespace

AcMasterDataCardGacha::List AcMasterDataCardGacha::GetEnableRecordList(
    const TotalDraws& totalDraws) {
  if (!IsLoaded()) LogError("AcMasterDataCardGacha is null.");
  return records::Where(Records(),
                        [&](const Record& gacha) { return IsOffered(gacha, totalDraws); });
}

std::string AcMasterDataCardGachaPriceRecord::Button1Name() const {
  return ButtonName(button1_name_id, button1_count);
}

std::string AcMasterDataCardGachaPriceRecord::Button2Name() const {
  return ButtonName(button2_name_id, button2_count);
}

void AcMasterDataCardGachaPrice::CheckButtonPrice(int gachaId, std::array<bool, 2>& isEnable) {
  // The caller must set both flags beforehand.
  if (const RecordPtr price = records::First(Records(), &Record::gacha_id, gachaId)) {
    isEnable = {price->button1_count > 0, price->button2_count > 0};
  }
}

int AcMasterDataCardGachaTable::FindPattern(int gachaId) {
  if (!IsLoaded()) LogError("AcMasterDataCardGachaTable is null.");
  return GachaPatterns::FindPattern(gachaId);
}

}  // namespace varnex

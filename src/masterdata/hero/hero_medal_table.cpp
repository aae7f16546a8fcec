/*
 * Turns medal rows into ability values, display texts and image paths, and finds medals by id. An
 * ability is param1 plus a bonus chosen by the colour bonus code, and the text methods format the
 * results of the value methods.
 */
#include "masterdata/hero/hero_medal_table.h"

#include "engine/base/format.h"
#include "masterdata/table/table_helpers.h"
#include "masterdata/text/text_table.h"

namespace varnex {
namespace {

constexpr int kDoubleBonus = 2;
constexpr int kTripleBonus = 3;

// The format multiplies by 100 and writes the minus of a negative value itself, so SignedPercent()
// adds a sign only from 0 upwards: 0.05 gives "+5.00%", -0.05 gives "-5.00%".
std::string Percent(std::string_view prefix, float value) {
  return Format("{0}{1:0.00%}", prefix, value);
}

std::string SignedPercent(float value) { return Percent(value >= 0 ? "+" : "", value); }

}  // namespace

std::string AcMasterDataHeroMedalRecord::TextName() const {
  return AcMasterDataText::GetText(TEXT_GROUP_INDEX::HERO, text_name);
}

std::string AcMasterDataHeroMedalRecord::TextAbilityInfo() const {
  return AcMasterDataText::GetText(TEXT_GROUP_INDEX::HERO, text_info);
}

std::string AcMasterDataHeroMedalRecord::TextLevel() const { return "+" + std::to_string(level); }

// Codes other than 2 and 3 give no bonus.
float AcMasterDataHeroMedalRecord::GetAbilityColorBonusValue(MedalCode colorBonus) const {
  if (colorBonus.value == kDoubleBonus) return param2;
  return colorBonus.value == kTripleBonus ? param3 : 0;
}

// With param1 0.05 and param2 0.02, code 2 gives 0.07 and code 1 gives 0.05.
float AcMasterDataHeroMedalRecord::GetAbilityValue(MedalCode colorBonus) const {
  return param1 + GetAbilityColorBonusValue(colorBonus);
}

std::string AcMasterDataHeroMedalRecord::TextAbilityBasicValue() const {
  return SignedPercent(param1);
}

std::string AcMasterDataHeroMedalRecord::TextAbilityColorBonusValue(MedalCode colorBonus) const {
  const float bonus = GetAbilityColorBonusValue(colorBonus);
  // No bonus shows the sign of the basic value.
  return bonus == 0 && param1 < 0 ? Percent("-", 0) : SignedPercent(bonus);
}

std::string AcMasterDataHeroMedalRecord::TextAbilityValue(MedalCode colorBonus) const {
  return SignedPercent(GetAbilityValue(colorBonus));
}

std::string AcMasterDataHeroMedalRecord::GetFileNameColor(MedalCode color) {
  return "MedalBase" + LastTwoDigits(color.value);
}

std::string AcMasterDataHeroMedalRecord::GetFilePathColor(MedalCode color) {
  return "Medal/" + GetFileNameColor(color);
}

AcMasterDataHeroMedal::RecordPtr AcMasterDataHeroMedal::GetRecord(int id) {
  // If an id occurs twice, the first row wins.
  return records::First(Records(), &Record::id, id);
}

// Unknown ids are left out, so the result can be shorter than ids and its positions do not
// correspond to theirs.
AcMasterDataHeroMedal::List AcMasterDataHeroMedal::GetRecord(const std::vector<int>& ids) {
  return records::Where(Records(), [&](const Record& medal) {
    return std::ranges::find(ids, medal.id) != ids.end();
  });
}

}  // namespace varnex

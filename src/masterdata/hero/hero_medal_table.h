#pragma once

#include "masterdata/records/rows/hero_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

// A medal's colour (structure::HeroMedalInfo::Color) or its colour bonus
// (structure::MedalColorBonus, the count of medals of one colour), as the enumeration or a number.
struct MedalCode {
  template <class Code>
  MedalCode(Code code) : value(static_cast<int>(code)) {}  // NOLINT(google-explicit-constructor)

  int value;
};

struct AcMasterDataHeroMedalRecord : HeroMedalRow {
  std::string TextName() const;
  std::string TextAbilityInfo() const;
  std::string TextLevel() const;

  float GetAbilityBasicValue() const { return param1; }
  float GetAbilityColorBonusValue(MedalCode colorBonus) const;
  float GetAbilityValue(MedalCode colorBonus) const;
  // The same three as signed percentages: "+5.00%".
  std::string TextAbilityBasicValue() const;
  std::string TextAbilityColorBonusValue(MedalCode colorBonus) const;
  std::string TextAbilityValue(MedalCode colorBonus) const;

  const std::string& FileNameIcon() const { return file; }
  std::string FilePathIcon() const { return "Medal/" + file; }
  static std::string GetFileNameColor(MedalCode color);
  static std::string GetFilePathColor(MedalCode color);
};

// The medals that players set on their heroes.
class AcMasterDataHeroMedal final
    : public RecordTable<AcMasterDataHeroMedal, AcMasterDataHeroMedalRecord> {
 public:
  static RecordPtr GetRecord(int id);
  // In table order, each medal once.
  static List GetRecord(const std::vector<int>& ids);
};

using AcMasterDataHeroChallengeRecord = HeroChallengeRow;

// The rewards of hero challenges, by reward id.
class AcMasterDataHeroChallenge final
    : public KeyedTable<AcMasterDataHeroChallenge, HeroChallengeRow, &HeroChallengeRow::reward_id> {
};

}  // namespace varnex

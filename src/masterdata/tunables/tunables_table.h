#pragma once

#include <array>
#include <map>
#include <string_view>

#include "masterdata/records/rows/general_rows.h"
#include "masterdata/table/record_table.h"

namespace varnex {

// A named tunable. Its figures are read with TunableOf and TunableOr, by the parameter's number.
struct AcMasterDataAllRecord : TunableRow {
  // 0 to 5 give param1 to param6, as TunableParam gives 1 to 6; any other index warns and gives 0.
  float GetParamByIndex(int index) const;
};

// The numbers that designers tune without a release. Write the key as a literal where it is used:
// a test then holds that content/tables/All has it. While the table is not ready, or lacks a key,
// the derived lookups answer 0.
class AcMasterDataAll final : public RecordTable<AcMasterDataAll, AcMasterDataAllRecord> {
 public:
  static constexpr int CARD_RARITY_MIN = 1;
  static constexpr int CARD_RARITY_MAX = 9;
  static constexpr int CARD_LIMIT_BREAK_MAX = 5;
  static constexpr int CARD_LEVEL_MIN = 1;
  static constexpr int CARD_LEVEL_MAX = 99;
  static constexpr int NUM_PARAMS = 6;

  // Null while the table is not ready or lacks the key.
  static RecordPtr GetById(std::string_view key);

  // Minutes until a time reward opens. `type` is a structure::TimeReward::Type.
  template <class Type>
  static int GetTimeRewardCostTime(Type type) {
    return TimeRewardMinutes(static_cast<int>(type));
  }
  // The money that opens a time reward this much early.
  static int GetTimeRewardCost(int seconds);

  static int GetMaxFollowNum(int followerNum);
  // How many more the player may follow.
  static int CheckMaxFollowNum(int followNum, int followerNum);
  // The follower count that unlocks the next follow limit; 0 if none is in the way.
  static int GetNextRequiredFollowerNum(int followNum, int followerNum);

  static int GetLimitBreakMax();
  static int GetCardLevelMax();
  static int GetCardLevelLimit(int limitBreak);
  // The cumulative copies that reach limit breaks 1 to 5.
  static std::vector<int> GetLimitBreakNumList(int rarity);
  static int GetLimitBreakNum(int rarity, int limitBreak);
  // The limit break that this many copies reach.
  static int GetLimitBreak(int rarity, int cardNum);
  // The first limit break whose level cap allows the level.
  static int GetLimitBreakLevel(int rarity, int level);
  static int GetCardCountByLevel(int rarity, int level);
  static int CardCountByAwake(int awake);
  static std::map<int, int> AwakeCount();

  static float GetPushBannerUIOffset(int configValue);
  // The standard length of a battle in seconds: BT_TIME_PARAM's param2, or 180 without it.
  static float StandardBattleSeconds();
  static bool CanLoadSkillEffectNewSystem();
  static bool CanShowSkillEffectLog();

 private:
  static int TimeRewardMinutes(int type);
  void OnRecordsChanged() override;

  // Battle code asks by name in every frame.
  std::map<std::string, RecordPtr, std::less<>> m_byName;
};

}  // namespace varnex

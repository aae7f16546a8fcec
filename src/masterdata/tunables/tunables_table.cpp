/*
 * Answers game questions from the named rows of the tunables table. OnRecordsChanged builds an
 * index by name, GetById searches it, and TunableOf and TunableOr read one numbered parameter of
 * the row found. The lookups for follows, card limits, rewards and battles build on these, some by
 * passing TunableOf as the reader to shared rules.
 */
#include "masterdata/tunables/tunables_table.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "masterdata/records/tunable.h"
#include "masterdata/records/tunable_rules.h"
#include "masterdata/tunables/tunable_figures.h"

namespace varnex {
namespace {

// Built anew for each call, so the limits follow the table as it is loaded now.
CardLimits Limits() { return CardLimits(TunableOf); }

}  // namespace

float TunableOf(TunableFigure figure) {
  const AcMasterDataAll::RecordPtr record = AcMasterDataAll::GetById(figure.key);
  // A missing record is read as a default row, so the parameter number goes through TunableParam
  // either way.
  return record ? TunableParam(*record, figure.param) : TunableParam(TunableRow(), figure.param);
}

float TunableOr(TunableFigure figure, float fallback) {
  const AcMasterDataAll::RecordPtr record = AcMasterDataAll::GetById(figure.key);
  return record ? TunableParam(*record, figure.param) : fallback;
}

float AcMasterDataAllRecord::GetParamByIndex(int index) const {
  return TunableParam(*this, index + 1);
}

void AcMasterDataAll::OnRecordsChanged() {
  // Cleared first, as emplace would keep an old record under the same name. For the same reason
  // the first of two records with one name wins.
  m_byName.clear();
  for (const RecordPtr& record : m_recordList) m_byName.emplace(record->name, record);
}

AcMasterDataAll::RecordPtr AcMasterDataAll::GetById(std::string_view key) {
  if (!IsLoaded()) return nullptr;
  const auto& byName = Instance()->m_byName;
  const auto found = byName.find(key);
  return found == byName.end() ? nullptr : found->second;
}

int AcMasterDataAll::TimeRewardMinutes(int type) {
  // Types count from 0 and parameters from 1: type 2 reads param3. A type outside 0 to 5 reads
  // param1.
  const int index = type >= 0 && type < NUM_PARAMS ? type : 0;
  return ToInt(TunableOf({"REWARD_DATA_OPEN_MINUTES", index + 1}));
}

int AcMasterDataAll::GetTimeRewardCost(int seconds) { return TimeRewardCost(TunableOf, seconds); }

int AcMasterDataAll::GetMaxFollowNum(int followerNum) {
  return FollowLimit(TunableOf, followerNum);
}

int AcMasterDataAll::CheckMaxFollowNum(int followNum, int followerNum) {
  // Negative once the player follows more than the limit: 53 follows against a limit of 50 give
  // -3.
  return IsLoaded() ? GetMaxFollowNum(followerNum) - followNum : 0;
}

// Expects limits that rise with the parameter. With limits 10, 20, 30, 40, 50, 60 and 25 follows,
// the search from the top stops at limit 20, param2, and returns the upgrade figure of param3.
// Below the first limit it returns 0.
int AcMasterDataAll::GetNextRequiredFollowerNum(int followNum, int followerNum) {
  const auto limit = [](int param) { return TunableOf({"ACCOUNT_FOLLOW_LIMIT", param}); };
  const auto upgrade = [](int param) { return TunableOf({"ACCOUNT_FOLLOW_UPGRADE", param}); };
  const auto follows = static_cast<float>(followNum);
  // Also ends the search for a table that is not ready, where both figures read as 0.
  if (static_cast<float>(followerNum) >= upgrade(NUM_PARAMS) || follows >= limit(NUM_PARAMS))
    return 0;
  for (int param = NUM_PARAMS; param > 1; --param) {
    if (follows >= limit(param - 1)) return ToInt(upgrade(param));
  }
  return 0;
}

int AcMasterDataAll::GetLimitBreakMax() { return Limits().MaxLimitBreak(); }

int AcMasterDataAll::GetCardLevelMax() { return GetCardLevelLimit(GetLimitBreakMax()); }

int AcMasterDataAll::GetCardLevelLimit(int limitBreak) { return Limits().LevelCap(limitBreak); }

std::vector<int> AcMasterDataAll::GetLimitBreakNumList(int rarity) {
  return IsLoaded() ? Limits().Thresholds(rarity) : std::vector<int>();
}

int AcMasterDataAll::GetLimitBreakNum(int rarity, int limitBreak) {
  return Limits().CopiesFor(rarity, limitBreak);
}

int AcMasterDataAll::GetLimitBreak(int rarity, int cardNum) {
  return Limits().LimitBreakOf(rarity, cardNum);
}

int AcMasterDataAll::GetLimitBreakLevel(int /*rarity*/, int level) {
  return Limits().LimitBreakForLevel(level);
}

// A level within the cap of limit break 0 needs one copy. The clamp keeps the next rarity within 1
// to 9: rarity 3 reads the thresholds of 4, while 8 and 9 both read those of 9.
int AcMasterDataAll::GetCardCountByLevel(int rarity, int level) {
  const int limitBreak = GetLimitBreakLevel(rarity, level);
  if (limitBreak == 0) return 1;
  // Unlike the other lookups, this one reads the thresholds of the next rarity.
  return GetLimitBreakNum(std::clamp(rarity, 0, CARD_RARITY_MAX - 1) + 1, limitBreak);
}

int AcMasterDataAll::CardCountByAwake(int awake) {
  if (awake < 1 || awake > NUM_PARAMS) return 0;
  return ToInt(TunableOf({"CARD_LIMIT_UNLOCK_NUM", awake}));
}

std::map<int, int> AcMasterDataAll::AwakeCount() {
  std::map<int, int> counts;
  // The map stays empty while the table is not ready. Otherwise it has the keys 0 to 6, with 0
  // copies for key 0.
  for (int awake = 0; IsLoaded() && awake <= NUM_PARAMS; ++awake)
    counts[awake] = CardCountByAwake(awake);
  return counts;
}

float AcMasterDataAll::GetPushBannerUIOffset(int configValue) {
  return configValue == 1 ? TunableOf({"PUSH_BANNER_UI_OFFSET", 2}) : 0;
}

float AcMasterDataAll::StandardBattleSeconds() {
  constexpr float kWithoutTunable = 180;
  // The fallback stands in for a missing record only; a param2 of 0 in the table is returned as 0.
  return TunableOr({"BT_TIME_PARAM", 2}, kWithoutTunable);
}

bool AcMasterDataAll::CanLoadSkillEffectNewSystem() {
  return ToInt(TunableOf({"BATTLE_LOAD_SKILL_EFFECT", 1})) == 1;
}

bool AcMasterDataAll::CanShowSkillEffectLog() {
  return CanLoadSkillEffectNewSystem() && ToInt(TunableOf({"BATTLE_LOAD_SKILL_EFFECT", 2})) == 1;
}

}  // namespace varnex

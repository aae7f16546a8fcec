/*
 * Combines hero, ticket, reward, text and tunable tables into values for display and scoring.
 * Callers pass ids or records; the functions look up what else they need and keep no state of
 * their own. Where an id is looked up, an unknown one yields an empty string or zeroed figures.
 * The score functions multiply counts by weights from the tunables, so a change there alters the
 * results without a change here.
 */
#include "masterdata/master_data_utility.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/vocabulary/gacha_ids.h"
#include "masterdata/records/vocabulary/reward_ids.h"
#include "masterdata/reward/item_tables.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/table/table_helpers.h"
#include "masterdata/text/ac_text_setter.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {

namespace AcMasterDataUtility {
namespace {

// The number picks one weight from the BT_SCORE_PARAM group; the score functions below share these
// numbers.
float ScoreWeight(int param) { return TunableOf({"BT_SCORE_PARAM", param}); }

}  // namespace

std::string LIMIT_BREAK_TEXT01() { return AcTextSetter::GetToLimitAbilityText(); }

std::string LIMIT_BREAK_TEXT02() { return AcTextSetter::GetLimitText(); }

HeroParam GetHeroParam(int heroId) {
  const auto hero = AcMasterDataHero::GetById(heroId);
  // The hero lookup still answers from the previous rows during a reload, so finding a hero is not
  // enough; the table must also report itself loaded, or the result is all zero.
  return hero && AcMasterDataHero::IsLoaded() ? GetHeroParam(*hero, 1) : HeroParam();
}

HeroParam GetHeroParam(const AcMasterDataHeroRecord& hero, int level) {
  const float maxLevel = TunableOf({"BT_LV_MAX", 1});
  // Level 1 gives ratio 0. If the maximum were 60, level 31 would give 30 / 60 = 0.5, and an
  // attack from 100 to 200 would become 150. A maximum of 0 yields ratio 0 instead of a division
  // by zero. The level is not clamped.
  const float ratio = maxLevel == 0 ? 0 : (static_cast<float>(level) - 1) / maxLevel;
  const auto grow = [ratio](float min, float max) { return min + (max - min) * ratio; };
  // Only attack, defence and life grow, and they do so in a straight line without regard to the
  // row's growth types. Move speed stays at its minimum and skill power is taken as stored.
  return {.Attack = grow(hero.at_min, hero.at_max),
          .Defence = grow(hero.def_min, hero.def_max),
          .Life = grow(hero.life_min, hero.life_max),
          .MoveSpeed = hero.mv_speed_min,
          .SkillPow = static_cast<float>(hero.skill_pow)};
}

std::string GetTicketName(int ticketId) {
  const auto ticket = AcMasterDataTicket::GetRecordById(ticketId);
  if (!ticket) return "";
  // A hero ticket may have a name of its own, keyed by its id: ticket 7 looks for
  // "TX_COMMON_HERO_TICKET_NAME07". If that text is empty, the general name of the row is used, as
  // for other tickets.
  if (ticket->ticket_type == MASTER_GACHA_ID::GACHA_MB_HEROTICKET) {
    const std::string key = Format("TX_COMMON_HERO_TICKET_NAME{0:D2}", ticketId);
    std::string name = AcMasterDataText::GetText(TEXT_ID_COMMON(key));
    if (!name.empty()) return name;
  }
  return AcMasterDataText::GetText(TEXT_GROUP_INDEX::COMMON, ticket->txt_info);
}

int GetHeroGachaMedalRewardId(int heroId) {
  constexpr int kFirstMedalReward = 1000;
  // Medal rewards are numbered by hero from a fixed offset, so hero 40 has reward 1040. The hero
  // is not checked to exist.
  return heroId + kFirstMedalReward;
}

std::string GetUserMedalName(int heroId) {
  // Zero has to be handled before the lookup, since it names the free medal and not a hero.
  if (heroId == 0) return AcMasterDataText::GetText(TEXT_ID_COMMON("TX_COMMON_FREE_MEDAL"));
  const auto hero = AcMasterDataHero::GetById(heroId);
  return hero ? GetUserMedalName(*hero) : "";
}

std::string GetUserMedalName(const AcMasterDataHeroRecord& hero) {
  return ReplaceAll(AcMasterDataText::GetText(TEXT_ID_COMMON("TX_COMMON_HERO_MEDAL")), "%hero",
                    hero.ShortName());
}

std::string DeckIconPath(int deckIconNo) {
  return Format("CardDeckIcon/ui_CardDeckIcon{0:D2}", deckIconNo);
}

std::string GetNumPath(int number) {
  return "Battle/UI/num/ui_num_scoretable_" + LastTwoDigits(number);
}

std::string RewardIconDetail(const Ptr<const AcMasterDataRewardRecord>& reward) {
  return reward ? reward->Icon() : "";
}

Vec2 RewardIconDetailSize(int rewardType) {
  // Sizes are given as width and height; a type without a case of its own, known or not, gets 120
  // by 120.
  switch (rewardType) {
    case MASTER_REWARD_ID::TYPE_CARD: return {130, 130};
    case MASTER_REWARD_ID::TYPE_HERO: return {150, 150};
    case MASTER_REWARD_ID::TYPE_PRIME:
    case MASTER_REWARD_ID::TYPE_ICON: return {110, 110};
    default: return {120, 120};
  }
}

float GetBattlePointBaseCapture(float captureCount) { return ScoreWeight(1) * captureCount; }

float GetBattlePointKill(float killCount, float killAssistCount) {
  // Kill assists use weight 3, the same one that GetBattlePointAssist applies, so tuning it moves
  // both parts of the score.
  return ScoreWeight(2) * killCount + ScoreWeight(3) * killAssistCount;
}

float GetBattlePointAssist(float assistCount, float cardHealCount, float actionHealCount,
                           float heroSkillHealCount) {
  return ScoreWeight(3) * assistCount + TunableOf({"BT_SCORE_PARAM_HEAL", 1}) * cardHealCount +
         TunableOf({"BT_SCORE_PARAM_HEAL", 2}) * actionHealCount +
         TunableOf({"BT_SCORE_PARAM_HEAL", 3}) * heroSkillHealCount;
}

float GetBattlePointGood(float cardSkillCount, float specialSkillCount,
                         float expandingAreaTimeSeconds) {
  // Both kinds of skill share weight 6. Area time counts in whole seconds: 12.9 seconds score as
  // 12.
  return ScoreWeight(6) * cardSkillCount + ScoreWeight(6) * specialSkillCount +
         ScoreWeight(5) * std::floor(expandingAreaTimeSeconds);
}

}  // namespace AcMasterDataUtility

}  // namespace varnex

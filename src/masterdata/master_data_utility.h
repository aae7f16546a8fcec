#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/ptr.h"

namespace varnex {

struct AcMasterDataHeroRecord;
struct AcMasterDataRewardRecord;

// Constants and operations that combine several tables.
namespace AcMasterDataUtility {

inline constexpr int REWARD_ID_DUPLICATION_HERO_VARIATION = 9999;
inline constexpr int BATTLE_ID_DIGITS = 4;
inline constexpr int BATTLE_ROOM_MEMBER_NUM = 6;
inline constexpr int BATTLE_ROOM_TEAM_MEMBER_NUM = BATTLE_ROOM_MEMBER_NUM / 2;
inline constexpr int PHRASE_LIST_LENGTH = 16;
inline constexpr int PHRASE_COUNT_PAGE = 8;
inline constexpr int HERO_CHALLENGE_COUNT = 16;

inline constexpr Color LIMIT_BREAK_COLOR00 = kBlack;
inline constexpr Color LIMIT_BREAK_COLOR01 = kWhite;
inline constexpr Color LIMIT_BREAK_COLOR02 = Color::FromBytes(247, 200, 16);
inline constexpr Color LIMIT_BREAK_BG1_COLOR01 = Color::FromBytes(200, 200, 200);
inline constexpr Color LIMIT_BREAK_BG1_COLOR02 = Color::FromBytes(34, 34, 34);
inline constexpr Color LIMIT_BREAK_BG2_COLOR01 = Color::FromBytes(230, 230, 230);
inline constexpr Color LIMIT_BREAK_BG2_COLOR02 = Color::FromBytes(118, 118, 119);

// The labels of a card that can still be limit-broken and of one at its limit.
std::string LIMIT_BREAK_TEXT01();
std::string LIMIT_BREAK_TEXT02();

struct HeroParam {
  float Attack = 0;
  float Defence = 0;
  float Life = 0;
  float MoveSpeed = 0;
  float SkillPow = 0;
};

// At level 1; all zero for an unknown hero.
HeroParam GetHeroParam(int heroId);
HeroParam GetHeroParam(const AcMasterDataHeroRecord& hero, int level);

std::string GetTicketName(int ticketId);
int GetHeroGachaMedalRewardId(int heroId);
// Hero 0 stands for the medal that any hero can use.
std::string GetUserMedalName(int heroId);
std::string GetUserMedalName(const AcMasterDataHeroRecord& hero);

std::string DeckIconPath(int deckIconNo);
std::string GetNumPath(int number);
// Empty for no reward.
std::string RewardIconDetail(const Ptr<const AcMasterDataRewardRecord>& reward);
Vec2 RewardIconDetailSize(int rewardType);

// The four parts of a player's battle score.
float GetBattlePointBaseCapture(float captureCount);
float GetBattlePointKill(float killCount, float killAssistCount);
float GetBattlePointAssist(float assistCount, float cardHealCount, float actionHealCount,
                           float heroSkillHealCount);
float GetBattlePointGood(float cardSkillCount, float specialSkillCount,
                         float expandingAreaTimeSeconds);

}  // namespace AcMasterDataUtility

}  // namespace varnex

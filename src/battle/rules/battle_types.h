#pragma once

#include <vector>

#include "battle/players/user_type.h"
#include "core/game_enums.h"
#include "engine/scene/ref.h"
#include "protocol/battle_enums.h"

// The small types that the battle's rules and their callers share.
namespace varnex {

class AcBattleHeroControl;
class AcBattleObject;
class AcBattlePlayer;
class AcStageLand;
struct AcMasterDataCardSkillRecord;
struct AcMasterDataHeroCameraRecord;

VARNEX_ENUM(EWinLoseType, None, Win, Lose, Draw);
VARNEX_ENUM(EBattleCameraMode, None, Player, Overhead, Stage, Free, Tutorial, Live, AR);

// One moment of a skill's animation at which it takes effect.
struct HeroSkillTrig {
  // 0 fires all three of the skill's effects, 1 to 3 a single one.
  int index = 0;
  float atk_rate = 0;
  // battle::ATK_ATTR bits.
  int atk_attr = 0;
};

using HeroSkillTrigList = std::vector<HeroSkillTrig>;
using BattleObjectList = std::vector<Ref<AcBattleObject>>;
using BattlePlayerList = std::vector<Ptr<AcBattlePlayer>>;
using HeroControlList = std::vector<Ref<AcBattleHeroControl>>;
using StageLandList = std::vector<Ref<AcStageLand>>;
using CameraRecordPtr = Ptr<const AcMasterDataHeroCameraRecord>;
using SkillRecordPtr = Ptr<const AcMasterDataCardSkillRecord>;

// A team as an argument: battle objects and the wire hold it as a number, settings as EGroupId.
struct GroupArg {
  constexpr GroupArg(int number) : id(number) {}
  constexpr GroupArg(EGroupId group) : id(static_cast<int>(group)) {}
  constexpr bool Is(EGroupId group) const { return id == static_cast<int>(group); }

  int id;
};

}  // namespace varnex

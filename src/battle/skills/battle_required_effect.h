#pragma once
#include <string>
#include <vector>

namespace varnex {

struct AcMasterDataCardSkillRecord;
struct AcMasterDataHeroRecord;

// The effects that a skill or a hero spawns from code, which must be loaded before the battle.
namespace AcBattleRequiredEffect {
std::vector<std::string> Get(const AcMasterDataCardSkillRecord& skill);
std::vector<std::string> Get(const AcMasterDataHeroRecord& hero);
}  // namespace AcBattleRequiredEffect

}  // namespace varnex

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace varnex {

// What the tags ask of a running battle. The battle's register of players registers its answers
// when the program starts; unregistered, no battle runs.
struct BattleTextSource {
  // With NG words masked; empty for a user who is not in the battle.
  std::string (*playerNameOf)(int userId) = nullptr;
  bool (*isOwnTeam)(int groupId) = nullptr;
};
bool RegisterBattleTextSource(const BattleTextSource& source);

// Replaces tags between two "%" by names: HERO and HRNM (a hero's file and name), CARD and CDNM,
// ATTR and ARNM, PLNM (a player) and SKNM (a skill). What cannot be resolved vanishes.
namespace AcTextUtility {

// Each tag takes the next parameter.
std::string ConvertFormatText(const std::string& text, const std::vector<int>& params);
// Each tag takes the id of its kind.
std::string ConvertText(const std::string& text, int heroId, int cardId = 0, int attrId = 0,
                        int playerId = 0, int skillId = 0);
std::string GetHeroTemplateName(int heroId);
// As the local player sees a hero of that group.
std::string GetHeroIconName(int heroId, int groupId);

}  // namespace AcTextUtility
}  // namespace varnex

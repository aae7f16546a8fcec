#pragma once

#include "engine/base/ptr.h"

namespace varnex {
class CustomRule;
}  // namespace varnex

// What the game asks of the running battle and the account.
namespace varnex::AcGameUtility {

bool IsCustomBattle();
bool IsReplayOrSpectateBattle();
// The rule set of a custom, event or tournament battle; absent for any other.
Ptr<const CustomRule> GetCustomRule();
int GetFollowLimit(int followerCount);

}  // namespace varnex::AcGameUtility

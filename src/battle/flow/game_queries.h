#pragma once

// What the game asks of the running battle and the account.
namespace varnex::AcGameUtility {

bool IsCustomBattle();
bool IsReplayOrSpectateBattle();
int GetFollowLimit(int followerCount);

}  // namespace varnex::AcGameUtility

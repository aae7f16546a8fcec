// Conditions on the clock, the lands held and the teams' levels.

#include "battle/ai/battle_ai_bt_common_param.h"
#include "battle/ai/bot_task.h"
#include "battle/rules/battle_utility.h"

namespace varnex::bots {
namespace {

using Common = AcBattleAiBtCommonParam;
using Diff = Field<"Diff", int>;
using TimeLeft = Field<"m_lastGameTime", float, 60>;

// By how much the group is ahead; 0 for one that is no team.
int Lead(int groupId, int blue, int red) {
  // Wrapping the plain number in a GroupArg lets it be compared with the named groups.
  const GroupArg group = groupId;
  // With 3 for blue and 1 for red, Blue gets 2 and Red gets -2.
  if (group.Is(EGroupId::Blue)) return blue - red;
  return group.Is(EGroupId::Red) ? red - blue : 0;
}

int LandLead(int group) {
  return Lead(group, Common::CaptureBaseCountBlue(), Common::CaptureBaseCountRed());
}

int LevelLead(int group) { return Lead(group, Common::TeamLevelBlue(), Common::TeamLevelRed()); }

void AddClock() {
  AddTask("BtCndGamePlaying", [](Bot&) { return AcBattleUtility::IsBattleRunning(); });
  // At exactly the limit this holds and the Less condition does not, so the two never hold
  // together for the same time.
  AddTask("BtCndGameTimeGEqual", [](TimeLeft time) { return Common::GameTime() >= time; });
  AddTask("BtCndGameTimeLess", [](TimeLeft time) { return Common::GameTime() < time; });
}

void AddScore() {
  // The group is accepted but ignored, since equal counts look the same from both teams.
  AddTask("BtCndScoreDraw",
          [](GroupId) { return Common::CaptureBaseCountBlue() == Common::CaptureBaseCountRed(); });
  // A group that is no team has a lead of 0, so it neither wins nor loses here.
  AddTask("BtCndScoreWin", [](GroupId group) { return LandLead(group) > 0; });
  AddTask("BtCndScoreLose", [](GroupId group) { return LandLead(group) < 0; });
  // A Diff of 0 or less is raised to 1, so a draw does not pass: with Diff 0, 3 lands to 2 holds
  // and 2 to 2 fails.
  AddTask("BtCndScoreWinDiff",
          [](GroupId group, Diff diff) { return LandLead(group) >= std::max<int>(diff, 1); });
  // The margin is negative: -2 asks for two or more behind.
  AddTask("BtCndScoreLoseDiff",
          [](GroupId group, Diff diff) { return LandLead(group) <= std::min<int>(diff, -1); });
}

void AddLevels() {
  AddTask("BtCndLevelDiffOver",
          [](GroupId group, Diff diff) { return LevelLead(group) >= std::max<int>(diff, 1); });
  // The group must be ahead. With Diff 2, leads of 1 and 2 pass, while 0, 3 and negative leads
  // fail; a Diff of 0 never passes.
  AddTask("BtCndLevelDiffUnder", [](GroupId group, Diff diff) {
    return LevelLead(group) > 0 && LevelLead(group) <= diff;
  });
}

const bool kRegistered = AddTaskGroups({AddClock, AddScore, AddLevels});

}  // namespace
}  // namespace varnex::bots

#pragma once

namespace varnex {

class AcBattleSkillTeslaCoil;

// The height at which the tops of two paired coils stand.
float TeslaTopHeight(const AcBattleSkillTeslaCoil& start, const AcBattleSkillTeslaCoil& end);
// The lightning between and on two coils, in a team's colour. It goes out by itself.
void ShowTeslaWall(AcBattleSkillTeslaCoil& start, AcBattleSkillTeslaCoil& end, float duration,
                   int groupId);

}  // namespace varnex

/*
 * Answers bots' questions about lands, heroes and nearby objects by passing them on to the
 * battle's controller and flow, and gives access to a scene's debug settings. The lists are
 * returned by value, so a caller may filter its own.
 */
#include "battle/hero/components/ai_hooks.h"

#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/skills/battle_area_manager.h"
#include "battle/stage/land/stage_land.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace AcBattleAIController {

StageLandList GetLandList() { return AcBattleController::GetAllLandPoint(); }

StageLandList GetLand(int groupId) {
  StageLandList lands = GetLandList();
  // Empty references are dropped first, as the group can be read only from a land that exists.
  std::erase_if(lands,
                [&](const AcStageLand* land) { return !land || land->GroupId() != groupId; });
  return lands;
}

HeroControlList GetHeroList() { return Flow().GetAllPlayer(); }

BattleObjectList GetAreaObjects(const Vec3& position) {
  // While there is no spatial index, a bot finds nothing nearby instead of failing.
  const Ref<AcBattleAreaManager> index = AcBattleController::AreaManger();
  return index ? index->GetAreaObjects(position) : BattleObjectList{};
}

BattleObjectList GetAroundAreaObjects(const Vec3& position) {
  const Ref<AcBattleAreaManager> index = AcBattleController::AreaManger();
  return index ? index->GetAroundAreaObjects(position) : BattleObjectList{};
}

}  // namespace AcBattleAIController

bool AcBattleDebugAi::IsDefaultEnableAiMyself() {
  // Each setting checks for the singleton first, so scenes without it get false, no tree and level
  // 0.
  return IsValid() && Instance()->m_isDefaultEnableAiMyself;
}

Ptr<TreeAsset> AcBattleDebugAi::TestBt() { return IsValid() ? Instance()->m_testBt : nullptr; }

int AcBattleDebugAi::AiLivel() { return IsValid() ? Instance()->m_aiLevel : 0; }

void AcBattleDebugAi::Describe(Schema<AcBattleDebugAi>& schema) {
  schema.VARNEX_FIELD(m_isDefaultEnableAiMyself);
  schema.VARNEX_FIELD(m_testBt);
  schema.VARNEX_FIELD(m_aiLevel);
}

VARNEX_COMPONENT(AcBattleDebugAi);

}  // namespace varnex

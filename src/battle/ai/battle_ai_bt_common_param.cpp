/*
 * Keeps one set of battle-wide numbers for bots to compare, and lets a scene give one placed bot
 * its team. The first update of a running battle gathers the lands, and the updates after it
 * recount how many each team holds. Outside a running battle the numbers keep their last values.
 */
#include "battle/ai/battle_ai_bt_common_param.h"

#include "battle/ai/battle_hero_ai_bt.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_utility.h"
#include "battle/stage/land/stage_land.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleAiBtCommonParam::Describe(Schema<AcBattleAiBtCommonParam>& schema) {
  schema.VARNEX_FIELD(m_gameTime);
  schema.VARNEX_FIELD(m_totalBaseCount);
  schema.VARNEX_FIELD(m_captureBaseCountBlue);
  schema.VARNEX_FIELD(m_captureBaseCountRed);
  schema.VARNEX_FIELD(m_teamLevelBlue);
  schema.VARNEX_FIELD(m_teamLevelRed);
  schema.VARNEX_FIELD(m_isDebugNotUpdate);
}

VARNEX_COMPONENT(AcBattleAiBtCommonParam);

void AcBattleAiBtCommonParam::OnCreate() {
  Singleton::OnCreate();
  m_updateState = EUpdateState::Setup;
}

void AcBattleAiBtCommonParam::OnUpdate() {
  if (m_isDebugNotUpdate || !AcBattleUtility::IsBattleRunning()) return;
  m_gameTime = Flow().GameTimer();
  if (m_updateState == EUpdateState::Setup) {
    // The list is gathered once and not refreshed, and both counts stay 0 until the next update.
    m_stageLandLink = AcBattleController::GetAllLandPoint();
    m_totalBaseCount = static_cast<int>(m_stageLandLink.size());
    m_captureBaseCountBlue = 0;
    m_captureBaseCountRed = 0;
    m_updateState = EUpdateState::Running;
  } else if (m_totalBaseCount > 0) {
    m_captureBaseCountBlue = CountLands(EGroupId::Blue);
    m_captureBaseCountRed = CountLands(EGroupId::Red);
  }
}

int AcBattleAiBtCommonParam::CountLands(GroupArg owner) const {
  // With five lands, two blue and one red, the counts are 2 and 1; the others fall into neither.
  return static_cast<int>(std::ranges::count_if(m_stageLandLink, [&](const AcStageLand* land) {
    return land && land->GroupId() == owner.id;
  }));
}

void AcBattleAiBtDebugParam::Describe(Schema<AcBattleAiBtDebugParam>& schema) {
  schema.VARNEX_FIELD(m_btLink).Required();
  schema.VARNEX_FIELD(m_groupId);
}

VARNEX_COMPONENT(AcBattleAiBtDebugParam);

void AcBattleAiBtDebugParam::OnCreate() {
  Singleton::OnCreate();
  StartRoutine(SetGroupOnceLoaded());
}

Routine AcBattleAiBtDebugParam::SetGroupOnceLoaded() {
  // Waits because SetGroupId does nothing before the tree exists, and Attach writes the group
  // given to Load, which would replace one set earlier.
  co_await Until([this] { return !m_btLink || m_btLink->IsReady(); });
  if (m_btLink) m_btLink->SetGroupId(static_cast<int>(m_groupId));
}

}  // namespace varnex

/*
 * Polls a land's group id on every update and acts only when it differs from the last one seen, so
 * the clips are started by a change and not by each frame.
 */
#include "battle/stage/gimmicks/stage_land_gimmick_wall.h"

#include "battle/stage/land/stage_land.h"
#include "engine/anim/animator.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr int32_t stateHash_MoveUp = AnimHash("Base Layer.MoveUp");
constexpr int32_t stateHash_MoveDown = AnimHash("Base Layer.MoveDown");

void Move(const std::vector<Ref<Animator>>& walls, bool isUp) {
  const int32_t state = isUp ? stateHash_MoveUp : stateHash_MoveDown;
  for (Animator* wall : walls) {
    // A wall already in the wanted state is left alone, or its clip would start over.
    if (wall && !wall->CurrentState().IsName(state)) wall->Play(state);
  }
}

}  // namespace

void AcStageLandGimmickWall::Describe(Schema<AcStageLandGimmickWall>& schema) {
  schema.VARNEX_FIELD(stageLand);
  schema.VARNEX_FIELD(gimmickWallBlueList);
  schema.VARNEX_FIELD(gimmickWallRedList);
}
VARNEX_COMPONENT(AcStageLandGimmickWall);

void AcStageLandGimmickWall::OnUpdate() {
  if (!stageLand || stageLand->CompleteGroupId() == m_shownGroupId) return;
  // Remembered before the team test: an id of neither team leaves the walls as they stand, yet a
  // team's return afterwards counts as a change.
  m_shownGroupId = stageLand->CompleteGroupId();
  const auto holder = static_cast<EGroupId>(m_shownGroupId);
  if (holder != EGroupId::Blue && holder != EGroupId::Red) return;
  Move(gimmickWallBlueList, holder == EGroupId::Blue);
  Move(gimmickWallRedList, holder == EGroupId::Red);
}

}  // namespace varnex

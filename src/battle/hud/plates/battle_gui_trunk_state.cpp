/*
 * Shows a trunk's life ratio as a bar over the trunk. Setup binds the control, the trunk and the
 * owner and leaves the bar hidden; after that the base class's late update calls UpdatePlate,
 * which either hides the bar or moves it over the trunk and refills it.
 */
#include "battle/hud/plates/battle_gui_trunk_state.h"

#include "battle/actions/hero_action_trunk.h"
#include "battle/actions/hero_action_trunk_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_types.h"
#include "battle/rules/battle_utility.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"

namespace varnex {

VARNEX_COMPONENT(AcBattleGuiTrunkState);

void AcBattleGuiTrunkState::Setup(const Ptr<AcHeroActionTrunkControl>& control,
                                  AcHeroActionTrunk& trunk, const Ptr<AcBattlePlayer>& owner,
                                  const PlateSettings& settings) {
  m_control = control;
  m_trunk = trunk;
  m_battlePlayerLink = owner;
  m_settings = settings;
  m_posOffsetPlayer = trunk.m_guiNamePosOffset;
  // The owner is dereferenced here for the team's colour, so it must not be null.
  m_imgHp->SetColor(AcBattleUtility::GetTeamColor(owner->GroupId()));
  SelectLayout(false);
}

void AcBattleGuiTrunkState::UpdatePlate(const AcBattleHero& /*hero*/, const Camera& camera) {
  if (!m_trunk || m_trunk->IsFree() ||
      AcBattleController::GetCameraMode() == EBattleCameraMode::Overhead)
    return SelectLayout(false);
  Follow(m_trunk->Object().Position(), camera);
  m_imgHp->SetFillAmount(m_control->GetRatioHp());
}

}  // namespace varnex

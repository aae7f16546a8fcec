/*
 * Aims the directional light relative to the local hero and later hands it back to the battle
 * controller. Angle and power are only stored by the setters and take effect at the next
 * AdaptSpecialLight. m_effectState remembers whether there is anything to revert.
 */
#include "battle/rules/presentation/battle_light_effect.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "engine/render/lighting.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleLightEffect::Describe(Schema<AcBattleLightEffect>& schema) {
  schema.VARNEX_FIELD(m_specialLightRot);
  schema.VARNEX_FIELD(m_specialLightPower);
}
VARNEX_COMPONENT(AcBattleLightEffect);

void AcBattleLightEffect::OnCreate() {
  Singleton::OnCreate();
  // Keeps the configured angle before SetSpecialLightRot can overwrite it.
  m_defaultSpecialLightRot = m_specialLightRot;
}

void AcBattleLightEffect::AdaptSpecialLight() {
  const Light* light = AcBattleController::GetDirectionalLight();
  const Ptr<AcBattlePlayer> owner = AcBattlePlayerManager::GetBattlePlayerOwner();
  if (!IsValid() || !light || !owner) return;
  AcBattleLightEffect& self = *Instance();
  // The offset turns with the hero: facing 90 degrees with an offset of 180 puts the light at 270.
  light->Object().SetRotation(owner->HeroLink()->Object().Rotation() *
                              FromEuler(self.m_specialLightRot));
  AcBattleController::AdaptDirectionalLightIntensityHeroSpecial(self.m_specialLightPower);
  self.m_effectState = EEffectState::Special;
}

void AcBattleLightEffect::RevertDefault() {
  if (!IsValid() || Instance()->m_effectState == EEffectState::None) return;
  AcBattleController::RevertDirectionalLightDefault();
  Instance()->m_effectState = EEffectState::None;
}

void AcBattleLightEffect::SetSpecialLightRot(const Vec3& rotation, float lightPower) {
  if (!IsValid()) return;
  Instance()->m_specialLightRot = rotation;
  Instance()->m_specialLightPower = lightPower;
}

void AcBattleLightEffect::SetDefaultSpecialLightRot() {
  // The power returns to 1, not to the value configured in the scene.
  if (IsValid()) SetSpecialLightRot(Instance()->m_defaultSpecialLightRot, 1);
}

}  // namespace varnex

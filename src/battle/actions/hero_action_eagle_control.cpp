/*
 * Sends the hero's eagle at an enemy or calls it back. Initialize creates the bird and hands it
 * its owner and skill. During a hold UpdateChoice passes the choosable objects that count as prey
 * to Choose, and Release gives the result, which may be null, to the eagle as its new enemy.
 */
#include "battle/actions/hero_action_eagle_control.h"

#include "battle/actions/hero_action_eagle.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/rules/battle_controller.h"
#include "engine/scene/schema.h"
#include "masterdata/records/vocabulary/hero_kinds.h"

namespace varnex {

void AcHeroActionEagleControlParam::Describe(Schema<AcHeroActionEagleControlParam>& schema) {
  schema.VARNEX_FIELD(m_PrefabEagle).Required();
}

VARNEX_COMPONENT(AcHeroActionEagleControlParam);

bool AcHeroActionEagleControl::IsPrey(AcBattleObject& object) {
  const AcBattleHeroControl* hero = AcBattleController::GetHeroOf(object);
  if (!hero || object.IsHide() || object.IsInvisible()) return false;
  // This one vanishes when it uses its action.
  return hero->HeroId() != MASTER_HERO_ID::AT_CG00 || !hero->Hero()->IsHeroActionAfter();
}

void AcHeroActionEagleControl::Initialize() {
  const SceneObject* bird = Own(AcBattleFactory::Instance()->CreateEffect(
      "fx_eg00_eagle_01", Hero().Position(), kNoRotation, kOne, 1, nullptr, false, true));
  m_eagle = bird ? bird->GetComponent<AcHeroActionEagle>() : nullptr;
  if (m_eagle) m_eagle->Setup(Control(), *Skill());
}

void AcHeroActionEagleControl::StartInternal() {
  ChoosingAction::StartInternal();
  ShowReadyRing(true);
}

void AcHeroActionEagleControl::UpdateChoice() {
  BattleObjectList candidates = GetChoosableObjects();
  std::erase_if(candidates, [](const auto& object) { return !IsPrey(*object); });
  Choose(candidates);
}

void AcHeroActionEagleControl::Release(Vec3 to) {
  // With nothing chosen, a release still counts while the eagle has an enemy: SetEnemy then
  // receives null, which drops that enemy. With neither, no attack is run.
  if (!m_eagle || (!Chosen() && !m_eagle->Enemy())) return;
  RunAttack(to);
  m_eagle->SetEnemy(Chosen(), false);
}

}  // namespace varnex

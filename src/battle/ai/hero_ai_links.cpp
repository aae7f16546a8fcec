/*
 * Attaches an AI component to a hero's controller and passes on the switches that turn it on and
 * off. The factory adds the component to the controller's scene object, then the controller stores
 * it and loads the tree. While no component is set, the queries answer false and the switches do
 * nothing.
 */
#include "battle/ai/battle_hero_ai_bt.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/rules/battle_utility.h"

namespace varnex {

// The hero's controller and the factory are below the bots and know their component only by name;
// the parts of them that create and switch it are defined here, where its type is known.

bool AcBattleHeroControl::IsEnableAI() const {
  // A non-controllable AI counts as enabled even if its own enable flag is off.
  return IsNonControllableAI() || (m_battleHeroAIBt && m_battleHeroAIBt->IsEnableAI());
}

bool AcBattleHeroControl::IsNonControllableAI() const {
  return m_battleHeroAIBt && m_battleHeroAIBt->IsNonControllableAI();
}

void AcBattleHeroControl::SetBattleHeroAI(AcBattleHeroAIBt& ai, const std::string& treeName,
                                          bool enable, int level) {
  m_battleHeroAIBt = ai;
  // The hero must already be set, as its group is read here.
  ai.Load(treeName, enable, m_hero->GroupId(), level);
}

void AcBattleHeroControl::SetIsBattleHeroAiEnable(bool enable) {
  if (m_battleHeroAIBt) m_battleHeroAIBt->SetIsEnableAI(enable);
}

void AcBattleHeroControl::SetIsScriptControllableAI(bool enable) {
  if (m_battleHeroAIBt) m_battleHeroAIBt->SetIsScriptControllableAI(enable);
}

void AcBattleHeroControl::SetNonControllableAI(bool enable) {
  // An unchanged value returns early, so the input stick is refreshed on a real change alone.
  if (!m_battleHeroAIBt || IsNonControllableAI() == enable) return;
  m_battleHeroAIBt->SetIsNonControllableAI(enable);
  AcBattleUtility::UpdateInputStickVisibleForAi();
}

void AcBattleHeroControl::SwitchIsBattleHeroAiEnable() {
  if (!m_battleHeroAIBt) return;
  const bool enable = !m_battleHeroAIBt->IsEnableAI();
  m_battleHeroAIBt->SetIsEnableAI(enable);
  // Switching off here also lets go of the current target, which SetIsBattleHeroAiEnable does not
  // do.
  if (!enable) Targeting().Release();
}

void AcBattleFactory::AddBattleHeroAI(AcBattleHeroControl* control, const std::string& aiFileName,
                                      bool isEnable, int aiLevel) {
  if (!control) return;
  auto& ai = control->Object().AddComponent<AcBattleHeroAIBt>();
  control->SetBattleHeroAI(ai, aiFileName, isEnable, aiLevel);
}

}  // namespace varnex

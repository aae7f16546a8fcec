/*
 * Passes gestures from the card slots and the hero-skill button to AcBattleController, turning a
 * card slot into its slot number. The methods are static and keep no state, so they work without
 * an instance.
 */
#include "battle/hud/controls/battle_dispatch_skill.h"

#include "battle/hud/controls/battle_gui_deck_card.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "engine/scene/schema.h"

namespace varnex {

VARNEX_COMPONENT(AcBattleDispatchSkill);

bool AcBattleDispatchSkill::ExecSkill(const AcBattleGuiDeckCard* card) {
  // False, for a null slot or a refusal by the controller, tells the slot to bring its picture
  // back instead of showing the skill as started.
  return card && AcBattleController::ExecSkillFromUI(card->SlotNo());
}

void AcBattleDispatchSkill::PrepareSkill(const AcBattleGuiDeckCard* card) {
  if (card) AcBattleController::PrepareSkillFromUI(card->SlotNo());
}

void AcBattleDispatchSkill::AbortSkill(const AcBattleGuiDeckCard* card) {
  if (card) AcBattleController::AbortSkillFromUI(card->SlotNo());
}

bool AcBattleDispatchSkill::ExecHeroSkill(const Ptr<AcBattlePlayer>& player) {
  return player && AcBattleController::ExecHeroSkillFromUI(player);
}

void AcBattleDispatchSkill::PrepareHeroSkill(const Ptr<AcBattlePlayer>& player) {
  if (player) AcBattleController::PrepareHeroSkillFromUI(player);
}

void AcBattleDispatchSkill::AbortHeroSkill(const Ptr<AcBattlePlayer>& player) {
  if (player) AcBattleController::AbortHeroSkillFromUI(player);
}

bool AcBattleDispatchSkill::EquipCard(int slot) {
  // The slot number is passed on unchecked, and the result is true whatever the controller does
  // with it.
  AcBattleController::NotifyChangeEquipCardFromUI(slot);
  return true;
}

bool AcBattleDispatchSkill::_execSkill(const Ptr<AcSkillParamGrowth>& /*skill*/) { return true; }

}  // namespace varnex

/*
 * Passes the stick, skill, card and back-step input of the HUD on to a hero, or the stick to the
 * camera while that is free. Skill input goes to the local hero and the stick to the manual
 * player's, and without such a hero the input is dropped. The Notify methods take a hero from
 * their caller instead, and check for themselves which of their effects apply to it.
 */
#include "battle/actions/hero_real.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/motion/hero_input.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/controller/if_present.h"
#include "battle/skills/buffs/battle_buff_debuff_manager.h"
#include "net/battle/network_controller.h"

// The door between the HUD and the local player's hero.
namespace varnex {

// In free camera mode the stick moves the camera alone, and the hero gets no direction from it.
void AcBattleController::OnInputStick(const Vec3& direction, bool isDash, int rotation) {
  if (GetCameraMode() == EBattleCameraMode::Free) {
    CameraManager()->OnInputStick(direction, isDash, rotation);
    return;
  }
  AcBattleHeroControl* hero = GetManualPlayer();
  if (!hero) return;
  // A hero under AI, or a game that is not running, leaves the action flag as it was; the move
  // direction below is still set.
  if (!hero->IsEnableAI() && IsGameRunning()) hero->SetIsHeroActionEnabled(isDash);
  hero->Input().SetMoveDir(direction, isDash, rotation);
}

void AcBattleController::PrepareSkillFromUI(int slot) {
  if (AcBattleHeroControl* hero = GetLocalHeroControl()) hero->Skills().PrepareSkill(slot);
}

void AcBattleController::AbortSkillFromUI(int slot) {
  if (AcBattleHeroControl* hero = GetLocalHeroControl()) hero->Skills().AbortSkill(slot);
}

// False when there is no hero, when it is not the local player's, or when SkillAttack refuses; the
// first two never reach SkillAttack.
bool AcBattleController::ExecSkillFromUI(int slot) {
  AcBattleHeroControl* hero = GetLocalHeroControl();
  return hero && hero->IsLocalPlayer() && hero->SkillAttack(slot, 0, false);
}

void AcBattleController::PrepareHeroSkillFromUI(const Ptr<AcBattlePlayer>&) {
  if (AcBattleHeroControl* hero = GetLocalHeroControl()) hero->Skills().PrepareSpecial();
}

void AcBattleController::AbortHeroSkillFromUI(const Ptr<AcBattlePlayer>&) {
  if (AcBattleHeroControl* hero = GetLocalHeroControl()) hero->Skills().AbortSpecial();
}

bool AcBattleController::ExecHeroSkillFromUI(const Ptr<AcBattlePlayer>& player) {
  AcBattleHeroControl* hero = GetLocalHeroControl();
  // The attack has to be accepted before the special's buffs are applied, so a refused one applies
  // none.
  if (!hero || !hero->IsLocalPlayer() || !hero->Skills().SpecialAttack(0, kZero, kZero))
    return false;
  if (!IsManualPlayer(player->HeroControlLink())) return false;
  AcBattleBuffDebuffManager::ExecSkill(
      hero, hero->HeroReal().HeroRealLink()->HeroSpecialRecordLink(),
      player->GetSpecialSkillParamGrowth(), ESkillSourceType::Special);
  return true;
}

void AcBattleController::NotifyExecCardSkill(Hero hero, int slot) {
  if (IsManualPlayer(hero)) AcBattleBuffDebuffManager::ExecCardSkill(hero, slot);
}

// Needs a hero that is not null. The attribute changes for whichever hero is given, but only a
// local player's change is sent, and only the manual player's is counted.
void AcBattleController::NotifyChangeEquipCardPlayer(Hero hero, int slot) {
  const EAttributeType attribute = hero->BattlePlayer()->GetCardAttribute(slot);
  hero->Attack().ChangeEquipCard(attribute);
  if (hero->IsLocalPlayer()) AcNetworkController::SendActionEquipCard(slot, hero->UserId());
  if (IsManualPlayer(hero)) BattleManager()->AddChangeAttributeCount(attribute);
}

void AcBattleController::NotifyChangeEquipCardFromUI(int slot) {
  if (const auto hero = GetLocalHeroControl()) NotifyChangeEquipCardPlayer(hero, slot);
}

void AcBattleController::OnClickBackStepButton() {
  IfPresent(GetLocalHeroControl(), &AcBattleHeroControl::InputBackStep);
}

}  // namespace varnex

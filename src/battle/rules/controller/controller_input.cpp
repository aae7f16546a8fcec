#include "battle/actions/hero_real.h"
#include "battle/flow/battle_manager_base.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/motion/hero_input.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/hud/controls/battle_stick_input.h"
#include "battle/hud/markers/battle_minimap.h"
#include "battle/players/battle_player.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/controller/if_present.h"
#include "battle/skills/buffs/battle_buff_debuff_manager.h"
#include "net/battle/network_controller.h"

// The door between the HUD and the local player's hero.
namespace varnex {

void AcBattleController::BindStick() {
  if (!m_UIStick) return;
  m_UIStick->SetPivotTransform(GetBattleCameraTransform());
  m_UIStick->SetInputCallback(&OnInputStick);
  m_UIStick->SetIsXZOnly(true);
  m_UIStick->SetIsIgnoreDashInput(false);
}

void AcBattleController::OnInputStick(const Vec3& direction, bool isDash, int rotation) {
  if (GetCameraMode() == EBattleCameraMode::Free) {
    CameraManager()->OnInputStick(direction, isDash, rotation);
    return;
  }
  AcBattleHeroControl* hero = GetManualPlayer();
  if (!hero) return;
  if (!hero->IsEnableAI() && IsGameRunning()) hero->SetIsHeroActionEnabled(isDash);
  hero->Input().SetMoveDir(direction, isDash, rotation);
}

void AcBattleController::PrepareSkillFromUI(int slot) {
  if (AcBattleHeroControl* hero = GetLocalHeroControl()) hero->Skills().PrepareSkill(slot);
}

void AcBattleController::AbortSkillFromUI(int slot) {
  if (AcBattleHeroControl* hero = GetLocalHeroControl()) hero->Skills().AbortSkill(slot);
}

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

void AcBattleController::EnableStickInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreInput, false);
}

void AcBattleController::DisableStickInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreInput, true);
}

void AcBattleController::EnableDashInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreDashInput, false);
}

void AcBattleController::DisableDashInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreDashInput, true);
}

void AcBattleController::EnableMoveInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreMoveInput, false);
}

void AcBattleController::DisableMoveInput() {
  IfPresent(Stick(), &AcBattleStickInput::SetIsIgnoreMoveInput, true);
}

void AcBattleController::EnableStickInputArea() {
  IfPresent(Stick(), &AcBattleStickInput::EnableInputArea, true);
}

void AcBattleController::DisableStickInputArea() {
  IfPresent(Stick(), &AcBattleStickInput::DisableInputArea);
}

void AcBattleController::ShowInputStick() {
  IfPresent(Stick(), &AcBattleStickInput::Show, !IsReplayOrSpectate());
}

void AcBattleController::HideInputStick() { IfPresent(Stick(), &AcBattleStickInput::Hide); }

void AcBattleController::CancelInput() { IfPresent(Stick(), &AcBattleStickInput::CancelInput); }

bool AcBattleController::IsInputStick() {
  return IfPresent(Stick(), &AcBattleStickInput::IsDragging);
}

bool AcBattleController::IsTouchStick() {
  return IfPresent(Stick(), &AcBattleStickInput::IsPressing);
}

bool AcBattleController::IsLongPressStick() {
  return IfPresent(Stick(), &AcBattleStickInput::IsLongPressing);
}

bool AcBattleController::IsTapStick() { return IfPresent(Stick(), &AcBattleStickInput::IsTapped); }

int AcBattleController::GetStickTouchId() {
  return IfPresent(Stick(), &AcBattleStickInput::TouchId);
}

void AcBattleController::SetIsActiveVarnexTargetAI(bool isActive) {
  IfPresent(Stick(), &AcBattleStickInput::SetIsActiveTargetAI, isActive);
}

bool AcBattleController::IsActiveVarnexTargetAI() {
  return IfPresent(Stick(), &AcBattleStickInput::IsActiveTargetAI);
}

void AcBattleController::SetMiniMapVisible(bool isVisible) {
  IfPresent(Minimap(), &AcBattleMinimap::Show, isVisible);
}

bool AcBattleController::IsVisibleMiniMap() {
  return IfPresent(Minimap(), &AcBattleMinimap::IsShow);
}

void AcBattleController::RemoveMinimapIcon(Target object) {
  IfPresent(Minimap(), &AcBattleMinimap::RemoveIcon, object);
}

void AcBattleController::EnableMiniMap(bool isEnabled) {
  if (AcBattleMinimap* minimap = Minimap()) minimap->Object().SetActive(isEnabled);
}

}  // namespace varnex

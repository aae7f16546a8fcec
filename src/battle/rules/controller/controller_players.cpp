/*
 * Registers the heroes of a battle and answers which of them this device plays. A registration
 * goes to the player manager first, then out as notices, then to the area manager if there is one.
 * The hero played here is stored in m_localPlayer, but only outside replays and watched battles.
 * The IsManualPlayer overloads read it through GetManualPlayer, so they answer false while none is
 * stored.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/controller/if_present.h"
#include "battle/skills/battle_area_manager.h"
#include "protocol/structure/player.h"

namespace varnex {
void AcBattleController::SetManualPlayer(const Ptr<structure::Player>& info, Hero hero) {
  Instance()->_setManualPlayer(info, hero);
}

void AcBattleController::_setManualPlayer(const Ptr<structure::Player>& info, Hero hero) {
  const Ptr<AcBattlePlayer> player =
      AcBattlePlayerManager::RegistPlayer(info, EUserType::Owner, hero);
  SetupVarnex(hero, info->groupId);
  // Replays and watched battles have no hero of their own here, so neither m_localPlayer nor the
  // deck is bound, while the later notices still go out.
  if (!IsReplayOrSpectate()) {
    m_localPlayer = hero;
    Notices().ownDeckBound.Emit(player);
  }
  Notices().waitingForGameStart.Emit();
  Notices().ownHeroRegistered.Emit(info, hero);
  if (m_AreaManager) m_AreaManager->RegistDynamicObject(*hero->Hero());
}

void AcBattleController::AddPlayer(const Ptr<structure::Player>& info, EUserType userType,
                                   Hero hero) {
  Instance()->_addPlayer(info, userType, hero);
}

void AcBattleController::_addPlayer(const Ptr<structure::Player>& info, EUserType userType,
                                    Hero hero) {
  AcBattlePlayerManager::RegistPlayer(info, userType, hero);
  Notices().heroRegistered.Emit(info, hero);
  if (m_AreaManager) m_AreaManager->RegistDynamicObject(*hero->Hero());
}

void AcBattleController::SetupVarnex(Hero hero, int groupId) {
  Instance()->_setupVarnex(hero, groupId);
}

void AcBattleController::_setupVarnex(Hero hero, int groupId) {
  Notices().varnexSetUp.Emit(hero, groupId);
}

// Null without a controller as well as before a hero is stored.
Ref<AcBattleHeroControl> AcBattleController::GetLocalHeroControl() {
  return IfPresent(Current(), &AcBattleController::m_localPlayer);
}

Ref<AcBattleHeroControl> AcBattleController::GetManualPlayer() {
  return IsReplayOrSpectate() ? nullptr : GetLocalHeroControl();
}

// Without the first test a null hero would equal a missing manual player and count as the own one.
bool AcBattleController::IsManualPlayer(Hero hero) { return hero && hero == GetManualPlayer(); }

bool AcBattleController::IsManualPlayer(Target body) {
  const AcBattleHeroControl* own = GetManualPlayer();
  return own && body && own->Hero().Get() == body.Get();
}

bool AcBattleController::IsManualPlayer(int userId) {
  const AcBattleHeroControl* own = GetManualPlayer();
  return own && own->UserId() == userId;
}

// Asks the stored local hero directly, without the replay test of GetManualPlayer.
bool AcBattleController::IsManualPlayerCapturing() {
  const AcBattleHeroControl* own = GetLocalHeroControl();
  return own && own->Hero()->Object().IsActive() && own->IsInCapturing();
}

// 0 stands for no local hero.
int AcBattleController::GetLocalPlayerGroupId() {
  const AcBattleHeroControl* own = GetLocalHeroControl();
  return own ? own->Hero()->GroupId() : 0;
}

// The type is tested before the id, because the id is looked up among players only.
Ref<AcBattleHeroControl> AcBattleController::GetHeroOf(Target body) {
  return body && body->Type() == battle::TARGET_TYPE::PLAYER ? Flow().GetPlayerHero(body->Id())
                                                             : nullptr;
}

void AcBattleController::RemoveAllPlayerAttackTarget(Target target) {
  for (AcBattleHeroControl* hero : Flow().GetAllPlayer()) {
    if (hero) hero->Attack().RemoveAttackTarget(target);
  }
}

}  // namespace varnex

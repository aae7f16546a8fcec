/*
 * Points marks at enemies and flashes the one whose enemy hits the own hero. Once the battle runs,
 * the manager pairs its marks with the enemy players. A hit notice then goes by the attacker's id
 * to the matching mark, which shows itself, plays its tweens and hides again when they end. A
 * bound mark also turns on update toward its enemy as seen on screen.
 */
#include "battle/hud/markers/battle_gui_damage_direction_manager.h"

#include "assets/ui/tween_list.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/hud_helpers.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/combat_notices.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "core/app.h"
#include "engine/anim/tween/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleGuiDamageDirection::Describe(Schema<AcBattleGuiDamageDirection>& schema) {
  schema.VARNEX_FIELD(m_twTarget);
  schema.VARNEX_FIELD(m_twgrpEmitDamage);
}
VARNEX_COMPONENT(AcBattleGuiDamageDirection);

void AcBattleGuiDamageDirection::_onAwake() {
  m_twTarget.Initialize(true);
  m_twgrpEmitDamage.Initialize();
  m_twgrpEmitDamage.RegistTweenListEndCallback(this,
                                               [this] { m_twTarget.SetIsTargetActive(false); });
}

bool AcBattleGuiDamageDirection::IsTarget(int objectId) const {
  // The hero is looked up afresh on each call; a mark without a player or a hero matches no id.
  return m_targetLink && m_targetLink->HeroLink() && m_targetLink->HeroLink()->Id() == objectId;
}

void AcBattleGuiDamageDirection::EmitDamage() {
  m_twTarget.SetIsTargetActive(true);
  m_twgrpEmitDamage.Play(true);
  // Turns the mark at once, so that it does not first show the direction of an earlier update.
  OnUpdate();
}

void AcBattleGuiDamageDirection::OnUpdate() {
  if (!m_targetLink || !m_targetLink->HeroLink()) return;
  const Ptr<AcBattlePlayer> own = AcBattlePlayerManager::GetBattlePlayerOwner();
  const Camera* camera = App::MainCamera();
  if (!own || !own->HeroLink() || !camera) return;

  const Vec3 enemy = camera->WorldToScreenPoint(m_targetLink->HeroLink()->Position());
  // With the enemy at (900, 500) and the own hero at (600, 500), this is (300, 0) and the heading
  // -90; with the enemy behind the camera it is flipped to (-300, 0), heading 90.
  const Vec2 way(enemy - camera->WorldToScreenPoint(own->HeroLink()->Position()));
  // What lies behind the camera is projected to the opposite side.
  Object().SetLocalEulerAngles({0, 0, HudHelpers::HeadingOf(enemy.z < 0 ? -way : way)});
}

void AcBattleGuiDamageDirectionManager::Describe(
    Schema<AcBattleGuiDamageDirectionManager>& schema) {
  schema.VARNEX_FIELD(m_damageDirList);
}
VARNEX_COMPONENT(AcBattleGuiDamageDirectionManager);

Routine AcBattleGuiDamageDirectionManager::BindEnemies() {
  co_await Until(AcBattleUtility::IsBattleRunning);
  // Marks left unbound match no attacker, so replays and spectated battles show no flashes.
  if (AcBattleController::IsReplayOrSpectate()) co_return;
  const auto enemies = AcBattlePlayerManager::GetEnemyTeamBattlePlayerArray();
  // Stops at the shorter list: with 3 enemies and 5 marks, the last two marks stay unbound.
  for (size_t i = 0; i < std::min(enemies.size(), m_damageDirList.size()); ++i)
    m_damageDirList[i]->RegistTargetPlayer(enemies[i]);
}

void AcBattleGuiDamageDirectionManager::EmitDamage(int attackerId) {
  if (!IsValid()) return;
  for (AcBattleGuiDamageDirection* mark : Instance()->m_damageDirList) {
    if (mark->IsTarget(attackerId)) return mark->EmitDamage();
  }
}

namespace {

// Initializing this constant is what registers the handler, which needs no manager yet: EmitDamage
// drops notices while there is none.
const bool kHearsNotices = HearNotice<OwnHeroHitBy>(
    [](int attackerId) { AcBattleGuiDamageDirectionManager::EmitDamage(attackerId); });

}  // namespace

}  // namespace varnex

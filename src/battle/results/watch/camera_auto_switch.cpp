/*
 * Decides when the camera of a watched battle moves to another player, and to whom. Update runs
 * down two timers, one for the time between choices and one for a pause after a switch, and calls
 * Choose when the first is due. Choose compares the points that _calcCameraSwitchPoint gives each
 * candidate, but a special attack outranks any total. A null result means that the camera stays
 * where it is. LoadTunables replaces the intervals and the weights of the points with those from
 * the master data.
 */
#include "battle/results/watch/camera_auto_switch.h"

#include "app/config_param.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/motion/hero_contacts.h"
#include "battle/players/battle_player.h"
#include "battle/presentation/camera/live_camera.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "battle/stage/land/stage_land.h"
#include "core/time/game_timer.h"
#include "masterdata/records/tunable.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

// An enemy further away than this earns no points.
constexpr float kFarDistance = 100;
// A land that has grown by this much is not worth watching.
constexpr float kDullLandGrowth = 10;
// With at least this many guards, a land still earns points once its capture has succeeded.
constexpr int kContestedGuardCount = 2;

// BLUE and RED keep the camera to one team, and ON admits both. OFF does not get this far, because
// Update returns first.
bool IsCandidate(CameraAutoSwitch::Setting setting, const AcBattlePlayer& player) {
  const GroupArg group = player.GroupId();
  if (setting == CameraAutoSwitch::Setting::BLUE) return group.Is(EGroupId::Blue);
  if (setting == CameraAutoSwitch::Setting::RED) return group.Is(EGroupId::Red);
  return true;
}

// Null if the victim is alive, or if the killer is not a hero of a listed player or has died too.
// Testing `killer` keeps an empty reference from matching a player whose own link is empty.
Ptr<AcBattlePlayer> LivingKillerOf(const AcBattlePlayer& victim, const BattlePlayerList& players) {
  if (!victim.IsDead()) return nullptr;
  const Ref<AcBattleHeroControl> killer =
      AcBattleController::GetHeroOf(victim.HeroControlLink()->KillerObj);
  for (const Ptr<AcBattlePlayer>& player : players) {
    if (killer && player->HeroControlLink() == killer && !player->IsDead()) return player;
  }
  return nullptr;
}

}  // namespace

void CameraAutoSwitch::LoadTunables() {
  // The two records are looked up separately, and a missing one leaves its values as they were.
  if (const auto points = AcMasterDataAll::GetById("REPLAY_CAMERA_AUTO_SWITCHING")) {
    CAMERA_INTERVAL = TunableParam(*points, 1);
    CAMERA_POINT_DIST = TunableParam(*points, 2);
    CAMERA_POINT_CAPTURE_AREA = TunableParam(*points, 3);
    CAMERA_POINT_TARGETED = TunableParam(*points, 4);
    CAMERA_POINT_IN_ENEMY_AREA = TunableParam(*points, 5);
    CAMERA_POINT_UNFAVORABLE = TunableParam(*points, 6);
  }
  if (const auto pause = AcMasterDataAll::GetById("REPLAY_CAMERA_AUTO_SWITCHING2")) {
    CAMERA_IGNORE_INTERVAL = TunableParam(*pause, 1);
  }
}

Ptr<AcBattlePlayer> CameraAutoSwitch::Update(const BattlePlayerList& players,
                                             const Ptr<AcBattlePlayer>& watched) {
  // The mark is taken and cleared before the early return, so a selection made while switching is
  // off does not start a pause later.
  const bool wasSelected = std::exchange(m_isCameraSwitch, false);
  const auto setting = static_cast<Setting>(AcConfigParam::CameraAutoSwitching());
  if (setting == Setting::OFF || !AcBattleController::IsGameRunning()) return nullptr;

  // Unscaled time keeps the intervals in real seconds, whatever the time scale of the battle.
  const float seconds = AcGameTimer::System().unscaledDeltaTime();
  m_cameraUpdateTimer -= seconds;
  m_cameraIgnoreSwitchTimer =
      wasSelected ? CAMERA_IGNORE_INTERVAL : m_cameraIgnoreSwitchTimer - seconds;
  if (m_cameraUpdateTimer > 0) return nullptr;

  // Adding instead of assigning carries the overshoot over: with an interval of 5 and the timer at
  // -0.2, the next choice is due in 4.8 seconds.
  m_cameraUpdateTimer += CAMERA_INTERVAL;
  const Ptr<AcBattlePlayer> next = Choose(setting, players, watched);
  if (next) m_cameraIgnoreSwitchTimer = CAMERA_IGNORE_INTERVAL;
  return next;
}

Ptr<AcBattlePlayer> CameraAutoSwitch::Choose(Setting setting, const BattlePlayerList& players,
                                             const Ptr<AcBattlePlayer>& watched) const {
  // Following the killer goes before any points and does not wait for the pause to end.
  if (setting == Setting::ON && watched) {
    if (const Ptr<AcBattlePlayer> killer = LivingKillerOf(*watched, players)) return killer;
  }

  Ptr<AcBattlePlayer> best;
  CameraAutoSwitchPointInfo bestPoints;
  std::optional<CameraAutoSwitchPointInfo> own;
  for (const Ptr<AcBattlePlayer>& player : players) {
    if (!IsCandidate(setting, *player) || !player->IsHeroControllerLinked()) continue;
    const CameraAutoSwitchPointInfo points = _calcCameraSwitchPoint(*player, players);
    if (player == watched) own = points;
    // The first candidate is taken whatever its points, and after that only a higher total
    // replaces the best, so totals of 30, 45 and 45 give the second player. Once the best is in a
    // special attack nobody replaces them, so the first such player in the list wins.
    const bool isBetter = points.isHeroSkill || points.total() > bestPoints.total();
    if (!best || (isBetter && !bestPoints.isHeroSkill)) {
      best = player;
      bestPoints = points;
    }
  }

  // The watched player was not scored, for instance a red one under BLUE. The camera then goes to
  // the best candidate at once, without regard to the pause.
  if (!own) return best;
  if (own->isHeroSkill) return nullptr;
  // If the watched player is the best, the totals are equal and the camera stays. Another player's
  // higher total counts only after the pause, while a special attack cuts in at any time.
  const bool winsOnPoints = own->total() < bestPoints.total() && m_cameraIgnoreSwitchTimer <= 0;
  return bestPoints.isHeroSkill || winsOnPoints ? best : nullptr;
}

CameraAutoSwitchPointInfo CameraAutoSwitch::_calcCameraSwitchPoint(
    const AcBattlePlayer& player, const BattlePlayerList& players) const {
  AcBattleHero& hero = *player.HeroLink();
  CameraAutoSwitchPointInfo points;
  // Starting at the limit makes the distance points 0 when no enemy is nearer than that. With the
  // nearest at 25 and a weight of 40, they come to 75 / 100 * 40 = 30.
  float nearest = kFarDistance;
  for (const Ptr<AcBattlePlayer>& enemy : players) {
    if (enemy->IsGroupId(player.GroupId()) || !enemy->HeroLink()) continue;
    const Vec3 position = enemy->HeroLink()->Object().Position();
    nearest = std::min(nearest, Distance(hero.Object().Position(), position));
    // Adds up over the enemies, so three who target this hero earn three times the points.
    if (enemy->GetTargetBattleObject() == &hero) points.targeted += ToInt(CAMERA_POINT_TARGETED);
  }
  points.dist = ToInt((kFarDistance - nearest) / kFarDistance * CAMERA_POINT_DIST);
  points.captureArea = CapturePoints(player);
  if (AcBattleUtility::IsInArea(&hero, player.GroupId(), true)) {
    points.inEnemyArea = ToInt(CAMERA_POINT_IN_ENEMY_AREA);
  }
  if (AcBattleController::CalcWinnerGroup() != player.GroupId()) {
    points.unfavorable = ToInt(CAMERA_POINT_UNFAVORABLE);
  }
  // The ending counts as well, so the camera does not leave a special attack before it is over.
  points.isHeroSkill = hero.IsSpecialAttaking() || hero.IsSpecialAttackEnding();
  return points;
}

int CameraAutoSwitch::CapturePoints(const AcBattlePlayer& player) const {
  AcBattleHero& hero = *player.HeroLink();
  if (!hero.IsLandCapturing()) return 0;
  const AcBattleObject* entered = player.HeroControlLink()->Contacts().EnteredCapturingLand();
  if (const auto* land = dynamic_cast<const AcStageLand*>(entered)) {
    // A land of size 1 earns the full points, one of size 6 half of them (1 - 5 / 10), and one of
    // size 11 or more none.
    const float share = Clamp01(1 - (land->AreaSize() - 1) / kDullLandGrowth);
    return FloorToInt(share * CAMERA_POINT_CAPTURE_AREA);
  }
  // Reached when the entered object is missing or is not a land. A capture that has just succeeded
  // then earns all the points or none, depending on the guards of the lands the hero has entered.
  if (!hero.IsLandCaptureSuccess()) return 0;
  for (const Ref<AcStageLand>& land : AcBattleController::GetEnteredBattleObjectArea(&hero)) {
    if (land->GuardingCount() >= kContestedGuardCount) return ToInt(CAMERA_POINT_CAPTURE_AREA);
  }
  return 0;
}

}  // namespace varnex

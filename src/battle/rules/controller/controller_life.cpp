#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/hero_state.h"
#include "battle/players/battle_param.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/presentation/battle_fx_hero_death_voxel.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/camera/camera_steps.h"
#include "battle/rules/camera/player_camera.h"
#include "battle/rules/presentation/rule_effects.h"
#include "engine/physics/physics.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "net/battle/network_controller.h"

// Death and respawn. The device that operates a hero starts both; every device carries them out.
namespace varnex {
namespace {

using Controller = AcBattleController;

constexpr Vec3 kRebirthProbeLift{0, 0.5f, 0};
constexpr float kRebirthProbeReach = 200;

struct Pose {
  Vec3 position;
  Quat rotation;
};

void ShowDeath(AcBattleHeroControl& victim) {
  AcCameraManager& cameras = *Controller::CameraManager();
  AcPlayerCamera& camera = *cameras.PlayerCamera();
  if (Controller::IsManualPlayer(victim)) {
    cameras.StopPlayerCameraAnimation();
    if (!victim.Hero()->IsEnableRebirthBuff()) camera.PlayDead();
  } else if (camera.IsPlayDead() && cameras.TargetTrans1() == &victim.Hero()->Object()) {
    // The killer that the dead player was watching is gone too.
    cameras.StopPlayerCameraAnimation();
    if (!Controller::IsReplayOrSpectate()) Controller::SetFreeCamera();
  }
  if (Controller::IsCutinCameraOwner(victim)) cameras.StopCutinCameraAnimation();
}

void ShowKill(AcBattleHeroControl& killer) {
  if (!Controller::IsManualPlayer(killer) || !Controller::IsPlayerCameraOwner(killer)) return;
  const CameraRecordPtr finish = killer.State().GetFinishCameraParam();
  if (!finish) return;
  PlayerRig()->SetFinishCameraParam(finish, AcBattleParam::Instance()->CAMERA_HERO_FINISH_TIME);
  PlayerRig()->PlayKill();
}

void CountKill(AcBattleHeroControl& killer, battle::DEATH_REASON reason) {
  IBattleFlow& manager = *Controller::BattleManager();
  if (Controller::IsManualPlayer(killer)) manager.AddKillCount(reason);
  if (Controller::GetLocalPlayerGroupId() == killer.BattlePlayer()->GroupId()) {
    manager.AddKillCountMyTeam(reason);
  } else {
    manager.AddKillCountOtherTeam(reason);
  }
}

// Where the hero fell, unless that is over a pit.
Pose RebirthPose(const AcBattleHero& body) {
  Pose pose{body.Position(), body.Object().Rotation()};
  if (body.IsOverrideRebirthPosition())
    pose = {body.OverrideRebirthPosition(), body.OverrideRebirthRotation()};
  if (!Physics::Raycast(pose.position + kRebirthProbeLift, kDown, kRebirthProbeReach,
                        Controller::GroundMask())) {
    pose.position = body.LastGroundPosition();
  }
  return pose;
}

// A respawn is a cut, as the hero's warp to its base is: every hero rises at once, where its
// fallen pose lay at the respawn point for the frame that the body took to see it alive and the
// next that it blended out of it. The view of the hero in view stands behind it with the record of
// the respawn's motion in the same frame, where it kept the fallen hero's record, looking down,
// until the hero's next update saw its new state, and glided in from wherever the death had left
// it, off the hero by as far as it had lagged.
void ShowRespawn(AcBattleHeroControl& hero) {
  if (Flow().IsGameResultCutting()) return;
  hero.Hero()->CutToRespawn();
  if (!Controller::IsPlayerCameraOwner(&hero)) return;
  Controller::SetPlayerCameraParam(&hero,
                                   hero.State().GetStateCameraParam(AcBattleHero::RespawnHash));
  Controller::SkipPlyaerCameraInterporlation();
}

Pose BasePose(const AcBattleHeroControl& hero) {
  const SceneObject& point =
      *Controller::GetRespawnPoint(hero.Hero()->GroupId(), hero.RespawnPointId());
  return {point.Position(), point.Rotation()};
}

}  // namespace

void AcBattleController::NotifyDeadPlayer(Hero victim, const AttackParam& lastDamage, bool isWeak) {
  if (victim->Life().IsDeadDelay()) {
    victim->Life().DelayDead(lastDamage, isWeak);
    return;
  }
  const Ref<AcBattleHeroControl> killer = GetHeroOf(lastDamage.owner);
  const battle::DEATH_REASON reason =
      AcBattlePlayerManager::OnDeath(victim->Hero(), lastDamage, isWeak);
  BattleManager()->SetLastKillPlayer(victim->UserId(), killer ? killer->UserId() : 0);
  victim->Life().Dead();
  victim->Hero()->SetMutekiTimer(0);
  AcBattleFxHeroDeathVoxel::Death(victim->UserId());
  ShowDeath(*victim);
  if (!killer) return;
  ShowKill(*killer);
  if (killer != victim) CountKill(*killer, reason);
}

void AcBattleController::NotifyRespawnPlayer(Hero hero, bool ignoreRebirthBuff) {
  Instance()->_notifyRespawnPlayer(hero, ignoreRebirthBuff);
}

void AcBattleController::_notifyRespawnPlayer(Hero hero, bool ignoreRebirthBuff) {
  RespawnHero(hero, ignoreRebirthBuff);
  if (hero->IsLocalPlayer()) AcNetworkController::SendActionRespawn(hero->UserId());
  AcBattleFxHeroDeathVoxel::Revive(hero->UserId());
}

void AcBattleController::RespawnHero(Hero hero, bool ignoreRebirthBuff) {
  AcBattleHero& body = *hero->Hero();
  hero->Life().StopDelayDead();
  hero->Marks().IsRespawnByDead = true;
  const bool isReborn = !ignoreRebirthBuff && body.IsEnableRebirthBuff();
  const Pose pose = isReborn ? RebirthPose(body) : BasePose(*hero);
  if (isReborn) {
    AttachEffect(m_fxRebirthName, &body.Object());
    body.RemoveBuffDebuff(MASTER_CARD_ID::SKILL_HERO_REBIRTH);
  }
  if (IsManualPlayer(hero)) {
    SetPlayerCamera(nullptr);
    CancelVarnexTarget(hero);
    m_CameraManager->EnablePositionInterpolation(
        AcBattleParam::Instance()->CAMERA_HERO_RESPAWN_INTER);
    PlayerRig()->EndDead();
  }
  hero->Life().Respawn(pose.position, pose.rotation);
  ShowRespawn(*hero);
  body.ClearOverrideRebirthPosition();
  if (IsManualPlayer(hero) && hero->KillerObj)
    hero->KillerObj->ChangeModelLayer(LAYER_ID_DEFAULT());
  hero->KillerObj = nullptr;
}

}  // namespace varnex

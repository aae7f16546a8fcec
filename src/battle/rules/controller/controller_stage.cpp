/*
 * Completes land captures and passes questions and orders about the stage on to the stage manager.
 * Most methods go through IfPresent, so a scene without a stage manager answers false, 0, null or
 * an empty list, and orders to it do nothing. Nothing about the stage is stored here, so each call
 * asks the stage manager afresh. A few methods combine its answers, such as leaving the entered
 * lands or picking the light for the battle's start.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/controller/if_present.h"
#include "battle/rules/object/battle_object.h"
#include "battle/rules/queries/teams.h"
#include "battle/stage/gimmicks/stage_jet.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/stage_relay_point.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "net/battle/network_controller.h"
#include "protocol/structure/geometry.h"

// The stage, its lands and its light.
namespace varnex {

// Runs the capture on this device, and on the host also sends it over the network. The battle
// manager, the land and the hero must exist, since they are used without a test.
void AcBattleController::NotifyCompleteCapture(const Ref<AcStageLand>& land, Hero hero) {
  IBattleFlow& manager = *BattleManager();
  // Called for each completed capture; nothing here tests whether it is the first.
  manager.SetFirstLandCaptureGroup(hero->Hero()->GroupId());
  if (IsHost()) {
    std::vector<int> capturers;
    // Collected before CaptureLand runs, so the message names the heroes that stood in the list
    // when the capture completed.
    for (const AcBattleHeroControl* capturer : land->CapturingHeroList()) {
      if (capturer) capturers.push_back(capturer->Hero()->Id());
    }
    AcNetworkController::SendCaptureLand(land->Id(), hero->Hero()->Id(), capturers);
  }
  land->CaptureLand(hero.Get());
  // Counts only what the local hero captures, one for each land.
  if (hero == GetLocalHeroControl()) manager.AddLandCaptureCount(1);
}

StageLandList AcBattleController::GetEnteredBattleObjectArea(Target object) {
  StageLandList lands;
  GetEnteredBattleObjectArea(object, lands);
  return lands;
}

void AcBattleController::LeaveEnteredBattleObjectArea(Target object) {
  for (AcStageLand* land : GetEnteredBattleObjectArea(object)) land->OnLeave(object);
}

void AcBattleController::LeaveEnteredBattleObjectArea(Hero hero) {
  for (AcStageLand* land : GetEnteredBattleObjectArea(hero->Hero())) {
    land->OnLeave(hero->Hero());
    // Being in a land and being in its capture area are left separately. Only lands that the hero
    // has entered are asked.
    if (land->IsInCaptureArea(hero)) land->OnLeaveCaptureArea(hero);
  }
}

// One team without lands is enough, but the time after the conquest must have begun to count as
// well. Without a stage manager both land tests are false, and so is the result.
bool AcBattleController::IsEnableTimeAfterConquered() {
  return Flow().TimeAfterConquered() > kSmallestFloat &&
         (IsAllLandDestroyed(GroupArg(EGroupId::Blue).id) ||
          IsAllLandDestroyed(GroupArg(EGroupId::Red).id));
}

void AcBattleController::AdaptBattleStartDirectionalLight(bool isInvert) {
  const GroupArg group = AcBattlePlayerManager::GetBattlePlayerOwnerGroupId();
  if (!AcBattleUtility::IsGroupIdRedOrBlue(group)) return;
  // An inequality of two bools swaps the sides. Blue without inversion gives true != false and the
  // blue light; blue inverted gives true != true and the red one; red inverted gives false != true
  // and the blue one.
  if (group.Is(EGroupId::Blue) != isInvert) {
    AdaptDirectionalLightRotationWinBlue(std::nullopt, 1);
  } else {
    AdaptDirectionalLightRotationWinRed(std::nullopt, 1);
  }
}

void AcBattleController::LoadStage(int stageId) {
  if (AcStageManager* stage = StageManager()) stage->LoadStage(stageId);
}

Ref<AcBattleObject> AcBattleController::GetStageObject(const Ptr<structure::Target>& target) {
  // The number from the protocol is cast as it stands, so its values must match
  // battle::TARGET_TYPE.
  return target ? GetStageObject(static_cast<battle::TARGET_TYPE>(target->type), target->id)
                : nullptr;
}

Ref<AcBattleObject> AcBattleController::GetStageObject(battle::TARGET_TYPE type, int id) {
  return StageManager() ? StageManager()->GetStageObject(type, id) : nullptr;
}

void AcBattleController::RegistStageSyncObject(const Ref<AcStageLandFallingFloor>& floor) {
  // Nothing is kept for later, so the stage manager must exist by the time an object registers;
  // otherwise the call has no effect.
  if (AcStageManager* stage = StageManager()) stage->SetSyncObject(floor.Get());
}

void AcBattleController::RegistStageSyncObject(const Ref<AcStageTitanController>& titans) {
  if (AcStageManager* stage = StageManager()) stage->SetSyncObject(titans.Get());
}

void AcBattleController::RegistStageSyncObject(const Ref<AcStageJetManager>& jets) {
  if (AcStageManager* stage = StageManager()) stage->SetSyncObject(jets.Get());
}

bool AcBattleController::IsReadyStage() {
  return IfPresent(StageManager(), &AcStageManager::IsReady);
}

// Without a stage manager both this and IsReadyStage are false, so not loading does not mean
// ready.
bool AcBattleController::IsLoadingStage() {
  return IfPresent(StageManager(), &AcStageManager::IsLoading);
}

Ptr<const AcMasterDataArenaStageInfoRecord> AcBattleController::GetStageInfoRecord() {
  return IfPresent(StageManager(), &AcStageManager::GetStageInfoRecord);
}

std::vector<Ref<AcStageRelayPoint>> AcBattleController::GetAllRelayPoint() {
  return IfPresent(StageManager(), &AcStageManager::GetRelayPointList);
}

Ref<AcStageRelayPoint> AcBattleController::GetRelayPoint(int id) {
  return IfPresent(StageManager(), &AcStageManager::GetRelayPoint, id);
}

Ref<SceneObject> AcBattleController::GetResultPoint(int groupId, int rank) {
  return IfPresent(StageManager(), &AcStageManager::GetResultPoint, groupId, rank);
}

Ref<SceneObject> AcBattleController::GetRespawnPoint(int groupId, int pointId) {
  return IfPresent(StageManager(), &AcStageManager::GetRespawnPoint, groupId, pointId);
}

// The list is returned by value, so changing it leaves the stage's own list alone, though the
// lands in it are the same ones.
StageLandList AcBattleController::GetAllLandPoint() {
  return IfPresent(StageManager(), &AcStageManager::GetLandPointList);
}

Ref<AcStageLand> AcBattleController::GetLandPoint(int landId) {
  return IfPresent(StageManager(), &AcStageManager::GetLandPoint, landId);
}

int AcBattleController::GetCapturedLandNum(int groupId) {
  return IfPresent(StageManager(), &AcStageManager::GetCapturedLandNum, groupId);
}

// 0 without a stage manager, which NotifyGameEnd then stores as a draw.
int AcBattleController::CalcWinnerGroup() {
  return IfPresent(StageManager(), &AcStageManager::CalcWinnerGroup);
}

bool AcBattleController::IsAllLandDestroyed(int groupId) {
  return IfPresent(StageManager(), &AcStageManager::IsAllLandDestroyed, groupId);
}

// IfPresent forwards the buffer by reference, so the stage manager works on the caller's list.
// Without one the list keeps what it held.
void AcBattleController::GetEnteredBattleObjectArea(Target object, StageLandList& buffer) {
  IfPresent(StageManager(), &AcStageManager::GetEnteredBattleObjectArea, object, buffer);
}

bool AcBattleController::IsEnteredBattleObjectArea(Target object) {
  return IfPresent(StageManager(), &AcStageManager::IsEnteredBattleObjectArea, object);
}

void AcBattleController::ShowAllStageLand() {
  IfPresent(StageManager(), &AcStageManager::EnableAllLand);
}

void AcBattleController::HideAllStageLand() {
  IfPresent(StageManager(), &AcStageManager::DisableAllLand);
}

void AcBattleController::ChangeStageLands(int index) {
  IfPresent(StageManager(), &AcStageManager::ChangeLandList, index);
}

Ref<Camera> AcBattleController::GetStageCamera() {
  return IfPresent(StageManager(), &AcStageManager::GetStageCamera);
}

Ref<Light> AcBattleController::GetDirectionalLight() {
  return IfPresent(StageManager(), &AcStageManager::GetDireactionalLight);
}

// An empty rotation is passed on as it is; AdaptBattleStartDirectionalLight calls this way with a
// rate of 1.
void AcBattleController::AdaptDirectionalLightRotationWinBlue(std::optional<Quat> rotation,
                                                              float powerRate) {
  IfPresent(StageManager(), &AcStageManager::AdaptDirectionalLightRotationWinBlue, rotation,
            powerRate);
}

void AcBattleController::AdaptDirectionalLightRotationWinRed(std::optional<Quat> rotation,
                                                             float powerRate) {
  IfPresent(StageManager(), &AcStageManager::AdaptDirectionalLightRotationWinRed, rotation,
            powerRate);
}

void AcBattleController::AdaptDirectionalLightIntensityHeroSpecial(float lightPower) {
  IfPresent(StageManager(), &AcStageManager::AdaptDirectionalLightIntensityHeroSpecial, lightPower);
}

void AcBattleController::ChangeStageVisibleFromArSetting(bool isVisible) {
  IfPresent(StageManager(), &AcStageManager::ChangeStageVisible, isVisible);
}

void AcBattleController::StopSyncLand() {
  IfPresent(StageManager(), &AcStageManager::StopSyncLand);
}

void AcBattleController::AdatpFogDensity() {
  IfPresent(StageManager(), &AcStageManager::AdatpFogDensity);
}

void AcBattleController::AdatpFogDensityStart() {
  IfPresent(StageManager(), &AcStageManager::AdatpFogDensityStart);
}

void AcBattleController::AdaptDirectionalLightRotationDefault() {
  IfPresent(StageManager(), &AcStageManager::AdaptDirectionalLightRotationDefault);
}

void AcBattleController::RevertDirectionalLightDefault() {
  IfPresent(StageManager(), &AcStageManager::RevertDirectionalLightDefault);
}

void AcBattleController::EnableLiveArea() {
  IfPresent(StageManager(), &AcStageManager::EnableLiveArea);
}

void AcBattleController::DisableLiveArea() {
  IfPresent(StageManager(), &AcStageManager::DisableLiveArea);
}

// Does not call DisableLiveArea first, so switching from one team to the other is up to the
// caller.
void AcBattleController::EnableLiveAreaBlue() {
  IfPresent(StageManager(), &AcStageManager::EnableLiveAreaBlue);
}

void AcBattleController::EnableLiveAreaRed() {
  IfPresent(StageManager(), &AcStageManager::EnableLiveAreaRed);
}

}  // namespace varnex

/*
 * Loads a stage scene beside the running one, adopts its root object and passes the battle's calls
 * on to the AcStage found there. Both LoadStage forms lead to the StateLoadStage routine, which
 * fills m_loadedStage. The forwarding methods test that pointer at the time of the call and keep
 * nothing for later, so a command given before the stage is ready is lost, not delayed. Light
 * calls take one more step, through LightOf, since a stage may have no light setting.
 */
#include "battle/stage/stage_manager.h"

#include "assets/lc_asset_bundle_loader_ex.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/stage/look/stage_light_setting.h"
#include "battle/stage/stage.h"
#include "core/diagnostics/lc_logger.h"
#include "engine/reactive/await.h"
#include "engine/scene/schema.h"
#include "masterdata/arena/arena_stage_tables.h"

namespace varnex {
namespace {

// Differs from the default of a loaded stage, which is 3, so a size read before loading should not
// be kept.
constexpr float kGridSizeWithoutStage = 2;

template <class List>
const List& EmptyList() {
  // The getters return references, so the fallback must outlive the call. Each list type gets one
  // static instance of its own.
  static const List kEmpty;
  return kEmpty;
}

// Folds "no stage" and "stage without a light setting" into one null, so the light methods need a
// single test.
AcStageLightSetting* LightOf(const AcStage* stage) {
  return stage ? stage->LightSetting() : nullptr;
}

}  // namespace

void AcStageManager::Describe(Schema<AcStageManager>& schema) {}
VARNEX_COMPONENT(AcStageManager);

void AcStageManager::LoadStage(int stageId) {
  m_stageInfoRecordLink = AcMasterDataArenaStageInfo::GetById(stageId);
  if (!m_stageInfoRecordLink) {
    // An unknown id starts no load. The record is null from here on, while a stage that is already
    // loaded stays in place.
    LcLogger::Error(fmt::format("Can't find arena stage info record : {}", stageId));
    return;
  }
  // Goes through the overload by name, so the guard against a second load applies to ids as well.
  LoadStage(m_stageInfoRecordLink->file);
}

void AcStageManager::LoadStage(const std::string& stageName) {
  if (!m_isLoading) StartRoutine(StateLoadStage(stageName));
}

// The name is taken by value because the routine goes on after its caller has returned; a
// reference could dangle across the waits.
Routine AcStageManager::StateLoadStage(std::string stageName) {
  if (Flow().IsGameExit()) co_return;
  // Raised only after the exit test, so a start that is given up does not leave the flag set and
  // block later loads.
  m_isLoading = true;
  // The old stage goes before the new scene is loaded, so the two do not stand side by side.
  DestroyNow(m_goLoadedStage);

  // A load error ends the wait, not the routine, so m_isLoading is still reset below. The failure
  // then shows in that no stage object is found.
  co_await LcAssetBundleLoaderEx::LoadSceneAsObservable(stageName, SceneMode::Add).CatchIgnore();

  // The stage is found by this path alone, so a stage scene has to name its root accordingly.
  m_goLoadedStage = SceneObject::Find("/Stage");
  if (m_goLoadedStage) {
    // The stage collects its lands when it starts, and must have them once it counts as ready.
    co_await NextFrame();
    m_goLoadedStage->SetParent(&Object());
    // From here IsReady can be true. No wait lies between this and the reset of m_isLoading, so
    // other routines see both changes together. A root without an AcStage leaves the manager not
    // ready.
    m_loadedStage = m_goLoadedStage->GetComponent<AcStage>();
  }
  m_isLoading = false;
}

Ptr<const AcMasterDataArenaStageInfoRecord> AcStageManager::GetStageInfoRecord() const {
  // The record is stored before the scene loads, so it is held back until the stage it belongs to
  // is there.
  return m_loadedStage ? m_stageInfoRecordLink : nullptr;
}

void AcStageManager::ChangeLandList(int index) {
  if (!m_loadedStage) return;
  if (const auto* holder = m_loadedStage->GetComponent<AcStageMultiLandListHolder>()) {
    // The index counts from 0, and at() throws if it lies outside the holder's list. A stage
    // without a holder keeps the lands it has.
    m_loadedStage->SetupLandPoints(holder->LandListRoots().at(index), true);
  }
}

void AcStageManager::RegistFxNohitCollider(const std::vector<Collider*>& colliders) {
  // With no stage loaded the colliders are dropped one by one, so register them once IsReady is
  // true.
  for (Collider* collider : colliders) RegistFxNohitCollider(collider);
}

SceneObject* AcStageManager::GetRespawnPoint(int groupId, int pointId) const {
  return m_loadedStage ? m_loadedStage->GetRespawnPoint(groupId, pointId) : nullptr;
}

SceneObject* AcStageManager::GetResultPoint(int groupId, int pointId) const {
  return m_loadedStage ? m_loadedStage->GetResultPoint(groupId, pointId) : nullptr;
}

SceneObject* AcStageManager::GetOverheadCameraPosition() const {
  return m_loadedStage ? m_loadedStage->GetOverheadCameraPosition() : nullptr;
}

const RelayPointList& AcStageManager::GetRelayPointList() const {
  // The list belongs to the stage. Don't keep the reference across a load, which destroys that
  // stage.
  return m_loadedStage ? m_loadedStage->GetRelayPointList() : EmptyList<RelayPointList>();
}

AcStageRelayPoint* AcStageManager::GetRelayPoint(int id) const {
  return m_loadedStage ? m_loadedStage->GetRelayPoint(id) : nullptr;
}

AcBattleObject* AcStageManager::GetStageObject(const structure::Target& target) const {
  return m_loadedStage ? m_loadedStage->GetStageObject(target) : nullptr;
}

AcBattleObject* AcStageManager::GetStageObject(battle::TARGET_TYPE type, int id) const {
  return m_loadedStage ? m_loadedStage->GetStageObject(type, id) : nullptr;
}

float AcStageManager::GetGroundGridSize() const {
  return m_loadedStage ? m_loadedStage->GetGroundGridSize() : kGridSizeWithoutStage;
}

const LandList& AcStageManager::GetLandPointList() const {
  return m_loadedStage ? m_loadedStage->GetLandPointList() : EmptyList<LandList>();
}

AcStageLand* AcStageManager::GetLandPoint(int landId) const {
  return m_loadedStage ? m_loadedStage->GetLandPoint(landId) : nullptr;
}

AcStageLand* AcStageManager::GetNearestLand(const Vec3& position, int groupId) const {
  return m_loadedStage ? m_loadedStage->GetNearestLand(position, groupId) : nullptr;
}

AcStageLand* AcStageManager::GetNearestDangerLand(const Vec3& position, int groupId) const {
  return m_loadedStage ? m_loadedStage->GetNearestDangerLand(position, groupId) : nullptr;
}

bool AcStageManager::IsEnteredBattleObjectArea(const AcBattleObject* object) const {
  return m_loadedStage && m_loadedStage->IsEnteredBattleObjectArea(object);
}

bool AcStageManager::IsAllLandDestroyed(int groupId) const {
  return m_loadedStage && m_loadedStage->IsAllLandDestroyed(groupId);
}

int AcStageManager::GetCapturedLandNum(int groupId) const {
  return m_loadedStage ? m_loadedStage->GetCapturedLandNum(groupId) : 0;
}

int AcStageManager::CalcWinnerGroup() const {
  // Zero also means a draw, so the result alone does not tell a draw from a missing stage.
  return m_loadedStage ? m_loadedStage->CalcWinnerGroup() : 0;
}

bool AcStageManager::IsValidCamera() const {
  return m_loadedStage && m_loadedStage->IsValidCamera();
}

Camera* AcStageManager::GetStageCamera() const {
  return m_loadedStage ? m_loadedStage->GetStageCamera() : nullptr;
}

const std::vector<Ref<Collider>>& AcStageManager::GetFxNohitCollider() const {
  return m_loadedStage ? m_loadedStage->GetFxNohitCollider()
                       : EmptyList<std::vector<Ref<Collider>>>();
}

// Not const, because the stage may have to create the centre object first.
SceneObject* AcStageManager::GetStageCenter() {
  return m_loadedStage ? &m_loadedStage->GetStageCenter() : nullptr;
}

const MinimapInfo* AcStageManager::GetMinimapInfo() const {
  // Points into the stage itself, so it must not be kept beyond the stage's life.
  return m_loadedStage ? &m_loadedStage->GetMinimapInfo() : nullptr;
}

void AcStageManager::GetEnteredBattleObjectArea(const AcBattleObject* object,
                                                LandList& buffer) const {
  // Without a stage the buffer is left as it was, not cleared, so a reused one still holds its
  // former lands.
  if (m_loadedStage) m_loadedStage->GetEnteredBattleObjectArea(object, buffer);
}

void AcStageManager::EnableAllLand() {
  if (m_loadedStage) m_loadedStage->EnableAllLand();
}

void AcStageManager::DisableAllLand() {
  if (m_loadedStage) m_loadedStage->DisableAllLand();
}

// The floor is handed to the current stage only. It must be set after the stage is ready, and
// again after another load; the same goes for the two overloads below.
void AcStageManager::SetSyncObject(AcStageLandFallingFloor* floor) {
  if (m_loadedStage) m_loadedStage->SetFallingFloor(floor);
}

void AcStageManager::SetSyncObject(AcStageTitanController* giants) {
  if (m_loadedStage) m_loadedStage->SetTitanController(giants);
}

void AcStageManager::SetSyncObject(AcStageJetManager* jets) {
  if (m_loadedStage) m_loadedStage->SetJetManager(jets);
}

void AcStageManager::StopSyncLand() {
  // The stop holds for this stage only: a newly loaded one starts with its sync on.
  if (m_loadedStage) m_loadedStage->StopSyncLand();
}

void AcStageManager::PlayCamera(int groupId) {
  if (m_loadedStage) m_loadedStage->PlayCamera(groupId);
}

void AcStageManager::StopCamera() {
  if (m_loadedStage) m_loadedStage->StopCamera();
}

void AcStageManager::EnableLiveArea() {
  if (m_loadedStage) m_loadedStage->EnableLiveArea();
}

void AcStageManager::DisableLiveArea() {
  if (m_loadedStage) m_loadedStage->DisableLiveArea();
}

void AcStageManager::EnableLiveAreaBlue() {
  if (m_loadedStage) m_loadedStage->EnableLiveAreaBlue();
}

void AcStageManager::EnableLiveAreaRed() {
  if (m_loadedStage) m_loadedStage->EnableLiveAreaRed();
}

void AcStageManager::ChangeStageVisible(bool isVisible) {
  if (m_loadedStage) m_loadedStage->ChangeStageVisible(isVisible);
}

void AcStageManager::RegistFxNohitCollider(Collider* collider) {
  if (m_loadedStage) m_loadedStage->RegistFxNohitCollider(collider);
}

void AcStageManager::AdatpFogDensity() {
  if (auto* light = LightOf(m_loadedStage)) light->AdatpFogDensity();
}

void AcStageManager::AdatpFogDensityStart() {
  if (auto* light = LightOf(m_loadedStage)) light->AdatpFogDensityStart();
}

void AcStageManager::AdaptDirectionalLightRotationDefault() {
  if (auto* light = LightOf(m_loadedStage)) light->AdaptDirectionalLightRotationDefault();
}

void AcStageManager::AdaptDirectionalLightRotationWinBlue(std::optional<Quat> rotation,
                                                          float intensityPowerRate) {
  if (auto* light = LightOf(m_loadedStage)) {
    light->AdaptDirectionalLightRotationWinBlue(rotation, intensityPowerRate);
  }
}

void AcStageManager::AdaptDirectionalLightRotationWinRed(std::optional<Quat> rotation,
                                                         float intensityPowerRate) {
  if (auto* light = LightOf(m_loadedStage)) {
    light->AdaptDirectionalLightRotationWinRed(rotation, intensityPowerRate);
  }
}

void AcStageManager::AdaptDirectionalLightIntensityHeroSpecial(float lightPower) {
  if (auto* light = LightOf(m_loadedStage)) {
    light->AdaptDirectionalLightIntensityHeroSpecial(lightPower);
  }
}

void AcStageManager::RevertDirectionalLightDefault() {
  if (auto* light = LightOf(m_loadedStage)) light->RevertToDefault();
}

Light* AcStageManager::GetDireactionalLight() const {
  const auto* light = LightOf(m_loadedStage);
  // Null may mean that there is no stage or that the stage has no light setting.
  return light ? light->GetDirectionalLight() : nullptr;
}

}  // namespace varnex

/*
 * Holds what a battle asks of its stage: spawn and result points, lands and their owners, the
 * stage camera, live areas and quality switches. OnCreate subscribes to the land messages of the
 * network, and OnStart collects the lands and relay points that the lookups search.
 * SetupLandPoints can later change to another land root and rebuild the list. The camera methods
 * and the quality handler both switch objects from the in-game hide list, so they have to agree on
 * which particles may show.
 */
#include "battle/stage/stage.h"

#include "battle/rules/battle_controller.h"
#include "battle/stage/gimmicks/stage_titan.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/land/stage_land_fx_manager.h"
#include "battle/stage/look/stage_light_setting.h"
#include "battle/stage/stage_relay_point.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/anim/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/schema.h"
#include "net/battle/network_events.h"
#include "protocol/structure/geometry.h"

namespace varnex {
namespace {

using LcUtility::SetIsSceneObjectActive;

constexpr int kBlue = static_cast<int>(EGroupId::Blue);
constexpr int kRed = static_cast<int>(EGroupId::Red);

// Any group other than blue and red gives null, which PointAt accepts and passes on as no point.
const AcStage::Objects* OfGroup(int groupId, const AcStage::Objects& blue,
                                const AcStage::Objects& red) {
  if (groupId == kBlue) return &blue;
  return groupId == kRed ? &red : nullptr;
}

// Point ids count from 1. With three points, id 3 gives index 2, while 0 and 4 give null.
SceneObject* PointAt(const AcStage::Objects* points, int pointId) {
  if (!points || pointId < 1 || pointId > std::ssize(*points)) return nullptr;
  return (*points)[pointId - 1];
}

// The first match wins. Entries are read without a null check, so the list must hold live objects.
template <class T>
T* WithId(const std::vector<Ref<T>>& objects, int id) {
  const auto found = std::ranges::find_if(objects, [id](const T* o) { return o->Id() == id; });
  return found == objects.end() ? nullptr : found->Get();
}

// Group 0 accepts every land. With orInDanger, a land that is being captured also counts, whoever
// owns it. Squared distances keep the same order without a root: lands 3 and 5 units away compare
// as 9 and 25. On a tie the earlier land stays, and null means that no land qualified.
AcStageLand* Nearest(const LandList& lands, const Vec3& position, int groupId, bool orInDanger) {
  AcStageLand* nearest = nullptr;
  float least = kInfinity;
  for (AcStageLand* land : lands) {
    const bool isOwned = groupId == 0 || land->GroupId() == groupId;
    if (!isOwned && !(orInDanger && land->IsCapturingArea())) continue;
    const float distance = SqrLength(land->Position() - position);
    if (distance < least) {
      least = distance;
      nearest = land;
    }
  }
  return nearest;
}

bool Contains(const AcStage::Objects& objects, const SceneObject* object) {
  return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

void AcStage::Describe(Schema<AcStage>& schema) {
  schema.VARNEX_FIELD(m_RespawnPoint1);
  schema.VARNEX_FIELD(m_RespawnPoint2);
  schema.VARNEX_FIELD(m_ResultPoint1);
  schema.VARNEX_FIELD(m_ResultPoint2);
  schema.VARNEX_FIELD(m_StageRoot);
  schema.VARNEX_FIELD(m_LandPoints);
  schema.VARNEX_FIELD(m_RelayPoints);
  schema.VARNEX_FIELD(m_OverheadPosition);
  schema.VARNEX_FIELD(m_StageCenter);
  schema.VARNEX_FIELD(m_StageCameraController);
  schema.VARNEX_FIELD(m_MinimapInfo);
  schema.VARNEX_FIELD(m_minAreaUpSpeed);
  schema.VARNEX_FIELD(m_maxAreaUpSpeed);
  schema.VARNEX_FIELD(m_minAreaDownSpeed);
  schema.VARNEX_FIELD(m_maxAreaDownSpeed);
  schema.VARNEX_FIELD(m_fastCaptureRate);
  schema.VARNEX_FIELD(m_groundGridSize);
  schema.VARNEX_FIELD(m_DisableObjectInGame);
  schema.VARNEX_FIELD(m_stageLight);
  schema.VARNEX_FIELD(m_StageParticles);
  schema.VARNEX_FIELD(m_LiveSettingRoot);
  schema.VARNEX_FIELD(m_LiveSettingBlue);
  schema.VARNEX_FIELD(m_LiveSettingRed);
  schema.VARNEX_FIELD(m_ARStartEffectObject);
  schema.VARNEX_FIELD(m_ARSilhouetteEffectObject);
  schema.VARNEX_FIELD(SEND_LAND_INTERVAL);
  schema.VARNEX_FIELD(SEND_LAND_INTERVAL_LOADING);
  schema.VARNEX_FIELD(SEND_LAND_INTERVAL_BEFORE_START);
  schema.VARNEX_OPERATION(PlayCamera);
}
VARNEX_COMPONENT(AcStage);

void AcStageMultiLandListHolder::Describe(Schema<AcStageMultiLandListHolder>& schema) {
  schema.VARNEX_FIELD(m_LandListRoots);
}
VARNEX_COMPONENT(AcStageMultiLandListHolder);

void AcStage::OnCreate() {
  if (!m_StageCameraController) HideLooseCamera();
  m_stageLightSetting = GetComponent<AcStageLightSetting>();
  AcNetworkController::MltSyncLandCallback().Subscribe(
      this, std::bind_front(&AcStage::OnMltSyncLand, this));
  AcNetworkController::MltLandActionCallback().Subscribe(
      this, std::bind_front(&AcStage::OnMltLandAction, this));
}

void AcStage::HideLooseCamera() {
  const auto* camera = GetComponentInChildren<Camera>();
  if (!camera) return;
  SceneObject* parent = camera->Object().Parent();
  // If the parent plays clips it is switched off as a whole, which takes the camera with it and
  // stops the animation too.
  const bool isAnimated = parent && parent->GetComponent<ClipPlayer>();
  (isAnimated ? *parent : camera->Object()).SetActive(false);
}

void AcStage::OnEnable() {
  if (AcBattleController::IsValid()) StopCamera();
}

void AcStage::OnStart() {
  // OnEnable may have run before the battle controller was valid, so the stop is tried again here.
  if (AcBattleController::IsValid()) StopCamera();
  if (!m_StageRoot) m_StageRoot = Object().FindChild("StageRoot");
  // The effects are not set up yet; that is left to EnableAllLand or to a later call that asks for
  // it.
  SetupLandPoints(m_LandPoints, false);
  if (m_RelayPoints) {
    const auto points = m_RelayPoints->GetComponentsInChildren<AcStageRelayPoint>();
    m_RelayList.assign(points.begin(), points.end());
  }
  if (AcConfigParam::IsValid()) OnQualityLevelChanged(AcConfigParam::QualityLevel());
  SetIsSceneObjectActive(m_ARStartEffectObject, false);
}

SceneObject* AcStage::GetRespawnPoint(int groupId, int pointId) const {
  return PointAt(OfGroup(groupId, m_RespawnPoint1, m_RespawnPoint2), pointId);
}

SceneObject* AcStage::GetResultPoint(int groupId, int pointId) const {
  return PointAt(GetResultPositionList(groupId), pointId);
}

const AcStage::Objects* AcStage::GetResultPositionList(int groupId) const {
  return OfGroup(groupId, m_ResultPoint1, m_ResultPoint2);
}

// Creates the object on first use and keeps it, so callers can take a reference without checking
// for null.
SceneObject& AcStage::GetStageCenter() {
  if (!m_StageCenter) m_StageCenter = SceneObject::Create("StageCenter");
  return *m_StageCenter;
}

AcStageRelayPoint* AcStage::GetRelayPoint(int id) const { return WithId(m_RelayList, id); }

AcBattleObject* AcStage::GetStageObject(const structure::Target& target) const {
  return GetStageObject(static_cast<battle::TARGET_TYPE>(target.type), target.id);
}

// Only titans can be looked up; any other type gives null, as does a stage without a titan
// controller.
AcBattleObject* AcStage::GetStageObject(battle::TARGET_TYPE type, int id) const {
  if (type != battle::TARGET_TYPE::TITAN || !m_titanController) return nullptr;
  return m_titanController->GetTitan(id);
}

AcStageLand* AcStage::GetLandPoint(int landId) const { return WithId(m_LandList, landId); }

AcStageLand* AcStage::GetNearestLand(const Vec3& position, int groupId) const {
  return Nearest(m_LandList, position, groupId, false);
}

AcStageLand* AcStage::GetNearestDangerLand(const Vec3& position, int groupId) const {
  return Nearest(m_LandList, position, groupId, true);
}

// The buffer is cleared and refilled, so a caller can reuse one list between calls. It may receive
// several lands if their areas overlap.
void AcStage::GetEnteredBattleObjectArea(const AcBattleObject* object, LandList& buffer) const {
  buffer.clear();
  for (AcStageLand* land : m_LandList) {
    if (land->IsIn(object)) buffer.emplace_back(land);
  }
}

bool AcStage::IsEnteredBattleObjectArea(const AcBattleObject* object) const {
  return std::ranges::any_of(m_LandList, [object](const auto& land) { return land->IsIn(object); });
}

// True when the group owns every land. With no lands both counts are 0, so it is true for any
// group.
bool AcStage::IsAllLandDestroyed(int groupId) const {
  return GetCapturedLandNum(groupId) == std::ssize(m_LandList);
}

int AcStage::GetCapturedLandNum(int groupId) const {
  const auto isOwned = [groupId](const auto& land) { return land->GroupId() == groupId; };
  return static_cast<int>(std::ranges::count_if(m_LandList, isOwned));
}

// Compares only the lands of blue and red, so lands without an owner favour nobody. Three blue
// against one red leaves a lead of 2 and blue wins; equal counts give 0, a draw.
int AcStage::CalcWinnerGroup() const {
  const int lead = GetCapturedLandNum(kBlue) - GetCapturedLandNum(kRed);
  if (lead == 0) return 0;
  return lead > 0 ? kBlue : kRed;
}

void AcStage::SetupLandPoints(SceneObject* landRoot, bool initializeFx) {
  if (!landRoot) return;
  // Must be read before the old root is disabled below, because the new root takes over its
  // visibility. Read later, it would make every replacement root start hidden. Without an old root
  // the lands count as visible.
  const bool isVisible = !m_LandPoints || m_LandPoints->IsActiveSelf();
  if (m_LandPoints != landRoot) DisableAllLand();
  m_LandPoints = landRoot;
  landRoot->SetActive(isVisible);

  // Cleared before the visibility check, so lands of the previous root never stay in the list.
  m_LandList.clear();
  if (!isVisible) return;
  for (AcStageLand* land : landRoot->GetComponentsInChildren<AcStageLand>()) {
    // The speeds are assigned by position, so their order must match the members they go to.
    land->Speeds() = {m_minAreaUpSpeed, m_maxAreaUpSpeed, m_minAreaDownSpeed, m_maxAreaDownSpeed,
                      m_fastCaptureRate};
    m_LandList.emplace_back(land);
  }
  if (initializeFx) InitLandFx();
}

void AcStage::EnableAllLand() {
  if (!m_LandPoints) return;
  // The root is activated first, because InitLandFx searches it without asking for inactive
  // objects.
  m_LandPoints->SetActive(true);
  InitLandFx();
}

void AcStage::DisableAllLand() { SetIsSceneObjectActive(m_LandPoints, false); }

// Expects a land root to be set; both callers make sure of that.
void AcStage::InitLandFx() const {
  if (!AcStageLandFxManager::IsValid()) return;
  AcStageLandFxManager::Instance()->InitLandFx(
      m_LandPoints->GetComponentsInChildren<AcStageLand>());
}

Camera* AcStage::GetStageCamera() const {
  if (!m_StageCameraController) return nullptr;
  // Includes inactive objects because StopCamera switches the controller's object off.
  return m_StageCameraController->GetComponentInChildren<Camera>(Inactive::Include);
}

void AcStage::PlayCamera(int groupId) {
  if (!m_StageCameraController) return;
  m_StageCameraController->Object().SetActive(true);
  const bool hasParticles =
      AcConfigParam::IsEnableQualityLevel(AcConfigQualityLevelDefine::ENABLE_MAP_PARTICLE);
  // Brings back what StopCamera hid, except for particles that the current quality level does not
  // allow.
  for (SceneObject* object : m_DisableObjectInGame) {
    SetIsSceneObjectActive(object, hasParticles || !Contains(m_StageParticles, object));
  }

  const auto& clips = m_StageCameraController->States();
  // Group ids count from 1, so group 2 plays the second clip. An id outside the list, such as 0,
  // takes the rewind branch instead of reading past the end.
  if (groupId < 1 || groupId > std::ssize(clips)) {
    m_StageCameraController->Rewind();
    m_StageCameraController->Play("", ClipPlayer::Others::All);
  } else {
    m_StageCameraController->Play(clips[groupId - 1]->name, ClipPlayer::Others::All);
  }
}

void AcStage::StopCamera() {
  // Without a controller the in-game hide list is left untouched as well.
  if (!m_StageCameraController) return;
  LcUtility::SetIsSceneObjectActiveArray(m_DisableObjectInGame, false);
  m_StageCameraController->Stop();
  m_StageCameraController->Object().SetActive(false);
}

void AcStage::SetEnableLiveArea(bool isEnabled) {
  SetIsSceneObjectActive(m_LiveSettingRoot, isEnabled);
}

void AcStage::ShowLiveAreaSide(bool isBlue) {
  SetIsSceneObjectActive(m_LiveSettingBlue, isBlue);
  SetIsSceneObjectActive(m_LiveSettingRed, !isBlue);
}

void AcStage::ChangeStageVisible(bool isVisible) { SetIsSceneObjectActive(m_StageRoot, isVisible); }

void AcStage::OnQualityLevelChanged(int qualityLevel) {
  if (m_stageLight) {
    m_stageLight->Object().SetActive(qualityLevel >=
                                     AcConfigQualityLevelDefine::ENABLE_POINT_LIGHT);
  }
  const bool hasParticles = qualityLevel >= AcConfigQualityLevelDefine::ENABLE_MAP_PARTICLE;
  for (SceneObject* particles : m_StageParticles) {
    // Switching these on is left to PlayCamera, since doing it here could show them in the middle
    // of a battle. Switching off still goes through for all particles.
    if (hasParticles && Contains(m_DisableObjectInGame, particles)) continue;
    SetIsSceneObjectActive(particles, hasParticles);
  }
  SwitchProbes(qualityLevel >= AcConfigQualityLevelDefine::ENABLE_MAP_SHADER_HIGH);
}

// Low quality switches the renderers' reflections off, and high gives back what they had.
void AcStage::SwitchProbes(bool isHigh) {
  if (isHigh) {
    // The saved values stay in the list, so a later switch to low and back still returns to the
    // first ones. Renderers that have gone since are skipped.
    for (const auto& [renderer, saved] : m_StageQualitySettingProbeParams) {
      if (renderer) renderer->SetReflectionProbeUsage(saved.reflectionProbeUsage);
    }
    return;
  }
  for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
    // Each renderer is saved only once. A second low pass would otherwise record Off as its
    // original setting, and high quality could no longer bring the reflections back.
    const bool isSaved =
        std::ranges::any_of(m_StageQualitySettingProbeParams,
                            [&](const auto& entry) { return entry.first == renderer; });
    if (!isSaved) {
      m_StageQualitySettingProbeParams.emplace_back(
          renderer, StageQualitySettingProbeParam{renderer->GetReflectionProbeUsage()});
    }
    renderer->SetReflectionProbeUsage(ReflectionProbeUsage::Off);
  }
}

void AcStage::RegistFxNohitCollider(Collider* collider) {
  // Only appends, so a collider registered twice is listed twice.
  m_fxNoHitCollider.emplace_back(collider);
}

}  // namespace varnex

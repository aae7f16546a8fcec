/*
 * Gives the battle a single place to ask about the stage, whether or not one is loaded. A caller
 * starts LoadStage, waits while IsLoading is true and then tests IsReady, since a load can end
 * without a stage. Places, lands, cameras and lights stay with the AcStage; this class holds only
 * links to it, to its root object and to its record, and the loading flag.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "protocol/battle_enums.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattleObject;
// Only declared, because stage.h includes this header; including it here would close a circle.
class AcStage;
class AcStageJetManager;
class AcStageLand;
class AcStageLandFallingFloor;
class AcStageRelayPoint;
class AcStageTitanController;
class Camera;
class Collider;
class Light;
struct AcMasterDataArenaStageInfoRecord;
struct MinimapInfo;

using LandList = std::vector<Ref<AcStageLand>>;
using RelayPointList = std::vector<Ref<AcStageRelayPoint>>;

// Loads the battle's stage below its own object and forwards to it. Without a stage, commands do
// nothing and queries give null, zero, false or an empty list.
class AcStageManager : public Component {
 public:
  static void Describe(Schema<AcStageManager>& schema);

  // Not the opposite of IsLoading: both are false before the first load and after one that found
  // no stage.
  virtual bool IsReady() const { return m_loadedStage; }
  bool IsLoading() const { return m_isLoading; }
  // A subclass that overrides this hides the overload by name unless it brings it in with a using
  // declaration.
  virtual void LoadStage(int stageId);
  // Ignored while a load is running.
  void LoadStage(const std::string& stageName);
  // An override has to raise and clear m_isLoading itself, since LoadStage by name relies on it to
  // refuse a second load.
  virtual Routine StateLoadStage(std::string stageName);
  AcStage* LoadedStage() const { return m_loadedStage; }
  Ptr<const AcMasterDataArenaStageInfoRecord> GetStageInfoRecord() const;

  // Places. Point ids count from 1.
  SceneObject* GetRespawnPoint(int groupId, int pointId) const;
  SceneObject* GetResultPoint(int groupId, int pointId) const;
  SceneObject* GetOverheadCameraPosition() const;
  SceneObject* GetStageCenter();
  const RelayPointList& GetRelayPointList() const;
  AcStageRelayPoint* GetRelayPoint(int id) const;
  AcBattleObject* GetStageObject(const structure::Target& target) const;
  AcBattleObject* GetStageObject(battle::TARGET_TYPE type, int id) const;
  const MinimapInfo* GetMinimapInfo() const;
  float GetGroundGridSize() const;

  // Lands
  const LandList& GetLandPointList() const;
  AcStageLand* GetLandPoint(int landId) const;
  AcStageLand* GetNearestLand(const Vec3& position, int groupId) const;
  AcStageLand* GetNearestDangerLand(const Vec3& position, int groupId) const;
  void GetEnteredBattleObjectArea(const AcBattleObject* object, LandList& buffer) const;
  bool IsEnteredBattleObjectArea(const AcBattleObject* object) const;
  bool IsAllLandDestroyed(int groupId) const;
  int GetCapturedLandNum(int groupId) const;
  int CalcWinnerGroup() const;
  void EnableAllLand();
  void DisableAllLand();
  // Does nothing on a stage without an AcStageMultiLandListHolder.
  void ChangeLandList(int index);

  // What travels with the host's land snapshots.
  void SetSyncObject(AcStageLandFallingFloor* floor);
  void SetSyncObject(AcStageTitanController* giants);
  void SetSyncObject(AcStageJetManager* jets);
  void StopSyncLand();

  // Cameras
  bool IsValidCamera() const;
  Camera* GetStageCamera() const;
  void PlayCamera(int groupId);
  void StopCamera();
  void EnableLiveArea();
  void DisableLiveArea();
  void EnableLiveAreaBlue();
  void EnableLiveAreaRed();

  // Look
  void ChangeStageVisible(bool isVisible);
  void AdatpFogDensity();
  void AdatpFogDensityStart();
  void AdaptDirectionalLightRotationDefault();
  void AdaptDirectionalLightRotationWinBlue(std::optional<Quat> rotation, float intensityPowerRate);
  void AdaptDirectionalLightRotationWinRed(std::optional<Quat> rotation, float intensityPowerRate);
  void AdaptDirectionalLightIntensityHeroSpecial(float lightPower);
  void RevertDirectionalLightDefault();
  Light* GetDireactionalLight() const;

  // The colliders that effects must not hit.
  void RegistFxNohitCollider(Collider* collider);
  void RegistFxNohitCollider(const std::vector<Collider*>& colliders);
  const std::vector<Ref<Collider>>& GetFxNohitCollider() const;

  // Drops only the record; the loaded stage is not touched here.
  void OnDestroy() override { m_stageInfoRecordLink = nullptr; }

 protected:
  // Set and cleared within StateLoadStage.
  bool m_isLoading = false;
  // Set as soon as the scene is loaded, a frame before m_loadedStage.
  Ref<SceneObject> m_goLoadedStage;
  // The component on m_goLoadedStage that calls are forwarded to; IsReady reports whether it is
  // there.
  Ref<AcStage> m_loadedStage;
  // Looked up when loading by id; loading by name alone does not set it.
  Ptr<const AcMasterDataArenaStageInfoRecord> m_stageInfoRecordLink;
};

}  // namespace varnex

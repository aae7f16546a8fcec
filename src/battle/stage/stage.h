#pragma once

#include "app/config_param.h"
#include "battle/stage/minimap_info.h"
#include "battle/stage/stage_manager.h"
#include "engine/render/renderers/renderer.h"

namespace varnex {

class AcStageLightSetting;
class ClipPlayer;
class MeshRenderer;

// The root of a stage scene. It owns the stage's points and lands and, on the host, sends their
// snapshots. The battle reaches it through AcStageManager.
class AcStage : public Component, public AcConfigParam::IEventReceiver {
 public:
  using Objects = std::vector<Ref<SceneObject>>;

  // What a stage renderer used before low quality switched it off.
  struct StageQualitySettingProbeParam {
    ReflectionProbeUsage reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;
  };

  static void Describe(Schema<AcStage>& schema);

  // Places. Point ids count from 1.
  SceneObject* GetRespawnPoint(int groupId, int pointId) const;
  SceneObject* GetResultPoint(int groupId, int pointId) const;
  // Null unless the group is blue or red.
  const Objects* GetResultPositionList(int groupId) const;
  SceneObject* GetOverheadCameraPosition() const { return m_OverheadPosition; }
  // Made at the origin if the scene has none.
  SceneObject& GetStageCenter();
  const RelayPointList& GetRelayPointList() const { return m_RelayList; }
  AcStageRelayPoint* GetRelayPoint(int id) const;
  AcBattleObject* GetStageObject(const structure::Target& target) const;
  AcBattleObject* GetStageObject(battle::TARGET_TYPE type, int id) const;
  const MinimapInfo& GetMinimapInfo() const { return m_MinimapInfo; }
  float GetGroundGridSize() const { return m_groundGridSize; }

  // Lands
  const LandList& GetLandPointList() const { return m_LandList; }
  AcStageLand* GetLandPoint(int landId) const;
  // Group 0 stands for any owner. The second also looks at every land under capture.
  AcStageLand* GetNearestLand(const Vec3& position, int groupId) const;
  AcStageLand* GetNearestDangerLand(const Vec3& position, int groupId) const;
  void GetEnteredBattleObjectArea(const AcBattleObject* object, LandList& buffer) const;
  bool IsEnteredBattleObjectArea(const AcBattleObject* object) const;
  // True if the group holds every land.
  bool IsAllLandDestroyed(int groupId) const;
  int GetCapturedLandNum(int groupId) const;
  // 0 for a draw.
  int CalcWinnerGroup() const;
  void SetupLandPoints(SceneObject* landRoot, bool initializeFx);
  void EnableAllLand();
  void DisableAllLand();

  // Snapshots
  void SetFallingFloor(AcStageLandFallingFloor* floor);
  void SetTitanController(AcStageTitanController* giants);
  void SetJetManager(AcStageJetManager* jets);
  void StopSyncLand() { m_bSync = false; }
  battle::MltSyncLand CreateSnapshot() const;
  void OnMltSyncLand(int senderId, const battle::MltSyncLand& snapshot);
  void OnMltLandAction(int senderId, const battle::MltLandAction& action);

  // Cameras
  bool IsValidCamera() const { return m_StageCameraController; }
  Camera* GetStageCamera() const;
  void PlayCamera(int groupId);
  void StopCamera();
  void SetEnableLiveArea(bool isEnabled);
  void EnableLiveArea() { SetEnableLiveArea(true); }
  void DisableLiveArea() { SetEnableLiveArea(false); }
  void EnableLiveAreaBlue() { ShowLiveAreaSide(true); }
  void EnableLiveAreaRed() { ShowLiveAreaSide(false); }

  // Look. The light setting may be null.
  AcStageLightSetting* LightSetting() const { return m_stageLightSetting; }
  void ChangeStageVisible(bool isVisible);
  void OnQualityLevelChanged(int qualityLevel) override;
  const Objects& DisableObjectsInGame() const { return m_DisableObjectInGame; }
  SceneObject* ARStartEffectObject() const { return m_ARStartEffectObject; }
  SceneObject* ARSilhouetteEffectObject() const { return m_ARSilhouetteEffectObject; }

  void RegistFxNohitCollider(Collider* collider);
  const std::vector<Ref<Collider>>& GetFxNohitCollider() const { return m_fxNoHitCollider; }

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void HideLooseCamera();
  void ShowLiveAreaSide(bool isBlue);
  void InitLandFx() const;
  void SwitchProbes(bool isHigh);
  float SnapshotInterval() const;
  void SendFloorChange() const;

  Objects m_RespawnPoint1;
  Objects m_RespawnPoint2;
  Objects m_ResultPoint1;
  Objects m_ResultPoint2;
  Ref<SceneObject> m_StageRoot;
  Ref<SceneObject> m_LandPoints;
  Ref<SceneObject> m_RelayPoints;
  Ref<SceneObject> m_OverheadPosition;
  Ref<SceneObject> m_StageCenter;
  // Clip n introduces group n.
  Ref<ClipPlayer> m_StageCameraController;
  MinimapInfo m_MinimapInfo;
  float m_minAreaUpSpeed = 0.1f;
  float m_maxAreaUpSpeed = 1;
  float m_minAreaDownSpeed = 1;
  float m_maxAreaDownSpeed = 1;
  float m_fastCaptureRate = 1.5f;
  float m_groundGridSize = 3;
  // Shown only while the stage camera plays.
  Objects m_DisableObjectInGame;
  Ref<Light> m_stageLight;
  Objects m_StageParticles;
  Ref<SceneObject> m_LiveSettingRoot;
  Ref<SceneObject> m_LiveSettingBlue;
  Ref<SceneObject> m_LiveSettingRed;
  Ref<SceneObject> m_ARStartEffectObject;
  Ref<SceneObject> m_ARSilhouetteEffectObject;
  float SEND_LAND_INTERVAL = 0.5f;
  float SEND_LAND_INTERVAL_LOADING = 5;
  float SEND_LAND_INTERVAL_BEFORE_START = 1;

  LandList m_LandList;
  RelayPointList m_RelayList;
  std::vector<Ref<Collider>> m_fxNoHitCollider;
  float m_syncTimer = 0;
  bool m_bSync = true;
  Ref<AcStageLightSetting> m_stageLightSetting;
  Ref<AcStageLandFallingFloor> m_fallingFloor;
  Ref<AcStageTitanController> m_titanController;
  Ref<AcStageJetManager> m_jetManager;
  std::vector<std::pair<Ref<MeshRenderer>, StageQualitySettingProbeParam>>
      m_StageQualitySettingProbeParams;
};

// Beside AcStage on a stage that offers several sets of lands.
class AcStageMultiLandListHolder : public Component {
 public:
  static void Describe(Schema<AcStageMultiLandListHolder>& schema);

  const AcStage::Objects& LandListRoots() const { return m_LandListRoots; }

 private:
  AcStage::Objects m_LandListRoots;
};

}  // namespace varnex

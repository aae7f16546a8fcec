#pragma once

#include <optional>
#include <string>

#include "battle/rules/battle_types.h"
#include "battle/rules/object/attack_param.h"
#include "core/singleton.h"
#include "engine/reactive/unit.h"
#include "engine/scene/layers.h"
#include "protocol/fwd.h"

namespace varnex {

class AcARCamera;
class AcBattleAreaManager;
class AcBattleCameraFringe;
class AcBattleFactory;
class AcBattleSkillRange;
class AcCameraManager;
class AcCameraShake;
class AcCardReal;
class AcStageJetManager;
class AcStageLandFallingFloor;
class AcStageManager;
class AcStageRelayPoint;
class AcStageTitanController;
class Camera;
class IBattleFlow;
class Clip;
class JitterMotion;
class LcWaitReady;
class Light;
class UiText;
struct AcMasterDataArenaStageInfoRecord;
struct SoundBgmRow;
template <class T>
class Observable;

// The one door through which objects, managers and the HUD reach the rules of a running battle.
// Without a controller, or without the part of the scene that one needs, queries answer false, 0
// or null and commands do nothing. The work is done in controller/, skill/, damage/ and camera/.
class AcBattleController : public Singleton<AcBattleController> {
 public:
  // Takes a pointer, a reference or a Ref.
  using Hero = const Ref<AcBattleHeroControl>&;
  using Target = const Ref<AcBattleObject>&;
  using Node = const Ref<SceneObject>&;

  static void Describe(Schema<AcBattleController>& schema);
  void OnCreate() override;
  void OnStart() override;

  static int LAYER_ID_KILLEROBJ();
  static int LAYER_ID_DEFAULT();
  static int LAYER_ID_STAGE();
  // The layers of floors and walls.
  static LayerMask GroundMask();

  // The parts of the scene
  static Ref<IBattleFlow> BattleManager();
  static Ref<AcBattleFactory> BattleFactory();
  static Ref<AcCameraManager> CameraManager();
  static Ref<AcStageManager> StageManager();
  static Ref<AcBattleAreaManager> AreaManger();
  static Ref<AcBattleCameraFringe> CameraFringe();
  static bool IsReadySystem();
  static Observable<Unit> LoadCommonEffect();

  // The kind of battle
  static bool IsMulti();
  static bool IsSingle();
  static bool IsTrial();
  static bool IsReplay();
  static bool IsARReplay();
  static bool IsSpectate();
  static bool IsTutorial();
  static bool IsLobby();
  static bool IsReplayOrSpectate();
  static bool IsCustomBattle();
  static bool IsEventBattle();
  static bool IsCompeBattle();

  // This device's role
  static bool IsOnline();
  static bool IsGameLost();
  static bool IsServer();
  static bool IsHost();
  static bool IsClient();
  static std::string RoomId();

  // The battle's state
  static bool IsGameRunning();
  // The seconds that are left.
  static float RuleTime();
  static bool IsInputPenalty();

  // Start, end and result. The winner is 0 for a draw, and outlives the battle.
  static void NotifyGameStart();
  static void NotifyGameEnd(int winnerGroupId);
  static void NotifyGameResult(const HeroControlList& winners, const Ptr<Clip>& cameraClip);
  static int CalcWinnerGroup();
  static int WinnerGroupId();
  static void SetWinnerGroupId(int groupId);
  static bool IsWinner(int groupId);
  static bool IsWinner(Hero hero);
  // Seen from this device's player, or in a replay or a spectated battle from the watched one.
  static bool IsPlayerWon();
  static common::BattleResult GetBattleResult();
  static EWinLoseType GetBattleResultWinLose();

  // Players. The manual one is played on this device; replays and spectators have none.
  static void SetManualPlayer(const Ptr<structure::Player>& info, Hero hero);
  static void AddPlayer(const Ptr<structure::Player>& info, EUserType userType, Hero hero);
  // A hero keeps its registrations until the scene ends.
  void RemovePlayer(int userId) {}
  void RemoveAllPlayer() {}
  static void SetupVarnex(Hero hero, int groupId);
  static Ref<AcBattleHeroControl> GetManualPlayer();
  static Ref<AcBattleHeroControl> GetLocalHeroControl();
  static bool IsManualPlayer(Hero hero);
  static bool IsManualPlayer(Target body);
  static bool IsManualPlayer(int userId);
  static bool IsVarnexOwner(Hero hero) { return IsManualPlayer(hero); }
  static bool IsManualPlayerCapturing();
  static int GetLocalPlayerGroupId();
  // Null unless the object is a hero's body: the ids of other objects can equal a user's.
  static Ref<AcBattleHeroControl> GetHeroOf(Target body);
  static void RemoveAllPlayerAttackTarget(Target target);
  static void AddLandExpand(Target object, float addSize);

  // Objects by id
  static Ref<AcBattleObject> GetStageObject(const Ptr<structure::Target>& target);
  static Ref<AcBattleObject> GetStageObject(battle::TARGET_TYPE type, int id);

  // Attacks. Every device queues every hit; the one that operates the victim decides it.
  // `triggers` is null for a skill that fires all at once.
  static void NotifyAttack(Hero caster, Target target, const AttackParam& attack,
                           const SkillRecordPtr& record = nullptr);
  static void NotifySkillAttack(Hero caster, const Ptr<AcCardReal>& card, int objectId,
                                const BattleObjectList& targets, Target selected,
                                const HeroSkillTrigList* triggers);
  static void NotifySkillAttack(Hero caster, AttackParam& attack,
                                const Ptr<AcSkillParamGrowth>& skill,
                                const BattleObjectList& targets, Target selected);
  static void NotifySpecialAttack(Hero caster, const Ptr<AcSkillParamGrowth>& skill, int objectId,
                                  const BattleObjectList& targets, Target selected,
                                  const HeroSkillTrigList* triggers);
  static void SetVarnexTarget(Hero hero, Target target);
  static void CancelVarnexTarget(Hero hero);

  // The show around a hero skill
  static void BeginSpecialAttack(Hero caster);
  static void SpecialAttackStateUpdate(Hero caster, bool isRocketHit);
  static void BeginSpecialAttackEnd(Hero caster);
  static bool CheckPlaySpecialAttackCutin(const Ptr<AcBattlePlayer>& player);
  static void BeginSpecialAttackCutin(const Ptr<AcBattlePlayer>& player);
  static void EndSpecialAttackCutin();
  static void NotifyEndFreezeTime();

  // Damage. The first writes the victim's decisions into the attack before it is sent; the second
  // applies the attack, on every device alike.
  static void BeforeNotifyDamageObject(Target victim, AttackParam& attack, bool isWeak,
                                       bool isBeforeMuteki, bool isCounterMuteki);
  static void NotifyDamageObject(Target victim, AttackParam& attack, bool isWeak, bool isMuteki);
  static bool CheckIgnoreMuteki(const AttackParam& attack, Target victim, bool isMuteki);
  static bool IsGuardableSkill(int skillRecordId);
  static bool IsGuardableSkillEffect(int effectId);
  static bool IsGuardableDotSkillEffect(int effectId);
  static bool IsProtectDotSkillEffect(int effectId);
  static bool IsProtectDotSkillRecord(int skillRecordId);
  static bool IsForceBuffDebuffSkill(int skillRecordId);
  static bool IsNeedSyncHitEffectSkill(const AttackParam& attack);
  static bool IsHitEffectEnabledHero(int heroId);
  // True if anything went.
  static bool ProcessDestroyBuffOrDebuff(Hero victim, const AttackParam& attack);
  static void CreateBuffDebuffHitEffect(Target victim, const AttackParam& attack);
  static void TryCreateRandomBuffEffect(int skillRecordId, Hero hero);
  static void CreatePerAttackParamHitEffect(Hero victim, const AttackParam& attack);

  // Death and respawn
  static void NotifyDeadPlayer(Hero victim, const AttackParam& lastDamage, bool isWeak);
  static void NotifyRespawnPlayer(Hero hero, bool ignoreRebirthBuff);

  // Input from the HUD
  static void OnInputStick(const Vec3& direction, bool isDash, int rotation);
  static void PrepareSkillFromUI(int slot);
  static void AbortSkillFromUI(int slot);
  static bool ExecSkillFromUI(int slot);
  static void PrepareHeroSkillFromUI(const Ptr<AcBattlePlayer>& player);
  static void AbortHeroSkillFromUI(const Ptr<AcBattlePlayer>& player);
  static bool ExecHeroSkillFromUI(const Ptr<AcBattlePlayer>& player);
  static void NotifyExecCardSkill(Hero hero, int slot);
  static void NotifyChangeEquipCardPlayer(Hero hero, int slot);
  static void NotifyChangeEquipCardFromUI(int slot);
  static void OnClickBackStepButton();

  // Cameras. A null hero stands for the local player's.
  static EBattleCameraMode GetCameraMode();
  static Ref<Camera> GetPlayerCamera();
  static Ref<Camera> GetStageCamera();
  static Ref<AcARCamera> GetArCamera();
  static Ref<SceneObject> GetPlayerCameraOwner();
  static bool IsPlayerCameraOwner(Hero hero);
  static bool IsCutinCameraOwner(Hero hero);
  static CameraRecordPtr GetCurrentPlayerCameraParam();
  static Ref<SceneObject> GetBattleCameraTransform();
  static Ref<SceneObject> GetBattleCameraBaseTransform();
  static Ref<SceneObject> GetBattleAnimationCameraTransform();
  static Quat GetBattleCameraTargetRotation();
  static void SetBattleCameraTargetRotation(const Quat& rotation);
  static Vec3 WorldToScreenPos(const Vec3& position);
  // Leaves a target as it is when the record's `type` names nothing that exists.
  static void GetCameraTarget(int type, Hero hero, Ref<SceneObject>& target1,
                              Ref<SceneObject>& target2);

  static void SetPlayerCamera(Hero hero);
  static void SetPlayerCamera(SceneObject& body);
  static void SetPlayerCameraParam(Hero hero, const CameraRecordPtr& record);
  static void SetPlayerCameraFromTeamCamera(Hero hero);
  static void SetPlayerCameraParamFromBattleWatch(Hero hero);
  static void SetPlayerCameraParamFromCamera(const CameraRecordPtr& record);
  static void SetPlayerCameraParamFromAI(Hero hero, const CameraRecordPtr& record);
  // Without a hero it shows the stage camera.
  static void SetPlayerTeamCamera(Hero hero, const Ptr<Clip>& clip, const Ptr<Clip>& eventClip);
  static void OverrideCameraTarget(Hero owner, Node target1, Node target2);
  static void StartDavazoroHSHitCamera(Hero davazoro, Hero target);
  static void SkipPlyaerCameraInterporlation();
  static void SetCutinCameraParam(Hero hero, const CameraRecordPtr& record);
  static void SetStageCamera(int groupId);
  static void SetOverheadCamera(int groupId);
  static void SetOverheadCamera(Hero hero);
  static void SetOverheadCamera(SceneObject& body);
  static void OnPressOverheadCameraButton();
  static void OnReleaseOverheadCameraButton();
  static void SetARCamera(int groupId);
  static void SetARCamera(Hero hero);
  static void SetFreeCamera();
  static void SetTutorialCamera(Node target, float fov, float posInter, float rotInter,
                                float fovInter, float anchorPosInter);
  static void SetLiveCamera(Hero hero);
  static void StopLiveCameraRoutine();

  static void LookPlayerCameraDir(const Vec3& direction, bool doInterpolation);
  static void LookAtTargetPlayerCameraImmediate(Node target);
  static void SetForceLookPlayerCamera(const Vec3& from, const Vec3& to, float duration,
                                       float interpolation, bool endCameraWarp);
  static void RotatePlayerCamera(float degrees);
  static void RevertPreCameraParamPlayerCamera();
  static void StopPlayerCameraAnimation();
  static Ref<JitterMotion> GetPlayerCameraJitterMotion();
  static void RevertPlayerCameraJitterMotionShakeDefaultParam();
  static void PlayCameraShake(float delay, float duration, float fadeOutDuration, float power,
                              bool isAutoDeath);
  static void DestroyCameraShake(const Ref<AcCameraShake>& shake);
  static void DestroyCameraShakeAll();
  static void ChangeCameraFilterVisibleFromArSetting(bool isVisible);

  // The stage. Groups, ranks and points count from 1.
  static void LoadStage(int stageId);
  static bool IsReadyStage();
  static bool IsLoadingStage();
  static Ptr<const AcMasterDataArenaStageInfoRecord> GetStageInfoRecord();
  static std::vector<Ref<AcStageRelayPoint>> GetAllRelayPoint();
  static Ref<AcStageRelayPoint> GetRelayPoint(int id);
  static Ref<SceneObject> GetResultPoint(int groupId, int rank);
  static Ref<SceneObject> GetRespawnPoint(int groupId, int pointId);
  static void RegistStageSyncObject(const Ref<AcStageLandFallingFloor>& floor);
  static void RegistStageSyncObject(const Ref<AcStageTitanController>& titans);
  static void RegistStageSyncObject(const Ref<AcStageJetManager>& jets);

  // Lands
  static StageLandList GetAllLandPoint();
  static Ref<AcStageLand> GetLandPoint(int landId);
  static int GetCapturedLandNum(int groupId);
  // Whether the group holds every land.
  static bool IsAllLandDestroyed(int groupId);
  static bool IsEnableTimeAfterConquered();
  static StageLandList GetEnteredBattleObjectArea(Target object);
  static void GetEnteredBattleObjectArea(Target object, StageLandList& buffer);
  static bool IsEnteredBattleObjectArea(Target object);
  static void LeaveEnteredBattleObjectArea(Target object);
  static void LeaveEnteredBattleObjectArea(Hero hero);
  static void NotifyCompleteCapture(const Ref<AcStageLand>& land, Hero hero);
  // No rule depends on a capture that is merely under way.
  static void NotifyChangeCaptureState(const Ref<AcStageLand>& land) {}
  static void ShowAllStageLand();
  static void HideAllStageLand();
  static void ChangeStageLands(int index);
  static void StopSyncLand();

  // Fog, light and live-camera areas
  static Ref<Light> GetDirectionalLight();
  static void AdatpFogDensity();
  static void AdatpFogDensityStart();
  static void AdaptDirectionalLightRotationDefault();
  static void AdaptDirectionalLightRotationWinBlue(std::optional<Quat> rotation, float powerRate);
  static void AdaptDirectionalLightRotationWinRed(std::optional<Quat> rotation, float powerRate);
  static void AdaptDirectionalLightIntensityHeroSpecial(float lightPower);
  static void AdaptBattleStartDirectionalLight(bool isInvert);
  static void RevertDirectionalLightDefault();
  static void ChangeStageVisibleFromArSetting(bool isVisible);
  static void EnableLiveArea();
  static void DisableLiveArea();
  static void EnableLiveAreaBlue();
  static void EnableLiveAreaRed();

 protected:
  // The lobby world answers these differently.
  virtual bool _isOnline() const;
  virtual bool _isGameLost() const;
  virtual bool _isServer() const;
  virtual bool _isHost() const;
  virtual bool _isClient() const;
  virtual std::string _roomId() const;
  virtual bool _isCustomBattle() const;
  virtual bool _isEventBattle() const;
  virtual bool _isCompeBattle() const;
  virtual void _setPlayerCameraParam(Hero hero, const CameraRecordPtr& record);
  virtual void _setManualPlayer(const Ptr<structure::Player>& info, Hero hero);
  virtual void _addPlayer(const Ptr<structure::Player>& info, EUserType userType, Hero hero);
  virtual void _notifyRespawnPlayer(Hero hero, bool ignoreRebirthBuff);
  virtual void _setupVarnex(Hero hero, int groupId);

  // Null outside a battle; unlike Instance() it never logs.
  static Ref<AcBattleController> Current();

  // Steps of the virtual operations, for subclasses that rearrange them.
  void AimPlayerCamera(Hero hero, const CameraRecordPtr& record);
  void AdaptHudToCamera(int reset);
  void RespawnHero(Hero hero, bool ignoreRebirthBuff);

  Ref<AcBattleFactory> m_BattleFactory;
  Ref<AcCameraManager> m_CameraManager;
  Ref<SceneObject> m_OverheadPositionDefault;
  Ref<AcStageManager> m_StageManager;
  Ref<AcBattleCameraFringe> m_cameraFringe;
  Ref<AcBattleAreaManager> m_AreaManager;
  Ref<LcWaitReady> m_masterReady;
  Ref<UiText> m_ApplicationVersionText;
  std::string m_fxRebirthName = "fx_jn00_buf_end";

  Ref<IBattleFlow> m_BattleManager;
  Ref<AcBattleHeroControl> m_localPlayer;
  // A camera record has slid the footer out, or hidden the stick.
  bool m_hideFooterGui = false;
  bool m_hideStick = false;

 private:
  void FindSceneParts();
};

}  // namespace varnex

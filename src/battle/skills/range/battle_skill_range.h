#pragma once
#include <optional>

#include "battle/rules/object/battle_object.h"
#include "battle/skills/range/remote_position_follower.h"
#include "battle/skills/range/skill_range_kind.h"
#include "engine/physics/contact.h"
#include "engine/scene/layers.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattleHeroControl;
class AcBattleSkillFxGrowthEffect;
class AcBattleSkillTracking;
class AcBattleSkillTurretControl;
class Body;
struct AcMasterDataCardSkillRecord;

// What a skill leaves in the world: a trap, a bomb, a remote strike, a field, a decoy, a turret, a
// homing body or a supply drop. The effect that made it and its skill's record choose which.
class AcBattleSkillRange final : public AcBattleObject, public ContactListener {
 public:
  using Parameter = AcSkillParamGrowth::Parameter;
  using ELifeType = SkillRangeKind::ELifeType;
  using EMoveType = SkillRangeKind::EMoveType;
  using EEffectType = SkillRangeKind::EEffectType;
  VARNEX_MEMBER_ENUM(EState, None, AirWait, Emitting, Fire, Ending, EndWait, End, Prepare);

  // A new scene object of that name with this component, ready for Setup.
  static AcBattleSkillRange& Create(std::string name);
  // An object with id 0 is made by every client for itself and is never synchronised.
  void Setup(AcBattleHeroControl* owner, const AttackParam& attack, Ptr<AcSkillParamGrowth> skill,
             const Parameter& effect, int objId, float prepareTime, AcBattleObject* selectedTarget);
  void SkillEnd() { m_state = EState::Ending; }
  void SkillEndForcibly();

  // What it is
  int GetSkillType() const { return m_SkillParam.skillType; }
  ELifeType GetLifeType() const { return SkillRangeKind::LifeTypeOf(m_SkillParam); }
  EMoveType GetMoveType() const;
  EEffectType GetEffectType() const;
  bool IsNeedSyncPos() const;
  bool IsNeedCompletionPos() const;
  bool IsNeedGroundCheck() const { return m_isNeedGroundCheck; }
  bool IsNeedMark() const;
  bool IsAirWaitSkill() const;
  bool IsExplosiveSkill() const;
  static bool IsExplosiveSkillId(int skillType) { return SkillRangeKind::IsMine(skillType); }
  bool IsLocalPlayer() const;
  const Ref<AcBattleBuffDebuffArea>& Area() const { return m_area; }
  const Ref<AcBattleHeroControl>& HeroControl() const { return m_battleHeroControlLink; }
  const Ptr<AcSkillParamGrowth>& SkillParam() const { return m_skillParamGrowthLink; }
  const Parameter& BaseSkillParamParameter() const { return m_SkillParam; }
  const AttackParam& BaseAttackParam() const { return m_baseAttackParam; }

  // Where it stands in its life
  EState State() const { return m_state; }
  float PrepareTime() const { return m_prepareTime; }
  float LifeTime() const { return m_lifeTime; }
  float ElapsedTime() const { return m_elapsedTime; }
  float TotalElapsedTime() const { return m_totalElapsedTime; }
  bool IsEnable() const;
  void SetEnable(bool enable);
  // The factor by which its owner's buffs lengthen a placed object's life.
  static float GetSetTimeRatio(const AcBattleObject& owner);

  void SetDamageDelay(float seconds) { m_damageDelay = seconds; }
  void SetEffectObject(const std::string& name);
  void SetRigidbody(Vec3 velocity, bool freezeRotation, bool freezeXY);
  void UpdateRangeScale(float scale, float effectScale);
  // A decoy's time in a growing land that is not yet in its owner's score.
  float ExpandingAreaTimeSecondsTemp() const { return m_expandingAreaTime; }
  void SetExpandingAreaTimeSecondsTemp(float seconds) { m_expandingAreaTime = seconds; }

  // Turrets
  AcBattleObject* TurretTarget() const;
  bool TurretFireStop() const { return m_turretFireStop; }
  void SetTurretFireStop(bool stop) { m_turretFireStop = stop; }
  void AddMagazineBurret(SceneObject& bullet);
  float CalcTurretBasePower() const;
  int CalcTurretAttackPower(const AttackParam& attack) const;

  // Synchronisation
  bool IsSyncObject() const { return m_IsSyncObject; }
  void SetIsSyncObject(bool isSync) { m_IsSyncObject = isSync; }
  bool IsRecievedFirstSync() const { return m_isRecievedFirstSync; }
  void SetIsRecievedFirstSync(bool received) { m_isRecievedFirstSync = received; }
  // A thrown body's launch. A remote copy is given it before Setup.
  const std::optional<Vec3>& initialVelocity() const { return m_initialVelocity; }
  void SetInitialVelocity(std::optional<Vec3> velocity) { m_initialVelocity = velocity; }
  void NotifyRemoteFire() { m_bRemoteFire = true; }
  void NotifyRemoteDestroy() { m_bRemoteDestroy = true; }
  void NotifyDestroyByGroundLost() { m_bDestroyByGroundLost = true; }
  // Moves toward the place that its owner reported at that age of the object.
  void UpdatePositionByRemoteState(Vec3 reported, float age);
  void UpdateTurretTarget(AcBattleObject* target);
  void ChangePosition(Vec3 delta);

  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  const AcMasterDataCardSkillRecord& Record() const;
  int RecordId() const { return m_skillParamGrowthLink->RecordId(); }
  AcBattleObject& OwnerBody() const;
  bool IsThrown() const;
  bool AimsAtEnemies() const;
  static LayerMask WallMask();

  // skill_range_setup.cpp
  Vec3 StartPosition(const AcBattleObject* selectedTarget) const;
  void SetupPrepareTime(float given);
  void SetupLifeAndMarks();
  void SetupKind(const AcBattleObject* selectedTarget);
  void SetupParent();
  AttackParam DeriveAttack(battle::ATK_ATTR added) const;
  AttackParam DeriveStrike(battle::ATK_ATTR added) const;
  void GiveAreaRecords(const AttackParam& carried, bool ignoreSelf);
  void GiveDamageOverTime();
  void GiveFieldRecords();
  SceneObject* SpawnEffect(const std::string& name) const;
  void Colour(SceneObject* effect) const;
  std::string RangeEffectName() const;
  void SpawnRangeEffect();

  // battle_skill_range.cpp
  void StepPrepare(float seconds);
  void StepAirWait();
  void StepEmitting(float seconds);
  void StepDecoy(float seconds);
  void StepContinuousDamage(float seconds);
  void StepLife(float seconds);
  void CheckGround();
  void ShowLateRangeEffect();
  void Fire(bool announce);
  void StepFire(float seconds);
  void Deliver();
  void StepEnding();
  void PlayTriggerSound() const;
  void LeaveBattle();
  void DestroySkill();

  // skill_range_hero_kinds.cpp
  void SetupHomingBody();
  void FinishTracking();
  void SetupTeleportRange();
  void SetupGroundTurret();
  void SetupCarriedTurret();
  void SetupTurret(const std::string& body, float prepareFrames, const AttackParam& attack);
  void SetupSupplyDrop(const AcBattleObject* selectedTarget);
  void SetupRecordExtras();
  void SetupThrownBody();
  bool HasLostItsReason() const;
  void StepTeleportRange();
  void StepTurretTarget();
  bool CanKeepTarget(AcBattleObject& target);
  void EndHeroKind();
  Routine ReleaseDropBox();
  void ReleaseCarriedTurret();
  void ShowMagazineDisposal();
  void DisposeMagazine();

  Ref<AcBattleHeroControl> m_battleHeroControlLink;
  Ptr<AcSkillParamGrowth> m_skillParamGrowthLink;
  Parameter m_SkillParam;
  // The attack as it was given, for remote copies, and the one that this object delivers.
  AttackParam m_baseAttackParam;
  AttackParam m_attackParam;
  EState m_state = EState::None;

  Ref<AcBattleBuffDebuffArea> m_area;
  Ref<Body> m_rigidbody;
  // Its body, its range effect, its team mark, and the mark or warning shown while it prepares.
  Ref<SceneObject> m_goObj;
  Ref<SceneObject> m_goEffect;
  Ref<SceneObject> m_goMark;
  Ref<SceneObject> m_goPrepare;

  float m_prepareTime = 0;
  float m_PrepareDestroyTime = -1;
  float m_lifeTime = 0;
  float m_elapsedTime = 0;
  float m_totalElapsedTime = 0;
  float m_damageDelay = 0;
  float m_continueDamageTimer = 0;
  float m_expandingAreaTime = 0;
  bool m_hasShownLateEffect = false;
  bool m_isNeedGroundCheck = false;
  int m_groundCheckFrameCounter = 0;

  Ref<AcBattleSkillTurretControl> m_turretCtrl;
  Ref<AcBattleSkillTracking> m_tracking;
  Ref<AcBattleSkillFxGrowthEffect> m_growthEffect;
  int m_targetSearchFrame = 0;
  bool m_turretFireStop = false;
  bool m_bChangeState = false;

  RemotePositionFollower m_follower;
  std::optional<Vec3> m_initialVelocity;
  bool m_bRemoteFire = false;
  bool m_bRemoteDestroy = false;
  bool m_bDestroyByGroundLost = false;
  bool m_isRecievedFirstSync = true;
  bool m_IsSyncObject = true;
  bool m_IsForceDestroyInLobby = false;
};

}  // namespace varnex

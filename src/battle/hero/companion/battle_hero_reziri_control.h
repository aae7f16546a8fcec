#pragma once

#include "battle/hero/companion/proxy_event_receiver.h"
#include "battle/hero/hero_interfaces.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHeroReziri;
class AcBeltConveyor;
class AcHeroFaceTextureController;
class AcStageJet;
class NavAgent;
struct AcMasterDataHeroMoveRecord;

// Drives the healing companion: it walks after its owner, heals it from close by, jumps back to it
// when left behind, and joins in its poses. Off the owner's device it is also pulled toward the
// place that the snapshots report.
class AcBattleHeroReziriControl final : public Component,
                                        public ContactListener,
                                        public ProxyEventReceiver,
                                        public AiBattleHeroCustomEventReceiver,
                                        public ISynchronizableHeroComponent,
                                        public IHeroCompanion {
 public:
  static void Describe(Schema<AcBattleHeroReziriControl>& schema);

  void SetUp(AcBattleHeroControl& owner, const SceneObject& modelTemplate);
  // Takes the marker under its feet out of the container.
  void InitializeBeforeSetPlayer(const SceneObject& containerTemplate);
  // One heal gives that share of the owner's maximum HP.
  void Setting(float speedRate, float healRate, float dashRate);
  void Dispose() { Destroy(&Object()); }

  AcBattleHeroReziri& HeroReziri() const { return *m_heroReziri; }
  bool CanMove() const;
  bool IsLocalOwner() const;
  // Drops in beside the owner after a moment. A synced jump is made by the owner's device only.
  void WarpBackOwnerJump(bool syncWarp);

  void OnOwnerGameStart(bool isFront) override;
  void OnOwnerGameWin(int rank) override;
  void OnOwnerGameLose() override { Object().SetActive(false); }
  void OnOwnerWarp(Vec3) override { WarpBackOwnerJump(false); }
  void OnOwnerTaunt() override;
  void OnOwnerSpecialAttack() override;

  void PrepareSync(structure::SyncHeroInfo& info) override;
  void ApplySync(const structure::SyncHeroInfo& info) override;

  void SendTrg(const HeroTrgEvent& event) override;
  void SendVoice(const HeroVoiceCue& cue) override;
  void SendFootStepSE(SceneObject* bone, Vec3 offset) override;
  void SendCustom(const std::string& command, std::span<const std::string> strings,
                  std::span<const int> ints, std::span<const float> floats) override;

 private:
  using MoveRecord = Ptr<const AcMasterDataHeroMoveRecord>;

  // What it has touched in one physics step.
  struct Contacts {
    std::vector<Vec3> walls;
    std::vector<Ref<AcBeltConveyor>> belts;
    std::vector<Ref<AcStageJet>> jets;
    bool isInWall = false;
  };

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  // In a pose that it shares with its owner; waiting for the start.
  bool IsEvent() const;
  bool IsStartEvent() const;
  float HealDistance() const;
  void FollowOwnersLife();
  void FollowPoses();
  void ChoosePace();
  void CheckActionBranch();
  bool WantsToHeal() const;
  void Follow();
  void UpdateAgent(float dt);
  void FindMeshAgain(float dt);
  void UpdateLook(float dt) const;

  // reziri_control_motion.cpp
  void OnPhysicsStep() override;
  void OnCollisionStay(const Collision& collision) override;
  void OnTriggerStay(Collider& other) override;
  void AddBeltConveyorList(SceneObject& touched);

  void Warp(Vec3 position, bool syncWarp = false);
  void WarpEqualOwner();
  void WarpBackOwner();
  Routine WarpOwnerJumpExe(bool syncWarp);
  void TurnLikeOwner() const;
  void SnapToRemote(Vec3 position) const;

  bool KeepToOwner(float dt);
  void FixedUpdateMove(float dt);
  Vec3 OwnMove(float dt);
  Vec3 CarriedVelocity() const;
  Vec3 UpdateAgentMoveGround(float dt);
  Vec3 UpdateMoveAir(float dt);
  void MoveWallSlide(Vec3& move, float dt) const;
  void EscapeWall();
  void MoveDischarge(Vec3& move, float dt);
  Vec3 MoveBeltConveyor();
  Vec3 AdjustToRemotePos(Vec3 move, float dt);
  void AdjustToRemoteYaw(float dt) const;

  // Set by its template. Times are seconds.
  Ref<NavAgent> m_agent;
  float m_dischargePower = 0.4f;
  float m_stopDistanceAtHero = 0;
  float m_wallWarpTime = 5;
  float m_dashDistance = 8;
  float m_warpDistance = 20;
  float m_moveStateUpdateTime = 1.5f;
  float m_warpDelay = 0.5f;
  float m_warpHeight = 3;
  float m_targetIsUnreachableTime = 1.5f;
  // The range of its heal grows with the game's speed, and is longer for an owner that stands.
  float m_healDistance = 2;
  float m_healDistanceGameSpeedRate = 0.25f;
  float m_healDistanceMax = 3;
  float m_korvStopHealDistance = 3.5f;
  // Where, beside the owner, the hero skill leaves it.
  Vec3 m_hsEndAdjustPos{0.7f, 0, 0};

  Ref<AcBattleHeroReziri> m_heroReziri;
  Ref<AcHeroFaceTextureController> m_heroFaceTextureController;
  Ref<SceneObject> m_marker;
  float m_speedRate = 1;
  float m_healRate = 0;
  float m_dashRate = 1;
  bool m_isDead = false;
  bool m_isChangeLOD = false;

  // Following
  bool m_followsOwner = true;
  Vec3 m_targetPos = kZero;
  float m_target_dist = 0;
  MoveRecord m_walkingMove;
  MoveRecord m_dashMove;
  MoveRecord m_curMove;
  float m_moveStateUpdateTimer = 0;
  float m_targetIsUnreachableTimer = 0;
  float m_navmeshCheckDistanceMaxTimer = 0;
  bool m_isWarpReservation = false;

  // Surroundings
  Contacts m_contacts;
  float m_inWallTime = 0;
  Vec3 m_dischargeVec = kZero;
  float m_dischargeBackTime = 0;
  Vec3 m_preBeltConveyorSpeed = kZero;

  // Snapshots
  Vec3 m_remotePos = kZero;
  float m_remoteRotY = 0;
  int m_remoteWarpCount = 0;
  int m_syncLocalWarpCount = 0;
  float m_remoteSyncOffTimer = 0;
};

}  // namespace varnex

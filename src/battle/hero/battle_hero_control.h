#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/hero/hero_event_receivers.h"
#include "battle/hero/hero_latches.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "protocol/battle_enums.h"

namespace varnex {

class AcBattleHero;
class AcBattleObjectAI;
class AcBattleHeroCustom;
class AcBattleHeroEffect;
class AcBattleHeroParam;
class AcBattleHeroPreciseColliderWrapper;
class AcBattleHeroReal;
class AcBattleHeroReziriControl;
class IHeroTargetMarker;
class AcBattleObject;
class AcBattlePlayer;
class AcHeroAction;
class CapsuleCollider;
class HeroActionDriver;
class HeroAreaSearch;
class HeroAttack;
class HeroBranching;
class HeroBuffs;
class HeroCapture;
class HeroContacts;
class HeroDamage;
class HeroDashAttack;
class HeroEventSink;
class HeroForces;
class HeroInput;
class HeroLife;
class HeroLocomotion;
class HeroLook;
class HeroObjectIds;
class HeroPassive;
class HeroRemoteSync;
class HeroSkills;
class HeroState;
class HeroTargeting;
class IHeroCompanion;
class ISynchronizableHeroComponent;
class NavAgent;
struct HeroTraits;
struct SoundVoiceRow;

// Drives one hero: the player's own, a bot, or the copy of a hero on another device. It runs the
// steps of a frame in order and answers the common questions; the work is done by its units.
class AcBattleHeroControl : public Component,
                            public ContactListener,
                            public AiBattleHeroAnimationEventReceiver,
                            public AiBattleHeroCustomEventReceiver {
 public:
  // Where a search volume lies relative to the hero's feet.
  enum class Pivot { Bottom, Center, Top };

  // The parts found in the hero's template, and the values that it sets.
  struct Rig {
    static void Describe(Schema<Rig>& schema);

    Ref<NavAgent> m_agent;
    Ref<CapsuleCollider> m_colliderDamage;
    Ref<CapsuleCollider> m_colliderAttack;
    Ref<CapsuleCollider> m_dischargeArea;
    Ref<IHeroTargetMarker> m_targetUi;
    float m_dischargePower = 0.3f;
    float m_attackAreaOffsetRate = 0.5f;
    float m_ignoreAgentDist = 8;
    float m_stopDistanceAtFriendLand = 3;
    float m_stopDistanceAtHero = 0;
  };

  AcBattleHeroControl();
  ~AcBattleHeroControl() override;
  static void Describe(Schema<AcBattleHeroControl>& schema);

  // Set-up, in this order. Initialize comes once the body is ready.
  virtual void InitializeBeforeSetPlayer(const SceneObject& containerTemplate);
  void SetBattlePlayer(Ptr<AcBattlePlayer> player);
  virtual void Initialize();

  // The units. Each is declared in the header of its name below battle/hero/.
  HeroState& State() const;          // what the state allows, camera records
  HeroObjectIds& ObjectIds() const;  // ids of skill objects, sequence numbers
  HeroEventSink& Events() const;     // guard effects, the running skill
  HeroLook& Look() const;            // gaze, IK, level of detail
  HeroInput& Input() const;          // the stick and its replay
  HeroLocomotion& Locomotion() const;
  HeroRemoteSync& Remote() const;  // received position and yaw
  HeroForces& Forces() const;      // pushes, pulls, slides, belts, jets
  HeroContacts& Contacts() const;  // walls, areas and lands touched
  HeroBranching& Branching() const;
  HeroTargeting& Targeting() const;  // aims, the marker's hide reasons
  HeroAttack& Attack() const;        // normal and forced attacks, range, hit stop
  HeroDashAttack& Dash() const;      // dash attacks and the dash jump
  HeroCapture& Capture() const;
  HeroLife& Life() const;      // reactions, taunt, death, respawn, game end
  HeroSkills& Skills() const;  // cards and the hero skill
  HeroAreaSearch& AreaSearch() const;
  HeroPassive& Passive() const;
  HeroBuffs& Buffs() const;
  HeroDamage& Damage() const;         // damage intake, combo
  HeroActionDriver& Actions() const;  // hero actions, action packets, related effects

  HeroLatches& Latches() { return m_latches; }
  const HeroLatches& Latches() const { return m_latches; }
  HeroMarks& Marks() { return m_marks; }
  const HeroMarks& Marks() const { return m_marks; }

  // Identity and links
  const Ptr<AcBattlePlayer>& BattlePlayer() const { return m_battlePlayer; }
  const Ref<AcBattleHero>& Hero() const { return m_hero; }
  const Ref<AcBattleHeroEffect>& Effect() const { return m_effect; }
  const Ref<AcBattleHeroParam>& HeroParam() const { return m_heroParam; }
  const Ref<AcBattleHeroCustom>& Custom() const { return m_custom; }
  const Ref<IHeroTargetMarker>& TargetUI() const { return m_rig.m_targetUi; }
  const Rig& GetRig() const { return m_rig; }
  AcBattleHeroReal& HeroReal() const;
  const HeroTraits& Traits() const;
  int HeroId() const;
  int PlayerIndex() const;
  int UserId() const;
  int RespawnPointId() const;
  Vec3 Position() const { return Object().Position(); }
  SceneObject& AgentTransform() const;
  int GetAgentAreaMask() const;

  // Local: this device drives and judges it. Manual: it is the own player's.
  bool IsLocalPlayer() const;
  bool IsManualPlayer() const;

  // The bot. The switches do nothing on a hero without one.
  const Ref<AcBattleObjectAI>& BattleHeroAIBt() const { return m_battleHeroAIBt; }
  bool IsEnableAI() const;
  bool IsNonControllableAI() const;
  void SetBattleHeroAI(AcBattleObjectAI& ai);
  void SetIsBattleHeroAiEnable(bool enable);
  void SetIsScriptControllableAI(bool enable);
  void SetNonControllableAI(bool enable);
  void SwitchIsBattleHeroAiEnable();

  // Input
  bool IsInputMove() const { return m_latches.m_isInputMove; }
  bool IsInputDash() const { return m_latches.m_isInputDash; }
  void SetIsInputDash(bool dash) { m_latches.m_isInputDash = dash; }
  void SetDashDir(Vec3 direction) { m_latches.m_dashDir = direction; }
  void InputBackStep() { m_latches.m_trgBackStep = true; }
  bool IsHeroActionEnabled() const { return m_latches.m_isHeroActionEnabled; }
  void SetIsHeroActionEnabled(bool held) { m_latches.m_isHeroActionEnabled = held; }
  void SyncHeroActionEnabled(bool held);
  bool IsInputSpecialAttack() const { return m_latches.m_trgSpecialAttack; }
  bool IsInputSkillAttack() const {
    return m_latches.IsCardRequested() || m_latches.IsCardQueued();
  }

  // State
  bool IsDead() const;
  bool IsDeadReserve() const;
  bool IsDavazoroStun() const;
  bool IsInCapturing() const;
  bool IsPrepareCapturing() const { return m_latches.m_trgLandCapture; }
  bool IsPrepareCaptureFailed() const { return m_latches.m_trgLandCaptureFailed; }
  bool TrgRespawn() const { return m_latches.m_trgRespawn; }
  bool OtherWinAnimation() const { return m_latches.otherWinAnimation; }
  bool IsFelmiraBaseTypeAS() const { return m_latches.m_baseFelmiraType == FelmiraType::AS; }
  int PassiveSkillId() const;
  // Numbers the hero's attacks.
  int IncreaseAttackCount() { return ++m_attackCount; }

  // The hero or land that it goes for, and the point that it walks to.
  AcBattleObject* TargetObj() const;
  Vec3 TargetPos() const;
  void SetTarget(Vec3 position, AcBattleObject* object);

  // The one way to teleport a hero.
  void Warp(Vec3 position, bool updateTargetPosition);
  void Warp(Vec3 position, Quat rotation, bool updateTargetPosition);

  // Empty until Initialize, and for sprinters.
  const std::vector<Ptr<AcHeroAction>>& HeroActions() const;

  // A companion leaves the list by being destroyed.
  void AddCompanion(IHeroCompanion& companion);
  std::vector<IHeroCompanion*> Companions() const;
  void GameStartEvent(bool isFront);

  // Adding twice adds once. A component leaves the list by being destroyed; whatever else is added
  // must remove itself before its end.
  void AddSynchronizable(ISynchronizableHeroComponent& component);
  void RemoveSynchronizable(const ISynchronizableHeroComponent& component);
  std::vector<ISynchronizableHeroComponent*> SynchronizableHeroComponents() const;

  // What a world with other rules overrides, besides the hooks and the animation events.
  virtual bool SkillAttack(int slotNo, float remoteRandomValue, bool ignoreSilent);
  virtual AcBattleObject* GetNearTargetObject();
  virtual void CheckActionBranch();
  virtual void ActionSkillAttack(float deltaTime);
  virtual void ResetStateFlag();
  virtual void UpdateState(float deltaTime);
  virtual void MoveJet(Vec3& move, float deltaTime);
  virtual void UpdateDamage();
  virtual void UpdateTargetUI();
  virtual bool IsEnablePassiveSkill();
  virtual void EndHeroAction(Vec3 from, Vec3 to, float remoteElapsedTime);

  // Animation events. They are shown on this device only.
  void SendAttack(float rate, int attr) final;
  void SendSkill(int index, float rate, int attr) final;
  void SendSpecialSkill(int index, float rate, int attr) final;
  void SendTrg(const HeroTrgEvent& event) final;
  void SendSE(const std::string& name) override;
  void SendSE(const HeroSoundCue& cue) override;
  void SendFootStepSE(SceneObject* bone, Vec3 offset) override;
  void SendEffect(const std::string& name) final;
  void SendEffect(const HeroEffectCue& cue) final;
  void SendSkillEffect(const HeroEffectCue& cue) override;
  void SetEmitterPos(const std::string& name) final;
  void SendVoice(const HeroVoiceCue& cue) override;
  // A random line of the group, if it is meant for this device. Silent when given a record.
  virtual void SendVoice(int groupId, const SoundVoiceRow* record = nullptr);
  void SendCustom(const std::string& command, std::span<const std::string> strings,
                  std::span<const int> ints, std::span<const float> floats) final;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionStay(const Collision& collision) override;

  // Links that the rest of the battle keeps on a hero.
  Ref<AcBattleObject> KillerObj;
  Ref<AcBattleObject> KilledObj;
  Ref<AcBattleObject> LastCounterTarget;
  Ref<AcBattleHeroControl> DavazoroHSHitOwner;
  Ref<AcBattleHeroReziriControl> ReziriControl;
  Ref<AcBattleHeroPreciseColliderWrapper> PreciseColliderWrapper;

 protected:
  // Finds the agent, the colliders and the marker.
  void WireParts();

 private:
  struct Units;
  struct Synchronizable {
    bool IsGone() const { return lifetime.WasSet() && !lifetime; }

    ISynchronizableHeroComponent* part;
    // Unset for a part that is no component.
    Ref<Entity> lifetime;
  };

  void SetUpColliders();
  Routine AwaitBody();
  void InitializeLateComponents();
  void InitializePreciseCollider();
  void KillOutsideArea();
  void UpdateTimeFreeze();
  void EndFrame(float deltaTime);

  Rig m_rig;
  HeroLatches m_latches;
  HeroMarks m_marks;
  Ptr<AcBattlePlayer> m_battlePlayer;
  Ref<AcBattleHero> m_hero;
  Ref<AcBattleHeroEffect> m_effect;
  Ref<AcBattleHeroParam> m_heroParam;
  Ref<AcBattleHeroCustom> m_custom;
  Ref<AcBattleObjectAI> m_battleHeroAIBt;
  int m_attackCount = 0;
  std::vector<Ref<IHeroCompanion>> m_companions;
  std::vector<Synchronizable> synchronizableHeroComponents;
  std::unique_ptr<Units> m_units;
};

}  // namespace varnex

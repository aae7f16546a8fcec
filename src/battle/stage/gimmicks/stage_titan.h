#pragma once

#include <array>

#include "battle/hero/hero_event_receivers.h"
#include "battle/rules/object/battle_object.h"
#include "engine/anim/animator.h"
#include "engine/physics/contact.h"
#include "protocol/fwd.h"

namespace varnex {

class AcBattleHeroAnimation;
class UiImage;

VARNEX_ENUM(TITAN_ID, INVALID = 0, ORVAK = 10, SYLKE = 20);

// The names in a giant's animator, and the state of its base layer. Each does nothing, or reads 0,
// without an animator.
class AcStageTitanBase : public AcBattleObject {
 public:
  static constexpr int32_t trg_startHash = AnimHash("trg_start");
  static constexpr int32_t trg_endHash = AnimHash("trg_end");
  static constexpr int32_t int_motionHash = AnimHash("int_motion");

  void trg_start() const;
  void trg_end() const;
  void Resettrg_start() const;
  void Resettrg_end() const;
  int int_motion() const;
  void int_motion(int value) const;

  // Of the state that it is in, or entering.
  int32_t CurrentAnimatorStateHash() const;
  float CurrentAnimatorNormalizedTime() const;
  float CurrentAnimatorLength() const;
  float CurrentAnimatorRestTime() const;
};

// A giant that belongs to the scenery. Its clips walk it through a fixed cycle; its body hurts what
// it touches, and its limbs stamp at the moments that its clips mark.
class AcStageTitan final : public AcStageTitanBase,
                           public ContactListener,
                           public AiBattleHeroAnimationEventReceiver {
 public:
  enum class HitTrigArea { ALL, RightFoot, LeftFoot, RightHand, LeftHand };

  static void Describe(Schema<AcStageTitan>& schema);

  int TitanId() const { return static_cast<int>(m_titanId); }
  SceneObject* GetBoneTransform(HumanBone bone) const;
  void SetVoiceEnable(bool isEnabled) { voiceEnable = isEnabled; }

  // The neighbours of a state in the cycle; 0 for a state outside it.
  int32_t GetPrevNameHash(int32_t nameHash) const { return Neighbour(nameHash, -1); }
  int32_t GetNextNameHash(int32_t nameHash) const { return Neighbour(nameHash, 1); }
  structure::StageTitanSyncInfo CreateSyncInfo() const;
  void SyncInfo(const structure::StageTitanSyncInfo& host);

  void OnPhysicsStep() override;
  void OnCollisionStay(const Collision& collision) override;
  // The limb is known by its object's name.
  void ContactStayFromChild(const SceneObject& limb, const Collider& other);

  // A stamp, with `index` a HitTrigArea.
  void SendSkill(int index, float rate, int attr) override;
  void SendSE(const std::string& name) override;
  void SendSE(const HeroSoundCue& cue) override;
  void SendVoice(const HeroVoiceCue& cue) override;
  void SendFootStepSE(SceneObject* bone, Vec3 offset) override;
  void SetEmitterPos(const std::string& name) override;
  void SendEffect(const std::string& name) override;
  void SendEffect(const HeroEffectCue& cue) override;

 private:
  struct AttackRate {
    HitTrigArea area;
    float rate;
    battle::ATK_ATTR attr;
  };

  struct HitInfo {
    Ref<AcBattleObject> obj;
    Vec3 fromPos;
    Vec3 hitPos;
    // Negative until it has been hit, then the seconds until it can be again.
    float timer = -1;
  };
  using HitList = std::vector<HitInfo>;

  void onAwake() override;
  void onStart() override;
  void onUpdate() override;
  Routine RegistFxNohitCollider();

  int32_t Neighbour(int32_t nameHash, int step) const;
  AttackParam CreateAttack(int skillId, battle::ATK_ATTR_2 kind);
  static void Strike(const HitInfo& hit, AttackParam attack);
  void ResolveStamps();
  void ResolveBodyHits();
  void PlaySound(const std::string& name, const SceneObject* place, Vec3 offset, float pitch,
                 SceneObject* follow = nullptr) const;

  TITAN_ID m_titanId = TITAN_ID::INVALID;
  // Names its effect and sound packs.
  std::string m_shortName = "titan00";
  std::string m_footSeFileName;
  float m_footSePitchRange = 0;
  int m_bodyHitAtkPower = 200;
  int m_stampHitAtkPower = 1000;
  int m_bodyHitSkillId = 2520;
  int m_stampHitSkillId = 2521;
  float m_minSeDistance = -1;
  float m_maxSeDistance = -1;
  // The states of the cycle in playing order, each once.
  std::vector<std::string> m_stateList;
  bool voiceEnable = true;

  Ref<AcBattleHeroAnimation> m_heroAnim;
  Ref<SceneObject> m_effectEmitterPos;
  std::vector<AttackRate> m_atkRateList;
  HitList m_bodyHitObjectList;
  // What each limb touched in the last physics step, in the order of HitTrigArea.
  std::array<HitList, 4> m_limbHitObjectLists;
  int m_bodyHitAttackCount = 0;
  bool m_trgEnd = false;
};

// Owns a stage's two giants, starts them with the battle and registers them for snapshots.
class AcStageTitanController final : public Component {
 public:
  static void Describe(Schema<AcStageTitanController>& schema);

  std::vector<AcStageTitan*> TitanList() const;
  AcStageTitan* GetTitan(int id) const;
  void StartBattle();
  void ChangeMotion(int motionNo);

  void OnStart() override;
  void OnUpdate() override;

 private:
  Routine RegisterWithStage();

  Ref<AcStageTitan> m_titanOrvak;
  Ref<AcStageTitan> m_titanSylke;
  bool m_isBattleStart = false;
};

// On the trigger of a giant's hand or foot.
class AcStageTitanCollider final : public Component, public ContactListener {
 public:
  static void Describe(Schema<AcStageTitanCollider>& schema);

  void SetParent(AcStageTitan* parent) { m_parent = parent; }

  void OnCreate() override;
  void OnTriggerStay(Collider& other) override;

 private:
  Ref<AcStageTitan> m_parent;
};

// A flat shadow that stays on the ground below a giant's body.
class AcStageTitanShadow final : public Component {
 public:
  static void Describe(Schema<AcStageTitanShadow>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  Routine FindBone();

  Ref<AcStageTitan> m_parentObject;
  HumanBone m_attachBone = HumanBone::Spine;
  Ref<UiImage> m_image;
  Ref<SceneObject> m_attachTrans;
};

}  // namespace varnex

#pragma once

#include <functional>
#include <string>

#include "battle/rules/battle_types.h"
#include "battle/rules/object/attack_param.h"

namespace varnex {

class AcBattleHero;
class SceneObject;

// What a hero does while the stick is held, and when it is let go. Each slot of the hero's action
// skill that names an action becomes one of these. Every device runs it: the owner's decides when
// the hold ends and how long it was, and sends whatever else only it can decide.
class AcHeroAction {
 public:
  using Parameter = AcSkillParamGrowth::Parameter;

  virtual ~AcHeroAction();

  // In slot order. A slot that names no action is skipped.
  static std::vector<Ptr<AcHeroAction>> Create(AcBattleHeroControl& control);

  void Start();
  // Both come whether or not it is held.
  void Update(float elapsedTime);
  void FixedUpdate(float elapsedTime);
  // A copy ends even if its hold was already cancelled.
  void End(float totalElapsedTime, Vec3 from, Vec3 to);
  void Cancel();
  // Takes all that it has made out of the scene.
  virtual void Dispose();
  void ResetTimer() { m_localTotalElapsedTime = 0; }

  // A moment of the release animation, which is for the action in slot `index`.
  void SendSkill(int index, float attackRate, int attribute);
  // Repeats on a copy what the owner's action has sent.
  virtual void SendSkillForSync(Vec3 position, Vec3 to, float attackRate, int attribute,
                                int targetId, battle::TARGET_TYPE targetType) {}

  bool IsStarted() const { return m_isStarted; }
  // When a bot may let go.
  virtual bool IsChargeComplete() const { return m_isStarted; }
  float LocalTotalElapsedTime() const { return m_localTotalElapsedTime; }
  // Its slot, counted from 1.
  int ActionTypeNumber() const { return m_actionTypeNumber; }
  bool InvalidHeroAction() const { return m_invalidHeroAction; }
  void SetInvalidHeroAction(bool invalid) { m_invalidHeroAction = invalid; }

  void HideActionRange() const;

 protected:
  using EffectList = Ptr<std::vector<float>>;

  static constexpr battle::ATK_ATTR kStrikeAttributes =
      battle::ATK_ATTR::HERO_ACTION | battle::ATK_ATTR::DAMAGE_SKILL;

  virtual void Initialize() {}
  virtual void StartInternal() {}
  // These two come only during a hold, and not while the hero is frozen.
  virtual void UpdateInternal(float elapsedTime) {}
  virtual void FixedUpdateInternal(float elapsedTime) {}
  // These two come in every frame, before and after the hold's own update.
  virtual void BeforeUpdate(float elapsedTime) {}
  virtual void AfterUpdate(float elapsedTime) {}
  virtual void EndInternal(float totalElapsedTime, Vec3 from, Vec3 to) { CancelInternal(); }
  virtual void CancelInternal() = 0;
  virtual void SendSkillInternal(float attackRate, battle::ATK_ATTR attribute) {}

  // The hero and its action skill
  AcBattleHeroControl& Control() const { return *m_heroControl; }
  AcBattleHero& Hero() const;
  bool IsLocal() const;
  bool IsManual() const;
  const Ptr<AcSkillParamGrowth>& Skill() const;
  const AcMasterDataCardSkillRecord& Record() const;
  // All zero after the last slot.
  Parameter NextSlot() const { return Skill()->GetSkillParam(m_actionTypeNumber); }
  Vec3 Forward() const;
  Vec3 PointAhead(float distance) const;

  // What the skill's area holds of the skill's kind of target
  BattleObjectList GetAffectObjects(float rangeScale = 1) const;
  BattleObjectList GetAffectObjects(const AcSkillParamGrowth& skill, Vec3 forward,
                                    float rangeScale) const;
  BattleObjectList GetAffectObjectsInSight(float rangeScale = 1) const;
  // The same at any height and whether vulnerable or not, for choosing one of them.
  BattleObjectList GetChoosableObjects() const;
  AcBattleObject* ChooseNearest(const BattleObjectList& candidates) const;

  // Hits
  EffectList MakeEffects(const std::vector<Parameter>& effects) const;
  int SkillPower(float attackRate, battle::ATK_ATTR attribute) const;
  // From the hero, without power or positions.
  AttackParam MakeAttack(battle::ATK_ATTR attr, EffectList effects) const;
  // On the target, in the direction from the hero to `toward`.
  AttackParam MakeHit(const AcBattleObject& target, battle::ATK_ATTR attr, int power,
                      EffectList effects, Vec3 toward) const;
  void Deliver(AcBattleObject* target, const AttackParam& attack) const;

  // The release
  void SetHeroDirection(Vec3 targetPosition) const;
  // Turns the hero to the point, starts its release animation and counts the action.
  void RunAttack(Vec3 targetPosition) const;
  void CountHeroAction() const;
  // Does nothing on a copy. No target is sent as id and type 0.
  void SendSync(Vec3 position, Vec3 to, float attackRate = 0, battle::ATK_ATTR attribute = {},
                int targetId = 0, battle::TARGET_TYPE targetType = {}) const;
  // Calls back once the hero's clock has run that long, whatever it does meanwhile; at once for 0.
  void After(float seconds, std::function<void()> callback);

  // The range display, which only the own player's hero has. Negative values are the skill's own.
  void ShowActionRange() const;
  void ShowActionRangeByOverride(float range, float param2, float param3) const;
  // A small ring around the hero, for actions whose real reach is not shown.
  void ShowReadyRing(bool isShown) const;

  SceneObject* FindBone(std::string_view name) const;
  // The hero's own object for a bone that its model lacks.
  SceneObject& Bone(std::string_view name) const;
  SceneObject& RootBone() const { return Bone("Character1_Reference"); }
  // Has the object destroyed when the action is disposed of. Null is passed through.
  SceneObject* Own(SceneObject* object);
  SceneObject* CreateOwnEffect(const std::string& name, SceneObject& parent);

 private:
  struct DelayedCall {
    float secondsLeft;
    std::function<void()> callback;
  };

  bool IsRunning() const;
  void RunDelayedCalls(float elapsedTime);

  Ref<AcBattleHeroControl> m_heroControl;
  int m_actionTypeNumber = 0;
  bool m_isStarted = false;
  bool m_invalidHeroAction = false;
  float m_localTotalElapsedTime = 0;
  std::vector<DelayedCall> m_delayedCalls;
  std::vector<Ref<SceneObject>> m_ownedObjects;
};

}  // namespace varnex

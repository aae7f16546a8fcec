#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/enum.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleObject;

// Switches parts of an effect by whether the owner's eagle joins the attack.
class AcBattleFxCustomOnOff final : public Component {
 public:
  // With HeroEffect whoever makes the effect plays it.
  VARNEX_MEMBER_ENUM(PlayMode, HeroEffect, Start, Update, Manual);

  struct Condition {
    VARNEX_MEMBER_ENUM(Type, None, EagleCoopAttack, EagleCoopSpecialSkill);
    static void Describe(Schema<Condition>& schema);

    Ref<SceneObject> target;
    Type type = Type::None;
    // With 0 the target shows when the eagle does not join in.
    float value = 0;
  };

  static void Describe(Schema<AcBattleFxCustomOnOff>& schema);

  // For the maker of an effect: plays the switch on its root, if that waits for it.
  static void PlayForHero(const SceneObject& effect, AcBattleObject* owner, AcBattleObject* target);
  void SetOwner(AcBattleObject* owner);
  void SetTarget(AcBattleObject* target);
  void Play() const;

  void OnStart() override;
  void OnUpdate() override;

 private:
  bool EagleJoins(Condition::Type type) const;

  PlayMode m_PlayMode = PlayMode::HeroEffect;
  std::vector<Condition> m_Conditions;
  Ref<AcBattleObject> m_owner;
  Ref<AcBattleObject> m_target;
};

// Effect templates that a hero carries with it.
class AcBattleFxTemplateHolder final : public Component {
 public:
  static void Describe(Schema<AcBattleFxTemplateHolder>& schema);

  SceneObject* GetTemplate(const std::string& name) const;

 private:
  std::map<std::string, Ref<SceneObject>> Items;
};

// Grows and shrinks its object along a curve. Shrunk to the start, the object is deactivated.
class AcBattleFxScaleChangeForScript final : public Component {
 public:
  static void Describe(Schema<AcBattleFxScaleChangeForScript>& schema);

  void Forward(bool fromStart);
  // The end is one second in, whatever the length.
  void Backward(bool fromEnd);
  void SetCurrentTime(float seconds);
  void Stop() { isPlaying = false; }

  void OnCreate() override { originalScale = Object().LocalScale(); }
  void OnUpdate() override;

 private:
  varnex::Curve Curve = varnex::Curve::Linear(0, 0, 1, 1);
  float Time = 1;
  float currentTime = 1;
  Vec3 originalScale = kOne;
  bool isPlaying = false;
  bool isForward = false;
};

// Sways its object about its starting place while it is enabled. Phases are in turns.
class AcBattleFxVibration final : public Component {
 public:
  static void Describe(Schema<AcBattleFxVibration>& schema);

  void Play();
  void Stop() { SetEnabled(false); }

  void OnCreate() override { originalLocalPosition = Object().LocalPosition(); }
  void OnUpdate() override;
  void OnDisable() override { Object().SetLocalPosition(originalLocalPosition); }

 private:
  Vec3 Start = kZero;
  Vec3 Size = kZero;
  Vec3 Speed = kZero;
  Vec3 originalLocalPosition = kZero;
  Vec3 amount = kZero;
};

}  // namespace varnex

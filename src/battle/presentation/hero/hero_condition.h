#pragma once

#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/scene/component.h"

namespace varnex {

class AcBattleHero;
class IAnimatorHolder;
class LcLinkModel;

// What a figure's animator is doing.
struct AnimatorSnapshot {
  static AnimatorSnapshot Of(const IAnimatorHolder& holder, const AcBattleHero* hero,
                             bool withClip);
  bool operator==(const AnimatorSnapshot&) const = default;

  int tagHash = 0;
  int stateHash = 0;
  std::string clipName;
  bool isDamaging = false;
  bool isAnimatorEnabled = false;
  bool isDead = false;
};

VARNEX_ENUM(DamageBehaviorType, Both, Damaged, NonDamaged);

// When a cue of a hero applies: in certain animation states, under certain buffs.
struct HeroCondition {
  static void Describe(Schema<HeroCondition>& schema);

  // `anyOfType` lets a buff of a listed type count while it is disabled.
  bool Holds(const AnimatorSnapshot& state, const AcBattleHero* hero, bool anyOfType = false) const;
  bool DependsOnBuffs() const { return !WorkSkillIds.empty() || !WorkTypeIds.empty(); }

  std::vector<std::string> AnimationTagNames;
  std::vector<std::string> AnimationNames;
  std::vector<std::string> MotionNames;
  // Applies outside the listed states instead.
  bool IsExclusive = false;
  std::vector<int> WorkSkillIds;
  std::vector<int> WorkTypeIds;
  DamageBehaviorType DamageBehavior = DamageBehaviorType::Both;
};

// Puts the costume's two digits in the place of "{variation}".
std::string WithVariation(std::string name, int variation);

// The object's own holder, or else one that is added to its linked model. Null without either.
IAnimatorHolder* FindAnimatorHolder(const SceneObject& object, const LcLinkModel* linkModel);
// The root of a figure's skeleton, or the figure itself.
SceneObject& ReferenceBone(SceneObject& figure);
// Calls back whenever the buffs of the hero, which may be null, change.
std::vector<Subscription> WatchBuffs(AcBattleHero* hero, const std::function<void()>& changed);

}  // namespace varnex

#pragma once

#include <vector>

#include "engine/base/ptr.h"

namespace varnex {

// What a running hero action attaches to a battle object. Its interfaces say what it changes.
class AcHeroActionWork {
 public:
  using List = std::vector<Ptr<AcHeroActionWork>>;

  virtual ~AcHeroActionWork() = default;

  static bool HasGuardLargeDamageWork(const List& works);
  // That of the first work that has one, or else 1.
  static float GetRatioForLandExpansion(const List& works);
};

// Scales the damage that its holder takes.
class IHeroActionDamageModifierWork {
 public:
  virtual ~IHeroActionDamageModifierWork() = default;
  virtual float GetModifier() const = 0;
};

// Its holder is not staggered.
class IHeroActionGuardLargeDamageWork {
 public:
  virtual ~IHeroActionGuardLargeDamageWork() = default;
};

// Speeds up the land that its holder stands in.
class IHeroActionExpansionRatioModifierWork {
 public:
  virtual ~IHeroActionExpansionRatioModifierWork() = default;
  virtual float GetExpansionRatio() const = 0;
};

class AcHeroActionGuardWork final : public AcHeroActionWork,
                                    public IHeroActionDamageModifierWork,
                                    public IHeroActionGuardLargeDamageWork {
 public:
  explicit AcHeroActionGuardWork(float damageRatio) : m_modifier(damageRatio) {}
  float GetModifier() const override { return m_modifier; }

 private:
  float m_modifier;
};

class AcHeroActionLandExpansionWork final : public AcHeroActionWork,
                                            public IHeroActionExpansionRatioModifierWork {
 public:
  explicit AcHeroActionLandExpansionWork(float expansionRatio) : m_ratio(expansionRatio) {}
  float GetExpansionRatio() const override { return m_ratio; }

 private:
  float m_ratio;
};

}  // namespace varnex

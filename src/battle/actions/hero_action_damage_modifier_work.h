#pragma once

namespace varnex {

// A work that scales the damage that its holder takes.
class IHeroActionDamageModifierWork {
 public:
  virtual ~IHeroActionDamageModifierWork() = default;
  virtual float GetModifier() const = 0;
};

}  // namespace varnex

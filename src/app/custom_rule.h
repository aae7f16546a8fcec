/*
 * Keeps the rules as one flat array of floats and gives named readers for its places. Set()
 * replaces the array, and the readers go through At(), so a place the array lacks reads as 0. The
 * index is the contract with whoever fills the array: renumbering a reader makes existing data
 * mean another rule.
 */
#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace varnex {

// The rule set of a custom, event or tournament battle, indexed by regulation type. A value of 0
// means that the rule is not set.
class CustomRule {
 public:
  static constexpr int kLength = 30;

  CustomRule() : _value(kLength) {}
  explicit CustomRule(std::span<const float> values) { Set(values); }

  // Copies the values and takes over their count, even if that is not kLength. The span must not
  // view this object's own array, since assign() may not read from the vector it is filling.
  void Set(std::span<const float> values) { _value.assign(values.begin(), values.end()); }
  // Keeps the present count: after Set() with 12 values, twelve zeros remain.
  void Reset() { _value.assign(_value.size(), 0.0f); }
  const std::vector<float>& Values() const { return _value; }

  int cardLevelMin() const { return ToInt(At(0)); }
  int cardLevelMax() const { return ToInt(At(1)); }
  int battleTime() const { return ToInt(At(2)); }
  // Out of numerical order: 10 is read here, 3 comes next, and 9 has no reader.
  bool isInvalidMedalEffect() const { return At(10) != 0; }
  float gameSpeed() const { return At(3); }
  float attributeDamage() const { return At(4); }
  float heroSkillPower() const { return At(5); }
  float heroAttack() const { return At(6); }
  float heroDefence() const { return At(7); }
  float heroLife() const { return At(8); }
  float landCaptureRatio() const { return At(11); }
  float resistStunRatio() const { return At(12); }
  float attackerSkillPower() const { return At(13); }
  float attackerAttack() const { return At(14); }
  float attackerDefence() const { return At(15); }
  float attackerLife() const { return At(16); }
  float tankSkillPower() const { return At(17); }
  float tankAttack() const { return At(18); }
  float tankDefence() const { return At(19); }
  float tankLife() const { return At(20); }
  float sprinterSkillPower() const { return At(21); }
  float sprinterAttack() const { return At(22); }
  float sprinterDefence() const { return At(23); }
  float sprinterLife() const { return At(24); }
  float gunnerSkillPower() const { return At(25); }
  float gunnerAttack() const { return At(26); }
  float gunnerDefence() const { return At(27); }
  float gunnerLife() const { return At(28); }
  float timeAfterConquered() const { return At(29); }

 private:
  // Old replays carry fewer rules.
  float At(size_t type) const { return type < _value.size() ? _value[type] : 0.0f; }

  std::vector<float> _value;
};

}  // namespace varnex

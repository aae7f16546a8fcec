#pragma once

namespace varnex {

struct AttackParam;

// What the death window says of a fatal attack.
struct DeathCause {
  static DeathCause Of(const AttackParam& attack, bool isWeak);

  // 0 if no player is to be shown.
  int killerId = 0;
  std::string text;
};

}  // namespace varnex

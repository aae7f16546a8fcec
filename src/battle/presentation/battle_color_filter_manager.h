#pragma once

#include "core/singleton.h"

namespace varnex {

class Texture;
struct BattleColorFilter;

// Runs one request to tint the screen at a time.
// TODO(battle/presentation): the queue and the fades.
class AcBattleColorFilterManager final : public Singleton<AcBattleColorFilterManager> {
 public:
  static void SetDefault(float blendAmount, const Ptr<Texture>& lut) {}
  static void Request(const Ptr<BattleColorFilter>& request) {}
  static void Finish(const Ptr<BattleColorFilter>& request) {}
};

}  // namespace varnex

#pragma once

#include "core/singleton.h"

namespace varnex {

class ColorGradingEffect;
class Texture;
struct BattleColorFilter;

// Runs one request to tint the screen at a time, and keeps one more waiting. Without a manager the
// operations do nothing.
class AcBattleColorFilterManager final : public Singleton<AcBattleColorFilterManager> {
 public:
  static void Describe(Schema<AcBattleColorFilterManager>& schema);

  static void Request(const Ptr<BattleColorFilter>& request);
  // Fades the request out now, if it is the running one.
  static void Finish(const Ptr<BattleColorFilter>& request);
  // The grading to which every request returns.
  static void SetDefault(float amount, const Ptr<Texture>& lutTexture);

  void OnStart() override;
  void OnUpdate() override;

 private:
  struct Work {
    Ptr<BattleColorFilter> req;
    bool is_interrupt = false;
    float timer = 0;
  };

  void Admit(const Ptr<BattleColorFilter>& request);
  // True once the request has ended.
  bool StepWork(float deltaTime);

  Ref<ColorGradingEffect> m_colorEffect;
  Ptr<BattleColorFilter> m_reqQueue;
  Work m_work;
  bool m_isSetDefault = false;
  Ptr<Texture> m_defaultLutTex;
  Ptr<Texture> m_defaultBlendTex;
  float m_defaultColorFilterAmount = 0;
};

}  // namespace varnex

#pragma once

#include <string>
#include <vector>

#include "engine/anim/tween/tween.h"

namespace varnex {

class UiImage;
class UiText;

// Counts a gauge up through several steps, one to a loop, as when experience passes levels.
class UiTweenFillAmountLoop final : public Tween {
 public:
  struct Step {
    int from = 0;
    int to = 0;
    int denominator = 1;
  };

  static void Describe(Schema<UiTweenFillAmountLoop>& schema);

  static UiTweenFillAmountLoop& Begin(UiImage& image, std::vector<Step> steps,
                                      std::string formatter, float duration, float delay = 0);

  const std::vector<Step>& Fromtodenomi() const { return m_steps; }
  // At least one step.
  void SetFromtodenomi(std::vector<Step> steps);
  int Value() const { return m_value; }

  Ref<UiImage> mImage;
  std::string formatter = "{0}";
  Ref<UiText> txtNmerator;
  Ref<UiText> txtDenominator;
  // Raised by every sample in which the gauge is full.
  Event<> onFill;

 protected:
  void OnTween(float factor, bool isFinished) override;
  void OnLoop() override;

 private:
  void LoadStep(size_t index);

  std::vector<Step> m_steps{Step()};
  size_t m_counter = 0;
  int m_value = 0;
};

// Moves the upper-right or the lower-left corner of its rectangle.
class UiTweenOffset final : public ValueTween<Vec2> {
 public:
  static void Describe(Schema<UiTweenOffset>& schema);

  static UiTweenOffset& Begin(bool offsetmax, SceneObject& object, Vec2 from, Vec2 to,
                              float duration, float delay = 0);
  static UiTweenOffset& BeginMax(SceneObject& object, Vec2 from, Vec2 to, float duration,
                                 float delay = 0) {
    return Begin(true, object, from, to, duration, delay);
  }
  static UiTweenOffset& BeginMin(SceneObject& object, Vec2 from, Vec2 to, float duration,
                                 float delay = 0) {
    return Begin(false, object, from, to, duration, delay);
  }

  Vec2 Value() const override;
  void SetValue(Vec2 value) override;

  bool offsetmax = false;
};

// Moves its rectangle between two offsets from where it stood at InitRelativePos().
class UiTweenRelativeAnchoredPosition final : public ValueTween<Vec2> {
 public:
  static void Describe(Schema<UiTweenRelativeAnchoredPosition>& schema);

  void InitRelativePos() { m_origin = Value(); }
  Vec2 Value() const override;
  void SetValue(Vec2 value) override;

 protected:
  void OnTween(float factor, bool isFinished) override {
    SetValue(m_origin + LerpUnclamped(from, to, factor));
  }

 private:
  Vec2 m_origin{0};
};

// Adds to the target a disabled copy of each tween of the source that `takes` accepts (all without
// it), so that the source only lends its settings and the target is what moves. A relative move
// starts from where the target stands.
std::vector<Ref<Tween>> CopyTweensTo(const SceneObject& source, SceneObject& target,
                                     bool (*takes)(const Tween&) = nullptr);

}  // namespace varnex

#pragma once

#include <string>

#include "engine/anim/tween/tween.h"
#include "engine/base/color.h"

// The stock tweens. Each acts on its own object unless it is given a target.
namespace varnex {

class UiImage;
class UiText;

template <class T>
class ObjectTween : public ValueTween<T> {
 public:
  Ref<SceneObject> target;

 protected:
  SceneObject& Target() const { return target ? *target : this->Object(); }
};

// The local position.
class PositionTween : public ObjectTween<Vec3> {
 public:
  static void Describe(Schema<PositionTween>& schema);
  Vec3 Value() const override;
  void SetValue(Vec3 value) override;
};

// The local rotation, as Euler angles in degrees.
class RotationTween : public ObjectTween<Vec3> {
 public:
  static void Describe(Schema<RotationTween>& schema);
  Vec3 Value() const override;
  void SetValue(Vec3 value) override;
};

class ScaleTween : public ObjectTween<Vec3> {
 public:
  static void Describe(Schema<ScaleTween>& schema);
  Vec3 Value() const override;
  void SetValue(Vec3 value) override;
};

class AnchoredPositionTween : public ObjectTween<Vec2> {
 public:
  static void Describe(Schema<AnchoredPositionTween>& schema);
  Vec2 Value() const override;
  void SetValue(Vec2 value) override;
};

// Fades the object's group; without one, its graphic; without either, a new group.
class AlphaTween : public ObjectTween<float> {
 public:
  static void Describe(Schema<AlphaTween>& schema);
  float Value() const override;
  void SetValue(float value) override;
};

// The colour of the object's graphic, or else of its renderer's material.
class ColorTween : public ObjectTween<Color> {
 public:
  static void Describe(Schema<ColorTween>& schema);
  Color Value() const override;
  void SetValue(Color value) override;
};

// A number that other code reads or follows.
class FloatTween : public ValueTween<float> {
 public:
  static void Describe(Schema<FloatTween>& schema);
  float Value() const override { return m_value; }
  void SetValue(float value) override;
  Event<float>& ValueChanged() { return m_valueChanged; }

 private:
  float m_value = 0;
  Event<float> m_valueChanged;
};

// Counts in the object's label, in whole numbers.
class CountTween : public ObjectTween<double> {
 public:
  static void Describe(Schema<CountTween>& schema);
  double Value() const override { return m_value; }
  void SetValue(double value) override;

  std::string format = "{0}";

 private:
  double m_value = 0;
};

// Fills the object's image to value / denominator, and can show both numbers.
class FillTween : public ObjectTween<float> {
 public:
  static void Describe(Schema<FillTween>& schema);
  float Value() const override;
  void SetValue(float value) override;

  float denominator = 1;
  std::string format = "{0}";
  Ref<UiText> numeratorText;
  Ref<UiText> denominatorText;
};

}  // namespace varnex

#pragma once

#include "engine/anim/tween/tweens.h"
#include "engine/reactive/reactive_property.h"
#include "engine/scene/ref.h"

namespace varnex {
class UiRect;
}  // namespace varnex

namespace varnex::Main::Account::DeckEdit {

// A scale tween whose every step can be followed, so that a panel can move its margins with it.
class uTweenScaleExt final : public ScaleTween {
 public:
  static void Describe(Schema<uTweenScaleExt>& schema);

  // The eased factor of the latest step, the last one included.
  ReactiveProperty<float> OnUpdateExt{0.0f};

  bool IsTweening() const;

 protected:
  void OnTween(float factor, bool isFinished) override;
};

// Scales a widget and grows or shrinks its parent by as much as the widget's scaled size changes,
// so that the list or column round it makes room. The sizes are taken at the first use.
class uTweenScaleWithParentRect final : public ValueTween<Vec3> {
 public:
  static void Describe(Schema<uTweenScaleWithParentRect>& schema);

  uTweenScaleWithParentRect();

  Vec3 Value() const override;
  void SetValue(Vec3 value) override;

  // The widget's scaled size, and the parent's size, at the latest step.
  Vec2 Value2();
  Vec2 Value3();

 protected:
  void OnTween(float factor, bool isFinished) override;

 private:
  void CacheRects();

  bool m_isCached = false;
  Ref<UiRect> m_parentRect;
  Vec2 m_from2{0};
  Vec2 m_to2{0};
  Vec2 m_value2{0};
  Vec2 m_from3{0};
  Vec2 m_to3{0};
  Vec2 m_value3{0};
};

}  // namespace varnex::Main::Account::DeckEdit

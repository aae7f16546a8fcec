/*
 * Two scale tweens that let the surrounding layout follow the animation. One publishes each step's
 * factor to listeners, and the other resizes the parent rect itself. The second works from sizes
 * captured once, so that later steps do not build on a parent it has already resized.
 */
#include "outgame/home/widgets/scale_tweens.h"

#include "engine/scene/schema.h"
#include "engine/ui/rect.h"

namespace varnex::Main::Account::DeckEdit {

void uTweenScaleExt::OnTween(float factor, bool isFinished) {
  ScaleTween::OnTween(factor, isFinished);
  OnUpdateExt.SetValueAndForceNotify(factor);
}

bool uTweenScaleExt::IsTweening() const {
  const float factor = OnUpdateExt.Value();
  // Exactly 0 and 1 count as resting, 0 also being the value before the first step.
  return factor != 0 && factor != 1;
}

void uTweenScaleExt::Describe(Schema<uTweenScaleExt>& schema) { schema.Extends<ScaleTween>(); }
VARNEX_COMPONENT_AS(uTweenScaleExt, "uTweenScaleExt");

uTweenScaleWithParentRect::uTweenScaleWithParentRect() {
  from = Vec3(0);
  to = Vec3(1);
}

Vec3 uTweenScaleWithParentRect::Value() const { return Object().LocalScale(); }

void uTweenScaleWithParentRect::SetValue(Vec3 value) { Object().SetLocalScale(value); }

Vec2 uTweenScaleWithParentRect::Value2() {
  CacheRects();
  return m_value2;
}

Vec2 uTweenScaleWithParentRect::Value3() {
  CacheRects();
  return m_value3;
}

// Every size is derived from the first reading. For a widget of 100 by 50 scaled from 0 to 1 in a
// parent of 300 by 200, the parent's end size is 400 by 250, and at factor 0.5 it is 350 by 225.
void uTweenScaleWithParentRect::CacheRects() {
  if (m_isCached) return;
  m_isCached = true;
  const Vec2 size = UiRect::Of(Object()).SizeDelta();
  m_from2 = size * Vec2(from);
  m_to2 = size * Vec2(to);
  m_value2 = m_from2;
  if (SceneObject* parent = Object().Parent()) {
    m_parentRect = &UiRect::Of(*parent);
    m_from3 = m_parentRect->SizeDelta();
  }
  m_to3 = m_from3 + m_to2 - m_from2;
  m_value3 = m_from3;
}

void uTweenScaleWithParentRect::OnTween(float factor, bool isFinished) {
  CacheRects();
  SetValue(from + (to - from) * factor);
  m_value2 = m_from2 + (m_to2 - m_from2) * factor;
  m_value3 = m_from3 + (m_to3 - m_from3) * factor;
  if (m_parentRect) m_parentRect->SetSizeDelta(m_value3);
}

void uTweenScaleWithParentRect::Describe(Schema<uTweenScaleWithParentRect>& schema) {
  schema.Extends<Tween>();
  schema.Field("from", &uTweenScaleWithParentRect::from);
  schema.Field("to", &uTweenScaleWithParentRect::to);
}
VARNEX_COMPONENT_AS(uTweenScaleWithParentRect, "uTweenScaleWithParentRect");

}  // namespace varnex::Main::Account::DeckEdit

/*
 * Plays a cover over the screen by moving its openness along a curve and drawing one rectangle of
 * the screen's size. Enabled transitions also stand in a global list, from which ClosedCoverOrder
 * finds the highest one that hides everything below it.
 */
#include "engine/render/effects/screen_transition.h"

#include <algorithm>
#include <vector>

#include "engine/base/global.h"
#include "engine/base/time.h"
#include "engine/io/screen.h"
#include "engine/scene/schema.h"

namespace varnex {

void ScreenTransition::Describe(Schema<ScreenTransition>& schema) {
  schema.Field("material", &ScreenTransition::m_material);
  schema.Field("pattern", &ScreenTransition::m_pattern);
  schema.Field("color", &ScreenTransition::m_color);
  schema.Field("duration", &ScreenTransition::m_duration);
  schema.Field("ignoresTimeScale", &ScreenTransition::m_ignoresTimeScale);
  schema.Field("sortingOrder", &ScreenTransition::m_sortingOrder);
  schema.Field("started", &ScreenTransition::m_started);
  schema.Field("completed", &ScreenTransition::m_completed);
}
VARNEX_COMPONENT(ScreenTransition);

namespace {

// Holds plain pointers: OnDisable must take out what OnEnable put in.
std::vector<const ScreenTransition*>& Enabled() {
  return Global<std::vector<const ScreenTransition*>>();
}

}  // namespace

void ScreenTransition::OnEnable() {
  StartDrawing();
  Enabled().push_back(this);
}

void ScreenTransition::OnDisable() {
  StopDrawing();
  std::erase(Enabled(), this);
}

std::optional<int> ScreenTransition::ClosedCoverOrder() {
  std::optional<int> order;
  for (const ScreenTransition* transition : Enabled()) {
    if (transition->IsClosedCover()) {
      // Starting from the transition's own order, not from 0, keeps negative orders right.
      order = std::max(order.value_or(transition->m_sortingOrder), transition->m_sortingOrder);
    }
  }
  return order;
}

void ScreenTransition::Play() {
  m_isPlaying = true;
  m_elapsed = 0;
  // Set at once, so a picture drawn before the next update already shows the start of the curve.
  m_openness = m_curve.Evaluate(0);
  m_started.Emit();
}

void ScreenTransition::SetOpenness(float openness) {
  m_isPlaying = false;
  m_openness = openness;
}

void ScreenTransition::OnUpdate() {
  if (!m_isPlaying) {
    return;
  }
  m_elapsed += m_ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta();
  // Decided before the division, so a duration of 0 goes straight to the end of the curve. With
  // 0.4 seconds, 0.1 elapsed evaluates the curve at 0.25.
  m_isPlaying = m_elapsed < m_duration;
  m_openness = m_curve.Evaluate(m_isPlaying ? m_elapsed / m_duration : 1);
  if (!m_isPlaying) {
    // Comes last, so a listener may call Play again without its new state being overwritten.
    m_completed.Emit();
  }
}

CanvasPlacement ScreenTransition::Placement() { return {.sortingOrder = m_sortingOrder}; }

void ScreenTransition::Draw(Batch2D& batch) {
  if (m_openness >= 1) {
    return;
  }
  // A copy, because the cutoff set below would otherwise change a material that others may share.
  const Ptr<Material> material = m_material ? m_material->Copy() : Material::Create("Transition");
  material->SetFloat("_Cutoff", m_openness);
  if (!m_pattern) {
    // So soft an edge leaves nothing of the pattern.
    material->SetFloat("_Softness", 1000);
  }
  batch.AddRect({m_pattern.get(), material.get(), std::nullopt},
                Rect::FromMinMax(Vec2(0), Screen::Size()), m_color);
}

}  // namespace varnex

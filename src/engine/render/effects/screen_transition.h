#pragma once

#include <optional>

#include "engine/base/curve.h"
#include "engine/base/event.h"
#include "engine/render/batch_2d.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace varnex {

// Covers the screen with a colour through a grey pattern. Openness runs from 0, fully covered, to
// 1; a played curve gives it over 0..1 of the duration.
class ScreenTransition : public Component, private CanvasDrawer {
 public:
  static void Describe(Schema<ScreenTransition>& schema);

  // A material of the shader "Transition".
  void SetMaterial(Ptr<Material> material) { m_material = std::move(material); }
  // Absent: an even fade.
  void SetPattern(Ptr<Texture> pattern) { m_pattern = std::move(pattern); }
  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  void SetCurve(Curve curve) { m_curve = std::move(curve); }
  float Duration() const { return m_duration; }
  void SetDuration(float seconds) { m_duration = seconds; }
  void SetIgnoresTimeScale(bool ignores) { m_ignoresTimeScale = ignores; }

  // Starts over, also while playing.
  void Play();
  bool IsPlaying() const { return m_isPlaying; }
  float Openness() const { return m_openness; }
  // Jumps there, and ends a play without completing it.
  void SetOpenness(float openness);

  // The sorting order of the highest transition that stands closed in an opaque colour: nothing
  // drawn under it shows, so a picture can leave it out. Absent while none does.
  static std::optional<int> ClosedCoverOrder();

  Event<>& Started() { return m_started; }
  Event<>& Completed() { return m_completed; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  CanvasPlacement Placement() override;
  void Draw(Batch2D& batch) override;
  bool IsClosedCover() const { return m_openness <= 0 && m_color.a >= 1; }

  Ptr<Material> m_material;
  Ptr<Texture> m_pattern;
  Color m_color = kBlack;
  Curve m_curve;
  float m_duration = 0.4f;
  bool m_ignoresTimeScale = true;
  int m_sortingOrder = 15;
  bool m_isPlaying = false;
  float m_elapsed = 0;
  float m_openness = 1;
  Event<> m_started;
  Event<> m_completed;
};

}  // namespace varnex

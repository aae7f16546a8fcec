#pragma once

#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace varnex {

class AnchoredPositionTween;
class UiText;

// A notice that crosses the screen, over and over. At x 0 the text begins at the right edge.
class FlowingTxt : public Component {
 public:
  static void Describe(Schema<FlowingTxt>& schema);

  virtual void SetTxt(const std::string& text, std::optional<Color> color = {});
  virtual void Play();

  void OnCreate() override;
  void OnEnable() override;

 protected:
  // Moves a label between two places at the notice's speed.
  void Run(UiText& label, AnchoredPositionTween& tween, float from, float to, bool loops) const;

  Ref<UiText> m_txtNotice;
  Ref<AnchoredPositionTween> m_twPosTxt;
  float m_screenWidth = 1080;

 private:
  // Seconds for one screen width.
  float m_flowingTime = 5;
  bool m_isAutoPlay = true;
};

// A band without a gap, made of two labels that follow each other.
class FlowingTxtRepeat final : public FlowingTxt {
 public:
  static void Describe(Schema<FlowingTxtRepeat>& schema);

  void Play() override;
  void OnCreate() override;

 private:
  Ref<UiText> m_txtNotice2;
  Ref<AnchoredPositionTween> m_twPosTxt2;
};

}  // namespace varnex

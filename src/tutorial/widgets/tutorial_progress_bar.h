#pragma once

#include <string>

#include "engine/ui/rect.h"

namespace varnex {

class UiImage;
class UiText;

// The bar in a lesson's window that shows how far the player has got. It moves towards its target
// in real time, so that it also moves while the battle is frozen.
class AcTutorialProgressBar final : public UiComponent {
 public:
  static void Describe(Schema<AcTutorialProgressBar>& schema);

  void SetParamFormat(std::string format) { m_paramFormat = std::move(format); }
  void SetMaxParam(const std::string& text);
  // The fraction is held to 0..1.
  void SetParam(float progress, float value);
  // The fraction is taken as it is.
  void SetParam(float progress, int value);

  float CurrentProgress() const { return m_curProgress; }
  float TargetProgress() const { return m_targetProgress; }

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetParamText(const std::string& text);

  Ref<UiImage> m_imageProgressBar;
  Ref<UiText> m_textParam;
  Ref<UiText> m_textMaxParam;
  // The maximum and what stands before it, shown only beside a written count.
  Ref<SceneObject> m_goOutOf;
  float m_curProgress = 0;
  float m_targetProgress = 0;
  float m_progressInter = 8;
  std::string m_paramFormat = "{0}";
};

}  // namespace varnex

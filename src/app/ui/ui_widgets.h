#pragma once

#include <string>
#include <vector>

#include "app/config_param.h"
#include "engine/ui/text/text.h"

namespace varnex {

class UiButton;
class UiImage;

// An outline that the lower quality levels do without.
class AcUiOutline final : public UiOutline, public AcConfigParam::IEventReceiver {
 public:
  static void Describe(Schema<AcUiOutline>& schema);

  void OnCreate() override;
  void OnStart() override { OnQualityLevelChanged(AcConfigParam::QualityLevel()); }
  void OnQualityLevelChanged(int qualityLevel) override;

  // Without its outline, the text takes the outline's colour.
  bool IsReplaceTextColor = false;

 private:
  Ref<UiText> m_text;
  Color m_backupTextColor;
};

// A shadow that the lower quality levels do without. One that starts disabled is removed.
class AcUiShadow final : public UiShadow, public AcConfigParam::IEventReceiver {
 public:
  void OnCreate() override;
  void OnStart() override { OnQualityLevelChanged(AcConfigParam::QualityLevel()); }
  void OnQualityLevelChanged(int qualityLevel) override;
};

// Widgets that a screen treats alike.
struct AcUiWidgetList {
  static void Describe(Schema<AcUiWidgetList>& schema);

  std::vector<Ref<UiImage>> TargetImageList;
  std::vector<Ref<UiText>> TargetTextList;
  std::vector<Ref<UiButton>> TargetButtonList;
};

// A label on a plate. Nothing happens unless both exist.
struct AcImageTextPair {
  static void Describe(Schema<AcImageTextPair>& schema);

  bool IsValid() const { return TargetImage && TargetText; }
  void SetText(std::string text) const;
  void SetTextImageColor(std::string text, Color imageColor) const;

  Ref<UiImage> TargetImage;
  Ref<UiText> TargetText;
};

// Sweeps the progress bar beside it, over and over.
class ProgressBarLoop final : public Component {
 public:
  void OnUpdate() override;

 private:
  float m_value = 0;
};

}  // namespace varnex

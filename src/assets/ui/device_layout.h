#pragma once

#include "engine/base/enum.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace varnex {

// Makes room in its rectangle for the notch of the phones that have one.
class AdjustDeviceDependentLayout final : public Component {
 public:
  VARNEX_MEMBER_ENUM(VertcalAdjust, Top, Bottom);

  // In pixels.
  struct Adjustment {
    static void Describe(Schema<Adjustment>& schema);

    float top = 0;
    float bottom = 0;
    float posX = 0;
    float posY = 0;
    float height = 0;
    VertcalAdjust vertcalAdjust = VertcalAdjust::Top;
  };

  static void Describe(Schema<AdjustDeviceDependentLayout>& schema);

  // Acts at most once.
  void AdjustLayoutForiPhoneX();

 private:
  void Apply(const Adjustment& adjustment, const Rect& safeArea);

  Adjustment m_IPhoneX;
  Adjustment m_IPhoneXR;
  bool hadAdjusted = false;
};

// Fits the canvases below it by width on a screen taller than their reference, else by height.
class LcUnifyCanvasScale final : public Component {
 public:
  static void Describe(Schema<LcUnifyCanvasScale>& schema);

  void OnStart() override;

 private:
  float m_matchWidth = 0;
  float m_matchHeight = 1;
};

}  // namespace varnex

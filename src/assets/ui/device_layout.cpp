#include "assets/ui/device_layout.h"

#include "core/lc_utility_platform.h"
#include "engine/io/screen.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace varnex {
namespace {

constexpr float kBaseSafeTop = 102;
constexpr float kBaseSafeBottom = 132;

}  // namespace

void AdjustDeviceDependentLayout::Adjustment::Describe(Schema<Adjustment>& schema) {
  schema.VARNEX_FIELD(top);
  schema.VARNEX_FIELD(bottom);
  schema.VARNEX_FIELD(posX);
  schema.VARNEX_FIELD(posY);
  schema.VARNEX_FIELD(height);
  schema.VARNEX_FIELD(vertcalAdjust);
}

void AdjustDeviceDependentLayout::Describe(Schema<AdjustDeviceDependentLayout>& schema) {
  schema.VARNEX_FIELD(m_IPhoneX);
  schema.VARNEX_FIELD(m_IPhoneXR);
}
VARNEX_COMPONENT(AdjustDeviceDependentLayout);

void AdjustDeviceDependentLayout::AdjustLayoutForiPhoneX() {
  if (std::exchange(hadAdjusted, true)) return;
  if (!LcUtility::IsIphoneXR() && !LcUtility::IsIphoneX()) return;
  Apply(LcUtility::IsIphoneXR() ? m_IPhoneXR : m_IPhoneX, Screen::SafeArea());
}

void AdjustDeviceDependentLayout::Apply(const Adjustment& adjustment, const Rect& safeArea) {
  UiRect& rect = UiRect::Of(Object());
  const float below = safeArea.y - kBaseSafeTop;
  const float above = Screen::Size().y - safeArea.Max().y - kBaseSafeBottom;
  if (rect.AnchorMin().y <= 0 && rect.AnchorMax().y >= 1) {
    rect.SetOffsets(rect.OffsetMin() + Vec2(0, above + adjustment.bottom),
                    rect.OffsetMax() - Vec2(0, below + adjustment.top));
    return;
  }
  const float inset = adjustment.vertcalAdjust == VertcalAdjust::Bottom ? above : below;
  rect.SetSizeDelta(rect.SizeDelta() + Vec2(0, inset + adjustment.height));
  rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(adjustment.posX, adjustment.posY));
}

void LcUnifyCanvasScale::Describe(Schema<LcUnifyCanvasScale>& schema) {
  schema.VARNEX_FIELD(m_matchWidth);
  schema.VARNEX_FIELD(m_matchHeight);
}
VARNEX_COMPONENT(LcUnifyCanvasScale);

void LcUnifyCanvasScale::OnStart() {
  const Vec2 screen = Screen::Size();
  for (UiCanvas* canvas : GetComponentsInChildren<UiCanvas>()) {
    const Vec2 reference = canvas->ReferenceSize();
    canvas->SetMatch(screen.y / screen.x > reference.y / reference.x ? m_matchWidth
                                                                     : m_matchHeight);
  }
}

}  // namespace varnex

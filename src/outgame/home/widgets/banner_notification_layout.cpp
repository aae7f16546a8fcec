#include <vector>

#include "app/config_param.h"
#include "assets/ui/device_layout.h"
#include "assets/ui/ui_tweens.h"
#include "engine/anim/tween/tweens.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

// Keeps the top of the screen free for the system's banners, if the player asks for that: what
// hangs from the top moves down, and what spans the height loses that strip at its top. Its tweens
// go along, so that a slide ends at the moved place. Every change starts again from the layout
// that the element had when it started, so switching back restores it exactly.
class BannerNotificationLayout final : public UiComponent {
 public:
  void OnStart() override {
    TakeUpSpaceForNortifaction();
    const UiRect& rect = OwnRect();
    m_initialSize = rect.SizeDelta();
    m_initialPosition = Vec3(rect.AnchoredPosition(), 0);
    m_tweenPosition = GetComponent<PositionTween>();
    if (m_tweenPosition) Remember(m_tweenPosition->from, m_tweenPosition->to);
    m_tweenAnchoredPosition = GetComponent<AnchoredPositionTween>();
    if (m_tweenAnchoredPosition)
      Remember(Vec3(m_tweenAnchoredPosition->from, 0), Vec3(m_tweenAnchoredPosition->to, 0));
    for (auto* tween : Object().GetComponents<UiTweenRelativeAnchoredPosition>()) {
      m_tweenRelativeAnchoredPosition.emplace_back(tween);
      m_tweenRelativePositionFrom.emplace_back(tween->from, 0);
      m_tweenRelativePositionTo.emplace_back(tween->to, 0);
    }
  }

  void OnUpdate() override {
    const int setting = AcConfigParam::BannerNotificationOffset();
    if (!AcMasterDataAll::IsLoaded() || setting == m_preBannerNotificationOffset) return;
    const float offset = AcMasterDataAll::GetPushBannerUIOffset(setting);
    const UiRect& rect = OwnRect();
    if (rect.AnchorMin().y <= 0 && rect.AnchorMax().y >= 1)
      Shorten(offset);
    else if (rect.AnchorMin().y >= 1)
      MoveDown(offset);
    m_preBannerNotificationOffset = setting;
  }

 private:
  void TakeUpSpaceForNortifaction() {
    if (auto* notch = GetComponent<AdjustDeviceDependentLayout>()) notch->AdjustLayoutForiPhoneX();
  }

  void Remember(Vec3 from, Vec3 to) {
    m_tweenPositionFrom = Vec3(from.x, from.y, 0);
    m_tweenPositionTo = Vec3(to.x, to.y, 0);
  }

  // The strip comes off the top, so the bottom edge stays where it was.
  void Shorten(float offset) {
    UiRect& rect = OwnRect();
    rect.SetSizeDelta({m_initialSize.x, m_initialSize.y - offset});
    const float shift = offset * rect.Pivot().y;
    rect.SetAnchoredY(m_initialPosition.y - shift);
    if (m_tweenAnchoredPosition) {
      m_tweenAnchoredPosition->from.y = m_tweenPositionFrom.y - shift;
      m_tweenAnchoredPosition->to.y = m_tweenPositionTo.y - shift;
    }
    MoveRelativeTweens(shift);
  }

  // A slide keeps where it comes from and ends at the moved place.
  void MoveDown(float offset) {
    OwnRect().SetAnchoredY(m_initialPosition.y - offset);
    if (m_tweenAnchoredPosition)
      m_tweenAnchoredPosition->to.y = m_tweenPositionTo.y - offset;
    else if (m_tweenPosition)
      m_tweenPosition->to.y = m_tweenPositionTo.y - offset;
    MoveRelativeTweens(offset);
  }

  void MoveRelativeTweens(float shift) {
    for (size_t i = 0; i < m_tweenRelativeAnchoredPosition.size(); ++i) {
      if (!m_tweenRelativeAnchoredPosition[i]) continue;
      m_tweenRelativeAnchoredPosition[i]->from.y = m_tweenRelativePositionFrom[i].y - shift;
      m_tweenRelativeAnchoredPosition[i]->to.y = m_tweenRelativePositionTo[i].y - shift;
    }
  }

  int m_preBannerNotificationOffset = 0;
  Vec2 m_initialSize{0};
  Vec3 m_initialPosition{0};
  Ref<PositionTween> m_tweenPosition;
  Ref<AnchoredPositionTween> m_tweenAnchoredPosition;
  Vec3 m_tweenPositionFrom{0};
  Vec3 m_tweenPositionTo{0};
  std::vector<Ref<UiTweenRelativeAnchoredPosition>> m_tweenRelativeAnchoredPosition;
  std::vector<Vec3> m_tweenRelativePositionFrom;
  std::vector<Vec3> m_tweenRelativePositionTo;
};
VARNEX_COMPONENT(BannerNotificationLayout);

}  // namespace
}  // namespace varnex

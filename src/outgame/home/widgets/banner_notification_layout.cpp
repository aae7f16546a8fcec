#include "app/config_param.h"
#include "assets/ui/device_layout.h"
#include "engine/anim/tween/tweens.h"
#include "engine/scene/schema.h"
#include "engine/ui/rect.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

// Keeps the top of the screen free for the system's banners, if the player asks for that: what
// hangs from the top moves down, and what spans the height gets shorter. Its tweens go along.
class BannerNotificationLayout final : public UiComponent {
 public:
  void OnStart() override {
    if (auto* notch = GetComponent<AdjustDeviceDependentLayout>()) notch->AdjustLayoutForiPhoneX();
  }

  void OnUpdate() override {
    const int setting = AcConfigParam::BannerNotificationOffset();
    if (setting == m_preBannerNotificationOffset || !AcMasterDataAll::IsLoaded()) return;
    m_preBannerNotificationOffset = setting;
    const float offset = AcMasterDataAll::GetPushBannerUIOffset(setting);
    MakeRoom(offset - std::exchange(m_offset, offset));
  }

 private:
  void MakeRoom(float height) const {
    UiRect& rect = OwnRect();
    if (rect.AnchorMin().y <= 0 && rect.AnchorMax().y >= 1) {
      rect.SetSizeDelta(rect.SizeDelta() - Vec2(0, height));
      MoveDown(height * (1 - rect.Pivot().y));
    } else if (rect.AnchorMin().y >= 1) {
      MoveDown(height);
      if (auto* slide = GetComponent<PositionTween>()) slide->to.y -= height;
    }
  }

  void MoveDown(float distance) const {
    OwnRect().SetAnchoredY(OwnRect().AnchoredPosition().y - distance);
    for (auto* tween : Object().GetComponents<ValueTween<Vec2>>()) {
      tween->from.y -= distance;
      tween->to.y -= distance;
    }
  }

  int m_preBannerNotificationOffset = 0;
  float m_offset = 0;
};
VARNEX_COMPONENT(BannerNotificationLayout);

}  // namespace
}  // namespace varnex

#pragma once

#include "engine/ui/rect.h"
#include "outgame/hub/reward_box_view.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Sns::RewardBox {

// A reward of the reward box that is taken at a spot: the event's banner, the reward, what to do,
// and the button that asks for the device's position.
class GpsEventRewardPanel final : public UiComponent {
 public:
  static void Describe(Schema<GpsEventRewardPanel>& schema);

  void SetData(const RewardBoxItem& item);
  float GetHeight() const { return OwnRect().Height(); }

  void SetBanner();
  void SetRewardIcon();
  void SetDescription();
  void SetReceiptButton();

  void OnStart() override;

 private:
  Ref<RewardBoxView> rewardView;
  Ref<UiImage> imgBanner;
  Ref<UiButton> btnBanner;
  Ref<UiImage> imgRewardIcon;
  Ref<UiImage> imgRewardRarity;
  Ref<UiText> txtRewardAmount;
  Ref<UiText> txtDescription;
  Ref<UiButton> btnReceipt;
  Ref<UiText> txtButtonName;

  Ptr<const AcMasterDataRewardGpsRecord> gpsRewardRecord;
  Ptr<structure::RewardBox> rewardBoxItem;
  Owner m_clicks;
};

}  // namespace varnex::Main::Sns::RewardBox

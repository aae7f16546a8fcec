#pragma once

#include "engine/ui/rect.h"
#include "outgame/hub/reward_box_view.h"

namespace varnex {
class UiButton;
class UiImage;
class UiLayout;
class UiText;
}  // namespace varnex

namespace varnex::Main::Sns::RewardBox {

// A reward of the reward box that is taken at a spot: the event's banner, the reward, what to do,
// and the button that asks for the device's position.
class GpsEventRewardPanel final : public UiComponent {
 public:
  static void Describe(Schema<GpsEventRewardPanel>& schema);

  void SetData(const RewardBoxItem& item);
  // The layout's padding and two gaps, with the banner, the description and the button.
  float GetHeight() const;

  void SetBanner();
  void SetRewardIcon();
  void SetDescription();
  void SetReceiptButton();
  // At 45 % of the height that the banner leaves, so beside the words whatever their length.
  void PlaceRewardIcon();

  void OnStart() override;
  void OnLateUpdate() override;

 private:
  Ref<RewardBoxView> rewardView;
  Ref<UiLayout> easyLayout;
  Ref<UiImage> imgBanner;
  Ref<UiButton> btnBanner;
  Ref<SceneObject> iconRoot;
  Ref<UiImage> imgRewardIcon;
  Ref<UiImage> imgRewardRarity;
  Ref<UiText> txtRewardAmount;
  Ref<UiText> txtDescription;
  Ref<UiButton> btnReceipt;
  Ref<UiText> txtButtonName;

  Ptr<const AcMasterDataRewardGpsRecord> gpsRewardRecord;
  Ptr<structure::RewardBox> rewardBoxItem;
  Owner m_clicks;
  // The banner's and the panel's heights when the icon was last placed.
  Vec2 m_placedForHeights{-1};
};

}  // namespace varnex::Main::Sns::RewardBox

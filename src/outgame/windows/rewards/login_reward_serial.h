#pragma once

#include "engine/base/color.h"
#include "outgame/home/base_window.h"
#include "protocol/message/highlight.h"

namespace varnex {
class UiImage;
class UiText;
struct RewardSerialRow;
}  // namespace varnex

namespace varnex::Main::Windows {

class RewardFace;

struct LoginRewardSerialItem {
  int index = 0;
  int rewardId = 0;
  // Today's index.
  int currentIndex = 0;
};

// One day of a login campaign: received, today's or still to come.
class LoginRewardSerial_Component final : public Component {
 public:
  static void Describe(Schema<LoginRewardSerial_Component>& schema);
  void SetData(const LoginRewardSerialItem& day);

 private:
  Ref<UiText> txtIndex;
  Ref<RewardFace> reward;
  Ref<SceneObject> imgRecieved;
  Ref<SceneObject> imgRecieve;
  Ref<SceneObject> imgAnimation;
  // Usual and today's; usual and received.
  std::array<Color, 2> colBg;
  std::array<Color, 2> colIcon;
};

using LoginCampaigns = std::vector<Ptr<message::ResGetHighlight::RewardLoginSerial>>;

// The running seven-day login campaigns, one to a page.
class LoginRewardSerial final : public BaseWindow<LoginCampaigns> {
 public:
  static void Describe(Schema<LoginRewardSerial>& schema);

 private:
  void OnWindowStart() override;
  void BeforeOpen(const LoginCampaigns& campaigns) override;
  void UpdateView();
  void ShowDays(const RewardSerialRow& campaign, int todayIndex);

  // All that shows a campaign.
  Ref<SceneObject> page;
  Ref<UiImage> imgBanner;
  Ref<UiText> txtPeriod;
  Ref<UiText> txtLastReward;
  std::vector<Ref<LoginRewardSerial_Component>> componentList;
  Ref<UiButton> btnNext;
  size_t currentPage = 0;
  Subscription m_load;
};

}  // namespace varnex::Main::Windows

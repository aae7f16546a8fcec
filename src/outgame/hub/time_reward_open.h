#pragma once

#include "outgame/home/base_window.h"
#include "outgame/home/screen_requests.h"
#include "outgame/hub/time_reward_item.h"
#include "protocol/fwd.h"

namespace varnex {
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Sns {
class TimeRewardComponent;
}

namespace varnex::Main::Windows {

// Offers to open a waiting chip now, for money. It submits the answer once the caches hold it.
class TimeRewardOpen final
    : public BaseWindowCallback<Sns::TimeRewardItem, Ptr<message::ResOpenTimeReward>> {
 public:
  static void Describe(Schema<TimeRewardOpen>& schema);

  // "1h  5m", " 4m  3s" or "    42s".
  static std::string FormatRemaining(TimeSpan remaining);
  // Writes an opened chip's card, experience and price into the caches.
  static void ApplyAnswer(const message::ResOpenTimeReward& answer);

  void OnUpdate() override { MakeWaiting(); }

 private:
  void OnWindowStart() override;
  void BeforeOpen(const Sns::TimeRewardItem& chip) override;
  void MakeWaiting();
  void OpenNow();
  void OfferShop();

  Ref<UiButton> btnOpen;
  Ref<UiImage> imgIcon;
  Ref<UiText> txtCountDown;
  Ref<UiText> txtCost;
  int currentCost = 0;
};

// Every chip slot, as the cache has them when it opens.
class TimeRewardWindow final : public BaseWindow<>, public Common::IOpenedBy<Common::TimeRewards> {
 public:
  static void Describe(Schema<TimeRewardWindow>& schema);

  void OpenBy(const Common::TimeRewards&) override;

 private:
  void BeforeOpen() override;

  std::vector<Ref<Sns::TimeRewardComponent>> m_Contents;
};

}  // namespace varnex::Main::Windows

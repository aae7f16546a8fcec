#pragma once

#include "outgame/home/base_window.h"
#include "protocol/fwd.h"

namespace varnex {
class StreamError;
}

namespace varnex::Main::Sns::RewardBox {
class RewardBoxView;
}

namespace varnex::Main::Windows {

struct ReceiveGpsRewardData {
  Ref<Sns::RewardBox::RewardBoxView> viewRewardBox;
  Ptr<structure::RewardBox> rewardBoxItem;
};

// Claims a reward that is bound to a place. It is closed while the position is read and sent, and
// comes back whenever another try could succeed.
class ReceiveGpsRewardDialog final : public BaseWindow<ReceiveGpsRewardData> {
 public:
  using Data = ReceiveGpsRewardData;

  static void Describe(Schema<ReceiveGpsRewardDialog>& schema);

 private:
  void OnWindowStart() override;
  Routine Receive(Data data);
  void ShowAgain(const Data& data);
  void ShowErrorInformation(const StreamError& error, const Data& data);

  Ref<UiButton> btnCheckLocation;
  Ref<UiButton> btnReceiveReward;
  Subscription m_claim;
};

}  // namespace varnex::Main::Windows

#pragma once

#include "engine/scene/component.h"
#include "platform/services/location_utility.h"
#include "protocol/fwd.h"

namespace varnex::Main::Sns::RewardBox {

// The reward box screen.
// TODO(outgame/hub): the view, and the stand-in's ReqOpenRewardBox.
class RewardBoxView final : public Component {
 public:
  Observable<Ptr<message::ResOpenRewardBox>> ObservableOpenGpsReward(
      int64_t rewardBoxId, const LocationUtility::LocationInfo& info) {
    return {};
  }
  void UpdateHomeInformation(int rewardId) {}
  void UpdateGpsRewardList(int64_t recivedBoxId) {}
};

}  // namespace varnex::Main::Sns::RewardBox

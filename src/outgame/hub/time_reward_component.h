#pragma once

#include "engine/scene/component.h"
#include "outgame/hub/time_reward_item.h"

namespace varnex::Main::Sns {

// The cell of one chip slot.
// TODO(outgame/hub): the cell; then list a TimeRewardWindow of them (`m_Contents`) in the scene.
class TimeRewardComponent final : public Component {
 public:
  void SetData(const TimeRewardItem& item) {}
};

}  // namespace varnex::Main::Sns

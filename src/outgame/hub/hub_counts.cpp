#include "outgame/hub/hub_counts.h"

#include "data/observable_user_data.h"
#include "protocol/message/highlight.h"

namespace varnex::Main::Sns {

int RewardNum() {
  const Ptr<message::ResGetHighlight>& highlight = CacheData::ObservableUserData::Highlight();
  return highlight ? highlight->rewardCnt : 0;
}

}  // namespace varnex::Main::Sns

/*
 * Turns the cached chip records into the slot items that the screens draw, in cache order, working
 * out for each whether the player may use it.
 */
#include "outgame/hub/time_reward_item.h"

#include "app/presentation/enume_ext.h"
#include "data/observable_user_data.h"
#include "data/time_reward_extensions.h"
#include "masterdata/account/account_table.h"

namespace varnex::Main::Sns {

std::vector<TimeRewardItem> TimeRewardItem::OfCachedSlots() {
  using CacheData::ObservableUserData;
  using enum structure::TimeReward::State;
  const int usableSlots = AcMasterDataAccount::TimeRewardSlot(*ObservableUserData::User());
  std::vector<TimeRewardItem> items;
  for (const Ptr<structure::TimeReward>& chip : ObservableUserData::TimeReward().List()) {
    // The position in the cache is the slot's index, which later goes into the request to open it.
    const int index = static_cast<int>(items.size());
    // A slot that holds a chip is not locked, even beyond the player's limit. With 2 usable slots
    // and 4 records, slots 2 and 3 are locked only while they hold no waiting or opened chip.
    const bool isInUse = chip->state == WAITING || chip->state == OPENED;
    items.push_back({.index = index,
                     .isLocked = !isInUse && index >= usableSlots,
                     .state = chip->state,
                     .startDate = TimeReward_Extensions::StartDate(*chip),
                     .openDate = TimeReward_Extensions::EndDate(*chip),
                     .type = chip->type,
                     .attType = chip->attr,
                     .obtainBy = chip->obtainBy,
                     .imagePath = EnumeExt::ImagePath(*chip)});
  }
  return items;
}

}  // namespace varnex::Main::Sns

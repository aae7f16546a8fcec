#pragma once

#include <functional>

#include "engine/ui/lists/item_list.h"

namespace varnex {

class Owner;

// Stamps and ready-made lines share one cooldown, while which their lists are off. Calls `apply`
// with whether it runs now, and again on each change for as long as `owner` lasts.
void FollowSendCooldown(Owner* owner, std::function<void(bool isRestrict)> apply);

// Marks every item of a list as off, or on again.
template <class Item>
void MarkSendCooldown(ItemList<Item>& items, bool isRestrict) {
  items.BeginUpdate();
  for (int index = 0; index < items.Count(); ++index) items.At(index).IsRestrict = isRestrict;
  items.EndUpdate();
}

}  // namespace varnex

#pragma once

#include <functional>

#include "engine/ui/lists/item_list.h"
#include "outgame/home/widgets/list_views.h"

namespace varnex {

class Owner;
class UiButton;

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

// A row whose button sends its item to the lounge; it is off while the cooldown runs.
template <class Item>
class SendCooldownRow : public Main::Common::CustomListViewItem<Item> {
 public:
  void SetData(const Item& item) final;
  bool IsInteractable() const;

  void OnStart() override;

 protected:
  // Shows the item on the row.
  virtual void Show(const Item& item) = 0;
  // Says the row's item in the lounge.
  virtual void Send() = 0;

  Ref<UiButton> m_btnRoot;
};

// A list of such rows, all off while the cooldown runs.
template <class View>
class SendCooldownList : public View {
 public:
  void OnStart() override {
    View::OnStart();
    FollowSendCooldown(this, [this](bool isRestrict) { SetRestrict(isRestrict); });
  }

 private:
  void SetRestrict(bool isRestrict) {
    MarkSendCooldown(this->DataSource(), isRestrict);
    this->UpdateItems();
  }
};

}  // namespace varnex

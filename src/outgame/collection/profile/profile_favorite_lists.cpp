/*
 * Fills the rows of favourite icons and favourite labels in a profile, where a slot number becomes
 * a table record and a record becomes a cell. Both lists work alike: SetData decides whether the
 * emptyHiddenObject shows, reads the slot count from a tunable and has RowItems build the items,
 * and the cell's own SetData then draws them. The callback given to the list travels inside the
 * items, and a tap hands it the slot index, not the id of the icon or label. Without a callback a
 * row is for display and its buttons do not react.
 */
#include "outgame/collection/profile/profile_favorite_lists.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/windows/loaded_image.h"

namespace varnex::Main::Account::Profile {
namespace {

using Windows::LoadedImage;

// Rebuilds a row: a cell per slot that has a record, or per slot at all when empty ones show,
// then empty cells up to the tunable's count.
template <class Item, class Record>
std::vector<Item> RowItems(const std::vector<int>& numbers, const OnClickFavorite& onClick,
                           bool isFillInEmpty, int max, auto find) {
  // The index stored is the slot's place in numbers, not the cell's place on screen, so a tap
  // still names the right slot after a skip. If slot 1 of three has no record and empties are off,
  // the two cells carry 0 and 2.
  std::vector<Item> items;
  for (int i = 0; i < std::ssize(numbers); ++i) {
    Ptr<const Record> record = find(numbers[i]);
    if (!record && !isFillInEmpty) continue;
    items.push_back({record, onClick, i});
  }
  // Padding counts from the length of numbers, not from the cells made above, and runs whatever
  // isFillInEmpty says. Three numbers with a max of 5 add two empty cells with indexes 3 and 4,
  // which lie past the end of the caller's list, so a callback must check its range. Numbers
  // beyond max are not cut off.
  for (int k = 0; k < max - std::ssize(numbers); ++k) {
    items.push_back({nullptr, onClick, static_cast<int>(numbers.size()) + k});
  }
  return items;
}

// The object shows as soon as one slot holds a number above zero, or when the row displays its
// empty slots anyway. A row of zeros without filling hides it.
void ShowEmptyHidden(SceneObject* emptyHidden, const std::vector<int>& numbers, bool fill) {
  if (!emptyHidden) return;
  const bool any = std::ranges::any_of(numbers, [](int number) { return number > 0; });
  emptyHidden->SetActive(any || fill);
}

}  // namespace

void ProfileFavoriteIconComponent::OnStart() {
  if (!button) return;
  // Item is read at the time of the tap, so this single subscription serves whatever slot the cell
  // holds by then.
  button->Clicked().Subscribe(this, [this] {
    if (Item.OnClick) Item.OnClick(Item.FavoriteIconIndex);
  });
}

void ProfileFavoriteIconComponent::SetData(const ProfileFavoriteIconItem& item) {
  if (item.Icon) {
    SetActiveEmptyObject(false);
    icon->SetColor(kWhite);
    LoadedImage::Load(*icon, item.Icon->Path());
  } else {
    SetActiveEmptyObject(true);
    LoadedImage::Clear(*icon);
  }
  // Depends on the callback alone: an empty cell with a callback can still be tapped.
  if (button) button->SetInteractable(static_cast<bool>(item.OnClick));
}

// With no emptyObject to stand in for the icon, the whole cell is hidden when empty.
void ProfileFavoriteIconComponent::SetActiveEmptyObject(bool isEmpty) {
  if (emptyObject) {
    emptyObject->SetActive(isEmpty);
  } else {
    Object().SetActive(!isEmpty);
  }
}

void ProfileFavoriteIconComponent::Describe(Schema<ProfileFavoriteIconComponent>& schema) {
  schema.VARNEX_FIELD(icon).Required();
  schema.VARNEX_FIELD(button);
  schema.VARNEX_FIELD(emptyObject);
}
VARNEX_COMPONENT(ProfileFavoriteIconComponent);

void ProfileFavoriteLabelComponent::OnStart() {
  if (!button) return;
  button->Clicked().Subscribe(this, [this] {
    if (Item.OnClick) Item.OnClick(Item.FavoriteLabelIndex);
  });
}

void ProfileFavoriteLabelComponent::SetData(const ProfileFavoriteLabelItem& item) {
  const bool isFilled = item.Label != nullptr;
  if (labelText) {
    labelText->SetText(
        isFilled ? AcMasterDataText::GetText(TEXT_GROUP_INDEX::EXITEM, item.Label->text_id) : "");
  }
  label->SetEnabled(isFilled);
  SetActive(isFilled);
  if (button) button->SetInteractable(static_cast<bool>(item.OnClick));
}

void ProfileFavoriteLabelComponent::SetActive(bool isFilled) {
  if (elementObject) elementObject->SetActive(isFilled);
  // If both fields point to the same object, this second call would undo the first, so the filled
  // state wins.
  if (emptyObject && emptyObject != elementObject) emptyObject->SetActive(!isFilled);
}

void ProfileFavoriteLabelComponent::Describe(Schema<ProfileFavoriteLabelComponent>& schema) {
  schema.VARNEX_FIELD(label).Required();
  schema.VARNEX_FIELD(button);
  schema.VARNEX_FIELD(elementObject);
  schema.VARNEX_FIELD(emptyObject);
  schema.VARNEX_FIELD(labelText);
}
VARNEX_COMPONENT(ProfileFavoriteLabelComponent);

void ProfileFavoriteIconList::SetData(const std::vector<int>& favoriteIconNoList,
                                      OnClickFavorite onClickItem) {
  ShowEmptyHidden(emptyHiddenObject.Get(), favoriteIconNoList, isFillInEmpty);
  const int max = ToInt(AcMasterDataAll::GetOrZeros("PROFILE_FAVORITE_ICON_MAX").param1);
  SetNewItems(RowItems<ProfileFavoriteIconItem, AcMasterDataExItemIconRecord>(
      favoriteIconNoList, onClickItem, isFillInEmpty, max,
      [](int id) { return AcMasterDataExItemIcon::GetRecordById(id); }));
}

void ProfileFavoriteIconList::Describe(Schema<ProfileFavoriteIconList>& schema) {
  schema.VARNEX_FIELD(emptyHiddenObject);
  schema.VARNEX_FIELD(isFillInEmpty);
}
VARNEX_COMPONENT(ProfileFavoriteIconList);

void ProfileFavoriteLabelList::SetData(const std::vector<int>& favoriteLabelNoList,
                                       OnClickFavorite onClickItem) {
  ShowEmptyHidden(emptyHiddenObject.Get(), favoriteLabelNoList, isFillInEmpty);
  const int max = ToInt(AcMasterDataAll::GetOrZeros("PROFILE_FAVORITE_LABEL_MAX").param1);
  SetNewItems(RowItems<ProfileFavoriteLabelItem, ProfileLabelRow>(
      favoriteLabelNoList, onClickItem, isFillInEmpty, max,
      [](int id) { return AcMasterDataExItemProfileLabel::GetRecordById(id); }));
}

void ProfileFavoriteLabelList::Describe(Schema<ProfileFavoriteLabelList>& schema) {
  schema.VARNEX_FIELD(emptyHiddenObject);
  schema.VARNEX_FIELD(isFillInEmpty);
}
VARNEX_COMPONENT(ProfileFavoriteLabelList);

}  // namespace varnex::Main::Account::Profile

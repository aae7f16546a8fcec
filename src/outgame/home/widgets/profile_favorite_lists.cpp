/*
 * Fills the rows of favourite icons and labels on a profile. A list's SetData turns record numbers
 * into items through RowItems, while UpdateData keeps the cells and swaps their records through
 * RepointItems. A cell's SetData then shows the record or its empty look, and a click passes the
 * slot's index to the handler stored in the item. The label utility measures text to choose
 * between two cell widths.
 */
#include "outgame/home/widgets/profile_favorite_lists.h"

#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "outgame/home/widgets/loaded_image.h"

namespace varnex::Main::Account::Profile {
namespace {

using Windows::LoadedImage;

// Rebuilds a row: a cell per slot that has a record, or per slot at all when empty ones show,
// then empty cells up to the tunable's count.
template <class List, class Item, class Record>
std::vector<Item> RowItems(const std::vector<int>& numbers, const OnClickFavorite& onClick,
                           bool isFillInEmpty, int max, auto find) {
  std::vector<Item> items;
  for (int i = 0; i < std::ssize(numbers); ++i) {
    Ptr<const Record> record = find(numbers[i]);
    if (!List::CanAddItem(record.get(), isFillInEmpty)) continue;
    // The index is the position in `numbers`, not in the row, so a click still names the right
    // slot when cells were left out. If the second of three numbers is left out, the cells carry 0
    // and 2.
    items.push_back({record, onClick, i});
  }
  // Three numbers with a max of 5 add the slots 3 and 4. With more numbers than max the bound is
  // negative, so nothing is added and nothing is cut off.
  for (int k = 0; k < max - std::ssize(numbers); ++k) {
    items.push_back({nullptr, onClick, static_cast<int>(numbers.size()) + k});
  }
  return items;
}

// Hides the object when no slot is set and empty cells are not shown. Numbers of 0 or below count
// as not set.
void ShowEmptyHidden(SceneObject* emptyHidden, const std::vector<int>& numbers, bool fill) {
  if (!emptyHidden) return;
  const bool any = std::ranges::any_of(numbers, [](int number) { return number > 0; });
  emptyHidden->SetActive(any || fill);
}

// Keeps the cells and gives each the record of its position's number.
template <class List>
void RepointItems(List& list, const std::vector<int>& numbers, auto find, auto set) {
  auto& items = list.DataSource();
  // The count of cells stays as SetData made it: cells beyond the numbers lose their record, and
  // numbers beyond the cells are not shown.
  for (int p = 0; p < items.Count(); ++p) {
    set(items.At(p), p < std::ssize(numbers) ? find(numbers[p]) : nullptr);
  }
  list.UpdateItems();
}

}  // namespace

// Measures width in half-size characters over UTF-16 units. Visible ASCII counts 1 and everything
// else 2, the space included, so "Lv 5" gives 5. A character that needs a surrogate pair counts 4.
int ProfileLabelUtility::CountTextAsHalfSizeCharacter(std::string_view text) {
  int count = 0;
  for (const char16_t unit : ToUtf16(text)) count += unit >= 0x21 && unit <= 0x7E ? 1 : 2;
  return count;
}

bool ProfileLabelUtility::IsSmallLabel(std::string_view text) {
  return CountTextAsHalfSizeCharacter(text) <= SmallLabelLength;
}

bool ProfileLabelUtility::IsSmallLabel(const UiText* text) {
  // A missing text counts as small, so its cell gets the small width.
  return !text || IsSmallLabel(text->Text());
}

void ProfileLabelUtility::SetLayoutElementWidthFromLabelSize(const UiText* text,
                                                             UiLayoutItem* layoutElement,
                                                             float smallWidth, float largeWidth) {
  if (!layoutElement) return;
  const float width = IsSmallLabel(text) ? smallWidth : largeWidth;
  // Minimum and preferred width are set alike, so the layout gets one answer from both.
  layoutElement->SetMinSize(kAxisX, width);
  layoutElement->SetPreferredSize(kAxisX, width);
}

void ProfileFavoriteIconComponent::OnStart() {
  if (!button) return;
  button->Clicked().Subscribe(this, [this] {
    // Item is read at the click and not captured when subscribing, so a cell given other data
    // reports its current slot.
    if (Item.OnClick) Item.OnClick(Item.FavoriteIconIndex);
  });
}

void ProfileFavoriteIconComponent::SetData(const ProfileFavoriteIconItem& item) {
  if (item.Icon) {
    // The slot stays as it was until the picture is there; one that never comes changes nothing.
    SetActiveEmptyObject(m_isEmpty);
    // The callback may run after the cell is gone, hence the Ref. Until it runs, m_isEmpty still
    // tells what the slot showed before.
    LoadedImage::Load(*icon, item.Icon->Path(), [cell = Ref(this)] {
      if (!cell) return;
      cell->SetActiveEmptyObject(false);
      cell->icon->SetColor(kWhite);
    });
  } else {
    SetActiveEmptyObject(true);
    // Also cancels a load still under way, whose callback would mark the slot as filled again.
    LoadedImage::Clear(*icon);
  }
  // Without a handler the button cannot be pressed, which suits rows that are just for viewing.
  if (button) button->SetInteractable(static_cast<bool>(item.OnClick));
}

void ProfileFavoriteIconComponent::SetActiveEmptyObject(bool isEmpty) {
  m_isEmpty = isEmpty;
  if (emptyObject) {
    emptyObject->SetActive(isEmpty);
  } else {
    // With no object for the empty look, the whole cell is hidden instead.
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
  // Has to follow SetText, because the width is chosen from the text now on the label. An empty
  // slot has an empty text and so gets the small width.
  ProfileLabelUtility::SetLayoutElementWidthFromLabelSize(labelText.Get(), layoutElement.Get(),
                                                          smallLabelWidth, largeLabelWidth);
  if (button) button->SetInteractable(static_cast<bool>(item.OnClick));
}

void ProfileFavoriteLabelComponent::SetActive(bool isFilled) {
  if (elementObject) elementObject->SetActive(isFilled);
  // The layout may name one object for both roles. It then follows isFilled, as a second call
  // would undo the first.
  if (emptyObject && emptyObject != elementObject) emptyObject->SetActive(!isFilled);
}

void ProfileFavoriteLabelComponent::Describe(Schema<ProfileFavoriteLabelComponent>& schema) {
  schema.VARNEX_FIELD(label).Required();
  schema.VARNEX_FIELD(button);
  schema.VARNEX_FIELD(elementObject);
  schema.VARNEX_FIELD(emptyObject);
  schema.VARNEX_FIELD(labelText);
  schema.VARNEX_FIELD(layoutElement);
  schema.VARNEX_FIELD(smallLabelWidth);
  schema.VARNEX_FIELD(largeLabelWidth);
}
VARNEX_COMPONENT(ProfileFavoriteLabelComponent);

void ProfileFavoriteIconList::SetData(const std::vector<int>& favoriteIconNoList,
                                      OnClickFavorite onClickItem) {
  // Judged on all numbers, before RowItems leaves any out.
  ShowEmptyHidden(emptyHiddenObject.Get(), favoriteIconNoList, isFillInEmpty);
  const int max = ToInt(TunableOf({"PROFILE_FAVORITE_ICON_MAX", 1}));
  SetNewItems(
      RowItems<ProfileFavoriteIconList, ProfileFavoriteIconItem, AcMasterDataExItemIconRecord>(
          favoriteIconNoList, onClickItem, isFillInEmpty, max,
          [](int id) { return AcMasterDataExItemIcon::GetRecordById(id); }));
}

void ProfileFavoriteIconList::UpdateData(const std::vector<int>& list) {
  // Swaps the icons alone: click handlers and slot indexes stay, and emptyHiddenObject remains as
  // SetData left it.
  RepointItems(
      *this, list, [](int id) { return AcMasterDataExItemIcon::GetRecordById(id); },
      [](ProfileFavoriteIconItem& item, auto record) { item.Icon = record; });
}

void ProfileFavoriteIconList::Describe(Schema<ProfileFavoriteIconList>& schema) {
  schema.VARNEX_FIELD(emptyHiddenObject);
  schema.VARNEX_FIELD(isFillInEmpty);
}
VARNEX_COMPONENT(ProfileFavoriteIconList);

void ProfileFavoriteLabelList::SetData(const std::vector<int>& favoriteLabelNoList,
                                       OnClickFavorite onClickItem) {
  ShowEmptyHidden(emptyHiddenObject.Get(), favoriteLabelNoList, isFillInEmpty);
  const int max = ToInt(TunableOf({"PROFILE_FAVORITE_LABEL_MAX", 1}));
  // Builds the row anew, so this is the call to use when the number of slots or the handler
  // changes.
  SetNewItems(RowItems<ProfileFavoriteLabelList, ProfileFavoriteLabelItem, ProfileLabelRow>(
      favoriteLabelNoList, onClickItem, isFillInEmpty, max,
      [](int id) { return AcMasterDataExItemProfileLabel::GetRecordById(id); }));
}

void ProfileFavoriteLabelList::UpdateData(const std::vector<int>& list) {
  // Numbers are matched to cells by position, and a cell without a number is given a null label,
  // which it shows as empty.
  RepointItems(
      *this, list, [](int id) { return AcMasterDataExItemProfileLabel::GetRecordById(id); },
      [](ProfileFavoriteLabelItem& item, auto record) { item.Label = record; });
}

void ProfileFavoriteLabelList::Describe(Schema<ProfileFavoriteLabelList>& schema) {
  schema.VARNEX_FIELD(emptyHiddenObject);
  schema.VARNEX_FIELD(isFillInEmpty);
}
VARNEX_COMPONENT(ProfileFavoriteLabelList);

}  // namespace varnex::Main::Account::Profile

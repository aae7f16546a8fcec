/*
 * Runs the two icon pickers of the profile editor, one for the main icon and one for the row of
 * favourites. Both build their list through ListedIcons, and a tapped cell reports its icon id to
 * the view above it. The views change only their own pending choice; the submit button passes it
 * to the ProfileView being edited and goes back. The favourite row has a fixed length in which 0
 * marks an empty place, and adding, removing and swapping keep the filled places in front.
 */
#include "outgame/collection/profile/icon_pickers.h"

#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/items/profile_item_tables.h"
#include "masterdata/text/ngword_table.h"
#include "outgame/collection/profile/profile_view.h"
#include "outgame/home/widgets/loaded_image.h"
#include "outgame/home/widgets/profile_favorite_lists.h"

namespace varnex::Main::Account::Profile {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;

Observable<> LoadIcons() {
  return Observe::WhenAllDone(
      ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
      ObservableMasterData::Load<AcMasterDataExItemIcon, AcMasterDataNgword>(),
      ObservableUserData::GetIcon(true));
}

bool Holds(const std::vector<int>& list, int id) {
  return std::ranges::find(list, id) != list.end();
}

}  // namespace

// Combines the icon table with the icons the player owns. An icon that is not owned is locked if
// init is 0 and free to choose otherwise. One with hide 1 is listed only when owned, and then it
// is never locked.
std::vector<PickedIcon> ListedIcons(const std::vector<int>& selected) {
  const std::vector<int>& owned = ObservableUserData::Icon().List();
  std::vector<PickedIcon> icons;
  for (const auto& record : AcMasterDataExItemIcon::GetRecordList()) {
    const bool isOwned = Holds(owned, record->id);
    if (record->hide == 1 && !isOwned) continue;
    icons.push_back({.icon = record,
                     .isSelected = Holds(selected, record->id),
                     .isLocked = !isOwned && record->init == 0});
  }
  return icons;
}

namespace {

// Each picker lists the same icons in its own item type.
template <typename Entry>
std::vector<Entry> ListedItems(const std::vector<int>& selected) {
  std::vector<Entry> items;
  // Entry has to be constructible from a braced PickedIcon.
  for (const PickedIcon& icon : ListedIcons(selected)) items.push_back({icon});
  return items;
}

}  // namespace

template <typename Entry>
void ProfileSelectIconCell<Entry>::SetData(const Entry& item) {
  const std::string path = item.icon->Path();
  // A change of selection fills the cell again with the same icon, so the image is loaded only
  // when the path differs.
  if (path != oldPath) {
    oldPath = path;
    Windows::LoadedImage::Load(*imgIcon, path);
  }
  imgSelected->SetActive(item.isSelected);
  imgLockted->SetActive(item.isLocked);
  btnSelect->SetInteractable(!item.isLocked);
}

// Takes the schema of the concrete cell, so both cell classes can describe the fields they share
// through this base.
template <typename Entry>
template <typename Cell>
void ProfileSelectIconCell<Entry>::DescribeCell(Schema<Cell>& schema) {
  schema.VARNEX_FIELD(imgIcon).Required();
  schema.VARNEX_FIELD(imgSelected).Required();
  schema.VARNEX_FIELD(imgLockted).Required();
  schema.VARNEX_FIELD(btnSelect).Required();
}

template class ProfileSelectIconCell<ProfileSelectMainIconItem>;
template class ProfileSelectIconCell<ProfileSelectFavoriteIconItem>;

void ProfileSelectMainIconComponent::OnStart() {
  btnSelect->Clicked().Subscribe(this, [this] {
    // Item is read at the moment of the click, so the handler subscribed once in OnStart follows
    // whatever the cell shows by then.
    if (!Item.icon || Item.isLocked) return;
    if (auto* view = GetComponentInParent<ProfileSelectMainIconView>()) {
      view->SelectMainIconNo(Item.icon->id);
    }
  });
}

void ProfileSelectMainIconComponent::Describe(Schema<ProfileSelectMainIconComponent>& schema) {
  DescribeCell(schema);
}
VARNEX_COMPONENT(ProfileSelectMainIconComponent);

void ProfileSelectFavoriteIconComponent::OnStart() {
  btnSelect->Clicked().Subscribe(this, [this] {
    if (!Item.icon || Item.isLocked) return;
    if (auto* view = GetComponentInParent<ProfileSelectFavoriteIconView>()) {
      // Unlike the main icon, a second tap on a chosen favourite takes it out again.
      view->Toggle(Item.icon->id);
    }
  });
}

void ProfileSelectFavoriteIconComponent::Describe(
    Schema<ProfileSelectFavoriteIconComponent>& schema) {
  DescribeCell(schema);
}
VARNEX_COMPONENT(ProfileSelectFavoriteIconComponent);

void ProfileSelectMainIconList::SetData(int selectedIconNo) {
  // The single id is passed as a list of one, so that both pickers share the same builder.
  SetNewItems(ListedItems<ProfileSelectMainIconItem>({selectedIconNo}));
}

void ProfileSelectMainIconList::UpdateSelection(int iconNo) {
  // Changes the marks in place. Owned and locked states are not worked out again until SetData
  // rebuilds the list.
  for (ProfileSelectMainIconItem& item : DataSource()) item.isSelected = item.icon->id == iconNo;
  UpdateItems();
}
VARNEX_COMPONENT(ProfileSelectMainIconList);

void ProfileSelectFavoriteIconList::SetData(const std::vector<int>& selectedIconNoList) {
  SetNewItems(ListedItems<ProfileSelectFavoriteIconItem>(selectedIconNoList));
}

void ProfileSelectFavoriteIconList::UpdateSelection(const std::vector<int>& iconNoList) {
  for (ProfileSelectFavoriteIconItem& item : DataSource()) {
    item.isSelected = Holds(iconNoList, item.icon->id);
  }
  UpdateItems();
}
VARNEX_COMPONENT(ProfileSelectFavoriteIconList);

// --- the main icon ---

Observable<bool> ProfileSelectMainIconView::BeforeDisplay(MainContentView* preview) {
  const Ref<ProfileSelectMainIconView> self = this;
  return LoadIcons()
      .Select([self](Unit) {
        // Marks the pending icon, so newMainIconNo has to be set before the view is displayed.
        if (self) self->selectMainIconList->SetData(self->newMainIconNo);
        return static_cast<bool>(self);
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void ProfileSelectMainIconView::SelectMainIconNo(int iconNo) {
  // Only the pending choice changes here; the editor learns of it on submit.
  newMainIconNo = iconNo;
  selectMainIconList->UpdateSelection(iconNo);
}

void ProfileSelectMainIconView::OnStart() {
  MainContentView::OnStart();
  btnSubmit->Clicked().Subscribe(this, [this] {
    // Without a profile being edited the choice is dropped, and the view still goes back.
    if (ProfileView* editor = ProfileView::Editing()) editor->SelectMainIconNo(newMainIconNo);
    Back();
  });
}

void ProfileSelectMainIconView::Describe(Schema<ProfileSelectMainIconView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(btnSubmit).Required();
  schema.VARNEX_FIELD(selectMainIconList).Required();
}
VARNEX_COMPONENT(ProfileSelectMainIconView);

// --- the favourite icons ---

Observable<bool> ProfileSelectFavoriteIconView::BeforeDisplay(MainContentView* preview) {
  const Ref<ProfileSelectFavoriteIconView> self = this;
  return LoadIcons()
      .Select([self](Unit) {
        if (!self) return false;
        self->btnSubmit->SetInteractable(true);
        self->Refresh();
        // Rebuilds the choices from the data just loaded, whereas Refresh only renews the marks on
        // the items already listed.
        self->selectableFavoriteIconList->SetData(self->newFavoriteIconNoList);
        return true;
      })
      .Catch([](const StreamError&) { return Observe::Return(false); });
}

void ProfileSelectFavoriteIconView::Refresh() {
  const Ref<ProfileSelectFavoriteIconView> self = this;
  // The row's cells call back with their index. The callback holds a Ref because the list may keep
  // it longer than the view lives.
  currentFavoriteIconList->SetData(newFavoriteIconNoList, [self](int index) {
    if (self) self->RemoveFavoriteIcon(index);
  });
  // Both lists show the same row, so the marks below are renewed along with the cells above.
  selectableFavoriteIconList->UpdateSelection(newFavoriteIconNoList);
}

bool ProfileSelectFavoriteIconView::IsExistIconNo(int iconNo) const {
  return Holds(newFavoriteIconNoList, iconNo);
}

void ProfileSelectFavoriteIconView::Toggle(int iconNo) {
  if (IsExistIconNo(iconNo)) return RemoveFavoriteIconFromIconNo(iconNo);
  AddFavoriteIcon(iconNo);
}

void ProfileSelectFavoriteIconView::AddFavoriteIcon(int iconNo) {
  if (IsExistIconNo(iconNo)) return;
  // The first 0 is the first free place: adding 7 to {5, 0, 0} gives {5, 7, 0}. A full row ignores
  // the icon, and the player has to remove one first.
  const auto empty = std::ranges::find(newFavoriteIconNoList, 0);
  if (empty == newFavoriteIconNoList.end()) return;
  *empty = iconNo;
  Refresh();
}

void ProfileSelectFavoriteIconView::RemoveFavoriteIconFromIconNo(int iconNo) {
  const auto found = std::ranges::find(newFavoriteIconNoList, iconNo);
  if (found != newFavoriteIconNoList.end()) {
    RemoveFavoriteIcon(static_cast<int>(found - newFavoriteIconNoList.begin()));
  }
}

void ProfileSelectFavoriteIconView::RemoveFavoriteIcon(int index) {
  if (index < 0 || index >= std::ssize(newFavoriteIconNoList)) return;
  // Tapping an empty place does nothing.
  if (newFavoriteIconNoList[index] <= 0) return;
  // Closes the gap and adds a 0 at the end, so the length stays the same: removing index 1 from
  // {5, 7, 9, 0} gives {5, 9, 0, 0}.
  newFavoriteIconNoList.erase(newFavoriteIconNoList.begin() + index);
  newFavoriteIconNoList.push_back(0);
  Refresh();
}

// Called when one favourite is dropped on another; an index outside the row leaves it unchanged.
void ProfileSelectFavoriteIconView::SwapFavoriteIcon(int xIndex, int yIndex) {
  std::vector<int>& row = newFavoriteIconNoList;
  if (xIndex < 0 || yIndex < 0 || xIndex >= std::ssize(row) || yIndex >= std::ssize(row)) return;
  std::swap(row[xIndex], row[yIndex]);
  const size_t length = row.size();
  // Moves the empty places back to the end. Swapping indices 0 and 2 of {5, 7, 0} gives {0, 7, 5}
  // and then {7, 5, 0}, so a drop on an empty place sends the icon behind the last filled one.
  std::erase(row, 0);
  row.resize(length, 0);
  const Ref<ProfileSelectFavoriteIconView> self = this;
  // Only the row is redrawn: a swap changes the order but not which icons are chosen, so the marks
  // in the other list still hold.
  currentFavoriteIconList->SetData(row, [self](int index) {
    if (self) self->RemoveFavoriteIcon(index);
  });
}

void ProfileSelectFavoriteIconView::OnStart() {
  MainContentView::OnStart();
  btnSubmit->Clicked().Subscribe(this, [this] {
    // Hands over the whole row, including the zeros of its empty places.
    if (ProfileView* editor = ProfileView::Editing())
      editor->SelectFavoriteIconNoList(newFavoriteIconNoList);
    Back();
  });
}

void ProfileSelectFavoriteIconView::Describe(Schema<ProfileSelectFavoriteIconView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(btnSubmit).Required();
  schema.VARNEX_FIELD(currentFavoriteIconList).Required();
  schema.VARNEX_FIELD(selectableFavoriteIconList).Required();
}
VARNEX_COMPONENT(ProfileSelectFavoriteIconView);

}  // namespace varnex::Main::Account::Profile

/*
 * Implements drag and drop for the favourite rows of the icon and label pickers with one pair of
 * templates. The drag side carries a Ref to the dragged cell and shows a ghost cell filled with
 * the same item; the drop side hands both cells to the picker, which reorders its own row. What
 * differs between icons and labels sits in the small overloads GhostName, IsFilled and Swap,
 * chosen by the cell or view type.
 */
#include "outgame/collection/profile/favorite_drag.h"

#include "engine/scene/schema.h"
#include "outgame/collection/profile/icon_pickers.h"
#include "outgame/collection/profile/profile_select_favorite_profile_label_view.h"
#include "outgame/home/widgets/profile_favorite_lists.h"

namespace varnex::Main::Account::Profile {
namespace {

// Relative to the drag point, which is the ghost's parent during a drag.
const Vec3 kGhostOffset{-5, 5, 0};

// The ghost cell that follows the finger has this name under the picker.
std::string_view GhostName(const ProfileSelectFavoriteIconView&) { return "DragIcon"; }
std::string_view GhostName(const ProfileSelectFavoriteProfileLabelView&) { return "DragLabel"; }

bool IsFilled(const ProfileFavoriteIconComponent& cell) { return cell.Item.Icon != nullptr; }
bool IsFilled(const ProfileFavoriteLabelComponent& cell) { return cell.Item.Label != nullptr; }

// The cells themselves never change places: only their indices go to the picker, which swaps the
// entries and fills the row again.
void Swap(ProfileSelectFavoriteIconView& view, const ProfileFavoriteIconComponent& receiving,
          const ProfileFavoriteIconComponent& dragged) {
  view.SwapFavoriteIcon(receiving.Item.FavoriteIconIndex, dragged.Item.FavoriteIconIndex);
}

void Swap(ProfileSelectFavoriteProfileLabelView& view,
          const ProfileFavoriteLabelComponent& receiving,
          const ProfileFavoriteLabelComponent& dragged) {
  view.SwapFavoriteProfileLabel(receiving.Item.FavoriteLabelIndex, dragged.Item.FavoriteLabelIndex);
}

}  // namespace

template <class Cell, class View>
void FavoriteDragSupport<Cell, View>::OnStart() {
  this->m_data = this->template GetComponent<Cell>();
  // A ghost set in the scene wins over the search by name. If neither gives one, dragging still
  // works but shows no ghost.
  if (!dragImage) {
    if (auto* view = this->template GetComponentInParent<View>()) {
      if (SceneObject* ghost = view->Object().FindDescendant(GhostName(*view))) {
        dragImage = ghost->GetComponent<Cell>();
      }
    }
  }
  if (dragImage) dragImage->Object().SetActive(false);
}

template <class Cell, class View>
bool FavoriteDragSupport<Cell, View>::CanDrag(PointerEvent& event) {
  // An empty cell cannot be picked up, though it can still receive a drop.
  return this->m_data && IsFilled(*this->m_data);
}

template <class Cell, class View>
void FavoriteDragSupport<Cell, View>::InitDrag(PointerEvent& event) {
  if (!dragImage || !this->m_data) return;
  // Filled before it is shown, so that the item of the previous drag does not appear.
  dragImage->SetData(this->m_data->Item);
  dragImage->Object().SetActive(true);
  dragImage->Object().SetParent(&this->DragPoint(), Keep::LocalPose);
  // Has to follow SetParent, because the offset is meant in the space of the new parent.
  dragImage->Object().SetLocalPosition(kGhostOffset);
}

template <class Cell, class View>
void FavoriteDragSupport<Cell, View>::Dropped(bool success) {
  // Hides the ghost whether or not the drop was accepted.
  if (dragImage) dragImage->Object().SetActive(false);
}

template <class Cell, class View>
void FavoriteDragSupport<Cell, View>::Describe(Schema<FavoriteDragSupport>& schema) {
  schema.VARNEX_FIELD(dragImage);
}

template <class Cell, class View>
void FavoriteDropSupport<Cell, View>::OnStart() {
  cell = GetComponent<Cell>();
  if (!view) view = GetComponentInParent<View>();
}

template <class Cell, class View>
bool FavoriteDropSupport<Cell, View>::CanReceiveDrop(const Ref<Cell>& data, PointerEvent& event) {
  // Target cells are not checked for content, so a favourite can be dropped on an empty cell or on
  // itself.
  return static_cast<bool>(data);
}

template <class Cell, class View>
void FavoriteDropSupport<Cell, View>::Drop(const Ref<Cell>& data, PointerEvent& event) {
  if (!view || !cell || !data) return;
  Swap(*view, *cell, *data);
}

template <class Cell, class View>
void FavoriteDropSupport<Cell, View>::Describe(Schema<FavoriteDropSupport>& schema) {
  schema.VARNEX_FIELD(view);
}

// The template bodies are in this file, so each cell and view pair has to be instantiated here. A
// new pair also needs its own GhostName, IsFilled and Swap.
template class FavoriteDragSupport<ProfileFavoriteIconComponent, ProfileSelectFavoriteIconView>;
template class FavoriteDropSupport<ProfileFavoriteIconComponent, ProfileSelectFavoriteIconView>;
template class FavoriteDragSupport<ProfileFavoriteLabelComponent,
                                   ProfileSelectFavoriteProfileLabelView>;
template class FavoriteDropSupport<ProfileFavoriteLabelComponent,
                                   ProfileSelectFavoriteProfileLabelView>;

VARNEX_COMPONENT(ProfileFavoriteIconComponentDragSupport);
VARNEX_COMPONENT(ProfileFavoriteIconComponentDropSupport);
VARNEX_COMPONENT(ProfileFavoriteProfileLabelComponentDragSupport);
VARNEX_COMPONENT(ProfileFavoriteProfileLabelComponentDropSupport);

}  // namespace varnex::Main::Account::Profile

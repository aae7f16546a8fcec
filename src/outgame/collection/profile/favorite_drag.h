#pragma once

#include "engine/ui/input/drag_drop.h"

// Reordering the favourite icons and labels of the pickers by dragging one onto another.
namespace varnex::Main::Account::Profile {

class ProfileFavoriteIconComponent;
class ProfileFavoriteLabelComponent;
class ProfileSelectFavoriteIconView;
class ProfileSelectFavoriteProfileLabelView;

// Carries a filled cell of a favourite row; a ghost cell of the same kind follows the finger.
template <class Cell, class View>
class FavoriteDragSupport : public DragSource<Ref<Cell>> {
 public:
  static void Describe(Schema<FavoriteDragSupport>& schema);
  void OnStart() override;

 protected:
  bool CanDrag(PointerEvent& event) override;
  void InitDrag(PointerEvent& event) override;
  void Dropped(bool success) override;

 private:
  Ref<Cell> dragImage;
};

// Takes any cell of the same row onto this one: the picker swaps the two entries.
template <class Cell, class View>
class FavoriteDropSupport : public UiComponent, public DropTarget<Ref<Cell>> {
 public:
  static void Describe(Schema<FavoriteDropSupport>& schema);
  void OnStart() override;
  bool CanReceiveDrop(const Ref<Cell>& data, PointerEvent& event) override;
  void Drop(const Ref<Cell>& data, PointerEvent& event) override;

 private:
  Ref<View> view;
  // The cell on this object.
  Ref<Cell> cell;
};

class ProfileFavoriteIconComponentDragSupport final
    : public FavoriteDragSupport<ProfileFavoriteIconComponent, ProfileSelectFavoriteIconView> {};
class ProfileFavoriteIconComponentDropSupport final
    : public FavoriteDropSupport<ProfileFavoriteIconComponent, ProfileSelectFavoriteIconView> {};
class ProfileFavoriteProfileLabelComponentDragSupport final
    : public FavoriteDragSupport<ProfileFavoriteLabelComponent,
                                 ProfileSelectFavoriteProfileLabelView> {};
class ProfileFavoriteProfileLabelComponentDropSupport final
    : public FavoriteDropSupport<ProfileFavoriteLabelComponent,
                                 ProfileSelectFavoriteProfileLabelView> {};

}  // namespace varnex::Main::Account::Profile

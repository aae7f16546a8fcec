#pragma once

#include "engine/ui/input/drag_drop.h"

// Reordering the favourite icons of the picker by dragging one onto another.
namespace varnex::Main::Account::Profile {

class ProfileFavoriteIconComponent;
class ProfileSelectFavoriteIconView;

class ProfileFavoriteIconComponentDragSupport final
    : public DragSource<Ref<ProfileFavoriteIconComponent>> {
 public:
  static void Describe(Schema<ProfileFavoriteIconComponentDragSupport>& schema);
  void OnStart() override;

 protected:
  bool CanDrag(PointerEvent& event) override;
  void InitDrag(PointerEvent& event) override;
  void Dropped(bool success) override;

 private:
  Ref<ProfileFavoriteIconComponent> dragImage;
};

class ProfileFavoriteIconComponentDropSupport final
    : public UiComponent,
      public DropTarget<Ref<ProfileFavoriteIconComponent>> {
 public:
  static void Describe(Schema<ProfileFavoriteIconComponentDropSupport>& schema);
  void OnStart() override;
  bool CanReceiveDrop(const Ref<ProfileFavoriteIconComponent>& data, PointerEvent& event) override;
  void Drop(const Ref<ProfileFavoriteIconComponent>& data, PointerEvent& event) override;

 private:
  Ref<ProfileSelectFavoriteIconView> view;
  Ref<ProfileFavoriteIconComponent> icon;
};

}  // namespace varnex::Main::Account::Profile

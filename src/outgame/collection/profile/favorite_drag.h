#pragma once

#include "engine/ui/input/drag_drop.h"

// Reordering the favourite icons and labels of the pickers by dragging one onto another.
namespace varnex::Main::Account::Profile {

class ProfileFavoriteIconComponent;
class ProfileFavoriteLabelComponent;
class ProfileSelectFavoriteIconView;
class ProfileSelectFavoriteProfileLabelView;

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

class ProfileFavoriteProfileLabelComponentDragSupport final
    : public DragSource<Ref<ProfileFavoriteLabelComponent>> {
 public:
  static void Describe(Schema<ProfileFavoriteProfileLabelComponentDragSupport>& schema);
  void OnStart() override;

 protected:
  bool CanDrag(PointerEvent& event) override;
  void InitDrag(PointerEvent& event) override;
  void Dropped(bool success) override;

 private:
  Ref<ProfileFavoriteLabelComponent> dragImage;
};

class ProfileFavoriteProfileLabelComponentDropSupport final
    : public UiComponent,
      public DropTarget<Ref<ProfileFavoriteLabelComponent>> {
 public:
  static void Describe(Schema<ProfileFavoriteProfileLabelComponentDropSupport>& schema);
  void OnStart() override;
  bool CanReceiveDrop(const Ref<ProfileFavoriteLabelComponent>& data, PointerEvent& event) override;
  void Drop(const Ref<ProfileFavoriteLabelComponent>& data, PointerEvent& event) override;

 private:
  Ref<ProfileSelectFavoriteProfileLabelView> view;
  Ref<ProfileFavoriteLabelComponent> profileLabel;
};

}  // namespace varnex::Main::Account::Profile

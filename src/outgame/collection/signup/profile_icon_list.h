#pragma once

#include "engine/ui/lists/list_view.h"

namespace varnex {
class UiButton;
class UiImage;
struct AcMasterDataExItemIconRecord;
}  // namespace varnex

namespace varnex::Main::SignUp {

struct ProfileIconItem {
  Ptr<const AcMasterDataExItemIconRecord> icon;
  bool isSelected = false;
};

// One tile of the list above it.
class ProfileIconComponent final : public UiListRow {
 public:
  static void Describe(Schema<ProfileIconComponent>& schema);
  void SetData(const ProfileIconItem& item);
  void OnStart() override;

 private:
  Ref<UiImage> imgIcon;
  Ref<SceneObject> imgSelected;
  Ref<UiButton> btnSelect;
  int m_iconId = 0;
};

// The profile icons that a new player may start with, of which one is selected.
class ProfileIconList final : public UiListView<ProfileIconComponent, ProfileIconItem> {
 public:
  ProfileIconList() : UiListView(ListKind::Tiles) {}

  // Fills it anew, and selects the first.
  void SetData();
  void UpdateSelection(int profileIconId);
  // The first icon's while none is selected.
  int SelectedIconId();

 private:
  void SetData(ProfileIconComponent& tile, const ProfileIconItem& item) override;
};

}  // namespace varnex::Main::SignUp

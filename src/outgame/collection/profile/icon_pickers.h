#pragma once

#include <vector>

#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_views.h"

namespace varnex {
class UiButton;
class UiImage;
struct AcMasterDataExItemIconRecord;
}  // namespace varnex

// The pickers of the main profile icon and of the favourite icons. They edit a copy that the
// profile view hands over, and give it back on submit.
namespace varnex::Main::Account::Profile {

class ProfileFavoriteIconList;
class ProfileSelectFavoriteIconView;
class ProfileSelectMainIconView;

struct PickedIcon {
  Ptr<const AcMasterDataExItemIconRecord> icon;
  bool isSelected = false;
  bool isLocked = false;
};
struct ProfileSelectMainIconItem : PickedIcon {};
struct ProfileSelectFavoriteIconItem : PickedIcon {};

// The icons a picker lists: every owned one, and the others unless hidden; those neither owned
// nor given to everyone are locked.
std::vector<PickedIcon> ListedIcons(const std::vector<int>& selected);

// A cell of either picker's grid, with its selected and locked marks. The picker's own cell says
// what a tap does.
template <typename Entry>
class ProfileSelectIconCell : public Main::Common::CustomListViewItem<Entry> {
 public:
  void SetData(const Entry& item) override;

 protected:
  template <typename Cell>
  static void DescribeCell(Schema<Cell>& schema);

  Ref<UiImage> imgIcon;
  Ref<SceneObject> imgSelected;
  Ref<SceneObject> imgLockted;
  Ref<UiButton> btnSelect;
  std::string oldPath;
};

class ProfileSelectMainIconComponent final
    : public ProfileSelectIconCell<ProfileSelectMainIconItem> {
 public:
  static void Describe(Schema<ProfileSelectMainIconComponent>& schema);
  void OnStart() override;
};

class ProfileSelectFavoriteIconComponent final
    : public ProfileSelectIconCell<ProfileSelectFavoriteIconItem> {
 public:
  static void Describe(Schema<ProfileSelectFavoriteIconComponent>& schema);
  void OnStart() override;
};

class ProfileSelectMainIconList final
    : public Main::Common::CustomTileView<ProfileSelectMainIconComponent,
                                          ProfileSelectMainIconItem> {
 public:
  void SetData(int selectedIconNo);
  void UpdateSelection(int iconNo);
  using Main::Common::CustomTileView<ProfileSelectMainIconComponent,
                                     ProfileSelectMainIconItem>::SetData;
};

class ProfileSelectFavoriteIconList final
    : public Main::Common::CustomTileView<ProfileSelectFavoriteIconComponent,
                                          ProfileSelectFavoriteIconItem> {
 public:
  void SetData(const std::vector<int>& selectedIconNoList);
  void UpdateSelection(const std::vector<int>& iconNoList);
  using Main::Common::CustomTileView<ProfileSelectFavoriteIconComponent,
                                     ProfileSelectFavoriteIconItem>::SetData;
};

class ProfileSelectMainIconView final : public Common::MainContentView {
 public:
  static void Describe(Schema<ProfileSelectMainIconView>& schema);
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnStart() override;

  void Setup(int iconNo) { newMainIconNo = iconNo; }
  void SelectMainIconNo(int iconNo);

 private:
  Ref<UiButton> btnSubmit;
  Ref<ProfileSelectMainIconList> selectMainIconList;
  int newMainIconNo = 0;
};

class ProfileSelectFavoriteIconView final : public Common::MainContentView {
 public:
  static void Describe(Schema<ProfileSelectFavoriteIconView>& schema);
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnStart() override;

  void Setup(std::vector<int> favoriteIconNoList) {
    newFavoriteIconNoList = std::move(favoriteIconNoList);
  }
  bool IsExistIconNo(int iconNo) const;
  void AddFavoriteIcon(int iconNo);
  void RemoveFavoriteIconFromIconNo(int iconNo);
  void RemoveFavoriteIcon(int index);
  void SwapFavoriteIcon(int xIndex, int yIndex);
  void Toggle(int iconNo);
  const std::vector<int>& Row() const { return newFavoriteIconNoList; }

 private:
  void Refresh();

  Ref<UiButton> btnSubmit;
  Ref<ProfileFavoriteIconList> currentFavoriteIconList;
  Ref<ProfileSelectFavoriteIconList> selectableFavoriteIconList;
  std::vector<int> newFavoriteIconNoList;
};

}  // namespace varnex::Main::Account::Profile

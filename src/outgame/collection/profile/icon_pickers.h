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

// The icons a picker lists: every owned one, and the others unless hidden; those neither owned
// nor given to everyone are locked.
std::vector<PickedIcon> ListedIcons(const std::vector<int>& selected);

class ProfileSelectIconComponent final : public Main::Common::CustomListViewItem<PickedIcon> {
 public:
  static void Describe(Schema<ProfileSelectIconComponent>& schema);
  void SetData(const PickedIcon& item) override;
  void OnStart() override;

 private:
  Ref<UiImage> imgIcon;
  Ref<SceneObject> imgSelected;
  Ref<SceneObject> imgLockted;
  Ref<UiButton> btnSelect;
  std::string oldPath;
};

class ProfileSelectIconList final
    : public Main::Common::CustomTileView<ProfileSelectIconComponent, PickedIcon> {
 public:
  void SetData(const std::vector<int>& selected);
  void UpdateSelection(const std::vector<int>& selected);
  using Main::Common::CustomTileView<ProfileSelectIconComponent, PickedIcon>::SetData;
};

class ProfileSelectMainIconView final : public Common::MainContentView {
 public:
  static void Describe(Schema<ProfileSelectMainIconView>& schema);
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnStart() override;

  void Setup(int iconNo) { newMainIconNo = iconNo; }
  void SelectMainIconNo(int iconNo);
  int NewMainIconNo() const { return newMainIconNo; }

 private:
  Ref<UiButton> btnSubmit;
  Ref<ProfileSelectIconList> selectMainIconList;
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
  Ref<ProfileSelectIconList> selectableFavoriteIconList;
  std::vector<int> newFavoriteIconNoList;
};

}  // namespace varnex::Main::Account::Profile

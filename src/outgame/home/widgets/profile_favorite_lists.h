#pragma once

#include <functional>
#include <vector>

#include "outgame/home/widgets/list_views.h"

namespace varnex {
class UiButton;
class UiImage;
class UiLayoutItem;
class UiText;
struct AcMasterDataExItemIconRecord;
struct ProfileLabelRow;
}  // namespace varnex

// The rows of a player's favourite icons and profile labels. A number of 0 is an empty slot.
namespace varnex::Main::Account::Profile {

using OnClickFavorite = std::function<void(int index)>;

struct ProfileFavoriteIconItem {
  Ptr<const AcMasterDataExItemIconRecord> Icon;
  OnClickFavorite OnClick;
  int FavoriteIconIndex = 0;
};

struct ProfileFavoriteLabelItem {
  Ptr<const ProfileLabelRow> Label;
  OnClickFavorite OnClick;
  int FavoriteLabelIndex = 0;
};

class ProfileFavoriteIconComponent final
    : public Common::CustomListViewItem<ProfileFavoriteIconItem> {
 public:
  static void Describe(Schema<ProfileFavoriteIconComponent>& schema);

  void OnStart() override;
  void SetData(const ProfileFavoriteIconItem& item) override;
  void SetActiveEmptyObject(bool isEmpty);

 private:
  Ref<UiImage> icon;
  Ref<UiButton> button;
  Ref<SceneObject> emptyObject;
  // The empty look of the last picture, kept while the next one loads.
  bool m_isEmpty = false;
};

class ProfileFavoriteLabelComponent final
    : public Common::CustomListViewItem<ProfileFavoriteLabelItem> {
 public:
  static void Describe(Schema<ProfileFavoriteLabelComponent>& schema);

  void OnStart() override;
  void SetData(const ProfileFavoriteLabelItem& item) override;
  void SetActive(bool isFilled);

 private:
  Ref<UiImage> label;
  Ref<UiButton> button;
  Ref<SceneObject> elementObject;
  Ref<SceneObject> emptyObject;
  Ref<UiText> labelText;
  Ref<UiLayoutItem> layoutElement;
  float smallLabelWidth = 0;
  float largeLabelWidth = 0;
};

// Without a click handler the row is only shown.
class ProfileFavoriteIconList final
    : public Common::CustomTileView<ProfileFavoriteIconComponent, ProfileFavoriteIconItem> {
 public:
  static void Describe(Schema<ProfileFavoriteIconList>& schema);

  void SetData(const std::vector<int>& favoriteIconNoList, OnClickFavorite onClickItem = {});
  using CustomListView::SetData;
  // Points the cells there are at other numbers; a missing entry is an empty slot.
  void UpdateData(const std::vector<int>& list);
  static bool CanAddItem(const AcMasterDataExItemIconRecord* record, bool isFillInEmpty) {
    return record || isFillInEmpty;
  }

 private:
  Ref<SceneObject> emptyHiddenObject;
  bool isFillInEmpty = false;
};

class ProfileFavoriteLabelList final
    : public Common::CustomTileView<ProfileFavoriteLabelComponent, ProfileFavoriteLabelItem> {
 public:
  static void Describe(Schema<ProfileFavoriteLabelList>& schema);

  void SetData(const std::vector<int>& favoriteLabelNoList, OnClickFavorite onClickItem = {});
  using CustomListView::SetData;
  void UpdateData(const std::vector<int>& list);
  static bool CanAddItem(const ProfileLabelRow* record, bool isFillInEmpty) {
    return record || isFillInEmpty;
  }

 private:
  Ref<SceneObject> emptyHiddenObject;
  bool isFillInEmpty = false;
};

// Sizes a label's badge by its text: printable ASCII counts as half a wide character.
class ProfileLabelUtility final {
 public:
  static constexpr int SmallLabelLength = 20;

  // Per UTF-16 unit: U+0021 to U+007E count 1, every other unit (the space too) 2.
  static int CountTextAsHalfSizeCharacter(std::string_view text);
  static bool IsSmallLabel(std::string_view text);
  static bool IsSmallLabel(const UiText* text);
  static void SetLayoutElementWidthFromLabelSize(const UiText* text, UiLayoutItem* layoutElement,
                                                 float smallWidth, float largeWidth);
};

}  // namespace varnex::Main::Account::Profile

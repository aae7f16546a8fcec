#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/list_views.h"

namespace varnex {
class RotationTween;
class UiButton;
class UiImage;
class UiLayout;
class UiLayoutItem;
class UiText;
struct ProfileLabelLRow;
struct ProfileLabelRow;
}  // namespace varnex

namespace varnex::Main::Account::DeckEdit {
class uTweenScaleExt;
}  // namespace varnex::Main::Account::DeckEdit

// The picker of the favourite profile labels: the current row above every label the player may
// use, in collapsible groups, one per large category. It edits a copy that the profile view hands
// over, and gives it back on submit.
namespace varnex::Main::Account::Profile {

class ProfileFavoriteLabelList;
class ProfileSelectFavoriteProfileLabelView;

// The labels offered under a large category, in table order: those given to everyone, and owned
// ones. A label whose middle category is unknown belongs to no group.
std::vector<Ptr<const ProfileLabelRow>> OfferedProfileLabels(int largeCategoryNo);

struct ProfileSelectFavoriteProfileLabelItem {
  Ptr<const ProfileLabelRow> ProfileLabel;
  bool IsSelected = false;
  Ref<ProfileSelectFavoriteProfileLabelView> View;
};

class ProfileSelectFavoriteProfileLabelComponent final
    : public Common::CustomListViewItem<ProfileSelectFavoriteProfileLabelItem> {
 public:
  static void Describe(Schema<ProfileSelectFavoriteProfileLabelComponent>& schema);
  void OnStart() override;
  void SetData(const ProfileSelectFavoriteProfileLabelItem& item) override;
  bool onSelected(int labelNo) { return Mark(labelNo, true); }
  bool onUnselected(int labelNo) { return Mark(labelNo, false); }
  // The badge's width for a label, by the length of its text.
  float BadgeWidth(const ProfileLabelRow& label) const;

 private:
  bool Mark(int labelNo, bool isSelected);

  Ref<UiImage> imgProfileLabel;
  Ref<SceneObject> imgSelected;
  Ref<UiButton> btnSelect;
  Ref<UiText> labelText;
  Ref<UiLayoutItem> layoutElement;
  int smallLabelWidth = 0;
  int largeLabelWidth = 0;
};

class ProfileSelectFavoriteProfileLabelList final
    : public Common::CustomTileView<ProfileSelectFavoriteProfileLabelComponent,
                                    ProfileSelectFavoriteProfileLabelItem> {
 public:
  static void Describe(Schema<ProfileSelectFavoriteProfileLabelList>& schema);

  // Fills the list and, a frame later when its lines are laid out, calls `measured`.
  void SetData(const std::vector<int>& selected, ProfileSelectFavoriteProfileLabelView* view,
               int largeCategoryNo, std::function<void()> measured);
  using CustomListView::SetData;
  // Keeps the items in step with the marks, for the rows built later.
  void MarkSelected(int labelNo, bool isSelected);
  float MeasuredHeight() const { return m_cardInfoSizeHeight; }
  // A one-line list packs its labels closer: each tile is as wide as the widest badge.
  void SetOneLine(bool isOneLine) { m_isOneLine = isOneLine; }

 protected:
  void OnLateUpdate() override;

 private:
  void Measure();
  void LayOutTiles(const std::vector<ProfileSelectFavoriteProfileLabelItem>& items);

  Ref<UiRect> cardInfoSize;
  Ref<UiLayoutItem> m_ownSize;
  float m_cardInfoSizeHeight = 0;
  std::function<void()> m_measured;
  bool m_isOneLine = false;
  // The tile's width and the gap as the layout gives them, for the lists not in one line.
  std::optional<std::optional<float>> m_tileWidth;
  float m_gridGap = 0;
};

struct ProfileSelectFavoriteProfileLabelGroupItem {
  Ptr<const ProfileLabelLRow> ProfileLabelL;
  Ref<ProfileSelectFavoriteProfileLabelView> View;
  std::vector<int> SelectedProfileLabelNoList;
};

class ProfileSelectFavoriteProfileLabelGroupComponent final : public UiComponent {
 public:
  static void Describe(Schema<ProfileSelectFavoriteProfileLabelGroupComponent>& schema);
  void OnStart() override;

  void SetData(ProfileSelectFavoriteProfileLabelGroupItem item, std::function<void()> finish);
  void SetSizeByToggleStatus();
  void StartScaleAnimation();
  void StartArrowAnimation();
  void StartArrowAnimationImmediate();
  bool IsOpen() const { return showFlag == 1; }
  float MaxHeight() const { return maxHeight; }
  ProfileSelectFavoriteProfileLabelList& Labels() const {
    return *profileSelectFavoriteProfileLabelList;
  }

  ProfileSelectFavoriteProfileLabelGroupItem Item;
  std::function<void()> OnTweenerHasFinished;

 private:
  void Toggle();

  Ref<UiText> labelText;
  Ref<UiButton> openToggleBtn;
  Ref<ProfileSelectFavoriteProfileLabelList> profileSelectFavoriteProfileLabelList;
  Ref<DeckEdit::uTweenScaleExt> tcaleExttScaleExt;
  Ref<UiLayoutItem> layoutElement;
  Ref<UiLayout> cardInfoLayoutGroup;
  Ref<RotationTween> arrowAnimation;
  Ref<UiLayout> labelListLayout;
  float maxHeight = 0;
  int showFlag = 0;
};

class ProfileSelectFavoriteProfileLabelGroupList final : public UiComponent {
 public:
  static void Describe(Schema<ProfileSelectFavoriteProfileLabelGroupList>& schema);
  void OnCreate() override;

  void SetData(const std::vector<int>& selectedProfileLabelNoList,
               ProfileSelectFavoriteProfileLabelView* view);
  const std::vector<Ref<ProfileSelectFavoriteProfileLabelGroupComponent>>& Groups() const {
    return groupComponents;
  }

 private:
  void RebuildContent();

  std::vector<Ref<ProfileSelectFavoriteProfileLabelGroupComponent>> groupComponents;
  int m_measured = 0;
};

class ProfileSelectFavoriteProfileLabelView final : public Common::MainContentView {
 public:
  static void Describe(Schema<ProfileSelectFavoriteProfileLabelView>& schema);
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void OnStart() override;

  void Setup(const std::vector<int>& favoriteProfileLabelNoList) {
    newFavoriteProfileLabelNoList = favoriteProfileLabelNoList;
  }
  bool IsExistProfileLabelNo(int labelNo) const;
  void AddFavoriteProfileLabel(int labelNo);
  void RemoveFavoriteProfileLabelFromLabelNo(int labelNo);
  void RemoveFavoriteProfileLabel(int index);
  void SwapFavoriteProfileLabel(int xIndex, int yIndex);
  const std::vector<int>& Row() const { return newFavoriteProfileLabelNoList; }

 private:
  void Mark(int labelNo, bool isSelected);

  Ref<UiButton> btnSubmit;
  Ref<ProfileFavoriteLabelList> currentFavoriteProfileLabelList;
  Ref<ProfileSelectFavoriteProfileLabelGroupList> selectableFavoriteProfileLabelGroupList;
  std::vector<int> newFavoriteProfileLabelNoList;
  std::vector<Ref<ProfileSelectFavoriteProfileLabelComponent>> labelComponentsCache;
  bool m_isCacheCollected = false;
};

}  // namespace varnex::Main::Account::Profile

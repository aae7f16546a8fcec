#pragma once

#include <functional>
#include <vector>

#include "lobby/ui/lounge/lounge_item.h"
#include "outgame/home/widgets/list_views.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Sns::Lounge {

class LoungeList;

// One row of the lounge list: a section title, the public lounge, a custom lounge, or the note that
// there is none. A custom row counts down the window in which the player may come back.
class LoungeComponent final : public Common::CustomListViewItem<LoungeItem> {
 public:
  static void Describe(Schema<LoungeComponent>& schema);

  void SetData(const LoungeItem& item) override;
  void SetRewardImage(const std::string& imgRewardPath) {}
  const LoungeItem& TargetItem() const { return targetItem; }
  bool IsCountdownShown() const;

  void OnStart() override;
  void OnUpdate() override;

 private:
  friend class LoungeList;

  void ShowPart(LoungeItem::Type type);
  void FillTitle();
  void FillCustom();
  const LoungeHeader* HeaderOf(LoungeItem::Type type) const;
  void UpdateRemainingTime();
  void ShowRemainingTime(int remaining);
  void HideRemainingTime();
  void WriteMemberCount();
  // Keeps the list's item in step with what the row changed in its own.
  void WriteBack();
  void OnTapPublic();
  void OnTapCustom();

  std::vector<LoungeHeader> header;
  Ref<SceneObject> titleRoot;
  Ref<UiImage> titleRootImage;
  Ref<UiText> titleRootTextTitle;
  Ref<UiText> titleRootTextInfo;
  Ref<SceneObject> publicBodyRoot;
  Ref<UiButton> publicBodyRootBtn;
  Ref<UiImage> publicBodyBanner;
  Ref<SceneObject> customBodyRoot;
  Ref<UiButton> customBodyRootBtn;
  Ref<UiText> customLoungeNameText;
  Ref<UiText> customLoungeAttrText;
  Ref<UiText> customLoungeHostName;
  Ref<UiText> customLoungeMemberNum;
  Ref<SceneObject> customLoungeRemainingTimeBase;
  Ref<UiText> customLoungeRemainingTime;
  Ref<UiText> customLoungeRemainingTimeLabel;
  Ref<SceneObject> customLoungeInvitedIcon;
  Ref<SceneObject> customLoungeJoinedIcon;
  Ref<SceneObject> customLoungeLockIcon;
  Ref<UiImage> customLoungeStageIcon;
  Ref<SceneObject> customEmptyBodyRoot;
  Ref<SceneObject> customEmptyHLayoutGroup;

  LoungeItem targetItem;
  bool m_hasItem = false;
  int showRemainingTime = 0;
  int prevTime = 0;
  int intervalTime = 1;
  Ref<LoungeList> m_list;
};

// The lounges that the player can go to: the public one, then the custom ones, page by page.
class LoungeList final : public Common::CustomListViewHeight<LoungeComponent, LoungeItem> {
 public:
  static void Describe(Schema<LoungeList>& schema) {}

  // Rebuilds every row from a first page.
  void SetData(const std::vector<Ptr<common::ChatRoomInfo>>& infos, bool isDebugMode);
  // Merges a further page: a lounge listed already keeps its place and height.
  void AddData(const std::vector<Ptr<common::ChatRoomInfo>>& infos, bool isDebugMode);
  void UpdatePasswordFlag(int64_t roomId, bool isPassword);

  // After every scroll update.
  std::function<void()> onScrollUpdate;

 protected:
  using CustomListView::SetData;
  void SetData(LoungeComponent& row, const LoungeItem& item) override;
  float HeightOf(LoungeItem& item, int index) override;
  void ScrollUpdate() override;

 private:
  // Custom rows of the lounges, members' first, then invited ones, the rest at random.
  static std::vector<LoungeItem> CustomRowsOf(const std::vector<Ptr<common::ChatRoomInfo>>& infos);
};

}  // namespace varnex::Main::Sns::Lounge

#pragma once

#include "data/social_extensions.h"
#include "outgame/home/main_content_view.h"

namespace varnex {
class UiDropdown;
class UiText;
}  // namespace varnex

// The players whom the player follows, who follow the player, and whom the player blocked.
namespace varnex::Main::Community {
class ProfileList;
}  // namespace varnex::Main::Community

namespace varnex::Main::Community::User {

// Built from the follow cache, favourites first, in the order the player picks.
class FollowListView final : public Common::MainContentView {
 public:
  using Order = FollowOrder;

  static void Describe(Schema<FollowListView>& schema);

  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;
  void SetData(Order order);
  void OnValueChangedDropdownFilter(int index);

 private:
  void setDropList();

  Ref<ProfileList> profileList;
  Ref<SceneObject> imgToSearchUser;
  Ref<UiDropdown> m_DropdownFilter;
  Order m_Order = Order::LoginDateTime_New;
};

// Fetched page by page as the player scrolls; blocked users are skipped.
class FollowerListView final : public Common::MainContentView {
 public:
  static void Describe(Schema<FollowerListView>& schema);

  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  Observable<> ReqestFollower(int offset, int limit);

 private:
  Ref<ProfileList> profileList;
  Ref<SceneObject> imgToSearchUser;
};

class BlockListView final : public Common::MainContentView {
 public:
  static void Describe(Schema<BlockListView>& schema);

  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  Observable<> ReqestBlock(int offset, int limit);
  // Shows the size of the block cache.
  void UpdateBlockNun();

 private:
  Ref<ProfileList> profileList;
  Ref<SceneObject> imgNoData;
  Ref<UiText> txtBlockNum;
  Ref<UiText> txtBlockMax;
};

}  // namespace varnex::Main::Community::User

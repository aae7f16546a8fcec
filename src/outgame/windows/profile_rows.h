#pragma once

#include "engine/base/event.h"
#include "outgame/home/widgets/list_panels.h"
#include "outgame/home/widgets/list_views.h"
#include "protocol/fwd.h"

namespace varnex {
class UiImage;
class UiText;
}  // namespace varnex

namespace varnex::Main::Util {
class ToggleButton;
}  // namespace varnex::Main::Util

// Another player as a row of the community lists, and the suggested players.
namespace varnex::Main::Community {

// Shared with the list, so that what a row learns stays when it scrolls away.
struct ProfileItem {
  Ptr<structure::Profile> user;
  // The player follows this user.
  bool follow = false;
  // Asks for the user's latest data when the window opens.
  bool isForciblyGetLatestInfo = false;
};

class ProfileComponent final : public Common::CustomListViewItem<Ptr<ProfileItem>> {
 public:
  static void Describe(Schema<ProfileComponent>& schema);

  void OnStart() override;
  void SetData(const Ptr<ProfileItem>& item) override;
  void OnClickfollowButton();
  void OnClickBlockButton();

 private:
  void DrawFavorite();
  void OnFavoriteChanged(bool isOn);

  Ref<UiImage> imgIcon;
  Ref<UiImage> imgHero;
  Ref<SceneObject> isPremium;
  Ref<UiImage> imgOfficial;
  Ref<UiText> txtName;
  Ref<UiText> lastLogin;
  Ref<UiText> followNum;
  Ref<UiText> followerNum;
  Ref<UiImage> imgRank;
  Ref<Util::ToggleButton> tglFollow;
  Ref<SceneObject> followType;
  Ref<Util::ToggleButton> tglFavorite;
  Ref<Util::ToggleButton> tglBlock;
};

class ProfileList final : public Common::CustomListPageView<ProfileComponent, Ptr<ProfileItem>> {
 public:
  static void Describe(Schema<ProfileList>& schema);

  void SetData(std::vector<Ptr<ProfileItem>> items) { SetNewItems(std::move(items)); }
  using CustomListPageView::SetData;
};

struct RecommendItem {
  // Why the server suggests the user: 1 to 5.
  int type = 0;
  Ptr<structure::Profile> profile;
  bool follow = false;
};

class RecommendComponent final : public Common::FixedListPanelComponent<RecommendItem> {
 public:
  static void Describe(Schema<RecommendComponent>& schema);

  void OnStart() override;
  void SetData(const RecommendItem& item) override;
  void OnClickfollowButton();

 private:
  Ref<UiImage> imgIcon;
  Ref<UiImage> imgHero;
  Ref<UiImage> imgOfficial;
  Ref<SceneObject> isPremium;
  Ref<UiText> txtName;
  Ref<UiText> txtLevel;
  Ref<UiImage> imgRank;
  Ref<Util::ToggleButton> tglFollow;
  Ref<UiText> txtRecommendMemo;
  Ref<SceneObject> followType;
};

class RecommendList final : public Common::FixedListPanel<RecommendComponent, RecommendItem> {
 public:
  static void Describe(Schema<RecommendList>& schema);

  // Asks for that many suggestions and shows them.
  void SetData(int recommendNum);

  // After the player followed a suggested player, or took the follow back.
  Event<> Followed;

 private:
  Subscription m_request;
  // Shown only while there are suggestions under it.
  Ref<SceneObject> heading;
};

}  // namespace varnex::Main::Community

#pragma once

#include <functional>

#include "outgame/home/widgets/list_views.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiImage;
class UiText;
}  // namespace varnex

// Rows of guild members: those that an action concerns, and those of the guild's screen.
namespace varnex::Main::Community::UserGuild {

enum class EGuildProfileComponentType { Migration, CheckEntry, ForceLeave };

struct GuildProfileItem {
  EGuildProfileComponentType Type = EGuildProfileComponentType::Migration;
  Ptr<structure::Profile> profile;
  Ptr<structure::Guild> guild;
  bool follow = false;
  // A join request was resolved; true if approved.
  std::function<void(const GuildProfileItem&, bool)> onTapCallbackCheckEntry;
};

class GuildProfileComponent final : public Common::CustomListViewItem<GuildProfileItem> {
 public:
  static void Describe(Schema<GuildProfileComponent>& schema);

  void OnStart() override;
  void SetData(const GuildProfileItem& item) override;

 private:
  void Approve();
  void Reject();

  Ref<UiImage> m_imgIcon;
  Ref<UiImage> m_imgHero;
  Ref<UiText> m_txtName;
  Ref<UiText> m_lastLogin;
  Ref<UiImage> m_imgRank;
  Ref<SceneObject> m_goMigrationRoot;
  Ref<UiButton> m_btnMigration;
  Ref<SceneObject> m_goCheckEntryRoot;
  Ref<UiButton> m_btnEntryApprove;
  Ref<UiButton> m_btnEntryReject;
  Ref<SceneObject> m_goForceLeaveRoot;
  Ref<UiButton> m_btnForceLeave;
};

class GuildProfileList final
    : public Common::CustomListView<GuildProfileComponent, GuildProfileItem> {
 public:
  static void Describe(Schema<GuildProfileList>& schema);

  GuildProfileList();
  void SetData(std::vector<GuildProfileItem> items) { SetNewItems(std::move(items)); }
  using CustomListView::SetData;

 private:
  // Says that there is nobody to list, in place of an empty panel; the layout may leave it out.
  Ref<SceneObject> emptyNote;
  Subscription m_onChange;
};

// Shared with the list, so that a follow or a comment stays when the row scrolls away.
struct GuildTopProfileItem {
  bool IsMine() const;

  Ptr<structure::Profile> profile;
  Ptr<structure::Guild> guild;
  bool follow = false;
  std::string comment;
  float Height = 0;
};

class GuildTopProfileComponent final : public Common::CustomListViewItem<Ptr<GuildTopProfileItem>> {
 public:
  static void Describe(Schema<GuildTopProfileComponent>& schema);

  void OnStart() override;
  void SetData(const Ptr<GuildTopProfileItem>& item) override;

 private:
  void OpenProfile();
  void EditComment();
  void ShowComment(const std::string& comment);

  int m_heightJoin = 232;
  int m_heightNotJoin = 160;
  Ref<UiImage> m_imgIcon;
  Ref<UiImage> m_imgHero;
  Ref<UiText> m_txtName;
  Ref<UiText> m_lastLogin;
  Ref<UiImage> m_imgRank;
  Ref<UiButton> m_btnTop;
  Ref<SceneObject> m_goComment;
  Ref<UiText> m_txtComment;
  // Stands in the comment box in place of a comment that the member has not written.
  Ref<SceneObject> m_goNoComment;
  Ref<UiButton> m_btnInputComment;
};

// Rows of two heights, members' comments shown to members only.
class GuildTopProfileList final
    : public Common::CustomListViewHeight<GuildTopProfileComponent, Ptr<GuildTopProfileItem>> {
 public:
  static void Describe(Schema<GuildTopProfileList>& schema);

  void SetData(std::vector<Ptr<GuildTopProfileItem>> items) { SetNewItems(std::move(items)); }
  using CustomListView::SetData;

 protected:
  void OnLateUpdate() override;

 private:
  Ref<SceneObject> imgGuideScroll;
  bool isHideScrollguide = false;
};

}  // namespace varnex::Main::Community::UserGuild

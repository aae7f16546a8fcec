#pragma once

#include <functional>
#include <string>
#include <vector>

#include "outgame/home/widgets/list_views.h"
#include "protocol/fwd.h"

namespace varnex {
class StreamError;
class UiButton;
class UiText;
}  // namespace varnex

// Rows of guilds, the join-condition tags and the guild summary, and the row lists of the
// player's own guilds.
namespace varnex::Main::Community::UserGuild {

class GuildIconComponent;

enum class EGuildComponentType { NotJoin, Leave, Dissolve, Migration, Post };
enum class EGuildNoButtonComponentType { MyGuild, NotJoin, Search };

struct GuildItem {
  // Absent for an empty row.
  Ptr<structure::Guild> GuildInfo;
  EGuildComponentType Type = EGuildComponentType::NotJoin;
  // What the row's one button does, which the list's screen gives.
  std::function<void(const GuildItem&)> OnTapCallback;
};

struct GuildNoButtonItem {
  Ptr<structure::Guild> GuildInfo;
  EGuildNoButtonComponentType Type = EGuildNoButtonComponentType::NotJoin;
};

namespace GuildUtility {
std::string GetJoinTypeToString(int joinType);
std::string GetJoinRankToString(int joinRank);
// One row for each of the player's guilds, then empty rows up to the join limit.
std::vector<GuildItem> GetGuildList(EGuildComponentType type,
                                    std::function<void(const GuildItem&)> onTap = {});
std::vector<GuildNoButtonItem> GetGuildNoButtonList(EGuildNoButtonComponentType type);
// Shows the error. After it, a dissolved guild or one that expelled the player leaves the player's
// list and the screen steps back.
void DispErrorAndBackIfNotJoin(const Ptr<structure::Guild>& aTargetGuild, const StreamError& e);
}  // namespace GuildUtility

// The guild's join condition in one or two tags.
class GuildConditionTag final : public Component {
 public:
  static void Describe(Schema<GuildConditionTag>& schema);

  void SetData(const structure::Guild& guild);

 private:
  Ref<SceneObject> m_goTag01;
  Ref<UiText> m_txtTag01;
  Ref<SceneObject> m_goTag02;
  Ref<UiText> m_txtTag02;
};

// A guild's icon, name, master and member count, for the confirmation windows.
class GuildInfo final : public Component {
 public:
  static void Describe(Schema<GuildInfo>& schema);

  void SetData(const Ptr<structure::Guild>& guild);

 private:
  Ref<GuildIconComponent> m_guildIcon;
  Ref<UiText> m_name;
  Ref<UiText> m_masterName;
  Ref<UiText> m_numMembers;
  Ref<UiText> m_numMemberLimit;
};

// What both row kinds show of a guild.
template <class Item>
class GuildRow : public Common::CustomListViewItem<Item> {
 protected:
  template <class Row>
  static void DescribeCommon(Schema<Row>& schema);
  // Shows the information, hides the rest and disables the row's button.
  void DrawCommon(const Ptr<structure::Guild>& guild) const;

  Ref<SceneObject> m_goCommonInfoRoot;
  Ref<GuildIconComponent> m_guildIcon;
  Ref<UiText> m_txtGuildName;
  Ref<UiText> m_txtMasterName;
  Ref<UiText> m_txtNumMembers;
  Ref<UiText> m_txtNumMemberLimit;
  Ref<UiButton> m_btnTop;
};

// A row of the player's own guilds with one action: leave, dissolve, hand over or post.
class GuildComponent final : public GuildRow<GuildItem> {
 public:
  static void Describe(Schema<GuildComponent>& schema);

  void OnStart() override;
  void SetData(const GuildItem& item) override;

 private:
  Ref<SceneObject> m_goNotJoinRoot;
  Ref<SceneObject> m_goLeaveRoot;
  Ref<UiButton> m_btnLeave;
  Ref<SceneObject> m_goDissolveRoot;
  Ref<UiButton> m_btnDissolve;
  Ref<SceneObject> m_goMigrationRoot;
  Ref<UiButton> m_btnMigration;
  Ref<SceneObject> m_goPostRoot;
  Ref<UiButton> m_btnPost;
};

class GuildList final : public Common::CustomListView<GuildComponent, GuildItem> {
 public:
  void SetData(std::vector<GuildItem> items) { SetNewItems(std::move(items)); }
  using CustomListView::SetData;
};

// A row that opens the guild's screen: the player's guilds or search results.
class GuildNoButtonComponent final : public GuildRow<GuildNoButtonItem> {
 public:
  static void Describe(Schema<GuildNoButtonComponent>& schema);

  void OnStart() override;
  void SetData(const GuildNoButtonItem& item) override;

 private:
  Ref<SceneObject> m_goMyGuildRoot;
  Ref<SceneObject> m_imgEntry;
  Ref<SceneObject> m_goTagMain;
  Ref<SceneObject> m_goTagEntry;
  Ref<SceneObject> m_goNotJoinRoot;
  Ref<SceneObject> m_goSearchRoot;
  Ref<GuildConditionTag> m_conditionTag;
};

class GuildNoButtonList final
    : public Common::CustomListView<GuildNoButtonComponent, GuildNoButtonItem> {
 public:
  void SetData(std::vector<GuildNoButtonItem> items) { SetNewItems(std::move(items)); }
  using CustomListView::SetData;
};

}  // namespace varnex::Main::Community::UserGuild

/*
 * Lets other tabs reach the community's screens through the ICommunityRoutes interface, without
 * including their headers. One static object is registered when the program's statics are
 * initialised; its methods look up the scene's panels at each call and keep no state.
 */
#include "outgame/community/guild_menu_manager.h"
#include "outgame/community/timeline/timeline_panels.h"
#include "outgame/community/users/user_lists.h"
#include "outgame/community/users/user_screens.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/tab_routes.h"

namespace varnex::Main::Community {
namespace {

using UserGuild::GuildMenuManager;

// The view that holds a panel of the scene, or null.
template <class Panel>
Common::MainContentView* ViewHolding() {
  // Inactive objects are searched too, so a panel is found even while its tab is hidden.
  const Panel* panel = FindComponent<Panel>(Inactive::Include);
  return panel ? panel->Object().template GetComponentInParent<Common::MainContentView>() : nullptr;
}

// Opens the community's screens that the other tabs ask for.
class Routes final : public Common::ICommunityRoutes {
 public:
  bool HasGuildScreens() override { return GuildMenuManager::IsValid(); }

  void ShowGuildTop(bool isStack, int guildId, Action onBack) override {
    GuildMenuManager::ShowTop(isStack, guildId, std::move(onBack));
  }

  void ShowGuildTop(bool isStack, const Ptr<structure::Guild>& guild, Action onBack) override {
    // Without a manager the call does nothing and onBack is dropped. HasGuildScreens lets a caller
    // ask beforehand.
    if (!GuildMenuManager::IsValid()) return;
    GuildMenuManager::Instance()->ShowTop(isStack, guild, std::move(onBack));
  }

  void UpdateBlockNun() override {
    if (auto* list = FindComponent<User::BlockListView>(Inactive::Include)) list->UpdateBlockNun();
  }

  void OpenFriendInvite() override {
    if (auto* panel = FindComponent<CommunityPanel>(Inactive::Include)) panel->OpenFriendInvite();
  }

  Common::MainContentView* TimelineView() override {
    return ViewHolding<Sns::Follow::FollowPanel>();
  }
  Common::MainContentView* CommunityView() override { return ViewHolding<CommunityPanel>(); }
};

Routes kRoutes;
// The initialiser exists for its side effect. It must stay below kRoutes, since statics of one
// source file are initialised in order.
const bool kRegistered = Common::RegisterTabRoutes<Common::ICommunityRoutes>(kRoutes);

}  // namespace
}  // namespace varnex::Main::Community

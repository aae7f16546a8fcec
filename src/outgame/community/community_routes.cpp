#include "outgame/community/guild_menu_manager.h"
#include "outgame/home/tab_routes.h"

namespace varnex::Main::Community {
namespace {

using UserGuild::GuildMenuManager;

// Opens the community's screens that the other tabs ask for.
class CommunityRoutes final : public Common::ICommunityRoutes {
 public:
  bool HasGuildScreens() override { return GuildMenuManager::IsValid(); }

  void ShowGuildTop(bool isStack, int guildId, Action onBack) override {
    GuildMenuManager::ShowTop(isStack, guildId, std::move(onBack));
  }

  void ShowGuildTop(bool isStack, const Ptr<structure::Guild>& guild, Action onBack) override {
    if (GuildMenuManager::IsValid())
      GuildMenuManager::Instance()->ShowTop(isStack, guild, std::move(onBack));
  }
};

CommunityRoutes kRoutes;
const bool kRegistered = Common::RegisterTabRoutes<Common::ICommunityRoutes>(kRoutes);

}  // namespace
}  // namespace varnex::Main::Community

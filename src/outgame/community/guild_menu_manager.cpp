#include "outgame/community/guild_menu_manager.h"

#include "engine/scene/schema.h"

namespace varnex::Main::Community::UserGuild {

void GuildMenuManager::ShowTop(bool isStack, int guildId, Action onBackCallback) {
  if (!IsValid()) return;
}

void GuildMenuManager::ShowTop(bool aIsStack, const Ptr<structure::Guild>& aTargetGuild,
                               Action aOnBackCallback) {}

void GuildMenuManager::ShowMigrationSelect(bool aIsStack, const Ptr<structure::Guild>& aTargetGuild) {}

void GuildMenuManager::ShowMyGuild(bool aIsStack) {}

VARNEX_COMPONENT(GuildMenuManager);

}  // namespace varnex::Main::Community::UserGuild


#pragma once

#include <functional>

namespace varnex::Main::Community::UserGuild {

// Leads to the guild screens.
// TODO(outgame/community): the guild screens; until they exist nothing opens.
class GuildMenuManager {
 public:
  static void ShowTop(bool stack, int guildId, std::function<void()> onBack) {}
};

}  // namespace varnex::Main::Community::UserGuild

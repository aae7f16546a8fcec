#pragma once

#include <functional>

#include "core/singleton.h"
#include "protocol/fwd.h"

namespace varnex::Main::Community::UserGuild {

// Opens every guild screen, stacked on the current one or in its place.
// TODO(outgame/community): the guild screens; until the scene holds the manager nothing opens.
class GuildMenuManager final : public Singleton<GuildMenuManager> {
 public:
  using Action = std::function<void()>;

  // Fetches the guild first. Does nothing without a manager in the scene.
  static void ShowTop(bool isStack, int guildId, Action onBackCallback);
  void ShowTop(bool aIsStack, const Ptr<structure::Guild>& aTargetGuild, Action aOnBackCallback);
  void ShowMyGuild(bool aIsStack);
  void ShowMigrationSelect(bool aIsStack, const Ptr<structure::Guild>& aTargetGuild);
};

}  // namespace varnex::Main::Community::UserGuild

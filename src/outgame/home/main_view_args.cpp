/*
 * Records the guilds that were dissolved and signals when a screen may read its arguments.
 */
#include "outgame/home/main_view_args.h"

#include "data/user_data_hooks.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"

namespace varnex::Main::Common {

VARNEX_COMPONENT(MainViewArgs);

void MainViewArgs::OnCreate() {
  Singleton::OnCreate();
  Global<CacheData::UserDataHooks>().guildDissolved.Subscribe(
      this, [this](int guildId) { DissolvedGuildId.insert(guildId); });
}

Observable<> MainViewArgs::OnReady() {
  // The mark is tested at subscription, not at the call, so a Clear in between still counts.
  return Observe::Defer([self = Ref(this)] {
    return (self->ready ? Observe::Return() : Observe::NextFrame()).Do([self] {
      self->ready = true;
    });
  });
}

}  // namespace varnex::Main::Common

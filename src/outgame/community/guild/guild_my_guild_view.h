#pragma once

#include "outgame/community/guild/guild_view_helpers.h"
#include "outgame/home/main_content_view.h"
#include "protocol/fwd.h"

namespace varnex {
class UiButton;
class UiScrollView;
}  // namespace varnex

namespace varnex::Main::Community::UserGuild {

class GuildNoButtonList;

// The player's guilds and the ways to find, make, leave, dissolve and hand over one.
class GuildMyGuildView final : public Common::MainContentView {
 public:
  static void Describe(Schema<GuildMyGuildView>& schema);

  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;

 private:
  void Fill();

  Ref<UiScrollView> m_scroll;
  Ref<UiButton> m_btnSearch;
  Ref<UiButton> m_btnCreate;
  Ref<UiButton> m_btnLeave;
  Ref<UiButton> m_btnDissolve;
  Ref<UiButton> m_btnMigration;
  Ref<GuildNoButtonList> m_guildList;
  GuildReread m_reread;
};

}  // namespace varnex::Main::Community::UserGuild

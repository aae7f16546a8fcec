/*
 * Declares a base page that fills and rereads a list of guilds, and three pages that each supply
 * only the row type, apart from the hand-over page, which also refreshes on return.
 */
#pragma once

#include "outgame/community/guild/guild_view_helpers.h"
#include "outgame/home/main_content_view.h"
#include "protocol/fwd.h"

namespace varnex::Main::Community::UserGuild {

class GuildList;

// The player's guilds with one action each: leave, dissolve or hand over.
class GuildOwnListView : public Common::MainContentView {
 public:
  static void Describe(Schema<GuildOwnListView>& schema);

  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;

 protected:
  virtual int RowType() const = 0;
  void Fill();

  Ref<GuildList> m_guildList;
  GuildReread m_reread;
};

class GuildLeaveView final : public GuildOwnListView {
  int RowType() const override;
};
class GuildDissolveView final : public GuildOwnListView {
  int RowType() const override;
};
class GuildMigrationView final : public GuildOwnListView {
 public:
  // Choosing the new master happens on a further page, so the player can come back here after the
  // guilds have changed.
  void BeforeDisplayOnBack(MainContentView* preview) override {
    Fill();
    m_reread.Now();
  }

 private:
  int RowType() const override;
};

}  // namespace varnex::Main::Community::UserGuild

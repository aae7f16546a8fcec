#pragma once

#include "outgame/home/main_content_view.h"
#include "protocol/fwd.h"

namespace varnex {
class UiText;
}  // namespace varnex

namespace varnex::Main::Community::UserGuild {

class GuildProfileList;
struct GuildProfileItem;

// A guild's members but its master, to hand the guild over to one.
class GuildMigrationSelectView final : public Common::MainContentView {
 public:
  static void Describe(Schema<GuildMigrationSelectView>& schema);

  void Ready(Ptr<structure::Guild> guild) { m_targetGuild = std::move(guild); }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;

 private:
  Ref<GuildProfileList> m_guildProfileList;
  Ptr<structure::Guild> m_targetGuild;
};

// A guild's members but its master, to remove one.
class GuildForceLeaveView final : public Common::MainContentView {
 public:
  static void Describe(Schema<GuildForceLeaveView>& schema);

  void Ready(Ptr<structure::Guild> guild) { m_targetGuild = std::move(guild); }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;

 private:
  void Fill();

  Ref<GuildProfileList> m_guildProfileList;
  Ref<UiText> m_txtNumMembers;
  Ref<UiText> m_txtNumMemberLimit;
  Ptr<structure::Guild> m_targetGuild;
};

// Those asking to join a guild that the player masters.
class GuildCheckEntryView final : public Common::MainContentView {
 public:
  static void Describe(Schema<GuildCheckEntryView>& schema);

  void Ready(Ptr<structure::Guild> guild) { m_targetGuild = std::move(guild); }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;

 private:
  void Resolved(const GuildProfileItem& row, bool isApproved);

  Ref<GuildProfileList> m_guildProfileList;
  Ref<UiText> m_txtNumMembers;
  Ref<UiText> m_txtNumMemberLimit;
  Ptr<structure::Guild> m_targetGuild;
};

}  // namespace varnex::Main::Community::UserGuild

#pragma once

#include "outgame/community/guild/guild_view_helpers.h"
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
  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;

 private:
  void Fill();

  Ref<GuildProfileList> m_guildProfileList;
  Ptr<structure::Guild> m_targetGuild;
  GuildReread m_reread;
};

// A guild's members but its master, to remove one.
class GuildForceLeaveView final : public Common::MainContentView {
 public:
  static void Describe(Schema<GuildForceLeaveView>& schema);

  void Ready(Ptr<structure::Guild> guild) { m_targetGuild = std::move(guild); }
  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;

 private:
  void Fill();

  Ref<GuildProfileList> m_guildProfileList;
  Ref<UiText> m_txtNumMembers;
  Ref<UiText> m_txtNumMemberLimit;
  Ptr<structure::Guild> m_targetGuild;
  GuildReread m_reread;
};

// Those asking to join a guild that the player masters.
class GuildCheckEntryView final : public Common::MainContentView {
 public:
  static void Describe(Schema<GuildCheckEntryView>& schema);

  void Ready(Ptr<structure::Guild> guild) { m_targetGuild = std::move(guild); }
  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;

 private:
  void Resolved(const GuildProfileItem& row, bool isApproved);
  void ShowCount();
  Observable<Ptr<message::ResGetGuildJoinRequest>> RequestApplicants() const;
  Observable<> ReadAgain();
  std::string ApplicantsLook() const;
  void ShowApplicants();

  Ref<GuildProfileList> m_guildProfileList;
  Ref<UiText> m_txtNumMembers;
  Ref<UiText> m_txtNumMemberLimit;
  Ptr<structure::Guild> m_targetGuild;
  std::vector<Ptr<structure::Profile>> m_applicants;
  // How many applications the player has approved or rejected on this page.
  int m_resolved = 0;
  GuildReread m_reread;
};

}  // namespace varnex::Main::Community::UserGuild

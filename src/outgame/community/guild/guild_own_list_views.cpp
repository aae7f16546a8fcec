/*
 * Lists the player's guilds with one button each and decides what that button opens. The three
 * pages differ in RowType, which Fill turns into the row type; GetGuildList gets it together with
 * OnRowButton, and the handler later switches on the Type of the clicked row. A change to one
 * action therefore belongs in OnRowButton, not in a page.
 */
#include "outgame/community/guild/guild_own_list_views.h"

#include "data/guild_reread.h"
#include "data/observable_user_data.h"
#include "data/social_extensions.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "outgame/community/guild/guild_confirmations.h"
#include "outgame/community/guild/guild_view_helpers.h"
#include "outgame/community/guild_menu_manager.h"
#include "outgame/home/widgets/guild_rows.h"
#include "outgame/home/windows_manager.h"
#include "protocol/message/guild_member.h"
#include "protocol/structure/guild.h"

namespace varnex::Main::Community::UserGuild {
// The lists of own guilds.
namespace {

// What a row's button opens in each list.
void OnRowButton(const GuildItem& row) {
  Windows::WindowsManager& windows = *Windows::WindowsManager::Instance();
  switch (row.Type) {
    case EGuildComponentType::Leave: windows.Show<Windows::GuildConfirmLeave>(row.GuildInfo); break;
    case EGuildComponentType::Dissolve:
      // The confirmation counts the members as they now stand: some may have left or joined
      // since the list was read.
      CacheData::ObservableUserData::GetGuildInfo(row.GuildInfo)
          .CatchIgnore()
          .Subscribe(GuildMenuManager::Instance(), [](const Ptr<structure::Guild>& guild) {
            // Only a successful read gets here: CatchIgnore drops an error, and no confirmation
            // opens. The subscription is tied to the menu manager, as this free function has no
            // page of its own to own it.
            Windows::WindowsManager::Instance()->Show<Windows::GuildConfirmDissolve>(guild);
          });
      break;
    case EGuildComponentType::Migration:
      GuildMenuManager::Instance()->ShowMigrationSelect(true, row.GuildInfo);
      break;
    case EGuildComponentType::NotJoin:
    case EGuildComponentType::Post: break;
  }
}

}  // namespace

void GuildOwnListView::OnStart() {
  MainContentView::OnStart();
  m_reread.Start(*this, &CacheData::RereadGuildList, &MyGuildsLook, [this] { Fill(); });
}

Observable<bool> GuildOwnListView::BeforeDisplay(MainContentView*) {
  Fill();
  return Observe::Return(true);
}

void GuildOwnListView::Fill() {
  // RowType travels as an int and is cast back here; its overrides return nothing but cast
  // EGuildComponentType values.
  m_guildList->SetData(
      GuildUtility::GetGuildList(static_cast<EGuildComponentType>(RowType()), &OnRowButton));
}

void GuildOwnListView::Describe(Schema<GuildOwnListView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_guildList).Required();
}

int GuildLeaveView::RowType() const { return static_cast<int>(EGuildComponentType::Leave); }
int GuildDissolveView::RowType() const { return static_cast<int>(EGuildComponentType::Dissolve); }
int GuildMigrationView::RowType() const { return static_cast<int>(EGuildComponentType::Migration); }
// The pure virtual RowType makes GuildOwnListView abstract, so its subclasses are registered and
// the base is not.
VARNEX_COMPONENT(GuildLeaveView);
VARNEX_COMPONENT(GuildDissolveView);
VARNEX_COMPONENT(GuildMigrationView);

}  // namespace varnex::Main::Community::UserGuild

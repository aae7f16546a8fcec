/*
 * Shows the player's guilds with buttons to find, create, leave, dissolve or hand over one. Apart
 * from search, each button tests MyGuilds() at the click and then either opens its page through
 * Menu() or explains why it cannot. BeforeDisplay fills the list once its loads are done, while
 * coming back fills it from what is held and reads again through m_reread.
 */
#include "outgame/community/guild/guild_my_guild_view.h"

#include "data/guild_reread.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/social_extensions.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "masterdata/items/community_item_tables.h"
#include "masterdata/text/text_table.h"
#include "outgame/community/guild/guild_view_helpers.h"
#include "outgame/community/guild_menu_manager.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/widgets/guild_icons.h"
#include "outgame/home/widgets/guild_rows.h"
#include "protocol/message/guild_member.h"
#include "protocol/structure/guild.h"

namespace varnex::Main::Community::UserGuild {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using structure::Guild;
// My guilds.

void GuildMyGuildView::OnStart() {
  MainContentView::OnStart();
  // Dissolving and handing over share this shape: one guild that passes can is enough to open the
  // page, otherwise the notice is shown. The inner lambda copies what it needs, since it runs
  // after the locals of OnStart are gone.
  const auto guard = [](UiButton& button, bool (*can)(const Ptr<Guild>&), TextKey title,
                        TextKey message, auto show) {
    button.Clicked().Subscribe(&button, [can, title, message, show] {
      if (std::ranges::any_of(MyGuilds(), can)) return show();
      Inform(title, message);
    });
  };
  m_btnSearch->Clicked().Subscribe(this, [] { Menu().ShowSearch(true); });
  m_btnCreate->Clicked().Subscribe(this, [] {
    // The count must be below the limit: with a limit of 3, two guilds open the page and three
    // bring the notice. std::ssize gives a signed count for the comparison.
    if (std::ssize(MyGuilds()) < GuildUtility::GuildJoinLimit()) return Menu().ShowCreate(true);
    Inform(TEXT_ID_MAIN("TX_GUILD_MYGUILD_ERR_CREATE_TITLE"),
           TEXT_ID_MAIN("TX_GUILD_MYGUILD_ERR_CREATE_MSG"));
  });
  m_btnLeave->Clicked().Subscribe(this, [] {
    // This button does not use guard, because its message is put together at the click: one line
    // for everybody, and a second for a player who masters a guild.
    if (std::ranges::any_of(MyGuilds(), &Guild_Extensions::CanLeave)) return Menu().ShowLeave(true);
    std::string message = MainText(TEXT_ID_MAIN("TX_GUILD_MYGUILD_ERR_LEAVE_MSG"));
    // Only one who masters a guild is told why a master cannot leave it.
    if (std::ranges::any_of(MyGuilds(), &Guild_Extensions::IsGuildMaster)) {
      message += "\n" + MainText(TEXT_ID_MAIN("TX_GUILD_MYGUILD_ERR_LEAVE_MASTER_MSG"));
    }
    OutgameDialogManager::Instance()->ShowInfomationDialog(
        MainText(TEXT_ID_MAIN("TX_GUILD_MYGUILD_ERR_LEAVE_TITLE")), message, [] {}, "");
  });
  guard(*m_btnDissolve, &Guild_Extensions::CanDissolve,
        TEXT_ID_MAIN("TX_GUILD_MYGUILD_ERR_DISSOLVE_TITLE"),
        TEXT_ID_MAIN("TX_GUILD_MYGUILD_ERR_DISSOLVE_MSG"), [] { Menu().ShowDissolve(true); });
  guard(*m_btnMigration, &Guild_Extensions::CanMigration,
        TEXT_ID_MAIN("TX_GUILD_MYGUILD_ERR_MIGRATION_TITLE"),
        TEXT_ID_MAIN("TX_GUILD_MYGUILD_ERR_MIGRATION_MSG"), [] { Menu().ShowMigration(true); });
  m_reread.Start(*this, &CacheData::RereadGuildList, &MyGuildsLook, [this] { Fill(); });
}

Observable<bool> GuildMyGuildView::BeforeDisplay(MainContentView*) {
  // Only a fresh display resets the scroll position; BeforeDisplayOnBack leaves it alone.
  m_scroll->SetVerticalPosition(1);
  // Fill runs after the texts, the guild icon table and the guild list have all been loaded, so no
  // row is built while one of them is still on its way.
  return Observe::WhenAllDone(ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN),
                              ObservableMasterData::Load<AcMasterDataExItemGuildIcon>(),
                              ObservableUserData::GetGuildList())
      .Select([this](Unit) {
        Fill();
        return true;
      });
}

// The rows come back as they were left, and the guilds are read again behind them: members may
// have come and gone meanwhile.
void GuildMyGuildView::BeforeDisplayOnBack(MainContentView*) {
  Fill();
  m_reread.Now();
}

// Leaving, handing over and dissolving stay on offer without a guild: each then says why not.
void GuildMyGuildView::Fill() {
  m_guildList->SetData(GuildUtility::GetGuildNoButtonList(EGuildNoButtonComponentType::MyGuild));
}

void GuildMyGuildView::Describe(Schema<GuildMyGuildView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_scroll).Required();
  schema.VARNEX_FIELD(m_btnSearch).Required();
  schema.VARNEX_FIELD(m_btnCreate).Required();
  schema.VARNEX_FIELD(m_btnLeave).Required();
  schema.VARNEX_FIELD(m_btnDissolve).Required();
  schema.VARNEX_FIELD(m_btnMigration).Required();
  schema.VARNEX_FIELD(m_guildList).Required();
}
VARNEX_COMPONENT(GuildMyGuildView);

}  // namespace varnex::Main::Community::UserGuild

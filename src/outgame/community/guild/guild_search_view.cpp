/*
 * Finds guilds by word and shows recommended ones until a search is answered. The two lists take
 * turns: BeforeDisplay shows the recommendations, and an answered search swaps in the results. On
 * return from another page neither list is requested again; BeforeDisplayOnBack corrects the rows
 * in place from the dissolved ids and the player's own guilds.
 */
#include "outgame/community/guild/guild_search_view.h"

#include "data/observable_user_data.h"
#include "data/user_ex.h"
#include "engine/base/strings.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/community/guild/guild_view_helpers.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/home/widgets/guild_rows.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/structure/guild.h"

namespace varnex::Main::Community::UserGuild {

using Network::WebSocket::ObservableSocket;
using structure::Guild;
// Guild search.

void GuildSearchView::OnStart() {
  MainContentView::OnStart();
  m_guildList->Object().SetActive(false);
  m_recommendGuildList->Object().SetActive(false);
  m_btnSearch->Clicked().Subscribe(this, [this] { Search(); });
  m_inputSearchWord->SubmitsBy(m_btnSearch);
}

Observable<bool> GuildSearchView::BeforeDisplay(MainContentView*) {
  // The page may still hold the results and word of an earlier visit, so both are put away before
  // the recommendations are requested.
  m_guildList->Object().SetActive(false);
  m_recommendGuildList->Object().SetActive(true);
  m_inputSearchWord->InputField()->SetText("");
  m_inputSearchWord->LengthLimit = ToInt(TunableOf({"GUILD_INPUT_ITEM_LENGTH", 1}));
  return ObservableSocket::Request(message::ReqGetRecommendGuild{})
      .Select([this](const Ptr<message::ResGetRecommendGuild>& answer) {
        m_recommendGuildList->SetData(SearchRows(answer->guildList));
        return true;
      })
      .Catch([](const StreamError& error) {
        // Passes the error on only from the dialog's callback, so the display does not fail until
        // the player has seen the message.
        return Observe::Create<bool>([error](const Observer<bool>& observer) {
          OutgameDialogManager::Instance()->ShowInfomationDialog(
              error, [observer, error] { observer.OnError(error); });
        });
      });
}

void GuildSearchView::Search() {
  ObservableSocket::Request(message::ReqSearchGuild{.searchStr = m_inputSearchWord->Text()})
      .Subscribe(
          this,
          [this](const Ptr<message::ResSearchGuild>& answer) {
            // The lists are swapped only when an answer comes; after a failed search the player
            // keeps the list that was showing, under the error dialog.
            m_guildList->Object().SetActive(true);
            m_recommendGuildList->Object().SetActive(false);
            m_guildList->SetData(SearchRows(answer->guildList));
            // An empty answer still replaces the earlier results, so the notice appears over an
            // empty list and not over old rows.
            if (answer->guildList.empty()) {
              Inform(TEXT_ID_MAIN("TX_GUILD_SEARCH_ERR_NOT_FOUND_TITLE"),
                     TEXT_ID_MAIN("TX_GUILD_SEARCH_ERR_NOT_FOUND_MSG"));
            }
          },
          ShowErrorDialog);
}

void GuildSearchView::BeforeDisplayOnBack(MainContentView*) {
  // Both lists are corrected, the hidden one included, because a guild can be in either or in
  // both.
  for (GuildNoButtonList* list : {m_guildList.Get(), m_recommendGuildList.Get()}) {
    ItemList<GuildNoButtonItem>& rows = list->DataSource();
    rows.BeginUpdate();
    // With rows 4, 8 and 15, guild 8 dissolved and guild 15 the player's own, row 8 is removed and
    // row 15 gets the guild now held in MyGuilds().
    for (const int dissolved : Common::MainViewArgs::Instance()->DissolvedGuildId) {
      const int index = rows.FindIndex([dissolved](const GuildNoButtonItem& row) {
        return row.GuildInfo && row.GuildInfo->guildId == dissolved;
      });
      if (index >= 0) rows.RemoveAt(index);
    }
    for (const Ptr<Guild>& mine : MyGuilds()) {
      const int index = rows.FindIndex([&mine](const GuildNoButtonItem& row) {
        return row.GuildInfo && row.GuildInfo->guildId == mine->guildId;
      });
      // Swaps the guild pointer inside the row and leaves the row where it is, so the order of the
      // list does not change.
      if (index >= 0) rows.At(index).GuildInfo = mine;
    }
    rows.EndUpdate();
  }
}

void GuildSearchView::Describe(Schema<GuildSearchView>& schema) {
  schema.Extends<MainContentView>();
  schema.VARNEX_FIELD(m_inputSearchWord).Required();
  schema.VARNEX_FIELD(m_btnSearch).Required();
  schema.VARNEX_FIELD(m_guildList).Required();
  schema.VARNEX_FIELD(m_recommendGuildList).Required();
}
VARNEX_COMPONENT(GuildSearchView);

}  // namespace varnex::Main::Community::UserGuild

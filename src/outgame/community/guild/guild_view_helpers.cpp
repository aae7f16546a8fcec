#include "outgame/community/guild/guild_view_helpers.h"

#include "data/observable_user_data.h"
#include "engine/reactive/observe.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "outgame/community/guild_menu_manager.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/widgets/guild_rows.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Community::UserGuild {

using CacheData::ObservableUserData;
using structure::Guild;

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

void Inform(TextKey title, TextKey message, std::function<void()> then, TextKey button) {
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      MainText(title), MainText(message), std::move(then),
      button.group == TEXT_GROUP_INDEX::MAX ? "" : MainText(button));
}

std::vector<Ptr<Guild>>& MyGuilds() { return ObservableUserData::User()->guildList; }

void RemoveMyGuild(int guildId) {
  std::erase_if(MyGuilds(),
                [guildId](const auto& guild) { return guild && guild->guildId == guildId; });
}

GuildMenuManager& Menu() { return *GuildMenuManager::Instance(); }

Observable<bool> FailWith(const StreamError& error) { return Observe::Throw<bool>(error); }

std::vector<GuildNoButtonItem> SearchRows(const std::vector<Ptr<Guild>>& guilds) {
  std::vector<GuildNoButtonItem> rows;
  for (const Ptr<Guild>& guild : guilds) {
    rows.push_back({.GuildInfo = guild, .Type = EGuildNoButtonComponentType::Search});
  }
  return rows;
}

void SetText(UiText& text, int number) { text.SetText(std::to_string(number)); }

}  // namespace varnex::Main::Community::UserGuild

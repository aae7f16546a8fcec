/*
 * Gives the guild screens short ways to texts, dialogs and the player's guild list, and rereads
 * the guild data of an open page. For that, `Start` stores a page's callbacks, and both the timer
 * and `Now` lead to `ReadNow`. It takes the look before and after a read and redraws only if the
 * two differ.
 */
#include "outgame/community/guild/guild_view_helpers.h"

#include "data/guild_reread.h"
#include "data/observable_user_data.h"
#include "engine/reactive/observe.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/community/guild_menu_manager.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/widgets/guild_rows.h"
#include "outgame/home/windows_manager.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Community::UserGuild {

using CacheData::ObservableUserData;
using structure::Guild;

std::string MainText(TextKey key) { return AcMasterDataText::GetText(key); }

void Inform(TextKey title, TextKey message, std::function<void()> then, TextKey button) {
  // A button key whose group is `MAX` counts as no key and passes an empty label.
  OutgameDialogManager::Instance()->ShowInfomationDialog(
      MainText(title), MainText(message), std::move(then),
      button.group == TEXT_GROUP_INDEX::MAX ? "" : MainText(button));
}

// Returns the live list, not a copy, so the user record must exist.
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

std::string GuildLook(const Ptr<Guild>& guild) {
  if (!guild) return {};
  Guild look = *guild;
  // Copying the guild copies only pointers to its members. Each profile is therefore cloned before
  // its login is cleared; otherwise the page's own records would lose the logins they are sorted
  // by.
  for (Ptr<structure::Profile>& member : look.members) {
    if (!member) continue;
    member = MakePtr<structure::Profile>(*member);
    member->lastLogin = 0;
  }
  // Order by id makes the look independent of how a page sorted the list: 7, 3, 5 and 5, 7, 3 both
  // give 3, 5, 7. A null member counts as 0.
  std::ranges::sort(look.members, {}, [](const Ptr<structure::Profile>& member) {
    return member ? member->userId : 0;
  });
  const Bytes bytes = Network::WebSocket::ObservableSocket::Serialize(look);
  return {bytes.begin(), bytes.end()};
}

std::function<Observable<>()> RereadGuildInto(Ptr<Guild>& guild) {
  // Holds a reference to the caller's variable, which must outlive this function and its reads.
  // Null is tested at each read, not once here.
  return [&guild] {
    if (!guild) return Observe::Return();
    return CacheData::RereadGuildInfo(guild)
        .Do([&guild](const Ptr<Guild>& fresh) { guild = fresh; })
        .AsUnit();
  };
}

std::string MyGuildsLook() {
  std::string look;
  for (const Ptr<Guild>& guild : MyGuilds()) look += GuildLook(guild) + '\n';
  return look;
}

namespace {

// The view is the one shown, with no window or dialog over it that the player may be busy in.
bool IsInSight(const Ref<Common::MainContentView>& view) {
  const auto manager = Common::MainContentView::Manager();
  if (!view || !view->IsVisible() || !manager || manager->CurrentView() != view) return false;
  if (Windows::WindowsManager::IsValid() && Windows::WindowsManager::Instance()->IsActiveWindow()) {
    return false;
  }
  if (OutgameDialogManager::IsValid() && OutgameDialogManager::Instance()->IsOpenedModalDialog()) {
    return false;
  }
  return !Network::WebSocket::ObservableSocket::IsOpenedModalDialog();
}

}  // namespace

// Shared with the timer and any running read, so it stays alive for them even if the `GuildReread`
// is gone.
struct GuildReread::Reads {
  Ref<Common::MainContentView> view;
  std::function<Observable<>()> read;
  std::function<std::string()> look;
  std::function<void()> redraw;
  bool isReading = false;
};

void GuildReread::Start(Common::MainContentView& view, std::function<Observable<>()> read,
                        std::function<std::string()> look, std::function<void()> redraw) {
  m_reads = std::make_shared<Reads>(Reads{.view = Ref(&view),
                                          .read = std::move(read),
                                          .look = std::move(look),
                                          .redraw = std::move(redraw)});
  Observe::Interval(kGuildRereadSeconds).Subscribe(&view, [reads = m_reads](int) {
    // Only the timer asks whether the page is in sight; `Now` reads regardless.
    if (IsInSight(reads->view)) ReadNow(reads);
  });
}

void GuildReread::Now() {
  if (m_reads) ReadNow(m_reads);
}

void GuildReread::ReadNow(const std::shared_ptr<Reads>& reads) {
  // A call during a read is dropped, not queued.
  if (!reads->view || reads->isReading) return;
  // Set before subscribing, since a read may answer at once. Both outcomes clear it; after a
  // failure that left it set, no further read would start.
  reads->isReading = true;
  const std::string before = reads->look();
  reads->read().Subscribe(
      reads->view.Get(),
      [reads, before](Unit) {
        reads->isReading = false;
        if (reads->look() != before) reads->redraw();
      },
      [reads](const StreamError&) { reads->isReading = false; });
}

}  // namespace varnex::Main::Community::UserGuild

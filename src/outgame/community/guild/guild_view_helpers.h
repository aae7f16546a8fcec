#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ptr.h"
#include "engine/reactive/observable.h"
#include "masterdata/records/text_id.h"
#include "protocol/fwd.h"

namespace varnex {
class UiText;
}  // namespace varnex

namespace varnex::Main::Common {
class MainContentView;
}  // namespace varnex::Main::Common

// What the guild screens share.
namespace varnex::Main::Community::UserGuild {

class GuildMenuManager;
struct GuildNoButtonItem;

std::string MainText(TextKey key);
void Inform(TextKey title, TextKey message, std::function<void()> then = {}, TextKey button = {});
// The player's own guild records, which every screen edits in place.
std::vector<Ptr<structure::Guild>>& MyGuilds();
void RemoveMyGuild(int guildId);
GuildMenuManager& Menu();
Observable<bool> FailWith(const StreamError& error);
std::vector<GuildNoButtonItem> SearchRows(const std::vector<Ptr<structure::Guild>>& guilds);
void SetText(UiText& text, int number);

// What a guild page draws from one guild, as it stands, but for the members' last logins: the
// same bytes for the same guild.
std::string GuildLook(const Ptr<structure::Guild>& guild);
// The same for the player's own guilds.
std::string MyGuildsLook();
// A `GuildReread` read of the guild that a page shows, into the page's own record.
std::function<Observable<>()> RereadGuildInto(Ptr<structure::Guild>& guild);

// Keeps a guild page current. Members join and leave from their own devices and nothing tells
// this one, so the page reads again when the player comes back to it (`Now`) and every
// `kGuildRereadSeconds` while it is the view in sight, one read at a time, and draws again when
// what it shows changed. A read that fails leaves the page as it was and tells nobody.
class GuildReread {
 public:
  static constexpr float kGuildRereadSeconds = 5;

  // `look` gives what the page shows, to tell a change by.
  void Start(Common::MainContentView& view, std::function<Observable<>()> read,
             std::function<std::string()> look, std::function<void()> redraw);
  void Now();

 private:
  struct Reads;
  static void ReadNow(const std::shared_ptr<Reads>& reads);
  std::shared_ptr<Reads> m_reads;
};

}  // namespace varnex::Main::Community::UserGuild

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ptr.h"
#include "engine/reactive/observable.h"
#include "masterdata/records/text_id.h"
#include "protocol/fwd.h"

namespace varnex {
class UiText;
}  // namespace varnex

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

}  // namespace varnex::Main::Community::UserGuild

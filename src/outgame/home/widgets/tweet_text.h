#pragma once

#include <string>

#include "protocol/structure/guild_timeline.h"
#include "protocol/structure/timeline.h"

// The names and messages of posts as shown: banned words starred, then what cannot be shown
// removed.
namespace varnex {

namespace TweetInfo_Extensions {
std::string Name(const Ptr<structure::TweetInfo>& tweet);
std::string Message(const Ptr<structure::TweetInfo>& tweet);
std::string Name(const Ptr<structure::TweetInfo::Reply>& reply);
std::string Message(const Ptr<structure::TweetInfo::Reply>& reply);
}  // namespace TweetInfo_Extensions

namespace GuildTweetInfo_Extensions {
std::string Name(const Ptr<structure::GuildTweetInfo>& tweet);
std::string Message(const Ptr<structure::GuildTweetInfo>& tweet);
std::string Name(const Ptr<structure::GuildTweetInfo::GuildTweetReply>& reply);
std::string Message(const Ptr<structure::GuildTweetInfo::GuildTweetReply>& reply);
}  // namespace GuildTweetInfo_Extensions

// A player's text as a timeline shows it.
std::string ShownTweetText(std::string text);

}  // namespace varnex

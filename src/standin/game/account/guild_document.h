#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "protocol/structure/guild.h"

namespace varnex::standin {

class GameServer;

// A player whom the master removed may not join the guild again for this long.
inline constexpr int kExpelledSeconds = 24 * 60 * 60;

// A guild as the store keeps it, by its id.
struct GuildDocument {
  static constexpr const char* kKind = "guild";
  auto Fields() {
    return std::tie(name, shortName, description, notice, masterId, joinType, iconId, joinRank,
                    isHideMember, openDate, members, applicants, comments, expelled, isDissolved,
                    expelledAt);
  }

  std::string name;
  std::string shortName;
  std::string description;
  std::string notice;
  int masterId = 0;
  int joinType = static_cast<int>(structure::Guild::JoinType::APPROVAL);
  int iconId = 0;
  int joinRank = 0;
  bool isHideMember = false;
  int openDate = 0;
  // By user id: when each joined.
  std::map<int, int> members;
  // In the order they asked.
  std::vector<int> applicants;
  std::map<int, std::string> comments;
  std::set<int> expelled;
  bool isDissolved = false;
  // By user id: when the master removed each of `expelled`; none for those removed before this
  // was kept.
  std::map<int, int> expelledAt;
};

// A guild that was dissolved with no line in any season's rankings: nothing lists it again, and a
// request that names it is told that it is gone. One with a line stays a GuildDocument, dissolved.
struct ClosedGuild : GuildDocument {
  static constexpr const char* kKind = "closed_guild";
};

// The guilds that a player is in or has asked to join, by user id, so that the player's own
// record reads those alone however many guilds there are.
struct MemberGuilds {
  static constexpr const char* kKind = "member_guilds";
  auto Fields() { return std::tie(ids); }

  std::vector<int> ids;
};

// The guilds that a player made lately, by when, oldest first.
struct GuildsMade {
  static constexpr const char* kKind = "guilds_made";
  auto Fields() { return std::tie(dates); }

  std::vector<int> dates;
};
// One player makes no more guilds than this within a day.
inline constexpr size_t kMostGuildsMadeInADay = 5;

struct GuildReply {
  auto Fields() { return std::tie(seq, authorId, date, text); }

  int64_t seq = 0;
  int authorId = 0;
  int date = 0;
  std::string text;
};

struct GuildPost {
  auto Fields() { return std::tie(seq, authorId, date, text, replies); }

  int64_t seq = 0;
  int authorId = 0;
  int date = 0;
  std::string text;
  std::vector<GuildReply> replies;
};

// One post of a guild's timeline, by its number.
struct StoredGuildPost : GuildPost {
  static constexpr const char* kKind = "guild_post";
};

// The numbers of a guild's posts, oldest first, by the guild's id: the newest kMostKeptPosts
// (account/timeline_document.h).
struct GuildPostIds {
  static constexpr const char* kKind = "guild_post_ids";
  auto Fields() { return std::tie(ids); }

  std::vector<int64_t> ids;
};

// A guild's posts, oldest first, as one document of an older store held them all: the stand-in
// moves them into documents of their own as it starts.
struct GuildPosts {
  static constexpr const char* kKind = "guild_posts";
  auto Fields() { return std::tie(posts); }

  std::vector<GuildPost> posts;
};

// The chosen main guild while the player is in it, else the first joined; 0 for none.
int MainGuildOf(GameServer& server, int userId);

// Whether the guild holds a line in the rankings of a season that has begun.
bool IsRanked(GameServer& server, const GuildDocument& guild);

}  // namespace varnex::standin

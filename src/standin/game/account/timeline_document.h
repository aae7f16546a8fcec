#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace varnex::standin {

struct StoredReply {
  auto Fields() { return std::tie(id, authorId, date, text); }

  int64_t id = 0;
  int authorId = 0;
  int date = 0;
  std::string text;
};

// One post of the follow timeline, by its id.
struct StoredPost {
  static constexpr const char* kKind = "post";
  auto Fields() { return std::tie(id, authorId, date, text, tags, replies); }

  int64_t id = 0;
  int authorId = 0;
  int date = 0;
  std::string text;
  std::vector<int> tags;
  std::vector<StoredReply> replies;
};

// The posts kept of one author's timeline, or of one guild's: the newest, as many as a player may
// scroll through. An older one goes, with its replies, as a new one comes, so that a post writes
// the same few documents however many came before it.
inline constexpr size_t kMostKeptPosts = 200;

// The ids of one author's posts, oldest first, by the author's user id; kMostKeptPosts at most.
struct AuthorPosts {
  static constexpr const char* kKind = "author_posts";
  auto Fields() { return std::tie(ids); }

  std::vector<int64_t> ids;
};

// Every player's posts, oldest first, as one document of an older store held them: the stand-in
// moves them into documents of their own as it starts.
struct Posts {
  static constexpr const char* kKind = "posts";
  auto Fields() { return std::tie(posts); }

  std::vector<StoredPost> posts;
};

}  // namespace varnex::standin

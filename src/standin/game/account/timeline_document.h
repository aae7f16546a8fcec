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

struct StoredPost {
  auto Fields() { return std::tie(id, authorId, date, text, tags, replies); }

  int64_t id = 0;
  int authorId = 0;
  int date = 0;
  std::string text;
  std::vector<int> tags;
  std::vector<StoredReply> replies;
};

// The posts of the follow timeline, every player's, oldest first.
struct Posts {
  static constexpr const char* kKind = "posts";
  auto Fields() { return std::tie(posts); }

  std::vector<StoredPost> posts;
};

}  // namespace varnex::standin

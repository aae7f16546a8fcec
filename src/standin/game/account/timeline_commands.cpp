// The follow timeline: posts of a player and of whom the player follows, with replies and tags.

#include <set>

#include "engine/base/strings.h"
#include "masterdata/records/rows/item_rows.h"
#include "masterdata/records/vocabulary/mission_ids.h"
#include "protocol/message/timeline.h"
#include "protocol/structure/timeline.h"
#include "standin/game/account/invitations.h"
#include "standin/game/account/timeline_document.h"
#include "standin/game/commands.h"
#include "standin/game/limits.h"
#include "standin/game/missions/missions.h"
#include "standin/game/rewards/highlight.h"

namespace varnex::standin {
namespace {

using namespace message;
using packet::Result;
using structure::TweetInfo;

constexpr size_t kMostReplies = 50;
constexpr size_t kPostsInSummary = 5;

// Whether either of the two blocks the other; the client shows neither's words to the other.
bool AreApart(const Account& viewer, int authorId) {
  const Relations& relations = viewer.State<Relations>();
  return relations.blocks.contains(authorId) || relations.blockedBy.contains(authorId);
}

// The post as the viewer reads it, without the replies of those apart from the viewer.
Ptr<TweetInfo> RecordOf(const Account& viewer, const StoredPost& post) {
  GameServer& server = viewer.Server();
  const structure::User& author = server.AccountOf(post.authorId).User();
  auto record = MakePtr<TweetInfo>(TweetInfo{.id = post.id,
                                             .userId = post.authorId,
                                             .date = post.date,
                                             .icon = author.iconNo,
                                             .name = author.name,
                                             .message = post.text,
                                             .hashTag = post.tags,
                                             .official = author.official});
  for (const StoredReply& reply : post.replies) {
    if (AreApart(viewer, reply.authorId) || !IsWithinAnyLimit(reply.text)) continue;
    const structure::User& writer = server.AccountOf(reply.authorId).User();
    record->reply.push_back(
        MakePtr<TweetInfo::Reply>(TweetInfo::Reply{.userId = reply.authorId,
                                                   .id = reply.id,
                                                   .date = reply.date,
                                                   .icon = writer.iconNo,
                                                   .name = writer.name,
                                                   .message = reply.text,
                                                   .official = writer.official}));
  }
  return record;
}

// The player and whom the player follows.
std::vector<int> TimelineAuthors(const Account& account) {
  std::vector<int> authors = ListOf(account.State<Relations>().follows);
  authors.push_back(account.Id());
  return authors;
}

// Lets the oldest posts of the author go, past the newest kMostKeptPosts.
void KeepNewest(Store& store, int authorId) {
  std::vector<int64_t>& ids = store.Get<AuthorPosts>(authorId).ids;
  if (ids.size() <= kMostKeptPosts) return;
  const auto gone = ids.begin() + static_cast<std::ptrdiff_t>(ids.size() - kMostKeptPosts);
  for (auto id = ids.begin(); id != gone; ++id) store.Erase<StoredPost>(*id);
  ids.erase(ids.begin(), gone);
}

// Moves the posts that one document of an older store held for every player into documents of
// their own, once, as the stand-in starts.
void SplitSharedPosts(Standin& standin) {
  Store& store = standin.Get<GameServer>().GetStore();
  store.Transaction([&] {
    if (!store.Has<Posts>(0)) return;
    std::set<int> authors;
    for (StoredPost& post : store.Get<Posts>(0).posts) {
      store.Get<AuthorPosts>(post.authorId).ids.push_back(post.id);
      authors.insert(post.authorId);
      store.Get<StoredPost>(post.id) = std::move(post);
    }
    store.Erase<Posts>(0);
    for (const int author : authors) KeepNewest(store, author);
  });
}

// Calls `take` with the posts of these authors, newest first, until it returns false. Posts are
// read as they come, so a page reads little more than itself.
void WalkPosts(GameServer& server, const std::vector<int>& authors,
               const std::function<bool(const StoredPost&)>& take) {
  Store& store = server.GetStore();
  std::vector<int64_t> ids;
  for (const int author : authors) {
    const std::vector<int64_t>& own = store.Get<AuthorPosts>(author).ids;
    ids.insert(ids.end(), own.begin(), own.end());
  }
  std::ranges::sort(ids, std::greater{});
  for (const int64_t id : ids) {
    const StoredPost& post = store.Get<StoredPost>(id);
    if (IsWithinAnyLimit(post.text) && !take(post)) return;
  }
}

// The authors whose posts the player's timeline shows through the author filters: the player and
// the follows, the player alone, or the follows marked as favourites alone.
std::vector<int> ShownAuthors(const Account& me, ReqGetTweet::FilterOption filter) {
  const Relations& mine = me.State<Relations>();
  std::vector<int> authors;
  if (filter != ReqGetTweet::FilterOption::FavoriteFollow) authors.push_back(me.Id());
  if (filter == ReqGetTweet::FilterOption::Myself) return authors;
  for (const int author : mine.follows) {
    if (AreApart(me, author)) continue;
    if (filter == ReqGetTweet::FilterOption::FavoriteFollow && !mine.favourites.contains(author))
      continue;
    authors.push_back(author);
  }
  return authors;
}

int PageSize(GameServer& server) {
  return std::max(1, ToInt(server.Tables().Figure({"HOME_TIMELINE_PARAM", 1})));
}

// A page of the timeline. An offset names the first post of the page before. A post that does not
// fit into what is left of the answer is left out of it.
void GetTweet(const Call& call, const ReqGetTweet& request, ResGetTweet& answer) {
  const size_t size = static_cast<size_t>(PageSize(call.server));
  // Posts before the page: none for the newest, else the page before and its head.
  std::optional<size_t> toSkip = request.offsetId == 0 ? std::optional<size_t>(0) : std::nullopt;
  size_t taken = 0;
  AnswerBudget budget;
  WalkPosts(call.server, ShownAuthors(call.Me(), request.filterOption),
            [&](const StoredPost& post) {
              if (request.hashTag != 0 &&
                  std::ranges::find(post.tags, request.hashTag) == post.tags.end())
                return true;
              if (!toSkip) {
                if (post.id == request.offsetId) toSkip = size - 1;
                return true;
              }
              if (*toSkip > 0) {
                --*toSkip;
                return true;
              }
              Ptr<TweetInfo> record = RecordOf(call.Me(), post);
              if (budget.Take(*record)) answer.tweetInfo.push_back(std::move(record));
              return ++taken < size;
            });
  if (request.offsetId != 0) return;
  OpenInvitations open = InvitationsFor(call.server, 0, TimelineAuthors(call.Me()), budget);
  answer.arenaRoom = std::move(open.arenaRooms);
  answer.customRoom = std::move(open.customRooms);
}

// Tags must be ones that the player may choose; a post without any carries the single 0.
std::vector<int> TagsOf(const Call& call, const std::vector<int>& asked) {
  std::vector<int> tags;
  for (const int tag : asked) {
    if (tag == 0) continue;
    const TweetTagRow* row = call.server.Tables().Find(&TweetTagRow::id, tag);
    Require(row && row->selectable != 0);
    if (std::ranges::find(tags, tag) == tags.end()) tags.push_back(tag);
  }
  if (tags.empty()) tags.push_back(0);
  return tags;
}

// A new post, or a reply to the post of one who does not block the player, which answers with its
// post and the new reply first. Both count as writing towards the player's missions.
void Tweet(const Call& call, const ReqTweet& request, ResTweet& answer) {
  RequireText(call.server, request.message, "TIMELINE_TEXT_LIMIT");
  Store& store = call.server.GetStore();
  const int now = call.server.Now();
  const int64_t id = store.NextNumber("post");
  if (request.tweetId == 0) {
    StoredPost& post = store.Get<StoredPost>(id);
    post = {.id = id,
            .authorId = call.userId,
            .date = now,
            .text = request.message,
            .tags = TagsOf(call, request.hashTag)};
    store.Get<AuthorPosts>(call.userId).ids.push_back(id);
    answer.tweetInfo = RecordOf(call.Me(), post);
    KeepNewest(store, call.userId);
    CountMissionDeed(call.Me(), MASTER_MISSION_ID::TYPE_WRITE);
    return;
  }
  Require(request.tweetId > 0);
  StoredPost& post = store.Get<StoredPost>(request.tweetId);
  Require(post.id == request.tweetId);
  Require(!AreApart(call.Me(), post.authorId));
  Require(post.replies.size() < kMostReplies, Result::ERROR_TIMELINE_CANT_REPLY_ANYMORE);
  post.replies.push_back({.id = id, .authorId = call.userId, .date = now, .text = request.message});
  answer.tweetInfo = RecordOf(call.Me(), post);
  std::ranges::rotate(answer.tweetInfo->reply, answer.tweetInfo->reply.end() - 1);
  CountMissionDeed(call.Me(), MASTER_MISSION_ID::TYPE_WRITE);
}

// The newest posts of the timeline, for the hub's balloons and badges.
void TellLatestPosts(const Account& account, ResGetHighlight& answer) {
  GameServer& server = account.Server();
  AnswerBudget budget = AnswerBudget::After(answer);
  size_t looked = 0;
  WalkPosts(server, ShownAuthors(account, ReqGetTweet::FilterOption::None),
            [&](const StoredPost& post) {
              Ptr<TweetInfo> record = RecordOf(account, post);
              if (budget.Take(*record)) answer.tweetInfo.push_back(std::move(record));
              return ++looked < kPostsInSummary;
            });
  OpenInvitations open = InvitationsFor(server, 0, TimelineAuthors(account), budget);
  answer.arenaRoom.insert(answer.arenaRoom.end(), open.arenaRooms.begin(), open.arenaRooms.end());
  answer.customRoom.insert(answer.customRoom.end(), open.customRooms.begin(),
                           open.customRooms.end());
}

const bool kRegistered = Handle(GetTweet) && Handle(Tweet) && OnHighlight(TellLatestPosts) &&
                         RegisterServiceStarter(SplitSharedPosts);

}  // namespace
}  // namespace varnex::standin

// The follow timeline: posts of a player and of whom the player follows, with replies and tags.

#include "engine/base/strings.h"
#include "masterdata/records/rows/item_rows.h"
#include "protocol/message/timeline.h"
#include "protocol/structure/timeline.h"
#include "standin/game/account/invitations.h"
#include "standin/game/account/timeline_document.h"
#include "standin/game/commands.h"
#include "standin/game/limits.h"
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

// The posts that the timeline shows the caller through the filters, newest first.
std::vector<const StoredPost*> Visible(const Call& call, const ReqGetTweet& filters) {
  const Relations& mine = call.Me().State<Relations>();
  const bool onlyMine = filters.filterOption == ReqGetTweet::FilterOption::Myself;
  const bool onlyFavourites = filters.filterOption == ReqGetTweet::FilterOption::FavoriteFollow;
  std::vector<const StoredPost*> shown;
  const std::vector<StoredPost>& posts = call.server.GetStore().Get<Posts>().posts;
  for (auto post = posts.rbegin(); post != posts.rend(); ++post) {
    const int author = post->authorId;
    const bool isMine = author == call.userId;
    if (!isMine && (!mine.follows.contains(author) || AreApart(call.Me(), author))) continue;
    if (!IsWithinAnyLimit(post->text)) continue;
    if (onlyMine && !isMine) continue;
    if (onlyFavourites && !mine.favourites.contains(author)) continue;
    if (filters.hashTag != 0 &&
        std::ranges::find(post->tags, filters.hashTag) == post->tags.end()) {
      continue;
    }
    shown.push_back(&*post);
  }
  return shown;
}

int PageSize(GameServer& server) {
  return std::max(1, ToInt(server.Tables().Tunable("HOME_TIMELINE_PARAM").param1));
}

// A page of the timeline. An offset names the first post of the page before. A post that does not
// fit into what is left of the answer is left out of it.
void GetTweet(const Call& call, const ReqGetTweet& request, ResGetTweet& answer) {
  const std::vector<const StoredPost*> shown = Visible(call, request);
  const int size = PageSize(call.server);
  size_t first = 0;
  if (request.offsetId != 0) {
    const auto head = std::ranges::find(shown, request.offsetId, &StoredPost::id);
    first = head == shown.end()
                ? shown.size()
                : static_cast<size_t>(head - shown.begin()) + static_cast<size_t>(size);
  }
  AnswerBudget budget;
  for (size_t i = first; i < shown.size() && i < first + static_cast<size_t>(size); ++i) {
    Ptr<TweetInfo> record = RecordOf(call.Me(), *shown[i]);
    if (budget.Take(*record)) answer.tweetInfo.push_back(std::move(record));
  }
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
// post and the new reply first.
void Tweet(const Call& call, const ReqTweet& request, ResTweet& answer) {
  RequireText(call.server, request.message, "TIMELINE_TEXT_LIMIT");
  Posts& store = call.server.GetStore().Get<Posts>();
  const int now = call.server.Now();
  const int64_t id = call.server.GetStore().NextNumber("post");
  if (request.tweetId == 0) {
    store.posts.push_back({.id = id,
                           .authorId = call.userId,
                           .date = now,
                           .text = request.message,
                           .tags = TagsOf(call, request.hashTag)});
    answer.tweetInfo = RecordOf(call.Me(), store.posts.back());
    return;
  }
  const auto post = std::ranges::find(store.posts, request.tweetId, &StoredPost::id);
  Require(post != store.posts.end());
  Require(!AreApart(call.Me(), post->authorId));
  Require(post->replies.size() < kMostReplies, Result::ERROR_TIMELINE_CANT_REPLY_ANYMORE);
  post->replies.push_back(
      {.id = id, .authorId = call.userId, .date = now, .text = request.message});
  answer.tweetInfo = RecordOf(call.Me(), *post);
  std::ranges::rotate(answer.tweetInfo->reply, answer.tweetInfo->reply.end() - 1);
}

// The newest posts of the timeline, for the hub's balloons and badges.
void TellLatestPosts(const Account& account, ResGetHighlight& answer) {
  GameServer& server = account.Server();
  const Relations& mine = account.State<Relations>();
  const std::vector<StoredPost>& posts = server.GetStore().Get<Posts>().posts;
  AnswerBudget budget = AnswerBudget::After(answer);
  size_t looked = 0;
  for (auto post = posts.rbegin(); post != posts.rend() && looked < kPostsInSummary; ++post) {
    const bool isMine = post->authorId == account.Id();
    if (!isMine && (!mine.follows.contains(post->authorId) || AreApart(account, post->authorId))) {
      continue;
    }
    if (!IsWithinAnyLimit(post->text)) continue;
    ++looked;
    Ptr<TweetInfo> record = RecordOf(account, *post);
    if (budget.Take(*record)) answer.tweetInfo.push_back(std::move(record));
  }
  OpenInvitations open = InvitationsFor(server, 0, TimelineAuthors(account), budget);
  answer.arenaRoom.insert(answer.arenaRoom.end(), open.arenaRooms.begin(), open.arenaRooms.end());
  answer.customRoom.insert(answer.customRoom.end(), open.customRooms.begin(),
                           open.customRooms.end());
}

const bool kRegistered = Handle(GetTweet) && Handle(Tweet) && OnHighlight(TellLatestPosts);

}  // namespace
}  // namespace varnex::standin

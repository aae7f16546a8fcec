/*
 * Loads the player's social data into the store: follow and block lists, battle scores, the joined
 * chat room and the guilds. Some loaders put an age limit on the cache, others ask only whether it
 * was loaded. Guild details take a longer path: a request, a merge into the given guild and the
 * user's own record, then a reread of the guild list if the player turns out to have been
 * expelled. The guild readers come in pairs, of which one shows a failed request to the player
 * before passing the error on.
 */
#include "data/guild_reread.h"
#include "data/social_extensions.h"
#include "data/store/loading.h"
#include "data/user_data_hooks.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/follow.h"
#include "protocol/message/guild.h"
#include "protocol/message/score_totals.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"

namespace varnex::Main::CacheData {
namespace {

using namespace message;
using namespace Community::UserGuild;
using structure::Guild;
using FollowList = std::vector<Ptr<structure::UserFollowProfile>>;

constexpr double kIdListLifeSeconds = 60;
constexpr double kGuildInfoLifeSeconds = 300;
constexpr int kBattleScoreDays = 56;
constexpr int kFollowPageSize = 10000;

bool IsFresh(const IdCache& cache) { return AgeOf(cache).TotalSeconds() < kIdListLifeSeconds; }

bool Holds(const IdCache& cache, int id) {
  return std::ranges::find(cache.List(), id) != cache.List().end();
}

bool IsBlockingOn() { return ToInt(TunableOf({"ACCOUNT_BLOCK_PARAM", 6})) != 0; }

// The pages that follow those in `sofar`, joined to them.
Observable<FollowList> RequestFollowListAll(const FollowList& sofar = {}) {
  // The offset is the number of entries gathered so far: pages of 10000, 10000 and 2500 are asked
  // for at offsets 0, 10000 and 20000. Exactly 10000 entries take a second request, whose empty
  // page ends the chain.
  const ReqGetFollowList page{.offset = static_cast<int>(sofar.size()), .limit = kFollowPageSize};
  return ObservableSocket::Request(page).SelectMany([sofar](const Ptr<ResGetFollowList>& answer) {
    FollowList all = sofar;
    all.insert(all.end(), answer->userFollowProfile.begin(), answer->userFollowProfile.end());
    // A full page may have more behind it; only a short one is known to be the last.
    const bool isFull = answer->userFollowProfile.size() >= kFollowPageSize;
    return isFull ? RequestFollowListAll(all) : Observe::Return(all);
  });
}

// Fails with the error once the player has been told of it.
template <class T>
Observable<T> ShowThenFail(const StreamError& error) {
  const auto& show = Global<UserDataHooks>().showError;
  if (!show) return Observe::Throw<T>(error);
  // The error is held back until the hook calls its callback, so a hook that never does leaves the
  // subscriber waiting. Without a hook the error passes through at once.
  return Observe::Create<T>([show, error](const Observer<T>& observer) {
    show(error, [observer, error] { observer.OnError(error); });
  });
}

Observable<Ptr<Guild>> TakeGuildInfo(const Ptr<Guild>& target, const Guild& fetched) {
  const Ptr<Guild> mine = GuildUtility::FindMyGuild(target->guildId);
  // Tested before the merge, which overwrites the join status with the fetched one. Only a guild
  // that was already joined gets a time stamp here, and IsNeedToReloadGuildInfo takes a missing
  // stamp as a reason to read again.
  if (mine && mine->joinStatus == Guild::JoinStatus::JOINED) {
    Store().guildInfoLastUpdates[fetched.guildId] = ServerDateTime::Now();
  }
  const Ptr<Guild> guild = GuildUtility::AddGuildInfo(target, fetched);
  const bool wasExpelled = GuildUtility::FindMyGuild(guild->guildId) &&
                           fetched.joinStatus == Guild::JoinStatus::FORCE_LEAVE;
  if (!wasExpelled) return Observe::Return(guild);
  return ObservableUserData::GetGuildList().Select([guild] {
    // The reread has replaced the user's list, so the marks go on the record handed back to the
    // caller.
    guild->isMainGuild = false;
    guild->joinStatus = Guild::JoinStatus::FORCE_LEAVE;
    return guild;
  });
}

// A guild's details, merged into the target; `isTold` shows a failure to the player first.
Observable<Ptr<Guild>> ReadGuildInfo(const Ptr<Guild>& target, bool isTold) {
  const auto noteDissolved = [target](const StreamError& error) {
    const auto* refusal = error.As<Network::WebSocket::ResultException>();
    if (!refusal || refusal->Result() != packet::Result::ERROR_GUILD_DISSOLVED) return;
    Global<UserDataHooks>().guildDissolved.Emit(target->guildId);
  };
  return Detached(Observe::Defer([target, noteDissolved, isTold] {
    auto answer = ObservableSocket::Request(ReqGetGuildInfo{.guildId = target->guildId})
                      .DoOnError(noteDissolved);
    // Comes after DoOnError, so listeners hear of a dissolved guild before the message is shown.
    // It covers the request alone, not the merge that follows.
    if (isTold) answer = answer.Catch(ShowThenFail<Ptr<ResGetGuildInfo>>);
    return answer.SelectMany([target](const Ptr<ResGetGuildInfo>& answer) {
      return TakeGuildInfo(target, *answer->guildInfo);
    });
  }));
}

}  // namespace

Observable<> ObservableUserData::GetFollowId(bool useCache) {
  // The age is judged when the method is called, the loaded state on subscription, and both must
  // allow the cache. A list 59 seconds old is reused, one of 60 is asked for again.
  return LoadList<ReqGetFollowIdList>(FollowId(), &ResGetFollowIdList::followUserId,
                                      useCache && IsFresh(FollowId()));
}

Observable<> ObservableUserData::GetFollowerId(bool useCache) {
  return LoadList<ReqGetFollowerIdList>(FollowerId(), &ResGetFollowerIdList::followerUserId,
                                        useCache && IsFresh(FollowerId()));
}

Observable<> ObservableUserData::GetBlockedId(bool useCache) {
  // With blocking switched off this completes without a request and leaves the list as it is.
  if (!IsBlockingOn()) return Observe::Return();
  return LoadList<ReqGetBlockedIdList>(BlockedId(), &ResGetBlockedIdList::blockedUserId,
                                       useCache && IsFresh(BlockedId()));
}

Observable<> ObservableUserData::GetBlockId(bool useCache) {
  if (!IsBlockingOn()) return Observe::Return();
  return LoadList<ReqGetBlockIdList>(BlockId(), &ResGetBlockIdList::blockUserId, useCache);
}

// These four scan the ids held at the moment and request nothing, so the matching list has to be
// loaded first.
bool ObservableUserData::IsFollow(int userId) { return Holds(FollowId(), userId); }
bool ObservableUserData::IsFollower(int userId) { return Holds(FollowerId(), userId); }
bool ObservableUserData::IsBlock(int userId) { return Holds(BlockId(), userId); }
bool ObservableUserData::IsBlocked(int userId) { return Holds(BlockedId(), userId); }

Observable<> ObservableUserData::GetFollow(bool useCache) {
  const auto load = Observe::Defer([] {
    return RequestFollowListAll()
        .Do([](const FollowList& all) { Refill(Follow(), all); })
        .DoOnError([] { Follow().SetLastUpdate(DateTime::Min()); })
        .AsUnit();
  });
  return UnlessLoaded(Follow(), useCache, Detached(load));
}

Observable<> ObservableUserData::GetFollow(double seconds) {
  return GetFollow(AgeOf(Follow()).TotalSeconds() < seconds);
}

Observable<> ObservableUserData::GetBattleScore(bool useCache) {
  // Deferred so that the window of 56 days ends at the time of subscription.
  const auto load = Observe::Defer([] {
    const DateTime now = ServerDateTime::Now();
    const ReqGetBattleScore window{
        .requestByTimeStartSeconds = DateTimeExt::ToUnixTime(now.AddDays(-kBattleScoreDays)),
        .requestByTimeEndSeconds = DateTimeExt::ToUnixTime(now)};
    return Fetch(window, [](const ResGetBattleScore& answer) {
      Refill(BattleScore(), answer.battleScores);
      Refill(BattleScoreSystem(), answer.systemScores);
    });
  });
  // The loaded state of BattleScore speaks for both caches, which is why an answer has to refill
  // them together.
  return UnlessLoaded(BattleScore(), useCache, load);
}

Observable<> ObservableUserData::GetBattleScoreTotal(bool useCache) {
  const auto take = [](const ResGetBattleScoreTotal& answer) {
    Refill(BattleScoreTotal(), answer.battleScoreTotals);
    Refill(BattleScoreRecent(), answer.battleScoreRecent);
  };
  return UnlessLoaded(BattleScoreTotal(), useCache, Fetch(ReqGetBattleScoreTotal(), take));
}

Observable<> ObservableUserData::GetJoinedChatRoom(bool useCache) {
  return Observe::Defer([useCache] {
    if (useCache && JoinedChatRoom()) return Observe::Return();
    return Fetch(ReqCheckJoinedChatRoom(), [](const ResCheckJoinedChatRoom& answer) {
      SetJoinedChatRoom(MakePtr<ResCheckJoinedChatRoom>(answer));
    });
  });
}

Observable<> ObservableUserData::GetGuildList() {
  return RereadGuildList().Catch(ShowThenFail<Unit>);
}

Observable<> RereadGuildList() {
  const auto take = [](const ResGetGuildList& answer) {
    // This replaces the whole list, so a guild pointer taken earlier may no longer be in it; look
    // the guild up again by id. Sorting straight after puts the main guild back in front.
    ObservableUserData::User()->guildList = answer.guildList;
    GuildUtility::SortMyGuildList();
  };
  return Fetch(ReqGetGuildList(), take);
}

Observable<Ptr<Guild>> ObservableUserData::GetGuildInfo(const Ptr<Guild>& target) {
  return ReadGuildInfo(target, true);
}

Observable<Ptr<Guild>> RereadGuildInfo(const Ptr<Guild>& target) {
  return ReadGuildInfo(target, false);
}

bool ObservableUserData::IsNeedToReloadGuildInfo(const Ptr<Guild>& target) {
  // An absent guild ends here, so the id can be read below. For the rest the stamp decides: one
  // 299 seconds old still holds, one of 300 calls for a reload.
  if (!Guild_Extensions::IsSetInfo(target)) return true;
  const auto fetched = Store().guildInfoLastUpdates.find(target->guildId);
  return fetched == Store().guildInfoLastUpdates.end() ||
         (ServerDateTime::Now() - fetched->second).TotalSeconds() >= kGuildInfoLifeSeconds;
}

}  // namespace varnex::Main::CacheData

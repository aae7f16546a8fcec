// Guilds: made by a player who becomes their master, joined freely or by the master's approval.

#include "engine/base/strings.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/message/guild_timeline.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/guild_timeline.h"
#include "protocol/structure/user.h"
#include "standin/game/account/guild_document.h"
#include "standin/game/account/invitations.h"
#include "standin/game/account/timeline_document.h"
#include "standin/game/commands.h"
#include "standin/game/limits.h"
#include "standin/game/rankings/season_records.h"
#include "standin/game/rewards/highlight.h"
#include "standin/game/rooms/rooms.h"
#include "standin/game/tournaments/tournament_rules.h"
#include "standin/lobby/lounges.h"

namespace varnex::standin {
namespace {

using namespace message;
using packet::Result;
using structure::Guild;
using JoinStatus = Guild::JoinStatus;
using JoinType = Guild::JoinType;

// Answers the commands on guilds: making, editing and closing them, joining and leaving, the
// master's approvals and expulsions, the timeline, and invitations to rooms. GuildDocument decides
// who is in a guild; each player's MemberGuilds list says where to look, so whatever lets a player
// in or out must keep the two in step through Remember and Forget. A handler given a guild's id
// passes it through GuildOf, then checks the caller's part in the guild; RecordOf shapes the guild
// to its viewer. Two starters bring an older store into this layout.
constexpr size_t kMostFound = 30;
constexpr size_t kMostSuggested = 10;
constexpr int kDaySeconds = 24 * 60 * 60;

// The guild a player has chosen as main; 0 for the first joined.
struct MainGuild {
  static constexpr const char* kKind = "main_guild";
  auto Fields() { return std::tie(guildId); }

  // Kept when the player leaves the guild; MainGuildOf ignores it until they are a member again.
  int guildId = 0;
};

// The store keeps its index of the guilds' members from this version on; one from before builds it
// as the stand-in starts.
struct GuildIndex {
  static constexpr const char* kKind = "guild_index";
  auto Fields() { return std::tie(version); }

  int version = 0;
};
constexpr int kIndexVersion = 1;

// Adds the guild to the player's list, for a membership and an application alike. A guild already
// listed is not added twice, so noting it again does no harm.
void Remember(Store& store, int userId, int guildId) {
  std::vector<int>& ids = store.Get<MemberGuilds>(userId).ids;
  if (std::ranges::find(ids, guildId) == ids.end()) ids.push_back(guildId);
}

// Does nothing when the guild is not in the list, as when IndexGuilds hands PutAway a dissolved
// guild from a store that has no lists yet.
void Forget(Store& store, int userId, int guildId) {
  std::erase(store.Get<MemberGuilds>(userId).ids, guildId);
}

// A dissolved guild leaves its members' records; one without a line in the rankings leaves the
// guilds that lists and searches read, too.
void PutAway(GameServer& server, int guildId) {
  Store& store = server.GetStore();
  GuildDocument& guild = store.Get<GuildDocument>(guildId);
  for (const auto& [userId, date] : guild.members) Forget(store, userId, guildId);
  for (const int userId : guild.applicants) Forget(store, userId, guildId);
  // A ranked guild keeps its GuildDocument, so code that walks those documents has to test
  // isDissolved, as LiveGuildIds, GuildsOf and GuildOf do.
  if (IsRanked(server, guild)) return;
  // The copy comes before the erase, since `guild` refers to the document that the erase removes.
  // A caller of PutAway must not use its own reference to that document afterwards.
  ClosedGuild& closed = store.Get<ClosedGuild>(guildId);
  static_cast<GuildDocument&>(closed) = guild;
  store.Erase<GuildDocument>(guildId);
}

// What a store from before the index lacks, built once.
void IndexGuilds(Standin& standin) {
  GameServer& server = standin.Get<GameServer>();
  Store& store = server.GetStore();
  store.Transaction([&] {
    int& version = store.Get<GuildIndex>().version;
    if (version >= kIndexVersion) return;
    version = kIndexVersion;
    for (const int64_t id : store.Ids<GuildDocument>()) {
      const auto guildId = static_cast<int>(id);
      const GuildDocument& guild = store.Get<GuildDocument>(id);
      if (guild.isDissolved) {
        PutAway(server, guildId);
        // PutAway may have erased the document behind `guild`, so the loop must not go on to its
        // members.
        continue;
      }
      for (const auto& [userId, date] : guild.members) Remember(store, userId, guildId);
      for (const int userId : guild.applicants) Remember(store, userId, guildId);
    }
  });
}

// Gives the live guild behind a request's id, or refuses. A guild that PutAway moved has no
// GuildDocument, so ClosedGuild is asked first to answer that it was dissolved; a ranked one still
// has its document and is caught by isDissolved. An id with neither document gets the plain
// refusal. Has precedes Get, because Get is also how CreateGuild makes a new document.
GuildDocument& GuildOf(const Call& call, int guildId) {
  Store& store = call.server.GetStore();
  Require(guildId > 0);
  Require(!store.Has<ClosedGuild>(guildId), Result::ERROR_GUILD_DISSOLVED);
  Require(store.Has<GuildDocument>(guildId));
  GuildDocument& guild = store.Get<GuildDocument>(guildId);
  Require(!guild.isDissolved, Result::ERROR_GUILD_DISSOLVED);
  return guild;
}

// The guilds that are not dissolved, in the order that they were made.
std::vector<int> LiveGuildIds(GameServer& server) {
  std::vector<int> ids;
  for (const int64_t id : server.GetStore().Ids<GuildDocument>()) {
    if (!server.GetStore().Get<GuildDocument>(id).isDissolved) ids.push_back(static_cast<int>(id));
  }
  return ids;
}

bool IsApplicant(const GuildDocument& guild, int userId) {
  return std::ranges::find(guild.applicants, userId) != guild.applicants.end();
}

// The guilds that the player belongs to, oldest membership first, then those asked to join.
std::vector<int> GuildsOf(GameServer& server, int userId, bool withApplications) {
  std::vector<int> own = server.GetStore().Get<MemberGuilds>(userId).ids;
  std::ranges::sort(own);
  std::vector<std::pair<int, int>> joined;
  std::vector<int> asked;
  for (const int id : own) {
    const GuildDocument& guild = server.GetStore().Get<GuildDocument>(id);
    if (guild.isDissolved) continue;
    // The document decides, not the list: a guild that names the player neither as a member nor,
    // when those are wanted, as an applicant is left out.
    if (const auto member = guild.members.find(userId); member != guild.members.end()) {
      joined.emplace_back(member->second, id);
    } else if (withApplications && IsApplicant(guild, userId)) {
      asked.push_back(id);
    }
  }
  // Pairs sort by join date, then by guild number. A player who joined guild 7 at 100 and guild 3
  // at 200, and asked to join guild 5, gets 7, 3, 5.
  std::ranges::sort(joined);
  std::vector<int> ids;
  for (const auto& [date, id] : joined) ids.push_back(id);
  ids.insert(ids.end(), asked.begin(), asked.end());
  return ids;
}

}  // namespace

// The chosen main guild while the player is in it, else the first joined.
int MainGuildOf(GameServer& server, int userId) {
  // Applications are left out, so a guild still to approve the player cannot be the main one.
  const std::vector<int> joined = GuildsOf(server, userId, false);
  const int chosen = server.GetStore().Get<MainGuild>(userId).guildId;
  if (std::ranges::find(joined, chosen) != joined.end()) return chosen;
  return joined.empty() ? 0 : joined.front();
}

namespace {

// Membership outweighs an application, and both outweigh an expulsion. An expelled player keeps
// FORCE_LEAVE even after the waiting time is over, until JoinGuild takes them in or queues them
// and clears the mark.
JoinStatus StatusOf(const GuildDocument& guild, int userId) {
  if (guild.members.contains(userId)) return JoinStatus::JOINED;
  if (IsApplicant(guild, userId)) return JoinStatus::JOIN_REQUEST;
  if (guild.expelled.contains(userId)) return JoinStatus::FORCE_LEAVE;
  return JoinStatus::NONE;
}

int Capacity(GameServer& server) {
  return ToInt(server.Tables().Figure({"GUILD_MEMBER_CAPACITY", 1}));
}

// The guild as `viewerId` may see it. A summary has no members; a hidden guild shows its members,
// their comments and its master's requests to members only.
Ptr<Guild> RecordOf(GameServer& server, int guildId, int viewerId, bool isSummary) {
  // Nothing is checked here: the ids come from GuildOf, GuildsOf, LiveGuildIds or a guild just
  // made, so the document is there.
  const GuildDocument& guild = server.GetStore().Get<GuildDocument>(guildId);
  const JoinStatus status = StatusOf(guild, viewerId);
  const bool isMember = status == JoinStatus::JOINED;
  // isMainGuild tests membership first, which spares other viewers the walk through MainGuildOf.
  // isQueueRequest tells the master alone that someone waits, and memberNum gives the size even
  // where the members stay hidden.
  auto record = MakePtr<Guild>(
      Guild{.guildId = guildId,
            .uniqueId = std::to_string(guildId),
            .name = ShownText(guild.name),
            .shortName = ShownText(guild.shortName),
            .description = ShownText(guild.description),
            .notice = ShownText(guild.notice),
            .guildMaster = server.AccountOf(guild.masterId).Profile(),
            .joinType = static_cast<JoinType>(guild.joinType),
            .iconId = guild.iconId,
            .isMainGuild = isMember && MainGuildOf(server, viewerId) == guildId,
            .openDate = guild.openDate,
            .memberCapacity = Capacity(server),
            .isQueueRequest = viewerId == guild.masterId && !guild.applicants.empty(),
            .joinRank = guild.joinRank,
            .joinStatus = status,
            .memberNum = static_cast<int>(guild.members.size()),
            .isHideMember = guild.isHideMember});
  if (isSummary || (guild.isHideMember && !isMember)) return record;
  for (const auto& [userId, date] : guild.members) {
    record->members.push_back(server.AccountOf(userId).Profile());
    if (const auto comment = guild.comments.find(userId);
        comment != guild.comments.end() && IsWithinAnyLimit(comment->second)) {
      record->guildUserMessage.push_back(
          MakePtr<structure::GuildUserMessage>(userId, comment->second));
    }
  }
  return record;
}

// The master is a member too, and the handlers keep it so: CreateGuild enters them, Migrate picks
// a member, and LeaveGuild and ForceLeave refuse to remove them.
void RequireMaster(const Call& call, const GuildDocument& guild) {
  Require(guild.masterId == call.userId);
}

// Refuses an action of one who is no member, saying why.
void RequireMember(const Call& call, const GuildDocument& guild) {
  if (guild.members.contains(call.userId)) return;
  // The more telling reason goes first; the last line refuses everyone who is left.
  Require(!guild.expelled.contains(call.userId), Result::ERROR_GUILD_ALREADY_FORCE_LEAVE);
  Require(false, Result::ERROR_GUILD_NOT_JOIN);
}

// Applications count as much as memberships. With a limit of 3, a player in two guilds who has
// asked a third is refused, and must leave or cancel first. Approve need not ask again, as the
// application already had its place in the count.
void RequireRoomForAnother(const Call& call, int userId) {
  const int limit = ToInt(call.server.Tables().Figure({"GUILD_JOIN_LIMIT", 1}));
  Require(std::ssize(GuildsOf(call.server, userId, true)) < limit,
          Result::ERROR_GUILD_JOIN_CAPACITY_OVER);
}

// The texts of a guild within what the client's inputs take: name, short name, description and
// notice. The form refuses a name with a forbidden word and stars those of the description and the
// notice before it sends them; it checks no word of the short name.
void RequireTexts(const Call& call, const std::string& name, const std::string& shortName,
                  const std::string& description, const std::string& notice) {
  constexpr const char* kLengths = "GUILD_INPUT_ITEM_LENGTH";
  RequireText(call.server, name, kLengths, 1);
  RequireText(call.server, shortName, kLengths, 2, Blank::Allowed, Words::Unchecked);
  RequireText(call.server, description, kLengths, 3, Blank::Allowed);
  RequireText(call.server, notice, kLengths, 4, Blank::Allowed);
}

// `exceptId` is the guild being edited, which may keep its own name; CreateGuild passes 0, which
// GuildOf takes for no guild. Names must match exactly to count as the same, and a dissolved
// guild's name is free again.
void RequireUniqueName(const Call& call, const std::string& name, int exceptId) {
  Require(!Trim(name).empty());
  for (const int id : LiveGuildIds(call.server)) {
    Require(id == exceptId || call.server.GetStore().Get<GuildDocument>(id).name != name,
            Result::ERROR_GUILD_DUPLICATE_GUILD_NAME);
  }
}

// Guards the casts to JoinType in RecordOf. It takes APPROVAL and STOP as the ends of the range,
// so a new value outside them would be refused here.
void RequireJoinType(int joinType) {
  Require(joinType >= static_cast<int>(JoinType::APPROVAL) &&
          joinType <= static_cast<int>(JoinType::STOP));
}

void GetGuildList(const Call& call, const ReqGetGuildList&, ResGetGuildList& answer) {
  for (const int id : GuildsOf(call.server, call.userId, true)) {
    answer.guildList.push_back(RecordOf(call.server, id, call.userId, false));
  }
}

// The checks come before the guild's number is drawn, so a refused request makes no guild. The
// creator becomes its master and first member.
void CreateGuild(const Call& call, const ReqCreateGuild& request, ResCreateGuild& answer) {
  Require(request.guild != nullptr);
  const Guild& wanted = *request.guild;
  RequireTexts(call, wanted.name, wanted.shortName, wanted.description, wanted.notice);
  RequireUniqueName(call, wanted.name, 0);
  RequireJoinType(static_cast<int>(wanted.joinType));
  RequireRoomForAnother(call, call.userId);
  const int now = call.server.Now();
  std::vector<int>& made = call.Me().State<GuildsMade>().dates;
  // A rolling day, not a calendar one: a guild made at second 1000 stops counting at 87400, which
  // is 86400 later. Closing a guild does not take its date off the list.
  std::erase_if(made, [now](int date) { return date <= now - kDaySeconds; });
  Require(made.size() < kMostGuildsMadeInADay, Result::ERROR_GUILD_JOIN_RESTRICTION);
  made.push_back(now);
  const int guildId = call.server.GetStore().NextNumber("guild");
  GuildDocument& guild = call.server.GetStore().Get<GuildDocument>(guildId);
  guild = GuildDocument{.name = wanted.name,
                        .shortName = wanted.shortName,
                        .description = wanted.description,
                        .notice = wanted.notice,
                        .masterId = call.userId,
                        .joinType = static_cast<int>(wanted.joinType),
                        .iconId = wanted.iconId,
                        .joinRank = wanted.joinRank,
                        .isHideMember = wanted.isHideMember,
                        .openDate = call.server.Now(),
                        .members = {{call.userId, call.server.Now()}}};
  // Lets GuildsOf find the new guild; RecordOf below already needs that for isMainGuild.
  Remember(call.server.GetStore(), call.userId, guildId);
  KeepGuildStanding(call.server, guildId);
  answer.guild = RecordOf(call.server, guildId, call.userId, false);
}

// Replaces all the editable settings at once, so the request must carry those that stay the same,
// too. Players waiting for approval keep their place if joinType changes, and Approve can still
// let them in.
void EditGuild(const Call& call, const ReqEditGuild& request, ResEditGuild& answer) {
  GuildDocument& guild = GuildOf(call, request.guildId);
  RequireMaster(call, guild);
  RequireTexts(call, request.name, request.shortName, request.description, request.notice);
  RequireUniqueName(call, request.name, request.guildId);
  RequireJoinType(request.joinType);
  guild.name = request.name;
  guild.shortName = request.shortName;
  guild.description = request.description;
  guild.notice = request.notice;
  guild.joinType = request.joinType;
  guild.iconId = request.iconId;
  guild.joinRank = request.joinRank;
  guild.isHideMember = request.isHideMember;
  answer.guild = RecordOf(call.server, request.guildId, call.userId, false);
}

void CloseGuild(const Call& call, const ReqCloseGuild& request, ResCloseGuild& answer) {
  GuildDocument& guild = GuildOf(call, request.guildId);
  RequireMaster(call, guild);
  // Set before PutAway, so that the flag is on the document wherever it ends up: copied to
  // ClosedGuild, or left in place for the rankings.
  guild.isDissolved = true;
  // From here on `guild` may refer to an erased document, so the rest goes by the number.
  PutAway(call.server, request.guildId);
  KeepGuildStanding(call.server, request.guildId);
  answer.mainGuildId = MainGuildOf(call.server, call.userId);
}

void SearchGuild(const Call& call, const ReqSearchGuild& request, ResSearchGuild& answer) {
  const std::string words = ToLower(Trim(request.searchStr));
  AnswerBudget budget;
  for (const int id : LiveGuildIds(call.server)) {
    if (answer.guildList.size() == kMostFound) break;
    if (!Contains(ToLower(call.server.GetStore().Get<GuildDocument>(id).name), words)) continue;
    Ptr<Guild> record = RecordOf(call.server, id, call.userId, true);
    // A record that the budget refuses is passed over, and the search goes on for others that fit.
    // Only records taken count towards kMostFound.
    if (budget.Take(*record)) answer.guildList.push_back(std::move(record));
  }
}

// Open guilds that the player is not in, the newest first.
void GetRecommendGuild(const Call& call, const ReqGetRecommendGuild&,
                       ResGetRecommendGuild& answer) {
  std::vector<int> ids = LiveGuildIds(call.server);
  std::ranges::reverse(ids);
  AnswerBudget budget;
  for (const int id : ids) {
    if (answer.guildList.size() == kMostSuggested) break;
    const GuildDocument& guild = call.server.GetStore().Get<GuildDocument>(id);
    if (guild.joinType == static_cast<int>(JoinType::STOP)) continue;
    // NONE alone passes, so guilds that the player has joined, asked to join or been expelled from
    // are not suggested.
    if (StatusOf(guild, call.userId) != JoinStatus::NONE) continue;
    Ptr<Guild> record = RecordOf(call.server, id, call.userId, true);
    if (budget.Take(*record)) answer.guildList.push_back(std::move(record));
  }
}

void GetGuildInfo(const Call& call, const ReqGetGuildInfo& request, ResGetGuildInfo& answer) {
  // Called for its refusals alone; RecordOf reads the document again.
  GuildOf(call, request.guildId);
  answer.guildInfo = RecordOf(call.server, request.guildId, call.userId, false);
}

// Makes the player a member at once in a FREE guild, and an applicant in one that asks for
// approval. A battle rank equal to joinRank is enough. A full guild takes no applications either.
void JoinGuild(const Call& call, const ReqJoinGuild& request, ResJoinGuild& answer) {
  GuildDocument& guild = GuildOf(call, request.guildId);
  Require(!guild.members.contains(call.userId), Result::ERROR_GUILD_ALREADY_JOIN);
  Require(!IsApplicant(guild, call.userId), Result::ERROR_GUILD_ALREADY_JOIN);
  Require(guild.joinType != static_cast<int>(JoinType::STOP),
          Result::ERROR_GUILD_RECRUIT_SUSPENDED);
  Require(guild.joinRank <= static_cast<int>(call.Me().User().battleRank),
          Result::ERROR_GUILD_NOT_ENOUGH_RANK);
  Require(std::ssize(guild.members) < Capacity(call.server),
          Result::ERROR_GUILD_MEMBER_CAPACITY_OVER);
  RequireRoomForAnother(call, call.userId);
  // Someone expelled at time t may ask again from t + kExpelledSeconds on. A player with no entry
  // in expelledAt passes.
  const auto expelled = guild.expelledAt.find(call.userId);
  Require(expelled == guild.expelledAt.end() ||
              call.server.Now() >= expelled->second + kExpelledSeconds,
          Result::ERROR_GUILD_JOIN_RESTRICTION);
  // Both marks go together, and only once the checks have passed. Left in place, `expelled` would
  // show the player as thrown out again after they later leave of their own accord.
  guild.expelled.erase(call.userId);
  guild.expelledAt.erase(call.userId);
  // STOP was refused above, so the other branch is APPROVAL. The queue keeps the order in which
  // players asked.
  if (guild.joinType == static_cast<int>(JoinType::FREE)) {
    guild.members[call.userId] = call.server.Now();
  } else {
    guild.applicants.push_back(call.userId);
  }
  // Needed for applicants as well, or GuildsOf would miss the application and the limit on guilds
  // would not count it.
  Remember(call.server.GetStore(), call.userId, request.guildId);
  KeepGuildStanding(call.server, request.guildId);
  answer.guild = RecordOf(call.server, request.guildId, call.userId, false);
}

// The master may have approved the player in the meantime; the answer is then that they have
// joined, and LeaveGuild is the way out.
void CancelJoinGuild(const Call& call, const ReqCancelJoinGuild& request, ResCancelJoinGuild&) {
  GuildDocument& guild = GuildOf(call, request.guildId);
  Require(!guild.members.contains(call.userId), Result::ERROR_GUILD_ALREADY_JOIN);
  Require(IsApplicant(guild, call.userId), Result::ERROR_GUILD_ALREADY_CANCEL_ENTRY);
  std::erase(guild.applicants, call.userId);
  Forget(call.server.GetStore(), call.userId, request.guildId);
}

// Membership is tested at the moment of choosing; MainGuildOf tests it again at each reading.
void SetMainGuild(const Call& call, const ReqSetMainGuild& request, ResSetMainGuild&) {
  RequireMember(call, GuildOf(call, request.guildId));
  call.Me().State<MainGuild>().guildId = request.guildId;
}

void GetJoinRequests(const Call& call, const ReqGetGuildJoinRequest& request,
                     ResGetGuildJoinRequest& answer) {
  const GuildDocument& guild = GuildOf(call, request.guildId);
  RequireMaster(call, guild);
  AnswerBudget budget;
  for (const int userId : guild.applicants) {
    Ptr<structure::Profile> profile = call.server.AccountOf(userId).Profile();
    // Stops at the first profile that does not fit, so the master sees those who asked first,
    // without gaps, and the others as the queue is worked off.
    if (!budget.Take(*profile)) break;
    answer.requestUsers.push_back(std::move(profile));
  }
}

// Capacity is tested again, since the guild may have filled up while the player waited. The
// player's list has had the guild since JoinGuild, so Remember is not called.
void Approve(const Call& call, const ReqGuildJoinRequestApprove& request,
             ResGuildJoinRequestApprove&) {
  GuildDocument& guild = GuildOf(call, request.guildId);
  RequireMaster(call, guild);
  Require(IsApplicant(guild, request.userId), Result::ERROR_GUILD_ALREADY_CANCEL_ENTRY);
  Require(std::ssize(guild.members) < Capacity(call.server),
          Result::ERROR_GUILD_MEMBER_CAPACITY_OVER);
  std::erase(guild.applicants, request.userId);
  guild.members[request.userId] = call.server.Now();
  KeepGuildStanding(call.server, request.guildId);
}

// Leaves no mark on the player, unlike ForceLeave, so they may ask again at once.
void Reject(const Call& call, const ReqGuildJoinRequestCancel& request,
            ResGuildJoinRequestCancel&) {
  GuildDocument& guild = GuildOf(call, request.guildId);
  RequireMaster(call, guild);
  Require(IsApplicant(guild, request.userId), Result::ERROR_GUILD_ALREADY_REJECT);
  std::erase(guild.applicants, request.userId);
  Forget(call.server.GetStore(), request.userId, request.guildId);
}

void LeaveGuild(const Call& call, const ReqLeaveGuild& request, ResLeaveGuild& answer) {
  GuildDocument& guild = GuildOf(call, request.guildId);
  RequireMember(call, guild);
  // The master has to hand the guild on through Migrate first, or dissolve it through CloseGuild.
  Require(guild.masterId != call.userId, Result::ERROR_GUILD_FAILED_LEAVE);
  guild.members.erase(call.userId);
  guild.comments.erase(call.userId);
  Forget(call.server.GetStore(), call.userId, request.guildId);
  KeepGuildStanding(call.server, request.guildId);
  // Worked out after the removal, so the guild just left cannot be the answer.
  answer.mainGuildId = MainGuildOf(call.server, call.userId);
}

// The former master stays on as an ordinary member, so neither the members nor the players' lists
// change.
void Migrate(const Call& call, const ReqGuildMasterMigration& request,
             ResGuildMasterMigration& answer) {
  GuildDocument& guild = GuildOf(call, request.guildId);
  RequireMaster(call, guild);
  Require(request.toGuildMasterId != call.userId && guild.members.contains(request.toGuildMasterId),
          Result::ERROR_GUILD_FAILED_MIGRATION);
  guild.masterId = request.toGuildMasterId;
  answer.mainGuildId = MainGuildOf(call.server, call.userId);
}

void ForceLeave(const Call& call, const ReqForceLeaveGuild& request, ResForceLeaveGuild&) {
  GuildDocument& guild = GuildOf(call, request.guildId);
  RequireMaster(call, guild);
  Require(request.userId != call.userId && guild.members.contains(request.userId),
          Result::ERROR_GUILD_ALREADY_LEAVE);
  guild.members.erase(request.userId);
  guild.comments.erase(request.userId);
  Forget(call.server.GetStore(), request.userId, request.guildId);
  // The two records have separate uses: `expelled` gives the status and the reason in refusals,
  // `expelledAt` the start of the wait that JoinGuild enforces.
  guild.expelled.insert(request.userId);
  guild.expelledAt[request.userId] = call.server.Now();
  KeepGuildStanding(call.server, request.guildId);
}

void SetUserMessage(const Call& call, const ReqSetGuildUserMessage& request,
                    ResSetGuildUserMessage&) {
  GuildDocument& guild = GuildOf(call, request.guildId);
  RequireMember(call, guild);
  RequireText(call.server, request.guildUserMessage, "GUILD_INPUT_ITEM_LENGTH", 5, Blank::Allowed);
  // A blank text takes the comment away, so `comments` gets no blank entries. Any other text is
  // kept as sent, outer spaces included.
  if (Trim(request.guildUserMessage).empty()) {
    guild.comments.erase(call.userId);
  } else {
    guild.comments[call.userId] = request.guildUserMessage;
  }
}

constexpr size_t kMostGuildReplies = 50;
constexpr size_t kGuildPostsInSummary = 3;

// Lets the oldest posts go, past the newest kMostKeptPosts.
void KeepNewest(Store& store, std::vector<int64_t>& ids) {
  // Without this return the subtraction below would wrap round for a short list, as sizes are
  // unsigned.
  if (ids.size() <= kMostKeptPosts) return;
  // With three posts too many, the first three ids go, which are the oldest because the list
  // ascends. A post's replies are stored in it and go along.
  const auto gone = ids.begin() + static_cast<std::ptrdiff_t>(ids.size() - kMostKeptPosts);
  for (auto id = ids.begin(); id != gone; ++id) store.Erase<StoredGuildPost>(*id);
  ids.erase(ids.begin(), gone);
}

// The numbers of the guild's posts, oldest first.
std::vector<int64_t>& GuildPostIdsOf(Store& store, int guildId) {
  return store.Get<GuildPostIds>(guildId).ids;
}

// Moves the posts that one document of an older store held for each guild into documents of their
// own, once, as the stand-in starts.
void SplitGuildPosts(Standin& standin) {
  Store& store = standin.Get<GameServer>().GetStore();
  store.Transaction([&] {
    // A guild's old document is erased once its posts are moved, so a later start finds none and
    // does nothing; no version number is needed.
    for (const int64_t guildId : store.Ids<GuildPosts>()) {
      std::vector<int64_t>& ids = GuildPostIdsOf(store, static_cast<int>(guildId));
      for (GuildPost& post : store.Get<GuildPosts>(guildId).posts) {
        ids.push_back(post.seq);
        static_cast<GuildPost&>(store.Get<StoredGuildPost>(post.seq)) = std::move(post);
      }
      store.Erase<GuildPosts>(guildId);
      // KeepNewest cuts from the front, so the ids must ascend before it runs.
      std::ranges::sort(ids);
      KeepNewest(store, ids);
    }
  });
}

// The post as the viewer reads it, without the replies of those apart from the viewer.
Ptr<structure::GuildTweetInfo> PostRecordOf(const Account& viewer, int guildId,
                                            const GuildPost& post) {
  // Names and icons come from the accounts as they are now, not as they were when the post was
  // written. A block in either direction hides a reply. The post's own text is not tested here;
  // that is left to the callers.
  GameServer& server = viewer.Server();
  const Relations& relations = viewer.State<Relations>();
  const structure::User& author = server.AccountOf(post.authorId).User();
  auto record =
      MakePtr<structure::GuildTweetInfo>(structure::GuildTweetInfo{.guildId = guildId,
                                                                   .seq = post.seq,
                                                                   .userId = post.authorId,
                                                                   .date = post.date,
                                                                   .icon = author.iconNo,
                                                                   .name = author.name,
                                                                   .message = post.text,
                                                                   .official = author.official});
  for (const GuildReply& reply : post.replies) {
    if (relations.blocks.contains(reply.authorId) || relations.blockedBy.contains(reply.authorId) ||
        !IsWithinAnyLimit(reply.text)) {
      continue;
    }
    const structure::User& writer = server.AccountOf(reply.authorId).User();
    record->reply.push_back(MakePtr<structure::GuildTweetInfo::GuildTweetReply>(
        structure::GuildTweetInfo::GuildTweetReply{.guildId = guildId,
                                                   .replySeq = reply.seq,
                                                   .userId = reply.authorId,
                                                   .tweetSeq = post.seq,
                                                   .message = reply.text,
                                                   .name = writer.name,
                                                   .icon = writer.iconNo,
                                                   .date = reply.date,
                                                   .official = writer.official}));
  }
  return record;
}

// Only members read and write a guild's timeline.
void GuildTweet(const Call& call, const ReqGuildTweet& request, ResGuildTweet& answer) {
  RequireMember(call, GuildOf(call, request.guildId));
  RequireText(call.server, request.message, "TIMELINE_TEXT_LIMIT");
  Store& store = call.server.GetStore();
  std::vector<int64_t>& ids = GuildPostIdsOf(store, request.guildId);
  // Posts and replies of all guilds draw on one counter, so no two share a number, and appending
  // new posts keeps the list ascending.
  const int64_t seq = store.NextNumber("guild_post");
  if (request.tweetId == 0) {
    StoredGuildPost& post = store.Get<StoredGuildPost>(seq);
    static_cast<GuildPost&>(post) = {
        .seq = seq, .authorId = call.userId, .date = call.server.Now(), .text = request.message};
    ids.push_back(seq);
    answer.tweetInfo = PostRecordOf(call.Me(), request.guildId, post);
    // Comes last, when the answer is already made; the list is cut from its old end, away from the
    // new post.
    KeepNewest(store, ids);
    return;
  }
  // Posts of all guilds share one kind of document, so this test is what keeps a reply inside the
  // caller's guild. It also refuses posts that KeepNewest has let go.
  Require(std::ranges::find(ids, request.tweetId) != ids.end());
  StoredGuildPost& post = store.Get<StoredGuildPost>(request.tweetId);
  Require(post.replies.size() < kMostGuildReplies, Result::ERROR_TIMELINE_CANT_REPLY_ANYMORE);
  post.replies.push_back(
      {.seq = seq, .authorId = call.userId, .date = call.server.Now(), .text = request.message});
  answer.tweetInfo = PostRecordOf(call.Me(), request.guildId, post);
  // The new reply was appended, so it is the record's last. This puts it first and keeps the order
  // of the others: 1, 2, 3 becomes 3, 1, 2.
  std::ranges::rotate(answer.tweetInfo->reply, answer.tweetInfo->reply.end() - 1);
}

// A page of a guild's posts, newest first, with when each member joined.
void GetGuildTweet(const Call& call, const ReqGetGuildTweet& request, ResGetGuildTweet& answer) {
  const GuildDocument& guild = GuildOf(call, request.guildId);
  RequireMember(call, guild);
  Store& store = call.server.GetStore();
  const std::vector<int64_t>& ids = GuildPostIdsOf(store, request.guildId);
  // At least 1, because size - 1 below is unsigned and would wrap at 0.
  const auto size = static_cast<size_t>(
      std::max(1, ToInt(call.server.Tables().Figure({"HOME_TIMELINE_PARAM", 1}))));
  // Posts before the page: none for the newest, else the page before and its head. Posts are read
  // as they come, so a page reads little more than itself.
  std::optional<size_t> toSkip = request.offsetId == 0 ? std::optional<size_t>(0) : std::nullopt;
  size_t taken = 0;
  AnswerBudget budget;
  for (auto id = ids.rbegin(); id != ids.rend() && taken < size; ++id) {
    // Passes over posts newer than the head of the page before. An offsetId that is no longer in
    // the list is never met, and the page comes back empty.
    if (!toSkip && *id != request.offsetId) continue;
    const StoredGuildPost& post = store.Get<StoredGuildPost>(*id);
    // Posts that are not shown drop out before anything is counted, so they take no place in a
    // page or in the skipping.
    if (!IsWithinAnyLimit(post.text)) continue;
    if (!toSkip) {
      // The head itself is skipped here, and size - 1 more after it. With 10 to a page and posts
      // 30 to 1, offsetId 30 skips 30 to 21 and gives 20 to 11.
      toSkip = size - 1;
      continue;
    }
    if (*toSkip > 0) {
      --*toSkip;
      continue;
    }
    auto record = PostRecordOf(call.Me(), request.guildId, post);
    if (budget.Take(*record)) answer.tweetInfo.push_back(std::move(record));
    // Counts a post even when the budget refused it, so that the page still spans `size` posts and
    // the next page's skip matches.
    ++taken;
  }
  // Later pages carry posts alone; invitations and joins come with the first.
  if (request.offsetId != 0) return;
  std::vector<int> members;
  for (const auto& [userId, date] : guild.members) members.push_back(userId);
  OpenInvitations open = InvitationsFor(call.server, request.guildId, members, budget);
  answer.arenaRoom = std::move(open.arenaRooms);
  answer.customRoom = std::move(open.customRooms);
  std::vector<std::pair<int, int>> joins;
  for (const auto& [userId, date] : guild.members) {
    if (userId != guild.masterId) joins.emplace_back(date, userId);
  }
  // The date leads each pair, so the latest to join comes first.
  std::ranges::sort(joins, std::greater{});
  for (const auto& [date, userId] : joins) {
    answer.userJoinInfo.push_back(MakePtr<structure::GuildUserJoinInfo>(
        structure::GuildUserJoinInfo{.userId = userId,
                                     .name = call.server.AccountOf(userId).User().name,
                                     .last_join_date = date}));
  }
}

void InviteArenaRoomGuild(const Call& call, const ReqInviteArenaRoomGuild& request,
                          ResInviteArenaRoomGuild&) {
  RequireMember(call, GuildOf(call, request.guildId));
  // Tournaments take a path of their own, and the room test below does not apply to them.
  if (request.arenaType == structure::ArenaType::ARENA_TYPE_COMPETITION)
    return InviteToTournament(call, request.roomId, request.guildId, request.message);
  Rooms& rooms = call.server.Host().Get<Rooms>();
  // The caller must be in the very room that the invitation names. The first half keeps two empty
  // results, no room for the caller and none under that number, from counting as a match.
  Require(
      rooms.ArenaOf(call.userId) && rooms.ArenaOf(call.userId) == rooms.FindArena(request.roomId),
      Result::ERROR_MATCHING_ROOM_NOT_FOUND);
  RememberInvitation(call, {.kind = Invitation::Kind::Arena,
                            .guildId = request.guildId,
                            .roomId = request.roomId,
                            .arenaType = static_cast<int>(request.arenaType),
                            .arenaId = request.arenaId,
                            .message = request.message});
}

void InviteCustomRoomGuild(const Call& call, const ReqInviteCustomRoomGuild& request,
                           ResInviteCustomRoomGuild&) {
  RequireMember(call, GuildOf(call, request.guildId));
  Rooms& rooms = call.server.Host().Get<Rooms>();
  Require(rooms.CustomOf(call.userId) &&
              rooms.CustomOf(call.userId) == rooms.FindCustom(request.roomId),
          Result::ERROR_MATCHING_ROOM_NOT_FOUND);
  RememberInvitation(call, {.kind = Invitation::Kind::Custom,
                            .guildId = request.guildId,
                            .roomId = request.roomId,
                            .message = request.message});
}

// Invites the guild's other members to a lounge that the caller, one of them, is in; their
// invitations tell the guild.
void InviteChatRoomGuild(const Call& call, const message::ReqInviteChatRoomGuild& request,
                         message::ResInviteChatRoomGuild&) {
  const GuildDocument& guild = GuildOf(call, request.guildId);
  RequireMember(call, guild);
  Lounge* lounge = call.server.Host().Get<Lounges>().Find(request.roomId);
  Require(lounge && lounge->IsSeated(call.userId));
  for (const auto& [userId, date] : guild.members) {
    // Leaves out the caller as well, who is seated by the check above.
    if (lounge->IsSeated(userId)) continue;
    lounge->invited.insert(userId);
    // An entry from another guild is overwritten, so the latest guild to invite the player counts.
    lounge->invitedByGuild[userId] = request.guildId;
  }
}

// The newest posts of the player's guilds, for the hub's badges.
void TellGuildPosts(const Account& account, message::ResGetHighlight& answer) {
  GameServer& server = account.Server();
  // One budget serves the posts and invitations of all the guilds, so those joined first draw on
  // it first.
  AnswerBudget budget = AnswerBudget::After(answer);
  for (const int id : GuildsOf(server, account.Id(), false)) {
    const std::vector<int64_t>& ids = GuildPostIdsOf(server.GetStore(), id);
    // Counts back from the end of the list: with 5 posts, places 4, 3 and 2. The test against
    // ids.size() keeps the index from wrapping when there are fewer than three. A post that is not
    // shown still uses up one of the places.
    for (size_t i = 0; i < ids.size() && i < kGuildPostsInSummary; ++i) {
      const StoredGuildPost& post = server.GetStore().Get<StoredGuildPost>(ids[ids.size() - 1 - i]);
      if (!IsWithinAnyLimit(post.text)) continue;
      auto record = PostRecordOf(account, id, post);
      if (budget.Take(*record)) answer.guildTweetInfo.push_back(std::move(record));
    }
    std::vector<int> members;
    for (const auto& [userId, date] : server.GetStore().Get<GuildDocument>(id).members) {
      members.push_back(userId);
    }
    OpenInvitations open = InvitationsFor(server, id, members, budget);
    answer.arenaRoom.insert(answer.arenaRoom.end(), open.arenaRooms.begin(), open.arenaRooms.end());
    answer.customRoom.insert(answer.customRoom.end(), open.customRooms.begin(),
                             open.customRooms.end());
  }
}

// The user's own record lists the guilds joined and asked for; what others see, the joined only.
void AddGuilds(const Account& account, structure::User& user) {
  // These are summaries with the player as the viewer, so joinStatus tells memberships from
  // applications.
  for (const int id : GuildsOf(account.Server(), account.Id(), true)) {
    user.guildList.push_back(RecordOf(account.Server(), id, account.Id(), true));
  }
}

// && stops at the first false, so each registration depends on the ones before it. A handler
// written above is not served until it is added to this chain.
const bool kRegistered =
    Handle(GetGuildList) && Handle(CreateGuild) && Handle(EditGuild) && Handle(CloseGuild) &&
    Handle(SearchGuild) && Handle(GetRecommendGuild) && Handle(GetGuildInfo) && Handle(JoinGuild) &&
    Handle(CancelJoinGuild) && Handle(SetMainGuild) && Handle(GetJoinRequests) && Handle(Approve) &&
    Handle(Reject) && Handle(LeaveGuild) && Handle(Migrate) && Handle(ForceLeave) &&
    Handle(SetUserMessage) && OnUserRecord(AddGuilds) && Handle(GuildTweet) &&
    Handle(GetGuildTweet) && OnHighlight(TellGuildPosts) && Handle(InviteArenaRoomGuild) &&
    Handle(InviteCustomRoomGuild) && Handle(InviteChatRoomGuild) &&
    RegisterServiceStarter(IndexGuilds) && RegisterServiceStarter(SplitGuildPosts);

}  // namespace
}  // namespace varnex::standin

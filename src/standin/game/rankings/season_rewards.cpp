// What a season pays once its ranking is final: each ranked player the rewards of its place in the
// season's ranking, and each member of a guild with a place the rewards of the guild's grade. A
// player is paid at the first home summary after the season's end, which tells of it once.

#include <array>

#include "masterdata/records/rows/season_rows.h"
#include "protocol/message/highlight.h"
#include "standin/game/account/guild_document.h"
#include "standin/game/commands.h"
#include "standin/game/ledger.h"
#include "standin/game/rankings/season_records.h"
#include "standin/game/rewards/highlight.h"
#include "standin/game/sessions.h"

namespace varnex::standin {
namespace {

// The seasons that have paid this player, or found nothing to pay; and the last payment's tell,
// until a later summary of the device that was told, or the first of another device after it.
struct SeasonPayments {
  static constexpr const char* kKind = "season payments";
  auto Fields() { return std::tie(settled, toldDevice, toldRanking, toldGuild); }

  std::set<int> settled;
  std::string toldDevice;
  std::vector<int> toldRanking;
  std::vector<int> toldGuild;
};

template <class Row>
std::array<int, 6> RewardsOf(const Row& row) {
  return {row.reward00, row.reward01, row.reward02, row.reward03, row.reward04, row.reward05};
}

// The row of the season's group whose places hold this one; a row with key 0 belongs to the
// group of the last key above it, as the client's table reads it.
const SeasonReward00Row* PlaceRewardRow(PackedTables& tables, int group, int place) {
  int key = 0;
  for (const SeasonReward00Row& row : tables.Rows<SeasonReward00Row>()) {
    if (row.id != 0) key = row.id;
    if (key == group && row.rank_start <= place && place <= row.rank_end) return &row;
  }
  return nullptr;
}

const SeasonGuildGradeRow* GradeRewardRow(PackedTables& tables, int place) {
  for (const SeasonGuildGradeRow& row : tables.Rows<SeasonGuildGradeRow>()) {
    if (row.rank_start <= place && place <= row.rank_end) return &row;
  }
  return nullptr;
}

// Grants each reward of the row, and tells of those that the player received.
template <class Row>
void Pay(const Account& me, const Row* row, std::vector<int>& told) {
  if (!row) return;
  Ledger ledger(me);
  for (const int rewardId : RewardsOf(*row)) {
    if (rewardId != 0 && ledger.Grant(rewardId)) told.push_back(rewardId);
  }
}

// The guilds that the player was a member of when the season's ranking became final.
std::vector<int> GuildsAtTheEnd(const Account& me, const SeasonRow& season) {
  Store& store = me.Server().GetStore();
  std::vector<int> guilds;
  for (const int guildId : store.Read<MemberGuilds>(me.Id()).ids) {
    if (!store.Has<GuildDocument>(guildId)) continue;
    const GuildDocument& guild = store.Read<GuildDocument>(guildId);
    const auto joined = guild.members.find(me.Id());
    if (joined == guild.members.end()) continue;
    if (GameServer::DateOf(joined->second).Ticks() <= season.end01) guilds.push_back(guildId);
  }
  return guilds;
}

// A tell kept for a device whose session ended before its next summary, when another signed in,
// goes to that one. The same device, signed in again when its ticket ran out or its data changed,
// has seen it.
void TellAgainIfUnseen(const Account& me, message::ResGetHighlight& answer) {
  const SeasonPayments& payments = me.Server().GetStore().Read<SeasonPayments>(me.Id());
  if (payments.toldDevice.empty()) return;
  SeasonPayments& kept = me.State<SeasonPayments>();
  if (kept.toldDevice != Sessions::DeviceMark(me.Server(), me.Id())) {
    answer.rankingRewardList = kept.toldRanking;
    answer.guildRankingRewardList = kept.toldGuild;
  }
  kept.toldDevice.clear();
  kept.toldRanking.clear();
  kept.toldGuild.clear();
}

void PaySeasonRewards(const Account& me, message::ResGetHighlight& answer) {
  GameServer& server = me.Server();
  PackedTables& tables = server.Tables();
  const DateTicks now = server.Date().Ticks();
  TellAgainIfUnseen(me, answer);
  const SeasonPayments& payments = server.GetStore().Read<SeasonPayments>(me.Id());
  const size_t toldBefore = answer.rankingRewardList.size() + answer.guildRankingRewardList.size();
  for (const SeasonRow& season : tables.Rows<SeasonRow>()) {
    if (season.end01 > now || payments.settled.contains(season.id)) continue;
    me.State<SeasonPayments>().settled.insert(season.id);
    if (const auto ranked = RankedLineOf(server, {season.id}, me.Id())) {
      Pay(me, PlaceRewardRow(tables, season.reward00, ranked->place), answer.rankingRewardList);
    }
    for (const int guildId : GuildsAtTheEnd(me, season)) {
      const GuildPlace standing = GuildPlaceOf(server, guildId, season.id);
      if (standing.place == 0) continue;
      Pay(me, GradeRewardRow(tables, standing.place), answer.guildRankingRewardList);
    }
  }
  if (answer.rankingRewardList.size() + answer.guildRankingRewardList.size() == toldBefore) return;
  SeasonPayments& kept = me.State<SeasonPayments>();
  kept.toldDevice = Sessions::DeviceMark(me.Server(), me.Id());
  kept.toldRanking = answer.rankingRewardList;
  kept.toldGuild = answer.guildRankingRewardList;
}

const bool kRegistered = OnHighlight(PaySeasonRewards);

}  // namespace

bool HasPaidSeason(const Account& player, int season) {
  return player.Server().GetStore().Read<SeasonPayments>(player.Id()).settled.contains(season);
}
}  // namespace varnex::standin
